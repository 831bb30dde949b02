/*
 * Builds the HTML table that Excel opens as a worksheet, as Windows-1252 bytes with no line
 * breaks. ModelloExcelHtml builds the whole document in memory, and ExcelFileWriter streams it to
 * a WholeFileWriter. Both use the same three parts: the fixed head with the heading row, one <tr>
 * per data row, and the closing tags. Data rows are written straight into a byte buffer that is
 * first grown for the worst case (5 bytes per input unit, the length of "&amp;") and then shrunk
 * to what was written. QString cells are converted and escaped character by character. Cells
 * already in Windows-1252 are only trimmed and escaped.
 */
#include "common/ExcelHtml.h"
#include "common/Text.h"
#include "common/WholeFile.h"
#include <algorithm>
#include <string_view>

namespace excel {

QString escape(const QString &s)
{
    QString out;
    // The input length is only a lower bound; each escaped character adds three or four more.
    out.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace excel

namespace {

// The text without the leading and trailing characters up to 32, as text::trim, with no copy.
QStringView trimmedView(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    // Only code points up to 32 are trimmed, the blank and the control characters; U+00A0 and
    // other Unicode spaces stay.
    while (begin < end && s.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 32)
        --end;
    return s.mid(begin, end - begin);
}

// The pieces before the table, in the order Excel expects them; none holds a line break.
QStringList head(const QString &sheetName)
{
    return {
        QStringLiteral("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                       "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                       "xmlns=\"http://www.w3.org/TR/REC-html40\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"),
        QStringLiteral("<!--[if gte mso 9]><xml>"),
        QStringLiteral("<x:ExcelWorkbook>"),
        QStringLiteral("<x:ExcelWorksheets>"),
        QStringLiteral("<x:ExcelWorksheet>"),
        QStringLiteral("<x:Name>") + excel::escape(sheetName) + QStringLiteral("</x:Name>"),
        QStringLiteral("<x:WorksheetOptions>"),
        QStringLiteral("<x:Selected/>"),
        QStringLiteral("<x:Panes>"),
        QStringLiteral("<x:Pane>"),
        QStringLiteral("<x:Number>1</x:Number>"),
        QStringLiteral("<x:ActiveRow>3</x:ActiveRow>"),
        QStringLiteral("</x:Pane>"),
        QStringLiteral("</x:Panes>"),
        QStringLiteral("<x:ProtectContents>False</x:ProtectContents>"),
        QStringLiteral("<x:ProtectObjects>False</x:ProtectObjects>"),
        QStringLiteral("<x:ProtectScenarios>False</x:ProtectScenarios>"),
        QStringLiteral("</x:WorksheetOptions>"),
        QStringLiteral("</x:ExcelWorksheet>"),
        QStringLiteral("</x:ExcelWorksheets>"),
        QStringLiteral("</x:ExcelWorkbook>"),
        QStringLiteral("</xml><![endif]-->"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<table x:str>"),
    };
}

QString headingRow(const std::vector<ExcelColumn> &columns)
{
    QString row = QStringLiteral("<tr>");
    for (const ExcelColumn &c : columns) {
        row += QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=") + QString::number(c.width) +
               QLatin1Char('>') + excel::escape(c.heading) + QStringLiteral("</td>");
    }
    return row + QStringLiteral("</tr>");
}

// Everything before the first data row, and everything after the last.
QByteArray documentStart(const QString &sheetName, const std::vector<ExcelColumn> &columns)
{
    // The head and the heading row are encoded together; the data rows never pass through a
    // QString of the whole document.
    return text::toWin1252(head(sheetName).join(QString()) + headingRow(columns));
}
const QByteArray kDocumentEnd = "</table></body></html>";

// The cell's text in Windows-1252 with & < > escaped, written at out (room for 5 bytes a character);
// returns the end of what was written.
char *writeCell(char *out, QStringView cell)
{
    const char16_t *c = cell.utf16();
    const char16_t *end = c + cell.size();
    while (c < end) {
        const char16_t u = *c;
        // ASCII takes one byte, and an escaped character up to five. For example, "a<b" becomes
        // the six bytes "a&lt;b".
        if (u < 0x80) {
            switch (u) {
            case u'&':
                out = std::copy_n("&amp;", 5, out);
                break;
            case u'<':
                out = std::copy_n("&lt;", 4, out);
                break;
            case u'>':
                out = std::copy_n("&gt;", 4, out);
                break;
            default:
                *out++ = char(u);
            }
            ++c;
        } else if (u >= 0xA0 && u <= 0xFF) {
            *out++ = char(u);
            ++c;
        } else {
            // The rest of the code page, or '?': one byte for a character or a surrogate pair.
            const qsizetype n = (QChar::isHighSurrogate(u) && c + 1 < end && QChar::isLowSurrogate(c[1])) ? 2 : 1;
            // The room argument of 1 keeps the conversion within the single byte this character
            // was budgeted beyond its five.
            out += text::toWin1252(QStringView(c, n), out, 1);
            c += n;
        }
    }
    return out;
}

// A cell already in Windows-1252, trimmed and escaped at out (room for 5 bytes a byte).
char *writeEncodedCell(char *out, QByteArrayView cell)
{
    qsizetype begin = 0;
    qsizetype end = cell.size();
    // The cast keeps bytes 0x80 and above from reading as negative, so accented letters are not
    // trimmed.
    while (begin < end && static_cast<unsigned char>(cell[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(cell[end - 1]) <= 32)
        --end;
    for (const char *c = cell.data() + begin, *stop = cell.data() + end; c < stop; ++c) {
        switch (*c) {
        case '&':
            out = std::copy_n("&amp;", 5, out);
            break;
        case '<':
            out = std::copy_n("&lt;", 4, out);
            break;
        case '>':
            out = std::copy_n("&gt;", 4, out);
            break;
        default:
            *out++ = *c;
        }
    }
    return out;
}

// One data row from cells of either kind; a row with fewer cells than columns leaves the missing cells
// empty, and extra cells are not written. LibreOffice reads the data cells as text only through sdnum:
// it ignores the table's x:str.
template <typename Cells, typename Write>
void appendRow(QByteArray &out, const std::vector<ExcelColumn> &columns, const Cells &cells, Write write)
{
    static constexpr std::string_view left = "<td sdnum=\"1040;0;@\" style=\"text-align: left;\">";
    static constexpr std::string_view right = "<td sdnum=\"1040;0;@\" style=\"text-align: right;\">";
    static constexpr std::string_view close = "</td>";
    const qsizetype n = std::min(qsizetype(cells.size()), qsizetype(columns.size()));
    // The 9 covers "<tr>" and "</tr>". Each column is budgeted with the right-aligned opening, the
    // longer of the two, so either alignment fits. Each cell adds 5 bytes per unit: cells "ab" and
    // "c" add 15.
    qsizetype room = 9 + qsizetype(columns.size()) * qsizetype(right.size() + close.size());
    for (qsizetype i = 0; i < n; ++i)
        room += 5 * cells[i].size();
    const qsizetype at = out.size();
    // The buffer is grown once and written through a raw pointer, with no size checks per piece;
    // the final resize drops the unused room.
    out.resize(at + room);
    char *p = out.data() + at;
    p = std::copy_n("<tr>", 4, p);
    for (qsizetype i = 0; i < qsizetype(columns.size()); ++i) {
        const std::string_view &open = columns[std::size_t(i)].rightAligned ? right : left;
        p = std::copy(open.begin(), open.end(), p);
        // Columns beyond the cells given get an empty <td></td>.
        if (i < n)
            p = write(p, cells[i]);
        p = std::copy(close.begin(), close.end(), p);
    }
    p = std::copy_n("</tr>", 5, p);
    out.resize(p - out.constData());
}

void appendDataRow(QByteArray &out, const std::vector<ExcelColumn> &columns, const QStringList &cells)
{
    // Trimming happens on a view, and each trimmed cell is written straight into the row with no
    // intermediate string.
    appendRow(out, columns, cells, [](char *p, const QString &cell) { return writeCell(p, trimmedView(cell)); });
}

} // namespace

QByteArray ModelloExcelHtml(const QString &sheetName, const std::vector<ExcelColumn> &columns,
                            const std::vector<QStringList> &rows)
{
    QByteArray doc = documentStart(sheetName, columns);
    for (const QStringList &r : rows)
        appendDataRow(doc, columns, r);
    // The whole document is held in memory; ExcelFileWriter writes the same bytes a chunk at a
    // time.
    return doc + kDocumentEnd;
}

namespace {
// pending_ is written out once it reaches 1 MiB.
constexpr qsizetype kWriteChunk = 1 << 20;
}

ExcelFileWriter::ExcelFileWriter(const QString &path, const QString &sheetName, const std::vector<ExcelColumn> &columns)
    : file_(std::make_unique<WholeFileWriter>(path)), columns_(columns)
{
    // A file that cannot be opened leaves ok_ false, so every later call returns false and only
    // diskFull() tells why.
    if (!file_->ok()) {
        fail();
        return;
    }
    // The start of the document waits in pending_ with the first rows and goes out with the first
    // flush.
    pending_ = documentStart(sheetName, columns_);
    // The room beyond the threshold lets the row that crosses it be appended without growing the
    // buffer, unless that row is unusually long.
    pending_.reserve(kWriteChunk + 64 * 1024);
    ok_ = true;
}

// Not committed: the temporary file goes, the target stays as it was.
ExcelFileWriter::~ExcelFileWriter() = default;

// Returns false so a caller can end with return fail(). The disk-full flag is read from the file's
// failure at that moment.
bool ExcelFileWriter::fail()
{
    ok_ = false;
    diskFull_ = file_->failure().diskFull;
    return false;
}

bool ExcelFileWriter::flush(bool force)
{
    if (!ok_)
        return false;
    // Below 1 MiB nothing is written unless forced. A single row never triggers more than one
    // write.
    if (pending_.size() < kWriteChunk && !force)
        return true;
    if (!file_->write(pending_))
        return fail();
    pending_.resize(0);
    return true;
}

bool ExcelFileWriter::addRow(const QStringList &cells)
{
    if (!ok_)
        return false;
    appendDataRow(pending_, columns_, cells);
    return flush(false);
}

bool ExcelFileWriter::addEncodedRow(const std::vector<QByteArrayView> &cells)
{
    if (!ok_)
        return false;
    appendRow(pending_, columns_, cells, writeEncodedCell);
    return flush(false);
}

bool ExcelFileWriter::commit()
{
    if (!ok_)
        return false;
    // The end goes into the buffer before the forced flush, so the last write also closes the
    // document.
    pending_.append(kDocumentEnd);
    if (!flush(true))
        return false;
    // The result of committing replaces ok_ and diskFull_, so a failed rename or sync is reported
    // like a failed write.
    const FileWritten written = file_->commit();
    ok_ = written.ok;
    diskFull_ = written.diskFull;
    return ok_;
}

FileWritten writeExcelFile(const QString &path, const QString &sheetName, const std::vector<ExcelColumn> &columns,
                           const std::vector<QStringList> &rows)
{
    ExcelFileWriter writer(path, sheetName, columns);
    for (const QStringList &r : rows) {
        if (!writer.addRow(r))
            return {false, writer.diskFull()};
    }
    const bool ok = writer.commit();
    return {ok, writer.diskFull()};
}
