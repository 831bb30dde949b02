/*
 * Holds an INI-style file as a list of lines, keeping its byte-order mark, its line-end style and
 * whether its last line ended, so save() writes back the same text apart from the edited lines.
 * Bytes are decoded as UTF-8 and, when that fails, as Windows-1252, while saving always encodes
 * UTF-8. Sections and keys match case-insensitively, and read and write scan from a section header
 * to the next header. Text is split only on '\n', so in CRLF files each stored line keeps its
 * trailing '\r'.
 */
#include "common/IniFile.h"

#include "common/Text.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// The UTF-8 byte-order mark.
const QByteArray kBom("\xEF\xBB\xBF");

// "[Name]" -> Name, blanks around the name ignored.
bool sectionName(const QString &line, QString *name)
{
    const QString t = text::trim(line);
    if (!t.startsWith(u'['))
        return false;
    // "[A]x" gives A, while a line starting with '[' but holding no ']' is no section.
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return false;
    *name = text::trim(t.mid(1, close - 1));
    return true;
}

// "Key=Value" -> Key and Value, blanks around each ignored; comments (";") and other lines are no keys.
bool keyValue(const QString &line, QString *key, QString *value)
{
    const QString t = text::trim(line);
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'['))
        return false;
    const qsizetype eq = t.indexOf(u'=');
    // A line with no '=' or starting with '=' has no key.
    if (eq <= 0)
        return false;
    *key = text::trim(t.left(eq));
    if (value)
        *value = text::trim(t.mid(eq + 1));
    return !key->isEmpty();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A line break inside a name or a value would split it into lines of its own (a new key or section).
QString oneLine(const QString &s)
{
    QString out = s;
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    return out;
}

} // namespace

IniFile::IniFile(const QString &path) : path_(path)
{
    QFile file(path);
    // A missing file is not a failure: only an open or read error clears loaded_, and save() then
    // writes nothing.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        loaded_ = false;
        return;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        loaded_ = false;
        return;
    }
    if (bytes.startsWith(kBom)) {
        bom_ = true;
        bytes.remove(0, kBom.size());
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString content = utf8.decode(bytes);
    // The stateless decoder flags invalid byte sequences; a file that is not valid UTF-8 is read
    // as Windows-1252.
    if (utf8.hasError())
        content = text::fromWin1252(bytes);

    const qsizetype firstLf = content.indexOf(u'\n');
    // CRLF when the first '\n' follows a '\r'; a file with no '\n' at all counts as CRLF, so lines
    // added to it end in "\r\n".
    crlf_ = firstLf < 0 || (firstLf > 0 && content.at(firstLf - 1) == u'\r');
    if (content.isEmpty())
        return;
    lines_ = content.split(u'\n');
    // "a\nb\n" splits into "a", "b", "", and the empty last item shows the file ended with a line
    // end; it is dropped so lines_ holds only real lines.
    finalEnd_ = lines_.last().isEmpty();
    if (finalEnd_)
        lines_.removeLast();
}

int IniFile::sectionLine(const QString &section) const
{
    QString name;
    for (int i = 0; i < lines_.size(); ++i) {
        if (sectionName(lines_.at(i), &name) && sameName(name, section))
            return i;
    }
    return -1;
}

QString IniFile::read(const QString &section, const QString &key) const
{
    const int header = sectionLine(section);
    if (header < 0)
        return {};
    QString name;
    QString value;
    for (int i = header + 1; i < lines_.size(); ++i) {
        if (sectionName(lines_.at(i), &name))
            break;
        if (keyValue(lines_.at(i), &name, &value) && sameName(name, key))
            return value;
    }
    return {};
}

void IniFile::insertLine(int at, const QString &text)
{
    if (at == lines_.size() && !finalEnd_ && !lines_.isEmpty()) {
        // The old last line had no line end: it gets one before a line follows it.
        if (crlf_)
            lines_.last() += u'\r';
        finalEnd_ = true;
    }
    // In CRLF files the stored line carries its '\r'; save's join on '\n' then yields "\r\n".
    lines_.insert(at, crlf_ ? text + u'\r' : text);
}

void IniFile::write(const QString &section, const QString &key, const QString &value)
{
    const QString cleanKey = text::trim(oneLine(key));
    const QString cleanValue = oneLine(value);
    const int header = sectionLine(section);
    if (header < 0) {
        // A blank line separates a new section, unless the file is empty or already ends in a
        // blank line.
        if (!lines_.isEmpty() && !text::trim(lines_.last()).isEmpty())
            insertLine(int(lines_.size()), QString());
        insertLine(int(lines_.size()), u'[' + text::trim(oneLine(section)) + u']');
        insertLine(int(lines_.size()), cleanKey + u'=' + cleanValue);
        return;
    }
    int lastFilled = header;
    QString name;
    for (int i = header + 1; i < lines_.size(); ++i) {
        const QString &line = lines_.at(i);
        if (sectionName(line, &name))
            break;
        if (keyValue(line, &name, nullptr) && sameName(name, key)) {
            // The key keeps the spelling the file gives it.
            const bool hadCr = line.endsWith(u'\r');
            // The line's own '\r' is kept, so the file's line ends stay as they were.
            lines_[i] = name + u'=' + cleanValue + (hadCr ? QStringLiteral("\r") : QString());
            return;
        }
        // The new key goes after the section's last non-blank line, e.g. header 0, key 1, blank 2,
        // next header 3 puts it at 2, before the blank.
        if (!text::trim(line).isEmpty())
            lastFilled = i;
    }
    insertLine(lastFilled + 1, cleanKey + u'=' + cleanValue);
}

FileWritten IniFile::save() const
{
    // A file that failed to load is never overwritten; an empty FileWritten comes back.
    if (!loaded_)
        return {};
    QString content = lines_.join(u'\n');
    // The final line end is written only when the file had one or insertLine added one.
    if (finalEnd_ && !lines_.isEmpty())
        content += u'\n';
    QByteArray bytes = content.toUtf8();
    if (bom_)
        bytes.prepend(kBom);

    return writeWholeFile(path_, bytes);
}
