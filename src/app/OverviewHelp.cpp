#include "app/OverviewHelp.h"
#include "dialogs/HelpTexts.h"

namespace app {

// The same topic that opens the manual Guida.pdf, so the start menu and the manual never tell two stories.
QString overviewHelpTitle()
{
    return helptexts::panoramica().title;
}

QString overviewHelpText()
{
    return helptexts::panoramica().text;
}

} // namespace app
