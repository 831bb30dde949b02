#include "common/ExcelHtml.h"
#include "common/Text.h"
#include <QFile>

namespace excel {

QString escape(const QString &s)
{
    QString out;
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

// A row with fewer cells than columns leaves the missing cells empty; extra cells are not written.
QString dataRow(const std::vector<ExcelColumn> &columns, const QStringList &cells)
{
    QString row = QStringLiteral("<tr>");
    for (size_t i = 0; i < columns.size(); ++i) {
        const QString cell = qsizetype(i) < cells.size() ? text::trim(cells.at(qsizetype(i))) : QString();
        row += (columns[i].rightAligned ? QStringLiteral("<td style=\"text-align: right;\">")
                                        : QStringLiteral("<td style=\"text-align: left;\">")) +
               excel::escape(cell) + QStringLiteral("</td>");
    }
    return row + QStringLiteral("</tr>");
}

QStringList pieces(const QString &sheetName, const std::vector<ExcelColumn> &columns,
                   const std::vector<QStringList> &rows)
{
    QStringList all = head(sheetName);
    all << headingRow(columns);
    for (const QStringList &r : rows)
        all << dataRow(columns, r);
    all << QStringLiteral("</table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return all;
}

} // namespace

QByteArray ModelloExcelHtml(const QString &sheetName, const std::vector<ExcelColumn> &columns,
                            const std::vector<QStringList> &rows)
{
    return text::toWin1252(pieces(sheetName, columns, rows).join(QString()));
}

bool writeExcelFile(const QString &path, const QString &sheetName, const std::vector<ExcelColumn> &columns,
                    const std::vector<QStringList> &rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Each piece goes through to the disk before the next, so a failure stops at the first bad write.
    for (const QString &piece : pieces(sheetName, columns, rows)) {
        const QByteArray bytes = text::toWin1252(piece);
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            file.close();
            return false;
        }
    }
    file.close();
    return file.error() == QFileDevice::NoError;
}
