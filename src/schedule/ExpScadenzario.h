#pragma once
// TfrmExpScadenzario: the schedule archive open in the editor in a grid, written to
// Scadenzario_Manutenzioni.xls for Microsoft Excel.
#include "common/ExportForm.h"

class TfrmExpScadenzario : public ExportForm
{
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget *owner = nullptr);
};

extern TfrmExpScadenzario *frmExpScadenzario;
