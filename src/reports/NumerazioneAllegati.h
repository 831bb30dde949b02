#pragma once
// TfrmNumerazioneAllegati: the start number of the automatic numbering of one report type, chosen
// by the caller tag in lblMemory ("AllegatoII" .. "AllegatoV").
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

// The start number holds at most this many digits; a longer one is never stored.
inline constexpr int kCifreInizio = 8;
inline const QString kInizioTroppoLungo =
    QStringLiteral("Attenzione: il numero da cui far partire la numerazione pu\u00F2 essere composto al massimo da "
                   "8 cifre.");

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
