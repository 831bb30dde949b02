#pragma once
// How wide an edit box must be to show its usual content whole, from the font it is drawn with.
class QLineEdit;

namespace editwidth {

// The width at which the box shows chars characters of upper-case letters and digits whole, frame and
// margins included. Codes, serial numbers, dates and amounts are the widest text a box usually holds
// (an upper-case letter is about a third wider than the font's average character), so a box sized this
// way also shows a name or an address of that length.
int forChars(const QLineEdit *box, int chars);

} // namespace editwidth
