#pragma once
// Shared pieces of the finder, export and print tests: a stand-in for a report editor (one box per
// record field, named as the real editor names them, plus lblFile and lblPosizione) registered as the
// type's start-up instance, and small year archives written record by record.
#include "common/Record.h"
#include "reports/ReportEditor.h"
#include "reports/ReportTypes.h"
#include <QDialog>
#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace test {

class StandInEditor
{
public:
    // Registers itself as the type's editor; lblFile holds archivePath.
    StandInEditor(const reports::ReportType &type, const QString &archivePath);
    ~StandInEditor();
    QWidget *widget() const { return form_.get(); }
    QString text(const QString &control) const;
    bool checked(const QString &control) const;
    void setText(const QString &control, const QString &value);
    void setChecked(const QString &control, bool checked);

private:
    std::unique_ptr<QWidget> form_;
    QString name_;
};

// A record of the type with the given fields set (text fields and flags alike, as stored).
Record report(const reports::ReportType &type, std::initializer_list<std::pair<const char *, QString>> fields);
// Writes the records as the whole archive file.
void writeArchive(const QString &path, const std::vector<Record> &records);

// The real editor of report type 2, 3 or 4.
std::unique_ptr<reports::ReportEditor> typeEditor(int type);
// The type's finder, export and print forms registered as the editor opens them.
void registerSatellites(int type);
// A click in the middle of the form's control of that name; a missing one fails the test.
void press(QWidget *form, const QString &name);
// Clicks the editor's button and hands the dialog it opens to drive; fails when none opens.
void openFromEditor(QWidget *editor, const QString &button, const std::function<void(QDialog &)> &drive);

} // namespace test
