#pragma once
// The list windows of the program: archive entries in Courier New that can be searched word by word
// (find-next), printed, and double-clicked to load the entry's record into another form (the pick).
// A list form fills itself when shown; a finder first asks up to ten criteria and lists what meets them.
// Each list and finder is a thin subclass that only describes itself.
#include "common/Finder.h"
#include "common/Lists.h"
#include "common/Presses.h"
#include "common/Printing.h"
#include "common/Transfers.h"
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;

// The guidance above a list, and above a finder's criteria.
inline const QStringList kIstruzioniElenco = {
    QStringLiteral("Immettere una o pi\u00F9 parole consecutive presenti nella scheda in elenco da cercare e "
                   "premere il pulsante Trova."),
    QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic "
                   "su Trova."),
    QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
};
inline const QStringList kIstruzioniRicerca = {
    QStringLiteral("Immettere nei campi prescelti una o pi\u00F9 parole consecutive presenti nelle schede da "
                   "trovare e premere il pulsante Cerca."),
    QStringLiteral("Lasciare in bianco tutti gli altri campi."),
    QStringLiteral("Per ogni ricerca \u00E8 possibile utilizzare uno o pi\u00F9 campi contemporaneamente."),
};
inline const QString kAttendere = QStringLiteral("Ricerca schede in corso. Attendere...");

struct ListDescription {
    QString objectName; // "frmTrovaClienti"
    QString caption;
    QSize size;
    bool fixedSize = false;
    // Fixed single border, no window buttons and the fixed size; centred on the screen each time it is shown.
    bool fixedCentred = false;
    bool focusHighlight = false; // the focused box shows its highlight rectangle

    QString printTitle;
    bool printLandscape = false;
    QString printQuestion = kDomandaStampaElenco;

    // The archive the entries come from (its path asked when a read has failed), named when it is there
    // and cannot be read. Unset: the failure is told in the general words of archive access.
    std::function<QString()> archivePath;

    // List forms: the entries, read each time the form is shown; nullopt when the archive cannot be read.
    std::function<std::optional<QStringList>()> entries;
    // Finders: the criterion boxes, and the search (the boxes' texts in their order -> the sorted lines;
    // nullopt when the archive cannot be read or the progress asked to stop).
    std::vector<finder::CriterionBox> criteria;
    std::function<std::optional<QStringList>(const QStringList &typed, const scan::Progress &progress)> search;

    // The pick: the records of the selected entry (nullopt when the archive cannot be read), and what each
    // one writes into the other forms. tag is the caller tag in lblMemory ("" where the form has none).
    std::function<std::optional<std::vector<finder::Picked>>(const QString &selected)> pick;
    std::function<Transfers(const QString &tag, const finder::Picked &picked)> transfer;
};

class ListForm : public QDialog
{
    Q_OBJECT
public:
    ListForm(ListDescription description, QWidget *owner);

public slots:
    virtual void FormShow();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();
    void btnChiudiClick();

protected:
    // withCount: the list panel shows lblTrovate (the finders).
    ListForm(ListDescription description, QWidget *owner, bool withCount);
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Replaces the entries (one model reset, however many they are).
    void fillEntries(QStringList lines);
    // A fresh find-next: no remembered key, no selection, an empty search box.
    void clearFind();
    // After the entries could not be read: tells an archive that is there, naming it (true); false when it
    // is missing and could not be created (or the form names no archive), left to the caller.
    bool toldUnreadable() const;
    bool event(QEvent *event) override;
    // Called right after the window has handed a drawing to the window system.
    void afterDrawing();
    // Called right after the entries that took the place of what the window showed have been drawn, their rows
    // and not just their box (a large list is laid out a batch of rows at a time and shows an empty box until the
    // last batch), and that drawing handed to the window system.
    virtual void entriesOnScreen() {}
    // Whether the paint of the list about to happen draws its rows.
    bool rowsDrawnNow() const;

    const ListDescription d_;
    lists::FindNext find_;
    QWidget *panContainer = nullptr;
    QLabel *lblTrovate = nullptr;
    QListView *lstRecords = nullptr; // a listforms::linesView
    QLineEdit *txtTrova = nullptr;
    // Cleared when the list takes the place of what the window showed; the list takes no click until its rows
    // have been drawn.
    bool entriesDrawn_ = true;
    bool rowsJustDrawn_ = false; // drawn, not yet handed to the window system
};

class FinderForm : public ListForm
{
    Q_OBJECT
public:
    FinderForm(ListDescription description, QWidget *owner);

public slots:
    void FormShow() override;
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnInterrompiClick(); // stops a search under way

protected:
    // While a search is under way, closing stops it first and then closes.
    void done(int result) override;
    void entriesOnScreen() override;

private:
    QWidget *buildCriteria();
    bool searchProgress(int done, int total);

    QWidget *panAvvio = nullptr;
    QList<QLineEdit *> criteria_;
    QLabel *lblAttendere = nullptr;
    QLabel *lblConta = nullptr;
    QPushButton *btnCerca = nullptr;
    QProgressBar *prgRicerca = nullptr;
    QPushButton *btnInterrompi = nullptr;
    bool busy_ = false;
    bool stop_ = false;
    QElapsedTimer lastTurn_;        // since the window last turned its event loop during a search
    std::optional<int> closeAfter_; // the result to close with once the search has stopped
    // The presses made before the found list was on screen, held until it is.
    QPointer<presses::ContentChange> change_;
};
