#include "EditorFixture.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "reports/ReportTypes.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>

void EditorTest::SetUp()
{
    setProgramFolder(folder.path());
    forms::clearModules();
    startMenu = std::make_unique<QWidget>();
    startMenu->setObjectName(QStringLiteral("frmAvvio"));
    forms::registerModule(QStringLiteral("frmAvvio"), startMenu.get());
    editor = std::make_unique<TfrmAllegatoII>();
    forms::registerModule(QStringLiteral("frmAllegatoII"), editor.get());
    forms::setControlText(editor.get(), QStringLiteral("lblFile"), archive());
}

void EditorTest::TearDown()
{
    forms::setDialogRunner({});
    forms::clearModules();
    editor.reset();
    startMenu.reset();
    setProgramFolder({});
}

void EditorTest::showEditor()
{
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
}

QWidget *EditorTest::control(const QString &name) const
{
    QWidget *w = editor->findChild<QWidget *>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

QLineEdit *EditorTest::edit(const QString &name) const
{
    QWidget *w = control(name);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(w);
}

QCheckBox *EditorTest::check(const QString &name) const
{
    return qobject_cast<QCheckBox *>(control(name));
}

QString EditorTest::text(const QString &name) const
{
    return forms::controlText(editor.get(), name);
}

QString EditorTest::position() const
{
    return text(QStringLiteral("lblPosizione"));
}

void EditorTest::click(const QString &name) const
{
    QWidget *w = control(name);
    ASSERT_NE(w, nullptr);
    if (auto *box = qobject_cast<QCheckBox *>(w)) // on the box itself, not its caption
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

void EditorTest::type(const QString &name, const QString &value) const
{
    QWidget *w = control(name);
    w->setFocus();
    test::typeText(w, value);
}

QString EditorTest::focused() const
{
    QWidget *w = QApplication::focusWidget();
    if (w && w->parentWidget() && qobject_cast<QComboBox *>(w->parentWidget()))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

bool EditorTest::visible(const QString &name) const
{
    QWidget *w = control(name);
    return w && w->isVisibleTo(editor.get());
}

Record EditorTest::record(int n) const
{
    const RecordTable &table = *reports::reportType(1).record;
    return Record(table, bytes().mid((n - 1) * table.size(), table.size()));
}

void EditorTest::writeArchive(const std::vector<Record> &records) const
{
    QByteArray all;
    for (const Record &r : records)
        all += r.bytes();
    folder.write(QStringLiteral("2015.al2"), all);
}

Record EditorTest::card(std::initializer_list<std::pair<const char *, const char *>> values) const
{
    Record r(*reports::reportType(1).record);
    for (const auto &f : r.table().fields())
        if (f.def.flag)
            r.setFlag(f.def.name, false);
    for (const auto &[name, value] : values)
        r.set(QString::fromUtf8(name), QString::fromUtf8(value));
    return r;
}

void EditorTest::fillRequired(const QString &number)
{
    edit(QStringLiteral("txtNumRapporto"))->setText(number);
    edit(QStringLiteral("txtData"))->setText(QStringLiteral("15/03/2015"));
    edit(QStringLiteral("txtCognomeResp"))->setText(QStringLiteral("Rossi"));
}

void EditorTest::captureDialogs(const QStringList &classes, const std::function<void(const QString &, QDialog &)> &seen)
{
    for (const QString &name : classes)
        forms::registerDialog(name, [name](QWidget *owner) {
            auto *d = new QDialog(owner);
            d->setObjectName(name);
            for (const char *child : {"lblMemory", "lblTitolo"}) {
                auto *l = new QLabel(d);
                l->setObjectName(QLatin1String(child));
            }
            for (const char *child : {"txtGuida", "txtCodFisc", "txtPartitaIva"}) {
                auto *e = new QLineEdit(d);
                e->setObjectName(QLatin1String(child));
            }
            return d;
        });
    forms::setDialogRunner([seen](QDialog &d) { seen(d.objectName(), d); });
}
