/*
 * Runs the report editor for whichever type it was built with: it copies between the bound
 * controls and a Record of the type's table, and handles the toolbar and check buttons. A show
 * loads the maintenance company from the settings file and clears the card. Nuovo fills a new
 * number and today's date, and Salva runs the checks, stores the card and shows back what was
 * stored. The arrows browse the archive, and closing writes the company back and returns to the
 * start module. The archive path sits in lblFile and the current record position in lblPosizione,
 * which saving and browsing both read and update.
 */
#include "reports/ReportEditor.h"
#include "common/Archive.h"
#include "common/CardEditor.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "dialogs/Apri.h"
#include "reports/ReportContent.h"
#include "reports/ReportNumbering.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace reports {

namespace {
// Sets the text of a line edit, the edit text of a combo box or the text of a label; any other
// widget is left unchanged.
void setWidgetText(QWidget *w, const QString &value)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(value);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setEditText(value);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(value);
}
} // namespace

// ---------------------------------------------------------------------------------------------------
// Card <-> record

QLineEdit *ReportEditor::Binding::lineEdit() const
{
    // A text binding holds an edit or a combo; callers reach this and text() only for bindings
    // without a check box.
    return edit ? edit : combo->lineEdit();
}

QString ReportEditor::Binding::text() const
{
    return edit ? edit->text() : combo->currentText();
}

Record ReportEditor::readCard() const
{
    Record record(*type_.record);
    for (const Binding &b : bindings_) {
        if (b.check)
            record.setFlag(b.field->def.name, b.check->isChecked());
        else
            record.set(b.field->def.name, b.text());
    }
    return record;
}

void ReportEditor::showCard(const Record &record)
{
    for (const Binding &b : bindings_) {
        if (b.check) {
            const FlagState state = record.flag(b.field->def.name);
            if (state != FlagState::Unchanged)
                b.check->setChecked(state == FlagState::Ticked);
        } else {
            // A transfer may have widened a box to show a longer text whole; a stored value fits.
            QLineEdit *edit = b.lineEdit();
            edit->setMaxLength(b.field->def.capacity);
            edit->setText(record.get(*b.field));
        }
    }
}

void ReportEditor::clearCard()
{
    // The company boxes are skipped so the maintenance company survives a new card; every check
    // box is cleared.
    QStringList company;
    for (const CompanyKey &k : companyKeys())
        company << k.control;
    showSection(0);
    for (const Binding &b : bindings_) {
        if (b.check)
            b.check->setChecked(false);
        else if (company.contains(controlName(*b.field)))
            continue;
        else {
            QLineEdit *edit = b.lineEdit();
            edit->clear();
            edit->setMaxLength(b.field->def.capacity);
        }
    }
    // The empty position is what cmdSalvaClick then passes to saveRecord.
    lblPosizione->clear();
}

// ---------------------------------------------------------------------------------------------------
// Handlers

void ReportEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt marks shows caused by the window system, such as restoring a minimised window, as
    // spontaneous; only a show the program requests reloads the company and clears the card.
    if (!event->spontaneous())
        formShow();
}

void ReportEditor::closeEvent(QCloseEvent *event)
{
    formClose();
    event->accept();
}

void ReportEditor::formShow()
{
    FileWritten saved{true, false};
    const QStringList company = readCompany(folder(), &saved);
    const auto &keys = companyKeys();
    for (int i = 0; i < int(keys.size()) && i < company.size(); ++i)
        setText(keys[i].control, company[i]);
    // Runs after the company boxes are filled, which clearCard leaves as they are.
    clearCard();
    focusControl(QStringLiteral("txtNumRapporto"));
    // The failure to write the settings file back is reported only after the card is ready.
    if (!saved)
        cardeditor::reportSettingsNotWritableOnceShown(this, saved);
}

void ReportEditor::formClose()
{
    QStringList company;
    for (const CompanyKey &k : companyKeys())
        company << text(k.control);
    // A failed write is reported, but the close still goes on.
    if (const FileWritten written = writeCompany(folder(), company); !written)
        cardeditor::reportFileFailure(written, ::msg::settingsNotWritten(written), &Services::error);
    // Reopens the start module before hiding this editor.
    forms::showModule(QStringLiteral("frmAvvio"), this);
    hide();
}

void ReportEditor::cmdNuovoClick()
{
    const NextNumber next = ProssimoNumeroRapporto(folder(), type_, archive());
    // The start is shown even when no number could be worked out.
    lblInizio->setText(next.start);
    // The start was read all the same: the new card goes on once the user knows.
    if (!next.settings)
        cardeditor::reportFileFailure(next.settings, ::msg::settingsNotWritten(next.settings), &Services::error);
    // Without a number, the card on screen is left untouched.
    if (!next.ok) {
        services().error(msg::kAccessoArchivio);
        return;
    }
    clearCard();
    setText(QStringLiteral("txtNumRapporto"), next.number);
    setText(QStringLiteral("txtData"), DateText(services().now().date()));
    focusControl(QStringLiteral("txtNumRapporto"));
}

void ReportEditor::cmdSalvaClick()
{
    const auto failed = firstFailedCheck(text(QStringLiteral("txtNumRapporto")), text(QStringLiteral("txtData")),
                                         text(QStringLiteral("txtCognomeResp")));
    // The warning switches to section A, where all three checked boxes are, and focuses the one
    // that failed.
    if (failed) {
        services().warning(failed->message);
        showSection(0);
        focusControl(failed->control);
        return;
    }
    // A notice with OK only: the save always goes on, so the message offers no choice.
    for (const Binding &b : bindings_) {
        // Check boxes are skipped; one notice covers any number of boxes with characters outside
        // Windows-1252.
        if (!b.check && !text::fitsWin1252(b.text())) {
            services().message(msg::kCaratteriNonArchiviabili);
            break;
        }
    }
    const Record record = readCard();
    // Passes the shown position, which is empty after Nuovo or a fresh show.
    const SaveResult saved = saveRecord(archive(), record, lblPosizione->text());
    if (!saved.ok) {
        services().warning(saved.message.isEmpty() ? msg::kAccessoArchivio : saved.message);
        return;
    }
    // The card shows what the archive now holds ("?" in place of what it cannot store, values trimmed
    // and cut to their fields), so a report printed at once matches the stored one.
    showCard(record);
    // Keeping the position the archive returned makes the next save and browse start from this
    // record.
    lblPosizione->setText(QString::number(saved.position));
    services().notice(saved.message);
}

// Browses from the position in lblPosizione; on success the callback shows the record found and
// stores its position.
void ReportEditor::move(Move where)
{
    // A warning from the first arrow, an error from the other three.
    cardeditor::showBrowseOutcome(
        browsing::browse(archive(), *type_.record, where, lblPosizione->text()), lblPosizione,
        [this](const Record &r, int position) {
            showCard(r);
            lblPosizione->setText(QString::number(position));
        },
        where == Move::First ? &Services::warning : &Services::error);
}

void ReportEditor::cmdPrimoClick()
{
    move(Move::First);
}

void ReportEditor::cmdIndietroClick()
{
    move(Move::Previous);
}

void ReportEditor::cmdAvantiClick()
{
    move(Move::Next);
}

void ReportEditor::cmdUltimoClick()
{
    move(Move::Last);
}

void ReportEditor::cmdTrovaClick()
{
    forms::openDialog(type_.finderClass, this, type_.callerTag);
}

void ReportEditor::cmdImportaClick()
{
    forms::openDialog(type_.plantFinderClass, this, type_.callerTag);
}

void ReportEditor::cmdEsportaClick()
{
    forms::openDialog(type_.exportClass, this);
}

void ReportEditor::cmdStampaClick()
{
    forms::openDialog(type_.printClass, this);
}

void ReportEditor::cmdNumerazioneClick()
{
    const QString caption = type_.numberingCaption;
    // All four types share one numbering dialog class; the caption copied into the lambda gives
    // each its own title.
    forms::openDialog(QStringLiteral("TfrmNumerazioneAllegati"), this, type_.callerTag,
                      [caption](QDialog &dialog) { dialog.setWindowTitle(caption); });
}

void ReportEditor::cmdGuidaClick()
{
    // false leaves out the last paragraph, about the documents.
    dialogs::ApriGuida(this, helpTitle(), helpText(false));
}

void ReportEditor::cmdEsciClick()
{
    close();
}

void ReportEditor::btnCodFiscRespClick()
{
    dialogs::ApriControlloCodFisc(this, text(QStringLiteral("txtCodFiscResp")));
}

void ReportEditor::btnIvaRespClick()
{
    dialogs::ApriControlloPartitaIva(this, text(QStringLiteral("txtIvaResp")));
}

void ReportEditor::btnIvaManClick()
{
    dialogs::ApriControlloPartitaIva(this, text(QStringLiteral("txtIvaMan")));
}

void ReportEditor::btnCancDittaClick()
{
    for (const CompanyKey &k : companyKeys())
        setText(k.control, QString());
    focusControl(QStringLiteral("txtRagioneMan"));
}

void ReportEditor::btnArrivoClick()
{
    setText(QStringLiteral("txtArrivo"), services().now().toString(QStringLiteral("hh:mm")));
}

void ReportEditor::btnPartenzaClick()
{
    setText(QStringLiteral("txtPartenza"), services().now().toString(QStringLiteral("hh:mm")));
}

void ReportEditor::showSection(int index)
{
    // panels_ and indicators_ go by the same index; an index outside the panels, such as -1, hides
    // them all.
    for (int i = 0; i < int(panels_.size()); ++i) {
        panels_[i]->setVisible(i == index);
        indicators_[i]->setVisible(i == index);
    }
    if (index >= 0 && index < int(type_.content->sections.size())) {
        const QString first = type_.content->sections[index].firstFocus;
        // With no first box named, focus left on a widget of the section just hidden moves to the
        // new panel.
        if (!first.isEmpty())
            focusControl(first);
        else if (QWidget *focus = QApplication::focusWidget(); focus && !focus->isVisible())
            panels_[index]->setFocus(Qt::OtherFocusReason); // typing never reaches a box of a hidden section
    }
}

void ReportEditor::normaliseUpper(QWidget *box)
{
    QLineEdit *edit = qobject_cast<QLineEdit *>(box);
    if (auto *combo = qobject_cast<QComboBox *>(box))
        edit = combo->lineEdit();
    if (!edit)
        return;
    // For example " ab1 " becomes "AB1"; the box is rewritten only when this differs, so an
    // unchanged box keeps its cursor.
    const QString upper = text::asciiUpper(text::trim(edit->text()));
    if (upper != edit->text())
        edit->setText(upper);
}

// ---------------------------------------------------------------------------------------------------
// Small helpers

QString ReportEditor::folder() const
{
    return programFolder();
}

QString ReportEditor::archive() const
{
    // The archive is the trimmed text of lblFile; an empty label gives an empty path.
    return text::trim(lblFile->text());
}

QString ReportEditor::text(const QString &control)
{
    return forms::controlText(this, control);
}

void ReportEditor::setText(const QString &control, const QString &value)
{
    // A name with no matching child is ignored, as in focusControl.
    if (auto *w = findChild<QWidget *>(control))
        setWidgetText(w, value);
}

void ReportEditor::focusControl(const QString &control)
{
    if (auto *w = findChild<QWidget *>(control))
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace reports
