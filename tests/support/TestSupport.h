#pragma once
// Small helpers shared by the tests: temporary program folders, file bytes, typing any text, and
// readable QString values in GoogleTest failures.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

class QWidget;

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

// Types text into a control key by key like QTest::keyClicks, accented letters and "€" included
// (QTest::keyClicks takes ASCII only).
void typeText(QWidget *widget, const QString &text);

} // namespace test

// GoogleTest shows QString and QByteArray values as text, with CR, LF and tab made visible.
void PrintTo(const QString &s, std::ostream *os);
void PrintTo(const QByteArray &bytes, std::ostream *os);
