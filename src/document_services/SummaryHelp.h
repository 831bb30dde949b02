#pragma once
#include "documents/DocumentKinds.h"
#include <QString>

namespace docservices {
// The help page of the monthly, quarterly and annual summaries of invoices or receipts: title and text,
// paragraphs joined by CR LF CR LF. The receipts' page is the invoices' one with the word changed.
QString summaryHelpTitle(documents::TTipoDocumento tipo);
QString summaryHelpText(documents::TTipoDocumento tipo);
} // namespace docservices
