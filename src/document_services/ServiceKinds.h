#pragma once
// The lists, exports, summaries and prints around the document editors: one design, and a row of this
// table per document kind with the words and names that differ.
#include "documents/DocumentKinds.h"
#include <QString>

namespace docservices {

struct ServiceKind {
    documents::TTipoDocumento tipo;
    QString finderCaption;   // " Trova fatture in archivio"
    QString numberCriterion; // "FATTURA N."
    QString linePrefix;      // "Fatt. n. "
    QString printTitle;      // "Riepilogo fatture emesse"
    QString openListCaption; // "Riepilogo fatture non saldate"
    QString openListValue;   // the Saldata value a record of the open list holds
    QString exportCaption;
    QString exportFile;
    QString exportSheet;
    QString exportNumberHeader;
    QString exportTotalHeader;
    int exportTotalWidth = 150;
    QString exportFlagHeader;
    QString exportHelpTitle;
    QString exportWhat;   // "tutte le fatture emesse"
    QString printCaption; // "Stampa fattura"
    QString printHeading; // "STAMPA FATTURA"
    int printHeadingSize = 20;
    QString documentTitle; // "FATTURA N. "
    QString totalHeading;  // "TOTALE FATTURA"
    double totalHeadingX = 159.4;
    // Summaries (receipts and invoices only)
    QString plural;      // "fatture"
    QString singular;    // "fattura"
    QString pluralUpper; // "Fatture"
};

const ServiceKind &serviceKind(documents::TTipoDocumento tipo);
inline const documents::DocumentKind &documentKindOf(const ServiceKind &k)
{
    return documents::documentKind(k.tipo);
}

} // namespace docservices
