#pragma once
// TfrmExpClienti: the customer archive in a grid, written to Clienti.xls for Microsoft Excel.
#include "common/ExportForm.h"

class TfrmExpClienti : public ExportForm
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *owner = nullptr);
};

extern TfrmExpClienti *frmExpClienti;
