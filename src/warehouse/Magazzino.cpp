/*
 * Builds and drives the article editor. It has a toolbar, a card of line edits laid out from
 * editBoxes with their side buttons, and a status bar. The status bar's lblPosizione holds the
 * shown card's archive position and stays blank while the card is not stored. Each action reads
 * the card from the controls through cardControls, hands it to a warehouse operation, and shows
 * the result through showCard or showTransfers; save, browse and delete all go by lblPosizione's
 * text. Boxes with a number rule are rewritten by afterLeave when left, and the stock dialog
 * writes its result back into txtGiacenza.
 */
#include "warehouse/Magazzino.h"
#include "common/Archive.h"
#include "common/CardEditor.h"
#include "common/FormHelpers.h"
#include "common/FormatSettings.h"
#include "common/Forms.h"
#include "common/Printing.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "dialogs/Apri.h"
#include "dialogs/Misc.h"
#include "warehouse/WarehouseHelp.h"
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TfrmMagazzino *frmMagazzino = nullptr;

using namespace warehouse;

namespace {

// Shown in panInfo each time the program shows the editor.
const QString kPronto = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString kDomandaElimina = QStringLiteral(
    "Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\nSi vuole proprio eliminare la scheda "
    "corrente?");
const QString kEliminaSoloInArchivio =
    QStringLiteral("Attenzione: la cancellazione pu\u00F2 essere applicata soltanto ad una scheda gi\u00E0 "
                   "registrata in archivio.");
const QString kEliminata = QStringLiteral(
    "La cancellazione dei dati \u00E8 stata completata con successo.\r\n\r\nSar\u00E0 possibile in qualsiasi "
    "momento utilizzare questa scheda vuota per inserire nuovi dati.");
const QString kDuplicaSoloInArchivio =
    QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 "
                   "stata inserita in archivio.");
const QString kDuplicata =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere "
                   "Salva per inserire la scheda in archivio.");
const QString kMarcaMancante =
    QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web \u00E8 necessario compilare il campo "
                   "relativo alla marca dell'articolo.");

using cardeditor::ImageButtonDef;

// Each entry's hint also reaches panInfo, through addHints in the constructor.
const ImageButtonDef kToolbar[] = {
    {"cmdNuovo", QStyle::SP_FileIcon, "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdDuplica", QStyle::SP_FileLinkIcon, "Duplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdSalva", QStyle::SP_DialogSaveButton, "Salva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", QStyle::SP_FileDialogContentsView, "Trova", "Trova una scheda in archivio."},
    {"cmdStampa", QStyle::SP_FileDialogDetailedView, "Stampa", "Stampa la scheda corrente."},
    {"cmdEsporta", QStyle::SP_FileDialogToParent, "Esporta",
     "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdFile", QStyle::SP_DialogOpenButton, "Allegati", "Allega file alla scheda corrente."},
    {"cmdWeb", QStyle::SP_DriveNetIcon, "Web",
     "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
    {"cmdSottoscorta", QStyle::SP_MessageBoxWarning, "Sottoscorta",
     "Visualizza l'elenco dei materiali in esaurimento."},
    {"cmdElimina", QStyle::SP_TrashIcon, "Elimina", "Cancella i dati della scheda corrente."},
    {"cmdGuida", QStyle::SP_MessageBoxQuestion, "Guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", QStyle::SP_DialogCloseButton, "Esci", "Esci da questa schermata di lavoro."},
};

// The buttons beside the stock and price boxes, after the box they follow.
struct SideButton {
    // Object name of the box the button follows; buildCard puts the button on that box's row.
    const char *after;
    const char *name;
    const char *caption;
    const char *hint;
};
// Array order is the order on the row: "+" comes before "-", and "Calcola" before "Scorpora".
const SideButton kSideButtons[] = {
    {"txtGiacenza", "btnAggiungi", "+", "Aggiorna la giacenza aggiungendo una certa quantit\u00E0."},
    {"txtGiacenza", "btnSottrai", "-", "Aggiorna la giacenza sottraendo una certa quantit\u00E0."},
    {"txtValore", "btnValore", "Calcola valore",
     "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
    {"txtPrezzo_con_Iva", "btnCalcola", "Calcola",
     "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
    {"txtPrezzo_con_Iva", "btnScorpora", "Scorpora",
     "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA indicata."},
};

// Hidden attachment labels, found by name. A duplicate clears them, so the copy starts without the
// attachments of the card it came from.
const QStringList kAllegati = {QStringLiteral("lblFile01"),   QStringLiteral("lblFile02"),
                               QStringLiteral("lblFile03"),   QStringLiteral("lblDesc01"),
                               QStringLiteral("lblDesc02"),   QStringLiteral("lblDesc03"),
                               QStringLiteral("lblCartella"), QStringLiteral("lblCartellaDesc")};

} // namespace

TfrmMagazzino::TfrmMagazzino(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMagazzino"));
    setWindowTitle(QStringLiteral(" Orvantis Pro - Magazzino Articoli"));
    setWindowState(Qt::WindowMaximized);
    formatsettings::apply();

    auto *layout = new QVBoxLayout(this);
    QWidget *toolbar = cardeditor::buildToolbar(this, kToolbar);
    layout->addWidget(toolbar);
    QScrollArea *scroll = cardeditor::cardScrollArea(this);
    QWidget *card = buildCard();
    scroll->setWidget(card);
    layout->addWidget(scroll, 1);

    auto *status = new QHBoxLayout;
    panInfo = new QLabel(kPronto, this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    status->addWidget(panInfo, 1);
    status->addWidget(new QLabel(QStringLiteral("Scheda n."), this));
    lblPosizione = new QLabel(this);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setMinimumWidth(60);
    status->addWidget(lblPosizione);
    layout->addLayout(status);

    // Created hidden and placed in no layout; they only carry attachment text and are reached by
    // name.
    for (const QString &name : kAllegati) {
        auto *label = new QLabel(this);
        label->setObjectName(name);
        label->hide();
    }

    QList<QPair<QWidget *, QString>> hints;
    cardeditor::addHints(hints, this, kToolbar);
    cardeditor::addHints(hints, this, cardeditor::arrowButtons());
    // This must follow buildCard, which creates the side buttons that forms::control looks up here
    // by name.
    for (const SideButton &b : kSideButtons)
        hints.append({forms::control(this, QString::fromLatin1(b.name)), QString::fromUtf8(b.hint)});
    formhelpers::installHints(panInfo, hints, {this, toolbar, card});

    cardeditor::connectHandlers(this);
}

QWidget *TfrmMagazzino::buildCard()
{
    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("bkgScheda"));
    auto *grid = new QGridLayout(card);
    QList<QWidget *> chain;
    int row = 0;
    for (const EditBox &box : editBoxes()) {
        auto *edit = new QLineEdit(card);
        edit->setObjectName(box.control);
        edit->setMaxLength(box.maxLength);
        grid->addWidget(new QLabel(box.caption, card), row, 0);
        auto *line = new QHBoxLayout;
        // Boxes longer than 15 characters stretch; shorter ones are capped. A 2-character box is
        // capped at 50 pixels, a 10-character one at 160, and a 40-character one takes the row.
        line->addWidget(edit, box.maxLength > 15 ? 1 : 0);
        if (box.maxLength <= 15)
            edit->setMaximumWidth(box.maxLength <= 2 ? 50 : 160);
        if (box.control == QStringLiteral("txtPercIva"))
            line->addWidget(new QLabel(QStringLiteral("%"), card));
        if (box.control == QStringLiteral("txtSottoscorta"))
            line->addWidget(new QLabel(QStringLiteral("pezzi rimasti."), card));
        for (const SideButton &b : kSideButtons) {
            if (box.control != QLatin1String(b.after))
                continue;
            auto *button = new QPushButton(QString::fromUtf8(b.caption), card);
            button->setObjectName(QString::fromLatin1(b.name));
            // With no focus, Tab goes from box to box, and a click does not take the focus from
            // the box being edited.
            button->setFocusPolicy(Qt::NoFocus);
            line->addWidget(button);
        }
        // The stretch keeps a narrow box and its buttons at the left.
        if (box.maxLength <= 15)
            line->addStretch(1);
        grid->addLayout(line, row, 1);
        ++row;
        chain << edit;
        formhelpers::installFocusHighlight(edit);
        // The rule is copied into the lambda, so each box keeps its own.
        const auto leave = [rule = box.rule](const QString &shown) { return afterLeave(rule, shown); };
        // Whole boxes take digits only, and amount boxes take digits and a comma. A 15-character
        // amount box takes 12 whole digits, so "123456789012,00" fills it exactly.
        if (box.rule == BoxRule::Whole)
            formhelpers::wholeNumberOnly(edit, leave);
        else if (box.rule == BoxRule::Amount)
            formhelpers::digitsAndComma(edit, leave);
        // An amount leaves its box with two decimals at least, which its field must keep with the comma.
        if (box.rule == BoxRule::Amount)
            formhelpers::limitWholeDigits(edit, box.maxLength - 3);
        // Only number boxes are filtered; rules_ maps each of them to its rule for eventFilter.
        if (box.rule != BoxRule::Text) {
            rules_.insert(edit, box.rule);
            edit->installEventFilter(this);
        }
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    formhelpers::installReturnChain(chain);
    // Tab follows the same order as the Return chain, which is the order of editBoxes.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    return card;
}

bool TfrmMagazzino::eventFilter(QObject *watched, QEvent *event)
{
    if (formhelpers::isLeave(watched, event)) {
        // Leaving any control that is not in rules_ does nothing here.
        const auto rule = rules_.find(watched);
        if (rule != rules_.end()) {
            auto *edit = static_cast<QLineEdit *>(watched);
            const QString after = afterLeave(*rule, edit->text());
            if (after != edit->text())
                formhelpers::setTextWhole(edit, after);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmMagazzino::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only a show the program asked for resets to a new card; a restore by the window system keeps
    // the card being edited.
    if (!event->spontaneous())
        FormShow();
}

void TfrmMagazzino::closeEvent(QCloseEvent *event)
{
    // The launcher window comes back whenever the editor closes, and the close is never refused.
    forms::showModule(QStringLiteral("frmAvvio"), this);
    event->accept();
}

void TfrmMagazzino::FormShow()
{
    panInfo->setText(kPronto);
    cmdNuovoClick();
}

Card TfrmMagazzino::readCard()
{
    Card card;
    // Each card control's text, raw as typed, under its field name.
    for (const CardControl &c : cardControls())
        card.insert(c.field, forms::controlText(this, c.control));
    return card;
}

void TfrmMagazzino::showCard(const Card &card)
{
    for (const CardControl &c : cardControls())
        forms::setControlText(this, c.control, card.value(c.field));
}

void TfrmMagazzino::showTransfers(const Transfers &values)
{
    for (const Transfer &t : values)
        forms::setControlText(this, t.control, t.value.toString());
}

void TfrmMagazzino::focusControl(const QString &name)
{
    if (QWidget *w = forms::control(this, name))
        w->setFocus(Qt::OtherFocusReason);
}

void TfrmMagazzino::cmdNuovoClick()
{
    showCard(emptyCard());
    // A dialog may have widened a box to show a long value whole; a new card starts from the field sizes.
    for (const EditBox &box : editBoxes()) {
        if (auto *edit = qobject_cast<QLineEdit *>(forms::control(this, box.control)))
            edit->setMaxLength(box.maxLength);
    }
    // Blank marks the card as not stored: delete and duplicate refuse it, and the save gets a
    // blank position.
    lblPosizione->clear();
    focusControl(QStringLiteral("txtCodice"));
}

void TfrmMagazzino::cmdSalvaClick()
{
    // readCard passes the boxes as typed. prepareSave returns the card to store and, on failure, a
    // message and the box to focus.
    const SavePreparation prepared = prepareSave(readCard());
    // The prepared card is shown even when it cannot be saved, so the boxes show what the check
    // made of them.
    showCard(prepared.card);
    if (!prepared.ok) {
        services().warning(prepared.message);
        focusControl(prepared.focus);
        return;
    }
    // Text the archive cannot keep is only reported; the save goes on.
    if (hasUnstorableText(prepared.card))
        services().message(msg::kCaratteriNonArchiviabili);
    const Record record = toRecord(prepared.card);
    // The position text chooses the record to write; a blank one is passed as it is.
    const SaveResult saved = saveRecord(archivePath(programFolder()), record, lblPosizione->text());
    if (!saved.ok) {
        // On failure, the card keeps the prepared text and its position.
        services().warning(saved.message);
        return;
    }
    // The card shows what the archive now holds, so a card printed at once matches the stored one.
    showTransfers(editorTransfer(record, saved.position));
    services().notice(saved.message);
}

void TfrmMagazzino::browse(Move move)
{
    // The record and position found are shown through editorTransfer; a failure is shown as a
    // warning.
    cardeditor::showBrowseOutcome(
        warehouse::browse(programFolder(), move, lblPosizione->text()), lblPosizione,
        [this](const Record &r, int position) { showTransfers(editorTransfer(r, position)); }, &Services::warning);
}

void TfrmMagazzino::cmdPrimoClick()
{
    browse(Move::First);
}

void TfrmMagazzino::cmdIndietroClick()
{
    browse(Move::Previous);
}

void TfrmMagazzino::cmdAvantiClick()
{
    browse(Move::Next);
}

void TfrmMagazzino::cmdUltimoClick()
{
    browse(Move::Last);
}

void TfrmMagazzino::cmdEliminaClick()
{
    // If no position is returned, the card is left as it is and no notice is shown.
    const auto blanked = cardeditor::confirmAndBlank(
        lblPosizione, {kEliminaSoloInArchivio, kDomandaElimina},
        [](const QString &position) { return blankAt(programFolder(), position); }, &Services::warning);
    if (!blanked)
        return;
    // The editor stays on the same position, now blank, ready to take a new card.
    showTransfers(editorTransfer(blankRecord(), *blanked));
    services().notice(kEliminata);
    focusControl(QStringLiteral("txtCodice"));
}

void TfrmMagazzino::cmdDuplicaClick()
{
    if (text::trim(lblPosizione->text()).isEmpty()) {
        services().warning(kDuplicaSoloInArchivio);
        return;
    }
    // The archive must open, or be created, before the copy is offered.
    if (!touchArchive(programFolder())) {
        services().warning(msg::kAccessoArchivio);
        return;
    }
    // Every box keeps its text; only the attachments and the position go, so the next save stores
    // the copy as a new card.
    for (const QString &name : kAllegati)
        forms::setControlText(this, name, {});
    lblPosizione->clear();
    focusControl(QStringLiteral("txtCodice"));
    services().notice(kDuplicata);
}

void TfrmMagazzino::cmdTrovaClick()
{
    // kTagMagazzino is the tag under which the finder loads a chosen card back into this editor.
    forms::openDialog(QStringLiteral("TfrmTrovaMagazzino"), this, kTagMagazzino);
}

void TfrmMagazzino::cmdStampaClick()
{
    // Prints the controls as they are, so changes not yet saved are printed too.
    StampaScheda(kTitoloScheda, cardRows(readCard()));
}

void TfrmMagazzino::cmdEsportaClick()
{
    forms::openDialog(QStringLiteral("TfrmExpMagazzino"), this);
}

void TfrmMagazzino::cmdFileClick()
{
    dialogs::ApriAllegaCartella(this, kTagMagazzino);
}

void TfrmMagazzino::cmdWebClick()
{
    const QString brand = forms::controlText(this, QStringLiteral("txtMarca"));
    // The brand must be filled in; the model may be blank.
    if (text::trim(brand).isEmpty()) {
        services().warning(kMarcaMancante);
        focusControl(QStringLiteral("txtMarca"));
        return;
    }
    TMisc::Open(webSearchTarget(brand, forms::controlText(this, QStringLiteral("txtModello"))));
}

void TfrmMagazzino::cmdSottoscortaClick()
{
    forms::openDialog(QStringLiteral("TfrmSottoscorta"), this);
}

void TfrmMagazzino::cmdGuidaClick()
{
    dialogs::ApriGuida(this, warehouse::helpTitle(), warehouse::helpText());
}

void TfrmMagazzino::cmdEsciClick()
{
    close();
}

void TfrmMagazzino::btnCalcolaClick()
{
    const Calculation c = calcolaPrezzo(readCard());
    // The card is shown even when the calculation fails, and then the price box takes the focus.
    showCard(c.card);
    if (!c.ok) {
        services().warning(kCalcolaNonValido);
        focusControl(QStringLiteral("txtPrezzo_con_Iva"));
    }
}

void TfrmMagazzino::btnScorporaClick()
{
    const Calculation c = scorporaPrezzo(readCard());
    showCard(c.card);
    if (!c.ok) {
        services().warning(kScorporaNonValido);
        focusControl(QStringLiteral("txtPrezzo_con_Iva"));
    }
}

void TfrmMagazzino::btnValoreClick()
{
    // The value calculation has no failure warning; only its card is shown.
    showCard(calcolaValore(readCard()).card);
}

void TfrmMagazzino::openStockDialog(const QString &mode)
{
    // A blank stock becomes "0" in the editor itself, so the dialog starts from a number.
    if (text::trim(forms::controlText(this, QStringLiteral("txtGiacenza"))).isEmpty())
        forms::setControlText(this, QStringLiteral("txtGiacenza"), QStringLiteral("0"));
    // Read once, after the fix above, and given to the dialog as both the stock and the starting
    // total.
    const QString stock = text::trim(forms::controlText(this, QStringLiteral("txtGiacenza")));
    // The dialog's label carries the mode, which the dialog's calculate passes to stockTotal; the
    // total starts equal to the stock, as if nothing were added.
    forms::openDialog(QStringLiteral("TfrmGiacenza"), this, {}, [&](QDialog &d) {
        forms::setControlText(&d, QStringLiteral("lblAggiunta"), mode);
        forms::setControlText(&d, QStringLiteral("txtGiacenza"), stock);
        forms::setControlText(&d, QStringLiteral("txtAggiunta"), QStringLiteral("0"));
        forms::setControlText(&d, QStringLiteral("txtTotale"), stock);
    });
}

// Opens the same dialog as btnSottraiClick; only the label text differs.
void TfrmMagazzino::btnAggiungiClick()
{
    openStockDialog(kQuantitaAggiungere);
}

void TfrmMagazzino::btnSottraiClick()
{
    openStockDialog(kQuantitaSottrarre);
}
