#include "common/FormatSettings.h"

namespace formatsettings {
void apply()
{
}
} // namespace formatsettings
