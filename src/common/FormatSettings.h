#pragma once

namespace formatsettings {
// The creation handlers of most forms set the process-wide short date format "dd/mm/yyyy" and the
// decimal comma. Qt has no such process-wide state: dates and numbers are formatted and parsed by our
// own rules (common/Text.h, common/Numbers.h) whatever the locale, so this keeps the handlers' step
// in one named place and changes nothing.
void apply();
} // namespace formatsettings
