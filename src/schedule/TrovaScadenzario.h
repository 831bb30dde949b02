#pragma once
// TfrmTrovaScadenzario: the schedule finder. Searches the archive open in the schedule editor by up to ten
// criteria and, on a double click, loads the chosen appointment into the editor.
#include "common/FinderForm.h"

class TfrmTrovaScadenzario : public FinderForm
{
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget *owner = nullptr);
};

extern TfrmTrovaScadenzario *frmTrovaScadenzario;
