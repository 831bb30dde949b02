#pragma once
// Small pieces every screen uses; each is installed on controls, none is a base class.
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

namespace formhelpers {

// Return moves the focus to the next control of the chain (the last to the first unless wrap is false);
// the key is not consumed, so the control's own Return handling still runs.
void installReturnChain(const QList<QWidget *> &chain, bool wrap = true);

// Key filters: only the allowed characters plus Backspace, Delete, Left and Right (and Return, Tab,
// and shortcut chords) get through.
void digitsOnly(QLineEdit *edit);
void digitsAndComma(QLineEdit *edit);

// Yellow rectangle around the focused field: shown on focus in, hidden on focus out.
void installFocusHighlight(QWidget *field);

// Mouse over a control writes its hint into the status text; over the background it is cleared.
void installHints(QLabel *status, const QList<QPair<QWidget *, QString>> &hints, const QList<QWidget *> &clearers);

// Upper-cases a-z as typed (key release), leaving accented letters as they are.
void asciiUpperOnKey(QLineEdit *edit);

} // namespace formhelpers
