#pragma once
// TfrmLavoro: the work-sheets menu. For each report type a year box and "Apri archivio" point the
// type's editor at its year archive; closing shows the form named in lblMemory (TagProssimaForm).
#include <QWidget>

class QLabel;
class QLineEdit;

class TfrmLavoro : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmLavoro(QWidget *parent = nullptr);

public slots:
    void btnAllegatoIIClick();
    void btnAllegatoIIIClick();
    void btnAllegatoIVClick();
    void btnAllegatoVClick();
    void lnkLibrettoClick();
    void lnkNoteClick();
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void openArchive(int type);
    void openDocument(const QString &fileName);
    QLineEdit *yearBox(int type) const;

    QLabel *lblMemory = nullptr;
};

extern TfrmLavoro *frmLavoro;
