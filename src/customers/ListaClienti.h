#pragma once
// The lists of flagged customers (advertising, call-back): one design, told by a kind. A double click
// loads the chosen customer into the customer editor.
#include "common/Lists.h"
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The guidance above every list of customers (the finder's result panel and the two lists).
inline const QStringList kIstruzioniElenco = {
    QStringLiteral("Immettere una o pi\u00F9 parole consecutive presenti nella scheda in elenco da cercare e "
                   "premere il pulsante Trova."),
    QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic "
                   "su Trova."),
    QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
};

// The panel of a customer list: guidance, the list, the find box and the three buttons, with their
// Return chain (find box -> "Trova") and the list in Courier New 11.
struct ListPanel {
    QWidget *panel = nullptr;
    QLabel *count = nullptr; // lblTrovate, only when asked for
    QListWidget *list = nullptr;
    QLineEdit *find = nullptr;
    QPushButton *trova = nullptr;
    QPushButton *stampa = nullptr;
    QPushButton *chiudi = nullptr;
};
ListPanel buildListPanel(QWidget *parent, bool withCount);

struct ListaClientiKind {
    QString objectName; // "frmPubblicita"
    QString caption;    // the window caption
    QString flagField;  // the record's flag that puts a customer on the list
    QString title;      // the printed title
};

class TfrmListaClienti : public QDialog
{
    Q_OBJECT
public:
    TfrmListaClienti(const ListaClientiKind &kind, QWidget *owner);

public slots:
    void FormShow();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ListaClientiKind kind_;
    QListWidget *lstRecords = nullptr;
    QLineEdit *txtTrova = nullptr;
    lists::FindNext find_;
};
