#include "support/TestSupport.h"
#include <QFile>
#include <QTest>
#include <QWidget>

namespace test {

TempFolder::TempFolder() = default;

QByteArray TempFolder::read(const QString &name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TempFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f) {
            QTest::keyClick(widget, char(ch.unicode()));
        } else {
            // Latin-1 letters have key codes of their upper-case letter; others go as Key_unknown.
            const char16_t upper = ch.toUpper().unicode();
            const auto key = upper >= 0xc0 && upper <= 0xff ? Qt::Key(upper) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
        }
    }
}

} // namespace test

namespace {

void printEscaped(const QString &s, std::ostream *os)
{
    QString shown = s;
    shown.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    shown.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    *os << '"' << shown.toStdString() << '"';
}

} // namespace

void PrintTo(const QString &s, std::ostream *os)
{
    printEscaped(s, os);
}

void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    // Printable ASCII as it is, every other byte as \xHH, so record bytes (zero fills) read clearly.
    *os << '"';
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\\' || b == '"')
            *os << '\\' << c;
        else if (b >= 0x20 && b < 0x7f)
            *os << c;
        else
            *os << "\\x" << QByteArray(1, c).toHex().toStdString();
    }
    *os << '"';
}
