#pragma once
// Small helpers shared by the tests: temporary program folders and file bytes.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace test {

// A fresh program folder, removed at the end of the test.
class TempFolder
{
public:
    TempFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString &name) const { return dir_.filePath(name); }
    QByteArray read(const QString &name) const;                     // whole file, empty when missing
    void write(const QString &name, const QByteArray &bytes) const; // creates or replaces

private:
    QTemporaryDir dir_;
};

} // namespace test
