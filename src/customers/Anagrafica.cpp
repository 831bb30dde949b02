/*
 * Runs the customer card form: a toolbar, a scrolling area of card sections, and a status row with
 * a hint panel and the card's archive position. Edit boxes get key rules, and the card is read
 * from its controls by field into a Card. Saving, browsing and blanking go through the customers
 * functions. Each result comes back as Transfers and is shown by object name. The position label
 * ties the card to its archive slot, and closing the form brings frmAvvio back.
 */
#include "customers/Anagrafica.h"
#include "common/Archive.h"
#include "common/CardEditor.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/Printing.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "customers/AnagraficaSezioni.h"
#include "customers/CustomerHelp.h"
#include "dialogs/Apri.h"
#include "dialogs/Misc.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// The form's global instance, whose object name "frmAnagrafica" is set in the constructor.
TfrmAnagrafica *frmAnagrafica = nullptr;

using namespace customers;

namespace {

// Shown in the hint panel when the form is built and again at each showing the program asks for.
const QString kPronto = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString kDomandaElimina = QStringLiteral(
    "Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\nSi vuole proprio eliminare la scheda "
    "corrente?");
const QString kEliminaSoloInArchivio =
    QStringLiteral("Attenzione: la cancellazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 "
                   "stata inserita in archivio.");
const QString kEliminata = QStringLiteral(
    "La cancellazione dei campi di testo \u00E8 stata completata con successo.\r\n\r\nSar\u00E0 possibile in "
    "qualsiasi momento utilizzare questa scheda vuota per inserire nuovi dati.");
const QString kDuplicaSoloInArchivio =
    QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 "
                   "stata inserita in archivio.");
const QString kDuplicata =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere "
                   "Salva per inserire la scheda in archivio.");

// Three file and description pairs. Each one lives in a hidden label named "lbl" plus the field,
// e.g. "lblFile01", and Duplica blanks all six.
const QStringList kAllegati = {QStringLiteral("File01"), QStringLiteral("Desc01"), QStringLiteral("File02"),
                               QStringLiteral("Desc02"), QStringLiteral("File03"), QStringLiteral("Desc03")};

} // namespace

TfrmAnagrafica::TfrmAnagrafica(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAnagrafica"));
    setWindowTitle(QStringLiteral(" Orvantis Pro - Anagrafica Clienti"));
    setWindowState(Qt::WindowMaximized);

    auto *layout = new QVBoxLayout(this);
    QWidget *toolbar = buildToolbar(this);
    layout->addWidget(toolbar);
    QScrollArea *scroll = cardeditor::cardScrollArea(this);
    scroll->setWidget(buildCardSections(scroll));
    // Stretch factor 1 gives the scroll area all the spare height, so the toolbar and status row
    // keep their natural size.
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

    // The attachment block lives in six hidden labels that the attachments dialog fills.
    for (const QString &field : kAllegati) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("lbl") + field);
        label->hide();
    }

    // Both steps look controls up by object name, so they run only after the toolbar, sections and
    // labels exist.
    installInput();
    installHints(toolbar);
    cardeditor::connectHandlers(this);
}

// Walks editBoxes() in order. Each box gets the focus highlight. Digits boxes get a digits-only
// filter, and every other rule except None is stored in rules_ so eventFilter can apply it. The
// same order becomes the Return chain and the tab order.
void TfrmAnagrafica::installInput()
{
    QList<QWidget *> chain;
    for (const EditBox &box : editBoxes()) {
        QWidget *edit = forms::control(this, box.control);
        chain << edit;
        formhelpers::installFocusHighlight(edit);
        if (box.rule == KeyRule::Digits) {
            formhelpers::digitsOnly(edit);
        } else if (box.rule != KeyRule::None) {
            rules_.insert(edit, box.rule);
            edit->installEventFilter(this);
        }
    }
    formhelpers::installReturnChain(chain);
    // Each box is chained to the one before it, so Tab follows editBoxes() order.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TfrmAnagrafica::installHints(QWidget *toolbar)
{
    QList<QPair<QWidget *, QString>> hints;
    for (const auto &[name, hint] : buttonHints())
        hints.append({forms::control(this, name), hint});
    QList<QWidget *> clearers = {this, toolbar, forms::control(this, QStringLiteral("bkgScheda"))};
    for (SezioneScheda *section : findChildren<SezioneScheda *>())
        clearers << section;
    formhelpers::installHints(panInfo, hints, clearers);
}

// On a key release or on leaving a box, the text is rewritten by that box's rule. The event is
// always passed on, so the box still receives it.
bool TfrmAnagrafica::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease || formhelpers::isLeave(watched, event)) {
        const auto rule = rules_.find(watched);
        QLineEdit *edit = formhelpers::lineEditOf(watched);
        if (rule != rules_.end() && edit) {
            const QString shown = edit->text();
            const QString after =
                event->type() == QEvent::KeyRelease ? afterKeyRelease(*rule, shown) : afterLeave(*rule, shown);
            // The text is written back only when the rule changed it, so a box whose text already
            // obeys the rule is left untouched.
            if (after != shown)
                formhelpers::rewriteText(edit, after);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmAnagrafica::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore. Only a show the program
    // asks for resets the card to a new one.
    if (!event->spontaneous())
        FormShow();
}

void TfrmAnagrafica::closeEvent(QCloseEvent *event)
{
    // Closing hands control back to the start-up form and always lets this form close.
    forms::showModule(QStringLiteral("frmAvvio"), this);
    event->accept();
}

void TfrmAnagrafica::FormShow()
{
    panInfo->setText(kPronto);
    cmdNuovoClick();
}

QString TfrmAnagrafica::text(const QString &control)
{
    return forms::controlText(this, control);
}

// Check boxes are stored through FlagText of their checked state, and every other control as its
// text, each keyed by the control's field.
Card TfrmAnagrafica::readCard()
{
    Card card;
    for (const CardControl &c : cardControls()) {
        card.insert(c.field,
                    c.kind == ControlKind::Check ? FlagText(forms::controlChecked(this, c.control)) : text(c.control));
    }
    return card;
}

// A bool value sets a check box; any other value is written as text, following the Transfer value
// rule.
void TfrmAnagrafica::showCard(const Transfers &values)
{
    for (const Transfer &t : values) {
        if (t.value.typeId() == QMetaType::Bool)
            forms::setControlChecked(this, t.control, t.value.toBool());
        else
            forms::setControlText(this, t.control, t.value.toString());
    }
}

void TfrmAnagrafica::clearCard()
{
    for (const CardControl &c : cardControls()) {
        if (c.kind == ControlKind::Check)
            forms::setControlChecked(this, c.control, false);
        else
            forms::setControlText(this, c.control, {});
    }
    // A dialog may have widened a box to show a long value whole; a new card starts from the field sizes.
    for (const EditBox &box : editBoxes()) {
        if (QLineEdit *edit = formhelpers::lineEditOf(forms::control(this, box.control)))
            edit->setMaxLength(box.maxLength);
    }
    // An empty position marks a card not yet in the archive, which is what Duplica checks for.
    lblPosizione->clear();
}

void TfrmAnagrafica::focusControl(const QString &name)
{
    if (QWidget *w = forms::control(this, name))
        w->setFocus(Qt::OtherFocusReason);
}

void TfrmAnagrafica::cmdNuovoClick()
{
    clearCard();
    focusControl(QStringLiteral("txtCognome"));
}

// Steps in order: stop at the first missing required field and focus it, warn of text the archive
// cannot store, then save. A failed save leaves the card as typed.
void TfrmAnagrafica::cmdSalvaClick()
{
    const Card card = readCard();
    if (const auto missing = firstMissing(card)) {
        services().warning(missing->message);
        focusControl(missing->control);
        return;
    }
    // A notice with OK only: the save always goes on, so the message offers no choice.
    if (hasUnstorableText(card))
        services().message(msg::kCaratteriNonArchiviabili);
    const Record record = toRecord(card);
    // The current position is passed along, and the position the save returns is shown afterwards.
    const SaveResult saved = saveRecord(archivePath(programFolder()), record, lblPosizione->text());
    if (!saved.ok) {
        cardeditor::reportWriteFailure(saved.message, &Services::error);
        return;
    }
    // The card shows what the archive now holds ("?" in place of what it cannot store, values trimmed
    // and cut to their fields), so a card printed at once matches the stored one.
    showCard(customerTransfer(QStringLiteral("anagrafica"), record, saved.position));
    services().notice(saved.message);
}

// Moves from the current position. When a record is found, the callback fills the card and shows
// its position.
void TfrmAnagrafica::browse(Move move)
{
    cardeditor::showBrowseOutcome(customers::browse(programFolder(), move, lblPosizione->text()), lblPosizione,
                                  [this](const Record &r, int position) {
                                      showCard(customerTransfer(QStringLiteral("anagrafica"), r, position));
                                  });
}

void TfrmAnagrafica::cmdPrimoClick()
{
    browse(Move::First);
}

void TfrmAnagrafica::cmdIndietroClick()
{
    browse(Move::Previous);
}

void TfrmAnagrafica::cmdAvantiClick()
{
    browse(Move::Next);
}

void TfrmAnagrafica::cmdUltimoClick()
{
    browse(Move::Last);
}

void TfrmAnagrafica::cmdEliminaClick()
{
    // Gets both messages (the one for a card not in the archive and the confirmation question) and
    // the blanking step. An empty result means nothing was blanked and the card stays as it is.
    const auto blanked = cardeditor::confirmAndBlank(
        lblPosizione, {kEliminaSoloInArchivio, kDomandaElimina},
        [](const QString &position) { return blankAt(programFolder(), position); }, &Services::error);
    if (!blanked)
        return;
    // The card shows the blank record at the same position, so that slot can be refilled, as the
    // notice says.
    showCard(customerTransfer(QStringLiteral("anagrafica"), blankRecord(), *blanked));
    services().notice(kEliminata);
    focusControl(QStringLiteral("txtCognome"));
}

void TfrmAnagrafica::cmdDuplicaClick()
{
    // Trimmed, so a position of only blanks counts as none.
    if (text::trim(lblPosizione->text()).isEmpty()) {
        services().warning(kDuplicaSoloInArchivio);
        return;
    }
    // The archive is checked first, so a failure leaves the card as it was.
    if (!touchArchive(programFolder())) {
        services().error(msg::kAccessoArchivio);
        return;
    }
    // The copy drops the attachments and the position, so it is no longer tied to the original's
    // archive slot.
    for (const QString &field : kAllegati)
        forms::setControlText(this, QStringLiteral("lbl") + field, {});
    lblPosizione->clear();
    focusControl(QStringLiteral("txtCognome"));
    services().notice(kDuplicata);
}

void TfrmAnagrafica::cmdTrovaClick()
{
    forms::openDialog(QStringLiteral("TfrmTrovaClienti"), this, QStringLiteral("anagrafica"));
}

void TfrmAnagrafica::cmdStampaClick()
{
    // Printed from what the controls show now. Right after a save they hold the stored values.
    StampaScheda(kTitoloScheda, cardRows(readCard()));
}

void TfrmAnagrafica::cmdEsportaClick()
{
    forms::openDialog(QStringLiteral("TfrmExpClienti"), this);
}

void TfrmAnagrafica::cmdFileClick()
{
    dialogs::ApriAllegaCartella(this, QStringLiteral("anagrafica"));
}

void TfrmAnagrafica::cmdPubblicitaClick()
{
    forms::openDialog(QStringLiteral("TfrmPubblicita"), this);
}

void TfrmAnagrafica::cmdRicontattaClick()
{
    forms::openDialog(QStringLiteral("TfrmRicontatta"), this);
}

void TfrmAnagrafica::cmdGuidaClick()
{
    dialogs::ApriGuida(this, customers::helpTitle(), customers::helpText());
}

void TfrmAnagrafica::cmdEsciClick()
{
    // close() runs closeEvent, which brings the start-up form back.
    close();
}

void TfrmAnagrafica::btnCodFiscClick()
{
    // Each check dialog starts from the field's current text.
    dialogs::ApriControlloCodFisc(this, text(QStringLiteral("txtCodFisc")));
}

void TfrmAnagrafica::btnPartitaIvaClick()
{
    dialogs::ApriControlloPartitaIva(this, text(QStringLiteral("txtPartitaIva")));
}

void TfrmAnagrafica::btnCartaClick()
{
    dialogs::ApriControlloCarta(this, text(QStringLiteral("txtCarta")));
}

void TfrmAnagrafica::btnIbanClick()
{
    dialogs::ApriControlloIban(this, text(QStringLiteral("txtIban")));
}

void TfrmAnagrafica::btnEmailClick()
{
    // The mail target is built from the email box's current text.
    TMisc::Open(mailTarget(text(QStringLiteral("txtEmail"))));
}
