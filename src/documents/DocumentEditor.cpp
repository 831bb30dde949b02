/*
 * Runs the document editor window for one kind. A start panel asks for the year, then a card panel
 * is bound field by field to the archive record through bindings_. Opening the window fills the
 * issuer block from the settings file and clears the card. btnApriClick stores the year archive's
 * path in lblFile, which archive() reads back. lblPosizione holds the position of the record
 * shown; it is empty for a new card and is passed to saving and browsing. Saving runs totals,
 * presence checks and length checks before writing. Most buttons open dialogs by class name, with
 * the kind's caller tag where the dialog sends data back. Controls are found by object name, and a
 * name with no widget is skipped silently.
 */
#include "documents/DocumentEditor.h"
#include "common/Archive.h"
#include "common/CardEditor.h"
#include "common/FormHelpers.h"
#include "common/FormatSettings.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "dialogs/Apri.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace documents {

namespace {

QString widgetText(const QWidget *w)
{
    // A line edit, combo box (current text) or label; any other widget reads as empty.
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return {};
}

// Text the program writes is shown whole, even past the box's length: the save cuts or refuses it.
void setWidgetText(QWidget *w, const QString &value)
{
    // Line edits go through formhelpers and labels are set directly; any other widget is left
    // unchanged.
    if (formhelpers::lineEditOf(w))
        formhelpers::setTextWhole(w, value);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(value);
}

// The five total boxes, in the same order as the Totals values that computeTotals writes.
const QString kTotals[] = {QStringLiteral("txtTotImponibile"), QStringLiteral("txtTotImposta"),
                           QStringLiteral("txtTotIva"), QStringLiteral("txtTotEsente"),
                           QStringLiteral("txtTotFattura")};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Card <-> record

Record DocumentEditor::readCard() const
{
    Record record(schedaDocumento());
    for (const Binding &b : bindings_) {
        // A checkbox stores a flag under the field's name; every other control stores its text
        // through the field.
        if (auto *check = qobject_cast<QCheckBox *>(b.control))
            record.setFlag(b.field->def.name, check->isChecked());
        else
            record.set(*b.field, widgetText(b.control));
    }
    return record;
}

void DocumentEditor::showCard(const Record &record)
{
    for (const Binding &b : bindings_) {
        if (auto *check = qobject_cast<QCheckBox *>(b.control)) {
            const FlagState state = record.flag(b.field->def.name);
            // Unchanged leaves the tick as it is; any other state sets the box to whether it is
            // Ticked.
            if (state != FlagState::Unchanged)
                check->setChecked(state == FlagState::Ticked);
        } else {
            if (QLineEdit *e = formhelpers::lineEditOf(b.control))
                e->setMaxLength(b.field->def.capacity);
            setWidgetText(b.control, record.get(*b.field));
        }
    }
}

CardTexts DocumentEditor::cardTexts() const
{
    CardTexts card;
    // Lines are numbered from 1 and stored at index n-1.
    for (int n = 1; n <= kLines; ++n) {
        LineTexts &line = card.lines[size_t(n - 1)];
        line.quant = text(lineName(QStringLiteral("txtQuant"), n));
        line.prezzo = text(lineName(QStringLiteral("txtPrezzo"), n));
        line.sconto = text(lineName(QStringLiteral("txtPercSconto"), n));
        line.importo = text(lineName(QStringLiteral("txtImporto"), n));
        line.esente = forms::controlChecked(const_cast<DocumentEditor *>(this), lineName(QStringLiteral("chkEs"), n));
    }
    card.percIva = text(QStringLiteral("txtPercIva"));
    return card;
}

int DocumentEditor::shownPage() const
{
    // Returns the number of the first page visible inside panContainer, counted from 1, or 0 when
    // none is visible.
    for (int i = 0; i < int(pages_.size()); ++i)
        if (pages_[size_t(i)]->isVisibleTo(panContainer))
            return i + 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Window lifecycle

void DocumentEditor::FormCreate()
{
    formatsettings::apply();
}

void DocumentEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shows sent by the window system, such as a restore, do not reset the window.
    if (!event->spontaneous())
        formShow();
}

void DocumentEditor::closeEvent(QCloseEvent *event)
{
    formClose();
    event->accept();
}

void DocumentEditor::formShow()
{
    setWindowTitle(kind_.caption);
    panContainer->hide();
    panAvvio->show();
    // The year box defaults to the current year.
    setText(QStringLiteral("txtAnno"), services().now().date().toString(QStringLiteral("yyyy")));
    focusControl(QStringLiteral("txtAnno"));
    FileWritten saved{true, false};
    const QStringList issuer = readIssuer(folder(), &saved);
    const auto &keys = issuerKeys();
    // Bounded by both the key count and the number of values read.
    for (int i = 0; i < int(keys.size()) && i < issuer.size(); ++i)
        setText(keys[size_t(i)].control, issuer[i]);
    subNuovoRecord();
    // Clearing the card focuses txtCliente, so the focus is set back to the year box.
    focusControl(QStringLiteral("txtAnno"));
    // A settings file that could not be written back is reported once the window is visible.
    if (!saved)
        cardeditor::reportSettingsNotWritableOnceShown(this, saved);
}

void DocumentEditor::formClose()
{
    QStringList issuer;
    for (const IssuerKey &k : issuerKeys())
        issuer << text(k.control);
    // Leaving stays possible: the error is told and the start menu comes back all the same.
    if (const FileWritten written = writeIssuer(folder(), issuer); !written)
        cardeditor::reportFileFailure(written, ::msg::settingsNotWritten(written), &Services::error);
    // The start menu is shown before this window hides, even after a failed write.
    forms::showModule(QStringLiteral("frmAvvio"), this);
    hide();
}

void DocumentEditor::cmdEsciClick()
{
    close();
}

void DocumentEditor::btnApriClick()
{
    const QString year = text(QStringLiteral("txtAnno"));
    // The year must be exactly four characters and pass IsYear, so "24" is refused.
    if (year.size() != 4 || !IsYear(year)) {
        services().warning(msg::kAnnoQuattroCifre);
        focusControl(QStringLiteral("txtAnno"));
        return;
    }
    // lblFile is the single store of the open archive's path.
    lblFile->setText(archivePath(folder(), kind_, year));
    setWindowTitle(kind_.yearCaptionPrefix + text::trim(year));
    panAvvio->hide();
    panContainer->show();
    subNuovoRecord();
}

// ---------------------------------------------------------------------------------------------------
// New card and numbering

void DocumentEditor::subNuovoRecord()
{
    static const QStringList header = {
        "txtNumFatt",     "txtData",       "txtCliente",        "txtViaCliente",  "txtCapCliente", "txtCittaCliente",
        "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti", "txtNote",       "memImpianto",
        "memCatasto",     "memMatricola",  "memFabbricante",    "memModello",     "memPotenzaMax"};
    for (const QString &name : header)
        setText(name, QString());
    for (const char *prefix : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"})
        for (int n = 1; n <= kLines; ++n)
            setText(lineName(QLatin1String(prefix), n), QString());
    for (int n = 1; n <= kLines; ++n)
        forms::setControlChecked(this, lineName(QStringLiteral("chkEs"), n), false);
    for (const QString &total : kTotals)
        setText(total, QString());
    // Boxes a dialog widened take their field's length back.
    for (const Binding &b : bindings_)
        if (QLineEdit *e = formhelpers::lineEditOf(b.control))
            e->setMaxLength(b.field->def.capacity);
    // The card returns to the first page of lines. Clearing the position leaves the card with no
    // archive record.
    setPage(1);
    forms::setControlChecked(this, QStringLiteral("chkSaldata"), false);
    lblPosizione->clear();
    focusControl(QStringLiteral("txtCliente"));
}

void DocumentEditor::cmdNuovoClick()
{
    // The number is computed before the card is cleared. lblInizio and lblSolare show what was
    // read, even when the computation fails.
    const NewNumber next = ProssimoNumeroDocumento(folder(), kind_, archive(), services().now().date());
    lblInizio->setText(next.start);
    lblSolare->setText(next.solare);
    // What was read stands: the new card goes on once the user knows.
    if (!next.settings)
        cardeditor::reportFileFailure(next.settings, ::msg::settingsNotWritten(next.settings), &Services::error);
    // On a settings or archive failure the current card is left untouched.
    if (next.failure == NewNumber::Settings || next.failure == NewNumber::Archive) {
        services().error(::msg::kAccessoArchivio);
        return;
    }
    subNuovoRecord();
    // On a bad start value the card is already cleared, but the number and date stay blank.
    if (next.failure == NewNumber::Start) {
        services().error(::msg::kAccessoArchivio);
        return;
    }
    setText(QStringLiteral("txtNumFatt"), next.number);
    setText(QStringLiteral("txtData"), DateText(services().now().date()));
    focusControl(QStringLiteral("txtCliente"));
}

// ---------------------------------------------------------------------------------------------------
// Totals, navigation and saving

std::optional<FailedCheck> DocumentEditor::computeTotals()
{
    // CalcolaTotali returns normalised line texts. Quantity, price and amount are written back,
    // but not the discount. All boxes are written even when the computation failed.
    const Totals totals = CalcolaTotali(cardTexts());
    for (int n = 1; n <= kLines; ++n) {
        const LineTexts &line = totals.card.lines[size_t(n - 1)];
        setText(lineName(QStringLiteral("txtQuant"), n), line.quant);
        setText(lineName(QStringLiteral("txtPrezzo"), n), line.prezzo);
        setText(lineName(QStringLiteral("txtImporto"), n), line.importo);
    }
    setText(QStringLiteral("txtPercIva"), totals.card.percIva);
    const QString values[] = {totals.imponibile, totals.imposta, totals.iva, totals.esente, totals.totale};
    for (int i = 0; i < 5; ++i)
        setText(kTotals[i], values[i]);
    if (totals.ok)
        return std::nullopt;
    return totalsFailure(totals);
}

void DocumentEditor::showFailure(const FailedCheck &failure)
{
    services().warning(failure.message);
    if (failure.control.isEmpty())
        return;
    // A line's box may lie on a page not shown: that page comes up first.
    const QString tail = failure.control.right(2);
    const int line = tail.toInt();
    if (line > 0 && failure.control.at(failure.control.size() - 3).isLetter() &&
        !failure.control.startsWith(QLatin1String("txtLibero")))
        setPage((line + kLinesPerPage - 1) / kLinesPerPage);
    focusControl(failure.control);
}

void DocumentEditor::cmdCalcolaClick()
{
    if (const auto failed = computeTotals())
        showFailure(*failed);
}

void DocumentEditor::cmdSalvaClick()
{
    // Totals are computed first so their boxes update even when a presence check fails, and that
    // failure is shown first.
    const auto totalsFailed = computeTotals();
    const auto failed = firstFailedCheck(kind_, text(QStringLiteral("txtCliente")), text(QStringLiteral("txtNumFatt")),
                                         text(QStringLiteral("txtData")));
    if (failed) {
        services().warning(failed->message);
        focusControl(failed->control);
        return;
    }
    // A document whose totals could not be computed is never stored as if they were right.
    if (totalsFailed) {
        showFailure(*totalsFailed);
        return;
    }
    // Only number fields are collected, as trimmed text in bindings_ order.
    std::vector<std::pair<QString, QString>> numbers;
    for (const Binding &b : bindings_)
        if (isNumberField(b.field->def.name))
            numbers.emplace_back(b.field->def.name, text::trim(widgetText(b.control)));
    if (const auto tooLong = firstNumberTooLong(kind_, numbers)) {
        showFailure(*tooLong);
        return;
    }
    // A notice with OK only: the save always goes on, so the message offers no choice.
    for (const Binding &b : bindings_) {
        // Checkboxes are skipped. The first text that does not fit Windows-1252 triggers a single
        // notice.
        if (!qobject_cast<QCheckBox *>(b.control) && !text::fitsWin1252(widgetText(b.control))) {
            services().message(::msg::kCaratteriNonArchiviabili);
            break;
        }
    }
    // The record is read after computeTotals has written the normalised values into the boxes.
    const Record record = readCard();
    const SaveResult saved = saveRecord(archive(), record, lblPosizione->text());
    if (!saved.ok) {
        // An empty message falls back to the generic archive-access message.
        services().warning(saved.message.isEmpty() ? ::msg::kAccessoArchivio : saved.message);
        return;
    }
    // The stored record is shown again, with each box's maximum length back to its field's
    // capacity.
    showCard(record);
    lblPosizione->setText(QString::number(saved.position));
    services().notice(saved.message);
}

void DocumentEditor::move(Move where)
{
    // A warning from the first arrow, an error from the other three.
    cardeditor::showBrowseOutcome(
        browsing::browse(archive(), schedaDocumento(), where, lblPosizione->text()), lblPosizione,
        [this](const Record &r, int position) {
            showCard(r);
            lblPosizione->setText(QString::number(position));
        },
        where == Move::First ? &Services::warning : &Services::error);
}

void DocumentEditor::cmdPrimoClick()
{
    move(Move::First);
}

void DocumentEditor::cmdIndietroClick()
{
    move(Move::Previous);
}

void DocumentEditor::cmdAvantiClick()
{
    move(Move::Next);
}

void DocumentEditor::cmdUltimoClick()
{
    move(Move::Last);
}

// ---------------------------------------------------------------------------------------------------
// Dialogs and satellites

void DocumentEditor::cmdTrovaClick()
{
    forms::openDialog(kind_.finderClass, this, kind_.callerTag);
}

void DocumentEditor::cmdSospeseClick()
{
    forms::openDialog(kind_.openListClass, this);
}

void DocumentEditor::cmdImportaClick()
{
    // Kinds with no import class have no import dialog; the summary buttons below follow the same
    // rule.
    if (!kind_.importClass.isEmpty())
        forms::openDialog(kind_.importClass, this, kind_.callerTag);
}

void DocumentEditor::cmdEsportaClick()
{
    forms::openDialog(kind_.exportClass, this);
}

void DocumentEditor::cmdStampaClick()
{
    forms::openDialog(kind_.printClass, this);
}

void DocumentEditor::cmdRiepMensileClick()
{
    // The year is passed to the dialog's lblAnno before it opens.
    const QString year = text::trim(text(QStringLiteral("txtAnno")));
    if (!kind_.monthlyClass.isEmpty())
        forms::openDialog(kind_.monthlyClass, this, {},
                          [year](QDialog &d) { forms::setControlText(&d, QStringLiteral("lblAnno"), year); });
}

void DocumentEditor::cmdRiepTrimestraleClick()
{
    const QString year = text::trim(text(QStringLiteral("txtAnno")));
    if (!kind_.quarterlyClass.isEmpty())
        forms::openDialog(kind_.quarterlyClass, this, {},
                          [year](QDialog &d) { forms::setControlText(&d, QStringLiteral("lblAnno"), year); });
}

void DocumentEditor::cmdRiepAnnualeClick()
{
    if (!kind_.annualClass.isEmpty())
        forms::openDialog(kind_.annualClass, this);
}

void DocumentEditor::cmdNumerazioneClick()
{
    const QString caption = kind_.numberingCaption;
    forms::openDialog(QStringLiteral("TfrmNumerazione"), this, kind_.callerTag,
                      [caption](QDialog &d) { d.setWindowTitle(caption); });
}

void DocumentEditor::cmdDatiImpiantoClick()
{
    QList<QPair<QString, QString>> values;
    // Each plant-data "mem" box of the card maps to the dialog's "txt" box with the same suffix.
    for (const char *name : {"Impianto", "Catasto", "Matricola", "Fabbricante", "Modello", "PotenzaMax"})
        values.append({QStringLiteral("txt") + QLatin1String(name),
                       text::trim(text(QStringLiteral("mem") + QLatin1String(name)))});
    forms::openDialog(QStringLiteral("TfrmDatiImpianto"), this, kind_.callerTag, [values](QDialog &d) {
        for (const auto &[control, value] : values)
            forms::setControlText(&d, control, value);
    });
}

void DocumentEditor::btnLogoClick()
{
    forms::openDialog(QStringLiteral("TfrmLogo"), this);
}

void DocumentEditor::cmdGuidaClick()
{
    dialogs::ApriGuida(this, helpTitle(), helpText());
}

void DocumentEditor::btnCancDittaClick()
{
    for (const char *name : {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
                             "txtCodFiscDitta", "txtLibero01", "txtLibero02"})
        setText(QLatin1String(name), QString());
    focusControl(QStringLiteral("txtDitta"));
}

void DocumentEditor::btnCodFiscDittaClick()
{
    dialogs::ApriControlloCodFisc(this, text(QStringLiteral("txtCodFiscDitta")));
}

void DocumentEditor::btnCodFiscClienteClick()
{
    dialogs::ApriControlloCodFisc(this, text(QStringLiteral("txtCodFiscCliente")));
}

void DocumentEditor::btnIvaDittaClick()
{
    dialogs::ApriControlloPartitaIva(this, text(QStringLiteral("txtIvaDitta")));
}

void DocumentEditor::btnIvaClienteClick()
{
    dialogs::ApriControlloPartitaIva(this, text(QStringLiteral("txtIvaCliente")));
}

void DocumentEditor::impClienteClick()
{
    forms::openDialog(QStringLiteral("TfrmTrovaClienti"), this, kind_.callerTag);
}

void DocumentEditor::impMagClick(int line)
{
    const QString quantity = text::trim(text(lineName(QStringLiteral("txtQuant"), line)));
    // The tag from articleTag identifies the line that will receive the article. The quantity is
    // prefilled only when the line has one.
    forms::openDialog(QStringLiteral("TfrmImportaMagazzino"), this, articleTag(kind_, line), [quantity](QDialog &d) {
        if (!quantity.isEmpty())
            forms::setControlText(&d, QStringLiteral("txtQuant"), quantity);
    });
}

void DocumentEditor::impOggiClick()
{
    setText(QStringLiteral("txtData"), DateText(services().now().date()));
}

// ---------------------------------------------------------------------------------------------------
// Pages of lines

void DocumentEditor::setPage(int page)
{
    for (int i = 0; i < int(pages_.size()); ++i)
        pages_[size_t(i)]->setVisible(i + 1 == page);
}

void DocumentEditor::showPage(int page)
{
    // Pages out of range are ignored. The focus goes to the page's first quantity box, so page 2
    // focuses line kLinesPerPage+1.
    if (page < 1 || page > int(pages_.size()))
        return;
    setPage(page);
    focusControl(lineName(QStringLiteral("txtQuant"), (page - 1) * kLinesPerPage + 1));
}

void DocumentEditor::wipe(int line)
{
    // A line of 0 or below clears only the totals.
    if (line > 0)
        setText(lineName(QStringLiteral("txtImporto"), line), QString());
    for (const QString &total : kTotals)
        setText(total, QString());
}

// ---------------------------------------------------------------------------------------------------
// Small helpers

QString DocumentEditor::folder() const
{
    return programFolder();
}

QString DocumentEditor::archive() const
{
    // Trimmed, because lblFile may hold padding around the path.
    return text::trim(lblFile->text());
}

QString DocumentEditor::text(const QString &control) const
{
    return forms::controlText(const_cast<DocumentEditor *>(this), control);
}

void DocumentEditor::setText(const QString &control, const QString &value)
{
    // A control name with no matching widget is ignored.
    if (auto *w = findChild<QWidget *>(control))
        setWidgetText(w, value);
}

void DocumentEditor::focusControl(const QString &control)
{
    if (auto *w = findChild<QWidget *>(control))
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace documents
