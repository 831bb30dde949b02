/*
 * Opens the program's small dialogs by class name through forms::openDialog, passing a lambda that
 * fills controls of the new dialog. The check dialogs receive the field text trimmed. The tax-code
 * check instead takes its class, edit box and text from checks::controlloCodFiscPer.
 * ApriAllegaCartella also passes the caller tag and copies the editor's six hidden attachment
 * labels into the dialog's boxes.
 */
#include "dialogs/Apri.h"
#include "common/Forms.h"
#include "common/Text.h"
#include "dialogs/Checks.h"

namespace dialogs {

namespace {
void apriControllo(QWidget *owner, const QString &className, const QString &editName, const QString &testo)
{
    // The empty third argument is where ApriAllegaCartella passes its caller tag.
    forms::openDialog(className, owner, {}, [&](QDialog &d) { forms::setControlText(&d, editName, testo); });
}
} // namespace

void ApriGuida(QWidget *owner, const QString &titolo, const QString &testo)
{
    forms::openDialog(QStringLiteral("TfrmGuida"), owner, {}, [&](QDialog &d) {
        forms::setControlText(&d, QStringLiteral("lblTitolo"), titolo);
        forms::setControlText(&d, QStringLiteral("txtGuida"), testo);
    });
}

void ApriControlloCodFisc(QWidget *owner, const QString &campo)
{
    const checks::CheckTarget target = checks::controlloCodFiscPer(campo);
    apriControllo(owner, target.className, target.editName, target.text);
}

void ApriControlloPartitaIva(QWidget *owner, const QString &campo)
{
    apriControllo(owner, QStringLiteral("TfrmPartitaIva"), QStringLiteral("txtPartitaIva"), text::trim(campo));
}

void ApriControlloCarta(QWidget *owner, const QString &campo)
{
    apriControllo(owner, QStringLiteral("TfrmCarta"), QStringLiteral("txtNumero"), text::trim(campo));
}

void ApriControlloIban(QWidget *owner, const QString &campo)
{
    apriControllo(owner, QStringLiteral("TfrmIban"), QStringLiteral("txtIban"), text::trim(campo));
}

void ApriAllegaCartella(QWidget *editor, const QString &tag)
{
    forms::openDialog(QStringLiteral("TfrmAllegaCartella"), editor, tag, [&](QDialog &d) {
        // For 01 to 03, the editor's lblFile and lblDesc texts are trimmed and copied into the
        // dialog's txtFile and txtDesc boxes.
        for (const QString &n : {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}) {
            forms::setControlText(&d, QStringLiteral("txtFile") + n,
                                  text::trim(forms::controlText(editor, QStringLiteral("lblFile") + n)));
            forms::setControlText(&d, QStringLiteral("txtDesc") + n,
                                  text::trim(forms::controlText(editor, QStringLiteral("lblDesc") + n)));
        }
    });
}

void ApriInfo(QWidget *owner)
{
    forms::openDialog(QStringLiteral("TfrmInfo"), owner);
}

void ApriSplash(QWidget *owner)
{
    forms::openDialog(QStringLiteral("TfrmSplash"), owner);
}

} // namespace dialogs
