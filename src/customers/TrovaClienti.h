#pragma once
// TfrmTrovaClienti: the customer finder. Searches Clienti.pro by up to ten criteria and, on a double
// click, writes the chosen customer into the form named by the caller tag in lblMemory.
#include "common/FinderForm.h"

class TfrmTrovaClienti : public FinderForm
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner = nullptr);
};

extern TfrmTrovaClienti *frmTrovaClienti;
