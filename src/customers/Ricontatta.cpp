/*
 * Builds the call-back list from the shared customer-list design, keyed on the record's Ricontatta
 * flag.
 */
#include "customers/Ricontatta.h"

TfrmRicontatta *frmRicontatta = nullptr;

TfrmRicontatta::TfrmRicontatta(QWidget *owner)
    : TfrmListaClienti({QStringLiteral("frmRicontatta"), QStringLiteral(" Clienti da ricontattare"),
                        QStringLiteral("Ricontatta"), QStringLiteral("Clienti da ricontattare")},
                       owner)
{
}
