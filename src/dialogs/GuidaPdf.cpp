#include "dialogs/GuidaPdf.h"
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace guidapdf {

namespace {
// A paragraph that opens with a short heading ("Clienti: ...") shows the heading in bold.
QString paragraph(const QString &text)
{
    const qsizetype colon = text.indexOf(QStringLiteral(": "));
    if (colon > 0 && colon <= 40 && !text.left(colon).contains(QLatin1Char('.')))
        return QStringLiteral("<b>") + text.left(colon + 1).toHtmlEscaped() + QStringLiteral("</b>") +
               text.mid(colon + 1).toHtmlEscaped();
    return text.toHtmlEscaped();
}

QString html(const std::vector<helptexts::Topic> &topics, const QString &version)
{
    QString out = QStringLiteral("<html><body style=\"font-family: 'Verdana'; font-size: 11pt;\">"
                                 "<h1 style=\"color: #0b3d6e;\">Orvantis Pro</h1>"
                                 "<p style=\"font-size: 14pt; color: #dc143c;\"><b>Guida all'utilizzo del "
                                 "software</b></p>");
    if (!version.isEmpty())
        out += QStringLiteral("<p>Versione ") + version.toHtmlEscaped() + QStringLiteral("</p>");
    out += QStringLiteral("<hr/>");
    int n = 0;
    for (const auto &topic : topics) {
        out += QStringLiteral("<h2 style=\"color: #0b3d6e;\">%1. %2</h2>").arg(++n).arg(topic.title.toHtmlEscaped());
        for (const QString &p : helptexts::paragrafi(topic.text))
            out += QStringLiteral("<p>") + paragraph(p) + QStringLiteral("</p>");
    }
    out += QStringLiteral("</body></html>");
    return out;
}
} // namespace

bool write(const QString &path, const std::vector<helptexts::Topic> &topics, const QString &version)
{
    QFile::remove(path);
    {
        // No page margins of our own: the document lays its text out 2 cm from every edge.
        QPdfWriter writer(path);
        writer.setTitle(QStringLiteral("Orvantis Pro - Guida all'utilizzo del software"));
        writer.setCreator(QStringLiteral("Orvantis Pro"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        QTextDocument doc;
        doc.setHtml(html(topics, version));
        doc.print(&writer);
    }
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(4) == "%PDF";
}

} // namespace guidapdf
