/*
 * Builds the advertising list from the shared customer-list design, passing its object name,
 * caption, the Pubblicita flag field and the printed title.
 */
#include "customers/Pubblicita.h"

TfrmPubblicita *frmPubblicita = nullptr;

TfrmPubblicita::TfrmPubblicita(QWidget *owner)
    : TfrmListaClienti({QStringLiteral("frmPubblicita"), QStringLiteral(" Clienti che accettano pubblicit\u00E0"),
                        QStringLiteral("Pubblicita"), QStringLiteral("Clienti che accettano pubblicit\u00E0")},
                       owner)
{
}
