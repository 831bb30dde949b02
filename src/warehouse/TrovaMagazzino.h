#pragma once
// TfrmTrovaMagazzino: the article finder. Searches Magazzino.pro by up to ten criteria and, on a double
// click, loads the chosen card into the article editor when the caller tag is "magazzino".
#include "common/FinderForm.h"

class TfrmTrovaMagazzino : public FinderForm
{
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget *owner = nullptr);
};

extern TfrmTrovaMagazzino *frmTrovaMagazzino;
