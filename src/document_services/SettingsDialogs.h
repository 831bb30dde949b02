#pragma once
// The three small dialogs of the document editors: the company logo (TfrmLogo), the numbering start of a
// kind (TfrmNumerazione) and the plant data of the document on screen (TfrmDatiImpianto).
#include <QDialog>
#include <QImage>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TfrmLogo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget *owner = nullptr);
    QImage picture() const { return picture_; } // the picture in the preview

public slots:
    void FormShow();
    void btnSfogliaClick();
    void btnCancLogoClick();
    void imgEuroClick();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showPicture(const QImage &picture);
    QImage picture_;
    QLabel *imgLogo = nullptr;
};

class TfrmNumerazione : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *owner = nullptr);

public slots:
    void FormShow();
    void txtInizioExit();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *txtInizio = nullptr;
    QCheckBox *chkTipo = nullptr;
};

class TfrmDatiImpianto : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDatiImpianto(QWidget *owner = nullptr);

public slots:
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<QWidget *> edits_; // in the order of the six plant fields
};

extern TfrmLogo *frmLogo;
extern TfrmNumerazione *frmNumerazione;
extern TfrmDatiImpianto *frmDatiImpianto;
