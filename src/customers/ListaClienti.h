#pragma once
// The lists of flagged customers (advertising, call-back): one design, told by a kind. A double click
// loads the chosen customer into the customer editor.
#include "common/FinderForm.h"

struct ListaClientiKind {
    QString objectName; // "frmPubblicita"
    QString caption;    // the window caption
    QString flagField;  // the record's flag that puts a customer on the list
    QString title;      // the printed title
};

class TfrmListaClienti : public ListForm
{
    Q_OBJECT
public:
    TfrmListaClienti(const ListaClientiKind &kind, QWidget *owner);
};
