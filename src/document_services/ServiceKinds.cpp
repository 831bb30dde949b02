/*
 * Builds the three rows of per-kind wording (quotes, receipts, invoices) once, on the first call
 * to serviceKind, and hands out references into that single static table. Each row is stored at
 * the index of its TTipoDocumento value, so a lookup is one array index with no search. Fields a
 * row leaves unset keep the ServiceKind defaults: 150 for exportTotalWidth, 20 for
 * printHeadingSize and 159.4 for totalHeadingX.
 */
#include "document_services/ServiceKinds.h"
#include <array>

namespace docservices {

using documents::TTipoDocumento;

namespace {

const std::array<ServiceKind, 3> &kinds()
{
    // A function-local static is initialised once, on first use, and C++ makes that initialisation
    // thread-safe; the references returned stay valid until the program exits.
    static const std::array<ServiceKind, 3> table = [] {
        std::array<ServiceKind, 3> t;
        // Rows are placed by the enum's value, not by the order they are written, so the table
        // holds only while the three values are 0, 1 and 2 in some order.
        ServiceKind &pre = t[size_t(TTipoDocumento::Preventivo)];
        pre.tipo = TTipoDocumento::Preventivo;
        pre.finderCaption = QStringLiteral(" Trova preventivi in archivio");
        pre.numberCriterion = QStringLiteral("PREVENTIVO N.");
        pre.linePrefix = QStringLiteral("Prev. n. ");
        pre.printTitle = QStringLiteral("Riepilogo preventivi emessi");
        pre.openListCaption = QStringLiteral("Riepilogo preventivi in sospeso");
        // The value an open-list record holds: Sì for quotes, whose flag is headed In sospeso,
        // against No for receipts and invoices, whose flag is headed Saldata.
        pre.openListValue = QStringLiteral("S\u00EC");
        pre.exportCaption = QStringLiteral(" Esporta archivio preventivi in Microsoft Excel");
        pre.exportFile = QStringLiteral("Preventivi.xls");
        pre.exportSheet = QStringLiteral("Riepilogo annuale preventivi");
        pre.exportNumberHeader = QStringLiteral("Preventivo n.");
        pre.exportTotalHeader = QStringLiteral("TOTALE PREVENTIVO");
        pre.exportTotalWidth = 180;
        pre.exportFlagHeader = QStringLiteral("In sospeso");
        pre.exportHelpTitle = QStringLiteral("Esportazione archivio preventivi in Microsoft Excel.");
        pre.exportWhat = QStringLiteral("tutti i preventivi emessi");
        pre.printCaption = QStringLiteral("Stampa preventivo");
        pre.printHeading = QStringLiteral("STAMPA PREVENTIVO");
        pre.printHeadingSize = 18;
        pre.documentTitle = QStringLiteral("PREVENTIVO N. ");
        pre.totalHeading = QStringLiteral("TOTALE PREVENTIVO");
        // The total heading's x position differs per kind: 157.5 here, 159.2 for receipts and
        // 159.4 for invoices, the last equal to the struct default.
        pre.totalHeadingX = 157.5;
        // The summary words are filled for quotes as well, though the summary forms are built only
        // for receipts and invoices.
        pre.plural = QStringLiteral("preventivi");
        pre.singular = QStringLiteral("preventivo");
        pre.pluralUpper = QStringLiteral("Preventivi");

        ServiceKind &ric = t[size_t(TTipoDocumento::Ricevuta)];
        ric.tipo = TTipoDocumento::Ricevuta;
        ric.finderCaption = QStringLiteral(" Trova ricevute in archivio");
        ric.numberCriterion = QStringLiteral("RICEVUTA N.");
        ric.linePrefix = QStringLiteral("Ric. n. ");
        ric.printTitle = QStringLiteral("Riepilogo ricevute emesse");
        ric.openListCaption = QStringLiteral("Riepilogo ricevute non saldate");
        ric.openListValue = QStringLiteral("No");
        ric.exportCaption = QStringLiteral(" Esporta archivio ricevute in Microsoft Excel");
        ric.exportFile = QStringLiteral("Ricevute.xls");
        ric.exportSheet = QStringLiteral("Riepilogo annuale ricevute");
        ric.exportNumberHeader = QStringLiteral("Ricevuta n.");
        ric.exportTotalHeader = QStringLiteral("TOTALE RICEVUTA");
        ric.exportFlagHeader = QStringLiteral("Saldata");
        ric.exportHelpTitle = QStringLiteral("Esportazione archivio ricevute in Microsoft Excel.");
        ric.exportWhat = QStringLiteral("tutte le ricevute emesse");
        ric.printCaption = QStringLiteral("Stampa ricevuta");
        ric.printHeading = QStringLiteral("STAMPA RICEVUTA");
        ric.documentTitle = QStringLiteral("RICEVUTA N. ");
        ric.totalHeading = QStringLiteral("TOTALE RICEVUTA");
        ric.totalHeadingX = 159.2;
        ric.plural = QStringLiteral("ricevute");
        ric.singular = QStringLiteral("ricevuta");
        ric.pluralUpper = QStringLiteral("Ricevute");

        ServiceKind &fat = t[size_t(TTipoDocumento::Fattura)];
        fat.tipo = TTipoDocumento::Fattura;
        fat.finderCaption = QStringLiteral(" Trova fatture in archivio");
        fat.numberCriterion = QStringLiteral("FATTURA N.");
        fat.linePrefix = QStringLiteral("Fatt. n. ");
        fat.printTitle = QStringLiteral("Riepilogo fatture emesse");
        fat.openListCaption = QStringLiteral("Riepilogo fatture non saldate");
        fat.openListValue = QStringLiteral("No");
        fat.exportCaption = QStringLiteral(" Esporta archivio fatture in Microsoft Excel");
        fat.exportFile = QStringLiteral("Fatture.xls");
        fat.exportSheet = QStringLiteral("Riepilogo annuale fatture");
        fat.exportNumberHeader = QStringLiteral("Fattura n.");
        fat.exportTotalHeader = QStringLiteral("TOTALE FATTURA");
        fat.exportFlagHeader = QStringLiteral("Saldata");
        fat.exportHelpTitle = QStringLiteral("Esportazione archivio fatture in Microsoft Excel.");
        fat.exportWhat = QStringLiteral("tutte le fatture emesse");
        fat.printCaption = QStringLiteral("Stampa fattura");
        fat.printHeading = QStringLiteral("STAMPA FATTURA");
        fat.documentTitle = QStringLiteral("FATTURA N. ");
        fat.totalHeading = QStringLiteral("TOTALE FATTURA");
        fat.totalHeadingX = 159.4;
        fat.plural = QStringLiteral("fatture");
        fat.singular = QStringLiteral("fattura");
        fat.pluralUpper = QStringLiteral("Fatture");
        return t;
    }();
    return table;
}

} // namespace

const ServiceKind &serviceKind(TTipoDocumento tipo)
{
    // tipo must be one of the three kinds: operator[] on std::array does no bounds check, so a
    // value of 3 or more reads past the table.
    return kinds()[size_t(tipo)];
}

} // namespace docservices
