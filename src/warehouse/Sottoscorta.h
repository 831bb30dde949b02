#pragma once
// TfrmSottoscorta: the articles whose stock is at or under their threshold; a double click loads the card
// into the article editor.
#include "common/FinderForm.h"

class TfrmSottoscorta : public ListForm
{
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget *owner = nullptr);
};

extern TfrmSottoscorta *frmSottoscorta;
