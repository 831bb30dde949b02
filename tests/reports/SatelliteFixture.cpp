#include "reports/SatelliteFixture.h"
#include "common/Forms.h"
#include "reports/AllegatoIII.h"
#include "reports/AllegatoIV.h"
#include "reports/AllegatoV.h"
#include "reports/ReportExport.h"
#include "reports/ReportFinder.h"
#include "reports/Satellites.h"
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace test {

StandInEditor::StandInEditor(const reports::ReportType &type, const QString &archivePath)
    : form_(std::make_unique<QWidget>()), name_(type.editorName)
{
    form_->setObjectName(type.editorName);
    auto *layout = new QVBoxLayout(form_.get());
    for (const FieldInfo &field : type.record->fields()) {
        // Flags become check boxes. Other fields become line edits limited to the field's
        // capacity, so no more can be typed than the record holds.
        if (field.def.flag) {
            auto *check = new QCheckBox(form_.get());
            check->setObjectName(reports::controlName(field));
            layout->addWidget(check);
        } else {
            auto *edit = new QLineEdit(form_.get());
            edit->setObjectName(reports::controlName(field));
            edit->setMaxLength(field.def.capacity);
            layout->addWidget(edit);
        }
    }
    // lblFile carries the archive path and lblPosizione starts empty. Neither label is added to
    // the layout, but both are children that forms lookups can reach by name.
    auto *file = new QLabel(archivePath, form_.get());
    file->setObjectName(QStringLiteral("lblFile"));
    auto *position = new QLabel(form_.get());
    position->setObjectName(QStringLiteral("lblPosizione"));
    // Registering under the editor name is what lets a satellite reach this form.
    forms::registerModule(type.editorName, form_.get());
}

StandInEditor::~StandInEditor()
{
    // The name is kept in name_ because unregistering needs it once construction is over;
    // registering nullptr removes the form.
    forms::registerModule(name_, nullptr);
}

QString StandInEditor::text(const QString &control) const
{
    return forms::controlText(form_.get(), control);
}

bool StandInEditor::checked(const QString &control) const
{
    return forms::controlChecked(form_.get(), control);
}

void StandInEditor::setText(const QString &control, const QString &value)
{
    // A misspelled control name is reported but the test goes on, since EXPECT is non-fatal and
    // the set is still attempted.
    EXPECT_NE(forms::control(form_.get(), control), nullptr) << control.toStdString();
    forms::setControlText(form_.get(), control, value);
}

void StandInEditor::setChecked(const QString &control, bool checked)
{
    EXPECT_NE(forms::control(form_.get(), control), nullptr) << control.toStdString();
    forms::setControlChecked(form_.get(), control, checked);
}

Record report(const reports::ReportType &type, std::initializer_list<std::pair<const char *, QString>> fields)
{
    // Starts from a record of the type's layout and sets only the listed fields; names are read as
    // Latin-1.
    Record r(*type.record);
    for (const auto &[name, value] : fields)
        r.set(QString::fromLatin1(name), value);
    return r;
}

void writeArchive(const QString &path, const std::vector<Record> &records)
{
    QByteArray bytes;
    // The records' bytes are joined with nothing in between, one record after another, as the
    // whole file.
    for (const Record &r : records)
        bytes += r.bytes();
    QFile file(path);
    // ASSERT inside a void helper only leaves the helper; the calling test carries on after a
    // failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::unique_ptr<reports::ReportEditor> typeEditor(int type)
{
    // Only types 2, 3 and 4 are meant here: any value other than 2 or 3, including 1, gives the
    // type-4 editor.
    switch (type) {
    case 2:
        return std::make_unique<TfrmAllegatoIII>();
    case 3:
        return std::make_unique<TfrmAllegatoIV>();
    default:
        return std::make_unique<TfrmAllegatoV>();
    }
}

void registerSatellites(int type)
{
    const reports::ReportType &t = reports::reportType(type);
    // Each factory captures the type by value, so it stays usable after this function has
    // returned.
    forms::registerDialog(t.finderClass, [type](QWidget *owner) { return reports::newTrovaAllegato(type, owner); });
    forms::registerDialog(t.exportClass, [type](QWidget *owner) { return reports::newExpAllegati(type, owner); });
    forms::registerDialog(t.printClass, [type](QWidget *owner) { return reports::newStampaAllegato(type, owner); });
}

void press(QWidget *form, const QString &name)
{
    QWidget *w = forms::control(form, name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    QTest::mouseClick(w, Qt::LeftButton);
}

void openFromEditor(QWidget *editor, const QString &button, const std::function<void(QDialog &)> &drive)
{
    bool opened = false;
    // The runner captures opened and drive by reference, so it must not outlive this call.
    forms::setDialogRunner([&](QDialog &d) {
        opened = true;
        drive(d);
    });
    press(editor, button);
    // The runner is cleared right after the click, before the references it holds go out of scope.
    forms::setDialogRunner({});
    EXPECT_TRUE(opened) << button.toStdString();
}

} // namespace test
