#include "app/FormatSettings.h"

namespace formatsettings {
void apply()
{
}
} // namespace formatsettings
