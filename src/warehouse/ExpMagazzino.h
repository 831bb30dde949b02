#pragma once
// TfrmExpMagazzino: the article archive in a grid, written to Magazzino.xls for Microsoft Excel.
#include "common/ExportForm.h"

class TfrmExpMagazzino : public ExportForm
{
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget *owner = nullptr);
};

extern TfrmExpMagazzino *frmExpMagazzino;
