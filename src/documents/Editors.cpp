/*
 * Defines the three document editors' global pointers, null until creation, and their
 * constructors, each handing its document kind to the shared DocumentEditor design.
 */
#include "documents/Editors.h"

using documents::documentKind;
using documents::TTipoDocumento;

TfrmFatture *frmFatture = nullptr;
TfrmRicevute *frmRicevute = nullptr;
TfrmPreventivi *frmPreventivi = nullptr;

TfrmFatture::TfrmFatture(QWidget *parent) : DocumentEditor(documentKind(TTipoDocumento::Fattura), parent)
{
}

TfrmRicevute::TfrmRicevute(QWidget *parent) : DocumentEditor(documentKind(TTipoDocumento::Ricevuta), parent)
{
}

TfrmPreventivi::TfrmPreventivi(QWidget *parent) : DocumentEditor(documentKind(TTipoDocumento::Preventivo), parent)
{
}
