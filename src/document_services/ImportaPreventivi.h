#pragma once
// TfrmImportaPreventivi: a stored quote of any year found like the quote finder and copied into the
// receipt or invoice editor that opened it.
#include "common/FinderForm.h"
#include <memory>

class QLabel;
class QLineEdit;

class TfrmImportaPreventivi : public FinderForm
{
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget *owner = nullptr);

public slots:
    void FormShow() override;
    void btnApriClick();

private:
    TfrmImportaPreventivi(std::shared_ptr<QString> archive, QWidget *owner);

    std::shared_ptr<QString> archive_; // this dialog's own quote archive, read by the search and the pick
    QWidget *panAnno = nullptr;
    QLineEdit *txtAnno = nullptr;
    QLabel *lblFile = nullptr;
};

extern TfrmImportaPreventivi *frmImportaPreventivi;
