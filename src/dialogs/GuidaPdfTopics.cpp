#include "dialogs/GuidaPdfTopics.h"
#include "documents/DocumentCard.h"
#include "plants/PlantHelp.h"
#include "reports/ReportContent.h"
#include "statistics/StatsHelp.h"

namespace guidapdf {

std::vector<helptexts::Topic> argomenti()
{
    std::vector<helptexts::Topic> topics = helptexts::manuale();
    const std::vector<helptexts::Topic> areas = {
        {plants::helpTitle(), plants::helpText()},
        {reports::helpTitle(), reports::helpText(true)},
        {documents::helpTitle(), documents::helpText()},
        {statistics::helpTitle(), statistics::helpText()},
    };
    topics.insert(topics.begin() + 1, areas.begin(), areas.end());
    return topics;
}

} // namespace guidapdf
