/*
 * Holds the expected headings and column widths of the customer sheet and the report sheets, and
 * builds the HTML table text that an Excel-readable export is compared against. Each column list
 * is a function-local static that is built on the first call and returned by reference, so every
 * caller shares one vector. excelTable writes a heading row from a column list and then one row
 * for each data row, escaping headings and cells the same way.
 */
#include "support/ExpectedExcel.h"

namespace test {

const std::vector<SheetColumn> &customerSheetColumns()
{
    static const std::vector<SheetColumn> columns = {
        {"Cognome Cliente", 200},
        {"Nome", 200},
        {"Ragione Sociale", 250},
        {"Recapito preferenziale", 200},
        {"Indirizzo e numero civico", 250},
        {"Comune", 250},
        {"CAP", 80},
        {QStringLiteral("Titolo di responsabilit\u00E0"), 250},
        {"Tel. casa", 200},
        {"Tel. ufficio", 200},
        {"Tel. cellulare", 200},
        {"Fax", 200},
        {"E-mail", 250},
        {"Codice fiscale", 250},
        {"Carta di credito n.", 250},
        {"Data scadenza", 250},
        {"Partita IVA", 250},
        {"IBAN", 300},
        {"Tipologia impianto", 250},
        {"Codice catasto", 250},
        {"Matricola", 200},
        {"Fabbricante e modello", 250},
        {"Potenza termica nominale totale max", 280},
        {"Questioni in sospeso", 350},
        {"Note", 350},
    };
    return columns;
}

const std::vector<SheetColumn> &reportSheetColumns()
{
    static const std::vector<SheetColumn> columns = {
        {"Data controllo", 150},
        {"Orario arrivo", 120},
        {"Orario partenza", 120},
        {"Tecnico manutentore", 250},
        {"Codice catasto", 200},
        {"Potenza term. nominale tot. max", 250},
        {"Durezza tot. acqua", 200},
        {"Comune sede impianto", 250},
        {"Indirizzo impianto", 250},
        {"Fabbricante", 250},
        {"Modello", 250},
        {"Matricola", 250},
        {"Impresa manutentrice", 250},
        {"Partita IVA impresa", 150},
        {"Responsabile impianto", 250},
        {QStringLiteral("Titolo responsabilit\u00E0"), 200},
        {"Ragione Sociale", 250},
        {"Codice fiscale", 150},
        {"Partita IVA", 150},
        {"Indirizzo", 250},
        {"Comune", 250},
        {"Osservazioni", 350},
        {"Raccomandazioni", 350},
        {"Prescrizioni", 350},
        {"Impianto funzionante", 200},
    };
    return columns;
}

QString excelTable(const std::vector<SheetColumn> &columns, const std::vector<QStringList> &rows)
{
    // The string is taken by value, so the replacements change a copy. '&' is replaced first,
    // because doing it after '<' would turn the '&' of "&lt;" into "&amp;lt;". For example, "A<B &
    // C" becomes "A&lt;B &amp; C".
    auto escaped = [](QString s) {
        return s.replace('&', QStringLiteral("&amp;"))
            .replace('<', QStringLiteral("&lt;"))
            .replace('>', QStringLiteral("&gt;"));
    };
    QString table = QStringLiteral("<table x:str><tr>");
    // The width is written unquoted next to the escaped heading, so {"CAP", 80} gives a bold,
    // left-aligned cell with width=80 that holds CAP.
    for (const SheetColumn &c : columns)
        table += QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=%1>%2</td>")
                     .arg(c.width)
                     .arg(escaped(c.heading));
    table += QStringLiteral("</tr>");
    for (const QStringList &row : rows) {
        table += QStringLiteral("<tr>");
        // Cells are written as the row holds them, so a row shorter or longer than the column list
        // gives that many cells; rows are not padded or cut to the number of headings.
        for (const QString &cell : row)
            table += QStringLiteral("<td sdnum=\"1040;0;@\" style=\"text-align: left;\">") + escaped(cell) +
                     QStringLiteral("</td>");
        table += QStringLiteral("</tr>");
    }
    return table + QStringLiteral("</table>");
}

} // namespace test
