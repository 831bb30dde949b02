#include "EditorFixture.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "documents/Editors.h"
#include <QApplication>
#include <QComboBox>
#include <QTest>

using namespace documents;

void DocumentEditorTest::SetUp()
{
    setProgramFolder(folder.path());
    forms::clearModules();
    startMenu = std::make_unique<QWidget>();
    startMenu->setObjectName(QStringLiteral("frmAvvio"));
    forms::registerModule(QStringLiteral("frmAvvio"), startMenu.get());
    make(TTipoDocumento::Fattura);
}

void DocumentEditorTest::TearDown()
{
    forms::setDialogRunner({});
    forms::clearModules();
    editor.reset();
    startMenu.reset();
    setProgramFolder({});
}

void DocumentEditorTest::make(TTipoDocumento tipo)
{
    editor.reset();
    switch (tipo) {
    case TTipoDocumento::Fattura:
        editor = std::make_unique<TfrmFatture>();
        break;
    case TTipoDocumento::Ricevuta:
        editor = std::make_unique<TfrmRicevute>();
        break;
    case TTipoDocumento::Preventivo:
        editor = std::make_unique<TfrmPreventivi>();
        break;
    }
    forms::registerModule(editor->kind().editorName, editor.get());
}

void DocumentEditorTest::showEditor()
{
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
}

void DocumentEditorTest::openYear(const QString &year)
{
    if (!editor->isVisible())
        showEditor();
    QLineEdit *anno = edit(QStringLiteral("txtAnno"));
    anno->setFocus();
    anno->selectAll();
    QTest::keyClicks(anno, year);
    click(QStringLiteral("btnApri"));
}

QWidget *DocumentEditorTest::control(const QString &name) const
{
    QWidget *w = editor->findChild<QWidget *>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

QLineEdit *DocumentEditorTest::edit(const QString &name) const
{
    QWidget *w = control(name);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(w);
}

QCheckBox *DocumentEditorTest::check(const QString &name) const
{
    return qobject_cast<QCheckBox *>(control(name));
}

QString DocumentEditorTest::text(const QString &name) const
{
    return forms::controlText(editor.get(), name);
}

void DocumentEditorTest::setText(const QString &name, const QString &value) const
{
    forms::setControlText(editor.get(), name, value);
}

void DocumentEditorTest::click(const QString &name) const
{
    QWidget *w = control(name);
    ASSERT_NE(w, nullptr);
    if (auto *box = qobject_cast<QCheckBox *>(w))
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

void DocumentEditorTest::type(const QString &name, const QString &value) const
{
    QWidget *w = control(name);
    w->setFocus();
    test::typeText(w, value);
}

void DocumentEditorTest::key(const QString &name, Qt::Key k) const
{
    QWidget *w = control(name);
    w->setFocus();
    QTest::keyClick(w, k);
}

QString DocumentEditorTest::focused() const
{
    QWidget *w = QApplication::focusWidget();
    if (w && w->parentWidget() && qobject_cast<QComboBox *>(w->parentWidget()))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

bool DocumentEditorTest::visible(const QString &name) const
{
    QWidget *w = control(name);
    return w && w->isVisibleTo(editor.get());
}

QString DocumentEditorTest::archiveName() const
{
    return QStringLiteral("2025") + editor->kind().extension;
}

Record DocumentEditorTest::record(int n) const
{
    const RecordTable &table = schedaDocumento();
    return Record(table, bytes().mid((n - 1) * table.size(), table.size()));
}

void DocumentEditorTest::writeArchive(const std::vector<Record> &records) const
{
    QByteArray all;
    for (const Record &r : records)
        all += r.bytes();
    folder.write(archiveName(), all);
}

Record DocumentEditorTest::document(std::initializer_list<std::pair<const char *, const char *>> values) const
{
    Record r(schedaDocumento());
    for (const auto &f : r.table().fields())
        if (f.def.flag)
            r.setFlag(f.def.name, false);
    for (const auto &[name, value] : values)
        r.set(QString::fromUtf8(name), QString::fromUtf8(value));
    return r;
}

void DocumentEditorTest::fillRequired(const QString &number)
{
    setText(QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
    setText(QStringLiteral("txtNumFatt"), number);
    setText(QStringLiteral("txtData"), QStringLiteral("07/03/2025"));
}
