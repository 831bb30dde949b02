#pragma once
// TfrmNumerazioneAllegati: the start number of the automatic numbering of one report type, chosen
// by the caller tag in lblMemory ("AllegatoII" .. "AllegatoV").
#include <QDialog>

class QLabel;
class QLineEdit;

class TfrmNumerazioneAllegati : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNumerazioneAllegati(QWidget *parent = nullptr);

public slots:
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *txtInizio = nullptr;
    QLabel *lblMemory = nullptr;
};

extern TfrmNumerazioneAllegati *frmNumerazioneAllegati;
