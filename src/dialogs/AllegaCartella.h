#pragma once
// TfrmAllegaCartella: the attachments of a card (three paths with their descriptions). The caller
// tag in lblMemory names the editor that "Applica e chiudi" writes back into.
#include "dialogs/Allegati.h"
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAllegaCartella : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *owner = nullptr);

    QLabel *imgLogo;
    QLabel *lblRigo01;
    QLabel *lblRigo02;
    QLabel *lblRigo03;
    QLabel *lblMemory;
    std::array<QLabel *, 6> lblCampo;        // lblCampo01 .. lblCampo06
    std::array<QLineEdit *, 3> txtFile;      // txtFile01 .. txtFile03
    std::array<QLineEdit *, 3> txtDesc;      // txtDesc01 .. txtDesc03
    std::array<QPushButton *, 3> btnSfoglia; // btnSfoglia01 .. btnSfoglia03
    std::array<QPushButton *, 3> btnApri;    // btnApri01 .. btnApri03
    std::array<QLabel *, 3> imgCancella;     // imgCancella01 .. imgCancella03
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

public slots:
    void txtFile01Change();
    void txtFile02Change();
    void txtFile03Change();
    void btnSfoglia01Click();
    void btnSfoglia02Click();
    void btnSfoglia03Click();
    void btnApri01Click();
    void btnApri02Click();
    void btnApri03Click();
    void imgCancella01Click();
    void imgCancella02Click();
    void imgCancella03Click();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void percorsoCambiato(int slot);
    void sfoglia(int slot);
    void apri(int slot);
    void cancella(int slot);
    allegati::Slots valori() const;
};

extern TfrmAllegaCartella *frmAllegaCartella;
