#pragma once
// Small pieces every screen uses; each is installed on controls, none is a base class.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace formhelpers {

// Every helper skips a null control, so a form may pass forms::control() lookups straight in.

// Return moves the focus to the next control of the chain (the last to the first unless wrap is false);
// the key is not consumed, so the control's own Return handling still runs. The key does not go on to
// the window, so a dialog's default button is not pressed by a Return that moved the focus.
// A chain that closes on an earlier box is two calls: {a, b} without wrap, then {b, c, d} with wrap.
void installReturnChain(const QList<QWidget *> &chain, bool wrap = true);

// Return or Enter on the focused button presses it, as a click does. The button is never a dialog's default
// button, so Return in a box only does what the box's own rules say.
void clickOnReturn(QAbstractButton *button);

// The text box of a line edit or of an editable combo; nullptr for any other control.
QLineEdit *lineEditOf(QObject *control);

// A push button named name that Return or Enter presses (clickOnReturn).
QPushButton *pushButton(const QString &name, const QString &caption, QWidget *parent);

// A label named name that is never shown: the program writes and reads it (caller tags, files, attachments).
QLabel *hiddenLabel(const QString &name, QWidget *parent);

// The program's rule for every window: Return or Enter on a focused, enabled push button presses it,
// as a click does (a button in a Return chain that moves the focus on keeps that rule instead).
// Installed once on the application; later calls do nothing.
void returnPressesFocusedButtons();

// Whether an event is the box being left, the only event on which a box's leave rule runs: a focus-out
// to another control of the same window (by the keyboard, a click or the program). A message, a question,
// an input box, a print or file dialog or any other window coming up, a pop-up menu, or the program's
// window losing the activation takes the focus without leaving the box; the box is left, and its rule
// runs, only when the focus later moves on within its window. That move may be the program's while the
// window is not active yet (the focus sent to a field after a message): the box then gets its focus-out,
// and its rule runs, when the other control gets the focus.
bool isLeave(QObject *box, const QEvent *event);

// What a box's leave rule makes of the text it holds.
using LeaveRule = std::function<QString(const QString &)>;

// Key filters: only the allowed characters plus Backspace, Delete, Left and Right (and Return, Tab,
// and shortcut chords) get through the keys. A line edit or a combo edit. Text that comes any other way (a
// paste by keys or by the context menu, a drop, the mouse's middle button) goes in whole or not at all: one
// the box cannot take whole is refused with a beep, and the box keeps its text, cursor and selection.

// A box that holds a code made of digits (a VAT number, a card number): a paste keeps only its allowed
// characters, dropping blanks and separators, and is refused when what it keeps would make more than the
// box's own maximum length.
void digitsOnly(QWidget *edit);
void allowOnly(QWidget *edit, const QString &allowed);

// A box that holds a number: a whole number (digits by the keys) or one with decimals (digits and the decimal
// comma). A paste goes in only when every character of it, blanks around it aside, is one the box's keys take:
// a point, a sign, an exponent or a letter is never dropped to make a number of the rest ("1.05" is no 105).
// It is then judged: against the box's own maximum length and validator, or, given the box's leave rule, by
// what the rule makes of it: it goes in whole when that fits the box (the box widens until the rule has rounded
// it: "1,23456" in a box of 6 whose rule keeps 4 decimals), and is refused when that does not fit, however
// short the paste ("99999,5" in a box of 5 that rounds to whole numbers). Years, days, copies and numbering
// starts are whole numbers with or without a rule.
void wholeNumberOnly(QWidget *edit, const LeaveRule &leave = {});
void digitsAndComma(QWidget *edit, const LeaveRule &leave = {});

// The longest text a paste may leave in a number box whose own rules empty a longer one at the next key: a
// paste that would make more is refused rather than taken and then emptied.
void refuseLongerPastes(QWidget *edit, int longest);

// A number box whose field keeps at most digits figures before the decimal comma: a typed key, paste or drop
// that would make more is refused, so whatever the box accepts can be stored. Text the program writes is
// shown whole (the save judges it). A line edit or a combo edit.
void limitWholeDigits(QWidget *edit, int digits);

// Yellow rectangle around the focused field: shown on focus in, hidden on focus out. The rectangle is a
// sibling behind the field named "eff" + the field's name without its lower-case prefix (txtCatasto:
// effCatasto); a sibling of that name that already exists is used as it is.
QWidget *installFocusHighlight(QWidget *field);

// Mouse over a control writes its hint into the status text (on entering it). A mouse move over the
// bare background of one of the clearers (the form, its background panels and pictures) clears it;
// over an edit box, a button, a hinted control or a panel that is not a clearer the text stays.
void installHints(QLabel *status, const QList<QPair<QWidget *, QString>> &hints, const QList<QWidget *> &clearers);

// Upper-cases a-z as typed (key release), leaving accented letters as they are and the cursor where it
// was. With trim, the text is also trimmed. A line edit or a combo edit.
void asciiUpperOnKey(QWidget *edit, bool trim = false);

// Writes text the program fills in: a box cuts setText to its maximum length, so a longer text widens the
// limit and is shown whole; whoever stores it cuts it to its field or refuses it. The box's own limit comes
// back as soon as its text fits it again (another card shown, the user's edit), so a box never takes typed
// text longer than its field. Leave rules write their result this way too: a rule never cuts its own result.
// A line edit or a combo edit.
void setTextWhole(QWidget *edit, const QString &text);

// Writes the result of a box's rule (upper-casing, trimming, cutting to a length) back into the box, keeping
// the cursor and the selection on the characters they were on, so typing in the middle goes on in the
// middle. Nothing happens when the text is already the same. A line edit or a combo edit.
void rewriteText(QWidget *edit, const QString &after);

} // namespace formhelpers
