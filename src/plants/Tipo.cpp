/*
 * Builds the one editor window that all four plant kinds share: each TfrmTipoN only hands its
 * kind's table to PlantEditor, which stacks a toolbar, a scrolling card (plant section, then
 * person section) and a status line. Controls are made from their object names, and every later
 * step (input rules, tab order, reading and filling the card) finds them again by those names, so
 * all of them must exist before installInput runs. The toolbar handlers gather the screen into a
 * Card keyed by field name and pass it to the plants rules for checking, saving, browsing and
 * printing. After a save or a browse, the stored record is written back to the controls.
 */
#include "plants/Tipo.h"
#include "common/CardEditor.h"
#include "common/Catalogs.h"
#include "common/FormHelpers.h"
#include "common/FormatSettings.h"
#include "common/Forms.h"
#include "common/Printing.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "dialogs/Apri.h"
#include "plants/PlantHelp.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

TfrmTipo1 *frmTipo1 = nullptr;
TfrmTipo2 *frmTipo2 = nullptr;
TfrmTipo3 *frmTipo3 = nullptr;
TfrmTipo4 *frmTipo4 = nullptr;

// The four editors differ only in the kind number they pass; plantKind accepts 1 to 4 and throws
// std::out_of_range for any other number.
TfrmTipo1::TfrmTipo1(QWidget *parent) : PlantEditor(plants::plantKind(1), parent)
{
}

TfrmTipo2::TfrmTipo2(QWidget *parent) : PlantEditor(plants::plantKind(2), parent)
{
}

TfrmTipo3::TfrmTipo3(QWidget *parent) : PlantEditor(plants::plantKind(3), parent)
{
}

TfrmTipo4::TfrmTipo4(QWidget *parent) : PlantEditor(plants::plantKind(4), parent)
{
}

namespace plants {

namespace {

// Status text set at construction and again on each program-driven show, when the card is also
// cleared.
const QString kPronto = QStringLiteral("Pronto per archiviare una nuova scheda...");

using cardeditor::imageButton;
using cardeditor::ImageButtonDef;

// The order here is the order on screen: buildToolbar adds a stretch before cmdPrimo and after
// cmdUltimo, and puts the position label after cmdIndietro, so the four arrows sit between the two
// groups. Renaming those three entries changes the layout. The last text of each entry also feeds
// the status-line hints.
const ImageButtonDef kToolbar[] = {
    {"cmdNuovo", QStyle::SP_FileIcon, "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdSalva", QStyle::SP_DialogSaveButton, "Salva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", QStyle::SP_FileDialogContentsView, "Trova", "Trova una scheda in archivio."},
    {"cmdFile", QStyle::SP_DialogOpenButton, "Allegati", "Allega file alla scheda corrente."},
    {"cmdStampa", QStyle::SP_FileDialogDetailedView, "Stampa", "Stampa la scheda corrente."},
    {"cmdPrimo", QStyle::SP_MediaSkipBackward, "", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", QStyle::SP_MediaSeekBackward, "", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", QStyle::SP_MediaSeekForward, "", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", QStyle::SP_MediaSkipForward, "", "Visualizza l'ultima scheda in archivio."},
    {"cmdEsporta", QStyle::SP_FileDialogToParent, "Esporta",
     "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdGuida", QStyle::SP_MessageBoxQuestion, "Guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", QStyle::SP_DialogCloseButton, "Esci", "Esci da questa schermata di lavoro."},
};

// Any name in a row that matches one of these becomes a 16-pixel image button, because makeControl
// looks here before it tests the "txt" prefix.
const ImageButtonDef kFieldButtons[] = {
    {"impCliente", QStyle::SP_ArrowDown, "", "Importa i dati del Cliente dall'archivio anagrafico."},
    {"btnCodFiscResp", QStyle::SP_DialogApplyButton, "", "Controlla il codice fiscale."},
    {"btnIvaResp", QStyle::SP_DialogApplyButton, "", "Controlla il numero di partita IVA."},
};

// Linear search by name; nullptr tells makeControl the name is not a field button.
const ImageButtonDef *fieldButton(const QString &name)
{
    for (const ImageButtonDef &b : kFieldButtons)
        if (name == QLatin1String(b.name))
            return &b;
    return nullptr;
}

QLabel *heading(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Tahoma"), 11, QFont::Bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #1f4e79;"));
    return label;
}

} // namespace

// The order matters: both sections are built with this as parent and then moved into the scroll
// content, so they scroll with it. The hidden labels are added before installInput and
// connectHandlers so that every control named by cardControls exists. FormCreate runs last.
PlantEditor::PlantEditor(const PlantKind &kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    setObjectName(kind.editorName);
    setWindowTitle(kind.caption);
    setWindowState(Qt::WindowMaximized);

    auto *layout = new QVBoxLayout(this);
    QWidget *toolbar = buildToolbar();
    layout->addWidget(toolbar);
    QScrollArea *scroll = cardeditor::cardScrollArea(this);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("bkgScheda"));
    auto *sections = new QVBoxLayout(content);
    QWidget *plant = buildPlantSection();
    QWidget *person = buildPersonSection();
    plant->setParent(content);
    person->setParent(content);
    sections->addWidget(plant);
    sections->addWidget(person);
    sections->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    panInfo = new QLabel(kPronto, this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    layout->addWidget(panInfo);

    // The attachment block lives in six hidden labels that the attachments dialog fills.
    for (const CardControl &c : cardControls(kind_)) {
        // Only the attachment fields have no visible box; the dialog fills these labels, and
        // readCard reads them like any other control.
        if (c.kind != ControlKind::Hidden)
            continue;
        auto *label = new QLabel(this);
        label->setObjectName(c.control);
        label->hide();
    }

    installInput();
    // The toolbar, the scroll content and both sections are passed to the hint installer as
    // clearers, along with the window itself.
    installHints({this, toolbar, content, plant, person});
    cardeditor::connectHandlers(this);
    FormCreate();
}

// Besides the buttons, this creates lblPosizione, which holds the shown record's position as text.
// It is passed to save and browse, cleared by cmdNuovoClick and set after a successful save.
QWidget *PlantEditor::buildToolbar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("grpToolbar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (const ImageButtonDef &b : kToolbar) {
        if (QLatin1String(b.name) == QLatin1String("cmdPrimo"))
            row->addStretch(1);
        row->addWidget(imageButton(b, bar, 32));
        if (QLatin1String(b.name) == QLatin1String("cmdIndietro")) {
            lblPosizione = new QLabel(bar);
            lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
            lblPosizione->setAlignment(Qt::AlignCenter);
            lblPosizione->setMinimumWidth(60);
            QFont bold = lblPosizione->font();
            bold.setBold(true);
            lblPosizione->setFont(bold);
            row->addWidget(lblPosizione);
        }
        if (QLatin1String(b.name) == QLatin1String("cmdUltimo"))
            row->addStretch(1);
    }
    return bar;
}

// The tests run in a fixed order: "chk" gives a check box captioned from captionOf, a field-button
// name gives an image button, any other name that is not "txt" gives a label showing the name
// itself (the "Titolo di responsabilità:" caption), and "txt" gives a box.
QWidget *PlantEditor::makeControl(const QString &name, QWidget *parent)
{
    if (name.startsWith(QStringLiteral("chk"))) {
        auto *box = new QCheckBox(captionOf(kind_, name), parent);
        box->setObjectName(name);
        return box;
    }
    if (const ImageButtonDef *b = fieldButton(name))
        return imageButton(*b, parent, 16);
    if (!name.startsWith(QStringLiteral("txt")))
        return new QLabel(name, parent);
    // The field is the name without its three-letter prefix, so "txtCatasto" is capped to the
    // capacity of the field "Catasto".
    const int capacity = kind_.record->field(name.mid(3)).def.capacity;
    if (name == QLatin1String("txtProvImp") || name == QLatin1String("txtProvResp")) {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        // Return moves to the next box; it must not add the typed text to the drop-down, and no completion
        // may turn a typed letter into a whole code.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(ElencoProvince());
        combo->setCurrentIndex(-1);
        combo->setCompleter(nullptr);
        combo->lineEdit()->setMaxLength(capacity);
        combo->setObjectName(name);
        // Wide enough for three "W" characters plus room for the drop-down arrow; the fixed width
        // is why line() gives combos no stretch.
        combo->setFixedWidth(combo->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 30);
        return combo;
    }
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(capacity);
    return edit;
}

namespace {
void makeBold(QWidget *w)
{
    QFont bold = w->font();
    bold.setBold(true);
    w->setFont(bold);
}

// Lays out the rows of a section: each edit box with its caption before it or above it, a check box with
// its own text, a picture or a text as it is.
class RowBuilder
{
public:
    // make_ creates each control by name, so the builder never needs the editor itself.
    RowBuilder(const PlantKind &kind, QWidget *parent, std::function<QWidget *(const QString &)> make)
        : kind_(kind), parent_(parent), make_(std::move(make))
    {
    }

    // A row without columns is a single line. Otherwise each column is a vertical stack of lines,
    // and the columns share the width equally (stretch 1 each).
    void add(QVBoxLayout *rows, const OwnRow &row) const
    {
        if (row.columns.isEmpty()) {
            rows->addLayout(line(row.controls, row.captionsAbove));
            return;
        }
        auto *side = new QHBoxLayout;
        for (const QList<QStringList> &stack : row.columns) {
            auto *column = new QVBoxLayout;
            for (const QStringList &names : stack)
                column->addLayout(line(names, false));
            side->addLayout(column, 1);
        }
        rows->addLayout(side);
    }

    void addLine(QVBoxLayout *rows, const QStringList &controls) const { rows->addLayout(line(controls, false)); }

private:
    // For a box, the stretch depends on its length: a line edit capped at 12 characters or fewer
    // is limited to 110 pixels with stretch 1, a longer one gets stretch 4, and a combo gets 0.
    // For example, a field of capacity 10 stays narrow, while one of 40 takes four shares of the
    // spare width.
    QHBoxLayout *line(const QStringList &names, bool captionsAbove) const
    {
        auto *line = new QHBoxLayout;
        for (const QString &name : names) {
            QWidget *w = make_(name);
            if (!name.startsWith(QStringLiteral("txt"))) {
                if (kind_.boldCaptions.contains(name)) // a check box's caption is its own text
                    makeBold(w);
                line->addWidget(w);
                continue;
            }
            // Short codes stay short.
            auto *edit = qobject_cast<QLineEdit *>(w);
            // qobject_cast yields null for a combo, so a province box is never treated as a short
            // code.
            const bool shortCode = edit && edit->maxLength() <= 12;
            if (shortCode)
                edit->setMaximumWidth(110);
            const int stretch = qobject_cast<QComboBox *>(w) ? 0 : (shortCode ? 1 : 4);
            QLabel *label = caption(name, w);
            if (captionsAbove) {
                auto *stack = new QVBoxLayout;
                stack->setSpacing(2);
                if (label)
                    stack->addWidget(label);
                stack->addWidget(w);
                line->addLayout(stack, stretch);
            } else {
                if (label)
                    line->addWidget(label);
                line->addWidget(w, stretch);
            }
            // Only the maximum power box gets a unit label after it.
            if (name == QLatin1String("txtPotenzaMax"))
                line->addWidget(new QLabel(QStringLiteral("(kW)"), parent_));
        }
        // Adds a zero-stretch spacer at the end of the line, after the last control.
        line->addStretch(0);
        return line;
    }

    // Returns nullptr when captionOf gives an empty text, so the box stands alone. The buddy link
    // lets the caption's shortcut move focus to the box.
    QLabel *caption(const QString &name, QWidget *box) const
    {
        const QString text = captionOf(kind_, name);
        if (text.isEmpty())
            return nullptr;
        auto *label = new QLabel(text, parent_);
        label->setBuddy(box);
        // Only the captions the kind names stand out (the unit's, as on the paper card, in kinds 1 to 3).
        if (kind_.boldCaptions.contains(name))
            makeBold(label);
        return label;
    }

    const PlantKind &kind_;
    QWidget *parent_;
    std::function<QWidget *(const QString &)> make_;
};
} // namespace

// The three lines before the kind's own rows are the same for every kind, except the unit box,
// whose name is built from the kind (for example "txt" + "Gruppo"). The picture resource is chosen
// by kind number, so kind 1 loads tipo1.svg.
QWidget *PlantEditor::buildPlantSection()
{
    auto *section = new QFrame(this);
    section->setObjectName(QStringLiteral("grpImpianto"));
    section->setFrameShape(QFrame::StyledPanel);
    auto *rows = new QVBoxLayout(section);
    auto *title = new QHBoxLayout;
    auto *picture = new QLabel(section);
    picture->setObjectName(kind_.picture);
    picture->setPixmap(QIcon(QStringLiteral(":/shell/impianti/tipo%1.svg").arg(kind_.number)).pixmap(48, 48));
    title->addWidget(picture);
    title->addWidget(heading(QStringLiteral("lblTitoloA1"), kind_.sectionTitle, section), 1);
    rows->addLayout(title);
    const RowBuilder builder(kind_, section,
                             [this, section](const QString &name) { return makeControl(name, section); });
    const QString unit = QStringLiteral("txt") + kind_.unitField;
    builder.addLine(rows, {"txtCatasto", "txtPotenzaMax"});
    builder.addLine(rows, {unit, "txtComuneImp", "txtProvImp"});
    builder.addLine(rows, {"txtIndirizzoImp", "txtNumImp", "txtPalImp", "txtScaImp", "txtIntImp"});
    for (const OwnRow &row : kind_.ownRows)
        builder.add(rows, row);
    return section;
}

// Identical for all kinds; only the captions from captionOf can differ.
QWidget *PlantEditor::buildPersonSection()
{
    auto *section = new QFrame(this);
    section->setObjectName(QStringLiteral("grpResponsabile"));
    section->setFrameShape(QFrame::StyledPanel);
    auto *rows = new QVBoxLayout(section);
    auto *title = new QHBoxLayout;
    auto *picture = new QLabel(section);
    picture->setObjectName(QStringLiteral("imgResponsabile"));
    picture->setPixmap(QIcon(QStringLiteral(":/shell/avvio/clienti.svg")).pixmap(48, 48));
    title->addWidget(picture);
    title->addWidget(heading(QStringLiteral("lblTitoloA2"), QStringLiteral("RESPONSABILE DELL'IMPIANTO"), section), 1);
    rows->addLayout(title);
    const RowBuilder builder(kind_, section,
                             [this, section](const QString &name) { return makeControl(name, section); });
    builder.addLine(rows, {"txtCognomeResp", "txtNomeResp", "impCliente"});
    builder.addLine(rows, {"txtCodFiscResp", "btnCodFiscResp", "txtRagioneResp"});
    builder.addLine(rows, {"txtIvaResp", "btnIvaResp"});
    builder.addLine(rows, {"txtIndirizzoResp", "txtNumResp", "txtComuneResp", "txtProvResp"});
    builder.addLine(rows, {QStringLiteral("Titolo di responsabilità:"), "chkProprietario", "chkOccupante",
                           "chkAmministratore", "chkTerzo"});
    return section;
}

// Only boxes in the Return chain get the focus highlight and a key rule. TrimUpper boxes are
// recorded in rules_ and filtered by this window, while Digits is handled by formhelpers. Tab
// order links each name to the next, so a list of n names makes n−1 setTabOrder calls.
void PlantEditor::installInput()
{
    QList<QWidget *> chain;
    for (const QString &name : returnChain(kind_)) {
        QWidget *edit = forms::control(this, name);
        chain << edit;
        formhelpers::installFocusHighlight(edit);
        switch (keyRule(name)) {
        case KeyRule::Digits:
            formhelpers::digitsOnly(edit);
            break;
        case KeyRule::TrimUpper:
            rules_.insert(edit, KeyRule::TrimUpper);
            edit->installEventFilter(this);
            break;
        case KeyRule::None:
            break;
        }
    }
    formhelpers::installReturnChain(chain);
    const QStringList order = tabOrder(kind_);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(forms::control(this, order[i - 1]), forms::control(this, order[i]));
}

void PlantEditor::installHints(const QList<QWidget *> &clearers)
{
    QList<QPair<QWidget *, QString>> hints;
    cardeditor::addHints(hints, this, kToolbar);
    cardeditor::addHints(hints, this, kFieldButtons);
    formhelpers::installHints(panInfo, hints, clearers);
}

// The trim-and-upper rule runs on key release for every box in rules_, and on leaving for combos
// only. The event is always passed on to the base filter.
bool PlantEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The province boxes also on leaving; the tax code on key release only.
    const bool release = event->type() == QEvent::KeyRelease;
    const bool leave = formhelpers::isLeave(watched, event) && qobject_cast<QComboBox *>(watched);
    if ((release || leave) && rules_.contains(watched)) {
        if (QLineEdit *edit = formhelpers::lineEditOf(watched)) {
            const QString shown = edit->text();
            const QString after = afterKeyRelease(rules_.value(watched), shown);
            if (after != shown) {
                const int cursor = edit->cursorPosition();
                edit->setText(after);
                // The cursor is kept where it was, clamped to the new length: a cursor at 5 in a
                // text cut to 3 characters ends at 3.
                edit->setCursorPosition(std::min(cursor, int(after.size())));
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PlantEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example restoring a minimized window;
    // only shows started by the program reset the card.
    if (!event->spontaneous())
        FormShow();
}

void PlantEditor::closeEvent(QCloseEvent *event)
{
    // Back to the start menu, not to the plants menu.
    forms::showModule(QStringLiteral("frmAvvio"), this);
    event->accept();
}

void PlantEditor::FormCreate()
{
    formatsettings::apply();
}

void PlantEditor::FormShow()
{
    panInfo->setText(kPronto);
    cmdNuovoClick();
}

// Check boxes become flag texts through FlagText, and every other control gives its text, hidden
// attachment labels included. The card is keyed by field name, which is the form the plants rules
// read.
Card PlantEditor::readCard()
{
    Card card;
    for (const CardControl &c : cardControls(kind_))
        card.insert(c.field, c.kind == ControlKind::Check ? FlagText(forms::controlChecked(this, c.control))
                                                          : forms::controlText(this, c.control));
    return card;
}

// Values typed as bool go to check boxes and all others to text. The field is found by removing
// the three-letter prefix, which works for both "txt" and "lbl" names.
void PlantEditor::showRecord(const Record &record, int position)
{
    for (const Transfer &t : editorTransfer(kind_, record, position)) {
        if (t.value.typeId() == QMetaType::Bool) {
            forms::setControlChecked(this, t.control, t.value.toBool());
        } else {
            // A dialog may have widened a box to show a long value whole; a stored value fits the field.
            if (QLineEdit *edit = formhelpers::lineEditOf(forms::control(this, t.control)))
                edit->setMaxLength(kind_.record->field(t.control.mid(3)).def.capacity);
            forms::setControlText(this, t.control, t.value.toString());
        }
    }
}

void PlantEditor::focusControl(const QString &name)
{
    if (QWidget *w = forms::control(this, name))
        w->setFocus(Qt::OtherFocusReason);
}

// Every check box is unchecked and every other control emptied, with box limits restored to their
// field capacities. The position is then cleared, and focus goes to the first box of the plant
// section.
void PlantEditor::cmdNuovoClick()
{
    for (const CardControl &c : cardControls(kind_)) {
        if (c.kind == ControlKind::Check) {
            forms::setControlChecked(this, c.control, false);
            continue;
        }
        if (QLineEdit *edit = formhelpers::lineEditOf(forms::control(this, c.control)))
            edit->setMaxLength(kind_.record->field(c.field).def.capacity);
        forms::setControlText(this, c.control, {});
    }
    lblPosizione->clear();
    focusControl(QStringLiteral("txtCatasto"));
}

// The checks run in order: a missing field stops the save and puts focus on its box; unstorable
// text only gives a notice; a failed save warns and leaves the screen as it was typed.
void PlantEditor::cmdSalvaClick()
{
    const Card card = readCard();
    if (const auto missing = firstMissing(card)) {
        services().warning(missing->message);
        focusControl(missing->control);
        return;
    }
    // A notice with OK only: the save always goes on, so the message offers no choice.
    if (hasUnstorableText(kind_, card))
        services().message(msg::kCaratteriNonArchiviabili);
    const SaveResult saved = save(programFolder(), kind_, card, lblPosizione->text());
    if (!saved.ok) {
        services().warning(saved.message);
        return;
    }
    // The card shows what the archive now holds ("?" in place of what it cannot store, values trimmed and cut
    // to their fields), as a browsed card does, so a card printed at once matches the stored one.
    showRecord(toRecord(kind_, card), saved.position);
    lblPosizione->setText(QString::number(saved.position));
    services().notice(saved.message);
}

// The current position text goes to plants::browse, which works out the record to show from it and
// the move.
void PlantEditor::browse(Move move)
{
    // A warning from the first arrow, an error from the other three.
    cardeditor::showBrowseOutcome(
        plants::browse(programFolder(), kind_, move, lblPosizione->text()), lblPosizione,
        [this](const Record &r, int position) { showRecord(r, position); },
        move == Move::First ? &Services::warning : &Services::error);
}

void PlantEditor::cmdPrimoClick()
{
    browse(Move::First);
}

void PlantEditor::cmdIndietroClick()
{
    browse(Move::Previous);
}

void PlantEditor::cmdAvantiClick()
{
    browse(Move::Next);
}

void PlantEditor::cmdUltimoClick()
{
    browse(Move::Last);
}

void PlantEditor::cmdTrovaClick()
{
    // The finder opens tagged with the kind's caller tag.
    forms::openDialog(kind_.finderClass, this, kind_.callerTag);
}

void PlantEditor::cmdFileClick()
{
    // The attachments dialog gets the same caller tag; it fills the hidden attachment labels.
    dialogs::ApriAllegaCartella(this, kind_.callerTag);
}

void PlantEditor::cmdStampaClick()
{
    // Prints what the screen shows, including edits not yet saved, because the card comes from
    // readCard and not from the archive.
    StampaScheda(kTitoloScheda, cardRows(kind_, readCard()));
}

void PlantEditor::cmdEsportaClick()
{
    forms::openDialog(kind_.exportClass, this);
}

void PlantEditor::cmdGuidaClick()
{
    dialogs::ApriGuida(this, helpTitle(), helpText());
}

void PlantEditor::cmdEsciClick()
{
    // close() passes through closeEvent, which shows the start menu.
    close();
}

void PlantEditor::impClienteClick()
{
    // The client finder opens with the kind's caller tag.
    forms::openDialog(QStringLiteral("TfrmTrovaClienti"), this, kind_.callerTag);
}

void PlantEditor::btnCodFiscRespClick()
{
    // The checker dialog gets the tax code box's text as it stands, untrimmed.
    dialogs::ApriControlloCodFisc(this, forms::controlText(this, QStringLiteral("txtCodFiscResp")));
}

void PlantEditor::btnIvaRespClick()
{
    dialogs::ApriControlloPartitaIva(this, forms::controlText(this, QStringLiteral("txtIvaResp")));
}

} // namespace plants
