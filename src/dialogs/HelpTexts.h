#pragma once
// The program's help texts: each topic is a title of one line ending with a full stop and a text of
// paragraphs joined by CR LF CR LF. The help viewer shows one topic; the manual Guida.pdf, written
// when the program is built, holds them all.
#include <QString>
#include <vector>

namespace helptexts {

struct Topic {
    QString title;
    QString text;
};

// "Uno sguardo a Orvantis Pro.": the whole program, shown by the start menu's help.
Topic panoramica();
// The check dialogs of tax code, VAT number, payment card and IBAN.
Topic controlli();
// Files attached to the cards.
Topic allegati();

// Every topic of the manual, in the order the manual prints them.
std::vector<Topic> manuale();

// The paragraphs of a help text.
QStringList paragrafi(const QString &text);

} // namespace helptexts
