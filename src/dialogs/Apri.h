#pragma once
// How other screens open the shared dialogs (by class name, so no screen includes a dialog's header):
// a fresh instance owned by the opening form, pre-filled, shown modally and freed.
#include <QString>

class QWidget;

namespace dialogs {

// The help viewer with a topic's title and text.
void ApriGuida(QWidget *owner, const QString &titolo, const QString &testo);

// ApriControlloCodFisc, the rule of every tax-code button: an empty field or one with any non-digit opens
// the tax-code check with the trimmed text; a field of digits only opens the VAT-number check.
void ApriControlloCodFisc(QWidget *owner, const QString &campo);
// The VAT-number, card and IBAN checks, each with the trimmed field.
void ApriControlloPartitaIva(QWidget *owner, const QString &campo);
void ApriControlloCarta(QWidget *owner, const QString &campo);
void ApriControlloIban(QWidget *owner, const QString &campo);

// The attachments dialog for an editor: the caller tag ("anagrafica", "magazzino", "tipo1" .. "tipo4") and
// the trimmed texts of the editor's lblFile01 .. lblFile03 and lblDesc01 .. lblDesc03.
void ApriAllegaCartella(QWidget *editor, const QString &tag);

// The about box and the splash window.
void ApriInfo(QWidget *owner);
void ApriSplash(QWidget *owner);

} // namespace dialogs
