#pragma once
// TfrmImportaMagazzino: takes an article of Magazzino.pro into a line of a quote, receipt or invoice,
// with or without unloading the line's quantity from the article's stock. The caller tag in lblMemory
// names the editor and the line ("fat_art_07"); the opener writes the line's quantity into txtQuant.
#include "common/FinderForm.h"

class QLabel;
class QLineEdit;

class TfrmImportaMagazzino : public FinderForm
{
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino(QWidget *owner = nullptr);

public slots:
    void lstRecordsClick();
    void btnNonAggiornareClick();
    void btnAggiornaClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString callerTag() const;
    QString selected() const;

    QLabel *lblCodice = nullptr;
    QLabel *lblDescrizione = nullptr;
    QLabel *lblGiacenza = nullptr;
    QLabel *lblPosizione = nullptr;
    QLabel *lblCosto = nullptr;
    QLabel *lblValore = nullptr;
    QLineEdit *txtQuant = nullptr;
};

extern TfrmImportaMagazzino *frmImportaMagazzino;
