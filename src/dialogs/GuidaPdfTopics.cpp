/*
 * Builds the list of topics that the manual writer prints: the program's own help topics, with
 * every area's help spliced in after the first of them. Each area entry pairs a title call with
 * its text call; invoices and receipts share one pair of summary functions, chosen by document
 * type.
 */
#include "dialogs/GuidaPdfTopics.h"
#include "customers/CustomerHelp.h"
#include "document_services/SummaryHelp.h"
#include "documents/DocumentCard.h"
#include "plants/PlantHelp.h"
#include "reports/ReportContent.h"
#include "schedule/ScheduleHelp.h"
#include "statistics/StatsHelp.h"
#include "warehouse/WarehouseHelp.h"

namespace guidapdf {

std::vector<helptexts::Topic> argomenti()
{
    std::vector<helptexts::Topic> topics = helptexts::manuale();
    const std::vector<helptexts::Topic> areas = {
        {customers::helpTitle(), customers::helpText()},
        {plants::helpTitle(), plants::helpText()},
        {reports::helpTitle(), reports::helpText(true)},
        {schedule::helpTitle(), schedule::helpText()},
        {documents::helpTitle(), documents::helpText()},
        {docservices::summaryHelpTitle(documents::TTipoDocumento::Fattura),
         docservices::summaryHelpText(documents::TTipoDocumento::Fattura)},
        {docservices::summaryHelpTitle(documents::TTipoDocumento::Ricevuta),
         docservices::summaryHelpText(documents::TTipoDocumento::Ricevuta)},
        {warehouse::helpTitle(), warehouse::helpText()},
        {warehouse::inventoryHelpTitle(), warehouse::inventoryHelpText()},
        {statistics::helpTitle(), statistics::helpText()},
    };
    // Inserting at begin() + 1 puts the areas after the overview and before the check dialogs and
    // the attached files. It needs helptexts::manuale() to return at least one topic.
    topics.insert(topics.begin() + 1, areas.begin(), areas.end());
    return topics;
}

} // namespace guidapdf
