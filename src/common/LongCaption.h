#pragma once
// A caption that shows a text the user typed (an article type, a name) next to fixed captions.
#include <QLabel>

namespace formhelpers {

// The caption never asks its layout for the width of its text, so a long text never widens the window:
// it takes the width the layout gives it and, when the text does not fit, shows it cut with "…" on one
// line; the whole text is then its tool tip. text() stays the whole text.
void elideLongCaption(QLabel *label);

} // namespace formhelpers
