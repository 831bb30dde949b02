// The document editor's screen: year panel, toolbar, issuer, customer and number blocks, six pages of
// five lines and the totals; the binding of the record fields to their controls and the input rules of
// every box (Return chain, key filters, wiping of stale amounts, leave-field rules, hints).
#include "common/Catalogs.h"
#include "common/FormHelpers.h"
#include "common/Numbers.h"
#include "common/Pictures.h"
#include "common/Text.h"
#include "documents/DocumentEditor.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace documents {

namespace {

// Every control is found again by its object name (bindRecord, installRules and installHintTable
// all use findChild), so the name given here is what ties a box to its record field, its rules and
// its hint; the horizontal alignment asked for is always combined with vertical centring.
QLineEdit *edit(const QString &name, QWidget *parent, Qt::Alignment align = Qt::AlignLeft)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(align | Qt::AlignVCenter);
    return e;
}

// An editable combo whose typed text is never added to the list (NoInsert) and which starts with
// no selection (index -1), so an empty card shows an empty province rather than the first one in
// the list; its line edit is what bindRecord limits and the leave rule upper-cases.
QComboBox *provinceBox(const QString &name, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(ElencoProvince());
    c->setCurrentIndex(-1);
    c->setMaximumWidth(70);
    return c;
}

// An image that acts on a click: it takes no focus, so pressing it never fires a box's leave rule.
QToolButton *image(const QString &name, const QString &caption, QStyle::StandardPixmap icon, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    // The tooltip is left empty; any hint for the button comes from the table that
    // installHintTable hands to formhelpers::installHints together with panInfo.
    b->setToolTip(QString());
    b->setIcon(parent->style()->standardIcon(icon));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    return b;
}

QLabel *amountLabel(const QString &name, QWidget *parent)
{
    // An amount display starts at "0,00", with the comma as decimal separator, the same one the
    // number boxes accept.
    auto *l = new QLabel(QStringLiteral("0,00"), parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A label in a frame: the line amounts and the five totals.
QFrame *framed(const QString &frameName, QLabel *label, QWidget *parent, int width)
{
    auto *f = new QFrame(parent);
    f->setObjectName(frameName);
    f->setFrameShape(QFrame::Box);
    f->setFixedWidth(width);
    auto *h = new QHBoxLayout(f);
    h->setContentsMargins(4, 1, 4, 1);
    // The label arrives with another parent and is moved into the frame here, so from now on it is
    // destroyed together with the frame.
    label->setParent(f);
    h->addWidget(label);
    return f;
}

// Digits: a code of digits (a VAT number); Year: digits, and a paste only when it is a whole number.
enum class Keys { All, Digits, Year, DigitsComma };
// The leave rules: Nothing keeps the text, Decimale and Importo pass it through NormalizzaDecimale
// and NormalizzaImporto, Upper trims it and upper-cases its ASCII letters.
enum class Leave { Nothing, Decimale, Importo, Upper };

// What a box's leave rule makes of its text; the paste filter judges a pasted number by it too.
QString afterLeave(Leave leave, const QString &shown)
{
    switch (leave) {
    case Leave::Nothing:
        break;
    case Leave::Decimale:
        return NormalizzaDecimale(shown);
    case Leave::Importo:
        return NormalizzaImporto(shown);
    case Leave::Upper:
        return text::asciiUpper(text::trim(shown));
    }
    // Leave::Nothing breaks out of the switch and the text comes back unchanged.
    return shown;
}

// The rules of one box: wiping, Return, key filter on a key press; the leave rule when it loses the focus.
class BoxRules : public QObject
{
public:
    // The rules object is a child of its box, so it is deleted with the box; box and successor are
    // held as QPointer, so a destroyed widget reads as null instead of dangling.
    BoxRules(QWidget *box, QWidget *successor, Keys keys, Leave leave, std::function<void()> wipe)
        : QObject(box), box_(box), successor_(successor), keys_(keys), leave_(leave), wipe_(std::move(wipe))
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A focus-out is never consumed, so the box still loses the focus normally; the leave rule
        // runs only for the focus changes that formhelpers::isLeave accepts.
        if (event->type() == QEvent::FocusOut) {
            if (formhelpers::isLeave(watched, event))
                applyLeaveRule();
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // The wipe runs on every key press the box receives and before any filtering, so even a
        // Return or a key that is then rejected clears the stale amounts of its line or the
        // totals.
        if (wipe_)
            wipe_();
        // Return and Enter move the focus to the next box of the chain with a tab reason and are
        // still passed on to the box; a box without a successor just receives the key.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (successor_)
                successor_->setFocus(Qt::TabFocusReason);
            return false;
        }
        // Only boxes with a Digits, Year or DigitsComma filter go past this point.
        if (keys_ == Keys::All)
            return false;
        // Shortcut chords (select all, copy, cut, undo) work as in every box of the program; a paste goes
        // through the shared filter, which judges it.
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        // Deleting and moving the caret left or right pass unfiltered.
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return false;
        default:
            break;
        }
        // A key passes only when its text is exactly one digit, or a comma in a DigitsComma box:
        // '7' passes in every filtered box, ',' passes in a price but not in a VAT number, and any
        // other key, one with no text included, is consumed and never reaches the box.
        const QString typed = key->text();
        if (typed.size() == 1 && ((typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9')) ||
                                  (keys_ == Keys::DigitsComma && typed[0] == QLatin1Char(','))))
            return false;
        return true;
    }

private:
    void applyLeaveRule()
    {
        // The text to rework is the box's own line edit or, for a province combo, the line edit
        // inside it; a box of neither kind, or one with no leave rule, is left alone.
        QLineEdit *e = qobject_cast<QLineEdit *>(box_);
        if (auto *c = qobject_cast<QComboBox *>(box_))
            e = c->lineEdit();
        if (!e || leave_ == Leave::Nothing)
            return;
        const QString after = afterLeave(leave_, e->text());
        // The text is written back only when the rule changes it, so leaving a box that is already
        // in its final form does not touch it.
        if (after != e->text())
            formhelpers::setTextWhole(box_, after);
    }

    QPointer<QWidget> box_;
    QPointer<QWidget> successor_;
    Keys keys_;
    Leave leave_;
    std::function<void()> wipe_;
};

// One toolbar button: object name, caption, standard icon and the editor slot its click calls.
struct Tool {
    const char *name;
    const char *caption;
    QStyle::StandardPixmap icon;
    void (DocumentEditor::*slot)();
    bool summaries; // only where the kind has the summaries and the quote import
};

// The order of this table is the toolbar's order from left to right; buildToolbar matches entries
// by name to put the position label after cmdIndietro and gaps after cmdSalva, cmdUltimo and
// cmdNumerazione, so renaming an entry moves or drops those extras.
const Tool kTools[] = {
    {"cmdNuovo", "Nuovo", QStyle::SP_FileIcon, &DocumentEditor::cmdNuovoClick, false},
    {"cmdSalva", "Salva", QStyle::SP_DialogSaveButton, &DocumentEditor::cmdSalvaClick, false},
    {"cmdPrimo", "Primo", QStyle::SP_MediaSkipBackward, &DocumentEditor::cmdPrimoClick, false},
    {"cmdIndietro", "Indietro", QStyle::SP_ArrowLeft, &DocumentEditor::cmdIndietroClick, false},
    {"cmdAvanti", "Avanti", QStyle::SP_ArrowRight, &DocumentEditor::cmdAvantiClick, false},
    {"cmdUltimo", "Ultimo", QStyle::SP_MediaSkipForward, &DocumentEditor::cmdUltimoClick, false},
    {"cmdTrova", "Trova", QStyle::SP_FileDialogContentsView, &DocumentEditor::cmdTrovaClick, false},
    {"cmdSospese", "Sospese", QStyle::SP_MessageBoxWarning, &DocumentEditor::cmdSospeseClick, false},
    {"cmdImporta", "Importa", QStyle::SP_DialogOpenButton, &DocumentEditor::cmdImportaClick, true},
    {"cmdEsporta", "Esporta", QStyle::SP_FileDialogDetailedView, &DocumentEditor::cmdEsportaClick, false},
    {"cmdStampa", "Stampa", QStyle::SP_FileDialogInfoView, &DocumentEditor::cmdStampaClick, false},
    {"cmdRiepMensile", "Mensile", QStyle::SP_FileDialogListView, &DocumentEditor::cmdRiepMensileClick, true},
    {"cmdRiepTrimestrale", "Trimestrale", QStyle::SP_FileDialogListView, &DocumentEditor::cmdRiepTrimestraleClick,
     true},
    {"cmdRiepAnnuale", "Annuale", QStyle::SP_FileDialogListView, &DocumentEditor::cmdRiepAnnualeClick, true},
    {"cmdNumerazione", "N", QStyle::SP_FileDialogNewFolder, &DocumentEditor::cmdNumerazioneClick, false},
    {"cmdGuida", "Guida", QStyle::SP_DialogHelpButton, &DocumentEditor::cmdGuidaClick, false},
    {"cmdEsci", "Esci", QStyle::SP_DialogCloseButton, &DocumentEditor::cmdEsciClick, false},
};

// The controls of page p carry the letter at index p-1 as suffix: page 1 is "A", page 3 "C"
// (imgAvanti_C), page 6 "F".
const QString kPageLetters = QStringLiteral("ABCDEF");

} // namespace

DocumentEditor::DocumentEditor(const DocumentKind &kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    // The object name and the title come from the kind row, which is what tells the three editors
    // apart.
    setObjectName(kind.editorName);
    setWindowTitle(kind.caption);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    // The order of these steps matters: the controls must exist before bindRecord and installRules
    // look them up by name, and installHintTable needs the clearers_ list that the build methods
    // fill.
    buildYearPanel();
    buildCard();
    root->addWidget(panAvvio, 1);
    root->addWidget(panContainer, 1);
    // The card stays hidden and only the year panel shows until a year is opened; both sit in the
    // same layout with the same stretch.
    panContainer->hide();
    bindRecord();
    installRules();
    installHintTable();
    // The first page is selected before FormCreate runs.
    setPage(1);
    FormCreate();
    setWindowState(Qt::WindowMaximized);
}

// ---------------------------------------------------------------------------------------------------
// Building the screen

void DocumentEditor::buildYearPanel()
{
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto *v = new QVBoxLayout(panAvvio);
    // Each kind's own title picture, at the size it was drawn for.
    auto *title = new QLabel(panAvvio);
    title->setObjectName(QStringLiteral("imgTitolo"));
    title->setFixedSize(600, 96);
    // The title picture is rendered at the label's fixed 600 by 96 size.
    title->setPixmap(pictures::render(kind_.titlePicture, title->size()));
    auto *prompt = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."), panAvvio);
    prompt->setObjectName(QStringLiteral("lblAnno"));
    auto *anno = edit(QStringLiteral("txtAnno"), panAvvio, Qt::AlignHCenter);
    // A year takes at most four characters; installRules gives this box the Year key filter and
    // makes Return jump to btnApri.
    anno->setMaxLength(4);
    anno->setFixedWidth(90);
    auto *apri = new QPushButton(QStringLiteral("Apri"), panAvvio);
    apri->setObjectName(QStringLiteral("btnApri"));
    connect(apri, &QPushButton::clicked, this, &DocumentEditor::btnApriClick);
    // lblFile is never shown; it is kept as a member for the editor's other methods.
    lblFile = formhelpers::hiddenLabel(QStringLiteral("lblFile"), panAvvio);
    auto *guida = image(QStringLiteral("imgGuida"), QStringLiteral("Guida"), QStyle::SP_DialogHelpButton, panAvvio);
    guida->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(guida, &QToolButton::clicked, this, &DocumentEditor::cmdGuidaClick);
    auto *esci = image(QStringLiteral("imgEsci"), QStringLiteral("Esci"), QStyle::SP_DialogCloseButton, panAvvio);
    esci->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(esci, &QToolButton::clicked, this, &DocumentEditor::cmdEsciClick);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(prompt);
    row->addWidget(anno);
    row->addWidget(apri);
    row->addStretch(1);
    auto *footer = new QHBoxLayout;
    footer->addStretch(1);
    footer->addWidget(guida);
    footer->addWidget(esci);
    v->addStretch(1);
    v->addWidget(title, 0, Qt::AlignHCenter);
    v->addSpacing(24);
    v->addLayout(row);
    v->addStretch(2);
    v->addLayout(footer);
}

void DocumentEditor::buildCard()
{
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    auto *v = new QVBoxLayout(panContainer);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(buildToolbar());
    auto *blocks = new QHBoxLayout;
    blocks->addWidget(buildIssuer(), 1);
    blocks->addWidget(buildCustomer(), 1);
    blocks->addWidget(buildNumberBlock(), 1);
    v->addLayout(blocks);

    auto *pagesHolder = new QWidget(panContainer);
    pagesHolder->setObjectName(QStringLiteral("shpSezione01"));
    auto *stack = new QGridLayout(pagesHolder);
    stack->setContentsMargins(0, 0, 0, 0);
    // All six pages go into the same grid cell (0,0), one above another, so which page is visible
    // is left to setPage; pages_[p-1] holds page p.
    for (int p = 1; p <= 6; ++p) {
        QWidget *page = buildPage(p);
        stack->addWidget(page, 0, 0);
        pages_.push_back(page);
    }
    // clearers_ gathers the container widgets of the card; installHintTable passes them, with the
    // editor itself, to formhelpers::installHints.
    clearers_ << pagesHolder;
    v->addWidget(pagesHolder);
    v->addWidget(buildTotals());

    auto *shpInfo = new QFrame(panContainer);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    // The status strip keeps a fixed height and its own background, with white text on it.
    shpInfo->setStyleSheet(QStringLiteral("#shpInfo { background: rgb(87, 112, 218); }"));
    shpInfo->setFixedHeight(32);
    auto *info = new QHBoxLayout(shpInfo);
    info->setContentsMargins(6, 0, 6, 0);
    panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), shpInfo);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setStyleSheet(QStringLiteral("color: white;"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(14);
    panInfo->setFont(tahoma);
    info->addWidget(panInfo);
    info->addStretch(1);
    clearers_ << shpInfo << panContainer;
    // The status bar closes the window at its bottom edge, whatever the height of the screen.
    v->addStretch(1);
    v->addWidget(shpInfo);

    // The hidden labels are made by name only: lblInizio and lblSolare are kept as members, while
    // the mem* labels can be reached just through findChild by their names.
    lblInizio = formhelpers::hiddenLabel(QStringLiteral("lblInizio"), panContainer);
    lblSolare = formhelpers::hiddenLabel(QStringLiteral("lblSolare"), panContainer);
    for (const char *name :
         {"memImpianto", "memCatasto", "memMatricola", "memFabbricante", "memModello", "memPotenzaMax"})
        formhelpers::hiddenLabel(QLatin1String(name), panContainer);
}

QWidget *DocumentEditor::buildToolbar()
{
    auto *bar = new QWidget(panContainer);
    bar->setObjectName(QStringLiteral("shpRecord"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // A kind whose monthlyClass is empty gets no Importa button and none of the three summary
    // buttons.
    const bool summaries = !kind_.monthlyClass.isEmpty();
    for (const Tool &t : kTools) {
        if (t.summaries && !summaries)
            continue;
        QToolButton *b = image(QLatin1String(t.name), QString::fromUtf8(t.caption), t.icon, bar);
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Each button is at least 62 pixels wide, or its caption's width plus 16 when that is
        // more, so a long caption such as "Trimestrale" is not cut.
        b->setMinimumWidth(qMax(62, b->fontMetrics().horizontalAdvance(b->text()) + 16));
        // The table holds a pointer to member, so the click calls that slot on this editor.
        connect(b, &QToolButton::clicked, this, t.slot);
        row->addWidget(b);
        // The record position label sits between the Indietro and Avanti buttons.
        if (QLatin1String(t.name) == QLatin1String("cmdIndietro")) {
            lblPosizione = new QLabel(bar);
            lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
            lblPosizione->setAlignment(Qt::AlignCenter);
            lblPosizione->setMinimumWidth(40);
            QFont bold = lblPosizione->font();
            bold.setBold(true);
            lblPosizione->setFont(bold);
            row->addWidget(lblPosizione);
        }
        if (QLatin1String(t.name) == QLatin1String("cmdSalva") || QLatin1String(t.name) == QLatin1String("cmdUltimo") ||
            QLatin1String(t.name) == QLatin1String("cmdNumerazione"))
            row->addSpacing(14);
    }
    row->addStretch(1);
    clearers_ << bar;
    return bar;
}

QWidget *DocumentEditor::buildIssuer()
{
    auto *panel = new QFrame(panContainer);
    panel->setObjectName(QStringLiteral("panDitta"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *form = new QFormLayout(panel);
    form->setContentsMargins(6, 4, 6, 4);
    form->setVerticalSpacing(2);
    auto *heading = new QHBoxLayout;
    auto *logo = image(QStringLiteral("btnLogo"), QStringLiteral("Logo"), QStyle::SP_DirIcon, panel);
    logo->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(logo, &QToolButton::clicked, this, &DocumentEditor::btnLogoClick);
    auto *canc = image(QStringLiteral("btnCancDitta"), QStringLiteral("Cancella"), QStyle::SP_TrashIcon, panel);
    canc->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(canc, &QToolButton::clicked, this, &DocumentEditor::btnCancDittaClick);
    heading->addWidget(logo);
    heading->addWidget(canc);
    heading->addStretch(1);
    form->addRow(heading);
    // These object names must match the record's fields through controlName, or bindRecord throws
    // when the editor is built.
    form->addRow(QStringLiteral("Ditta emittente:"), edit(QStringLiteral("txtDitta"), panel));
    form->addRow(QStringLiteral("Via e numero civico:"), edit(QStringLiteral("txtViaDitta"), panel));
    auto *cap = new QHBoxLayout;
    cap->addWidget(edit(QStringLiteral("txtCapDitta"), panel));
    cap->addWidget(new QLabel(QStringLiteral("Prov."), panel));
    cap->addWidget(provinceBox(QStringLiteral("txtProvDitta"), panel));
    form->addRow(QStringLiteral("CAP:"), cap);
    form->addRow(QStringLiteral("Citt\u00E0:"), edit(QStringLiteral("txtCittaDitta"), panel));
    auto *iva = new QHBoxLayout;
    iva->addWidget(edit(QStringLiteral("txtIvaDitta"), panel));
    auto *btnIva =
        image(QStringLiteral("btnIvaDitta"), QStringLiteral("Controlla"), QStyle::SP_DialogApplyButton, panel);
    connect(btnIva, &QToolButton::clicked, this, &DocumentEditor::btnIvaDittaClick);
    iva->addWidget(btnIva);
    form->addRow(QStringLiteral("Partita IVA:"), iva);
    auto *cf = new QHBoxLayout;
    cf->addWidget(edit(QStringLiteral("txtCodFiscDitta"), panel));
    auto *btnCf =
        image(QStringLiteral("btnCodFiscDitta"), QStringLiteral("Controlla"), QStyle::SP_DialogApplyButton, panel);
    connect(btnCf, &QToolButton::clicked, this, &DocumentEditor::btnCodFiscDittaClick);
    cf->addWidget(btnCf);
    form->addRow(QStringLiteral("Codice fiscale:"), cf);
    form->addRow(QStringLiteral("Campo libero 1:"), edit(QStringLiteral("txtLibero01"), panel));
    form->addRow(QStringLiteral("Campo libero 2:"), edit(QStringLiteral("txtLibero02"), panel));
    clearers_ << panel;
    return panel;
}

QWidget *DocumentEditor::buildCustomer()
{
    auto *panel = new QFrame(panContainer);
    panel->setObjectName(QStringLiteral("panCliente"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *form = new QFormLayout(panel);
    form->setContentsMargins(6, 4, 6, 4);
    form->setVerticalSpacing(2);
    auto *heading = new QHBoxLayout;
    auto *imp =
        image(QStringLiteral("impCliente"), QStringLiteral("Importa cliente"), QStyle::SP_DialogOpenButton, panel);
    imp->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(imp, &QToolButton::clicked, this, &DocumentEditor::impClienteClick);
    auto *plant = new QPushButton(QStringLiteral("Dati impianto"), panel);
    plant->setObjectName(QStringLiteral("cmdDatiImpianto"));
    // Like the images, this button takes no focus, so pressing it does not fire the leave rule of
    // the box being edited.
    plant->setFocusPolicy(Qt::NoFocus);
    connect(plant, &QPushButton::clicked, this, &DocumentEditor::cmdDatiImpiantoClick);
    heading->addWidget(imp);
    heading->addWidget(plant);
    heading->addStretch(1);
    form->addRow(heading);
    auto *nameLabel = new QLabel(QStringLiteral("Cognome e nome o ragione sociale Cliente:"), panel);
    form->addRow(nameLabel);
    form->addRow(edit(QStringLiteral("txtCliente"), panel));
    form->addRow(QStringLiteral("Via e numero civico:"), edit(QStringLiteral("txtViaCliente"), panel));
    auto *cap = new QHBoxLayout;
    cap->addWidget(edit(QStringLiteral("txtCapCliente"), panel));
    cap->addWidget(new QLabel(QStringLiteral("Prov."), panel));
    cap->addWidget(provinceBox(QStringLiteral("txtProvCliente"), panel));
    form->addRow(QStringLiteral("CAP:"), cap);
    form->addRow(QStringLiteral("Citt\u00E0:"), edit(QStringLiteral("txtCittaCliente"), panel));
    auto *iva = new QHBoxLayout;
    iva->addWidget(edit(QStringLiteral("txtIvaCliente"), panel));
    auto *btnIva =
        image(QStringLiteral("btnIvaCliente"), QStringLiteral("Controlla"), QStyle::SP_DialogApplyButton, panel);
    connect(btnIva, &QToolButton::clicked, this, &DocumentEditor::btnIvaClienteClick);
    iva->addWidget(btnIva);
    form->addRow(QStringLiteral("Partita IVA:"), iva);
    auto *cf = new QHBoxLayout;
    cf->addWidget(edit(QStringLiteral("txtCodFiscCliente"), panel));
    auto *btnCf =
        image(QStringLiteral("btnCodFiscCliente"), QStringLiteral("Controlla"), QStyle::SP_DialogApplyButton, panel);
    connect(btnCf, &QToolButton::clicked, this, &DocumentEditor::btnCodFiscClienteClick);
    cf->addWidget(btnCf);
    form->addRow(QStringLiteral("Codice fiscale:"), cf);
    clearers_ << panel;
    return panel;
}

QWidget *DocumentEditor::buildNumberBlock()
{
    auto *panel = new QFrame(panContainer);
    panel->setObjectName(QStringLiteral("panNumFattura"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *form = new QFormLayout(panel);
    form->setContentsMargins(6, 4, 6, 4);
    form->setVerticalSpacing(2);
    // The number caption differs per kind and comes from its row.
    auto *tit = new QLabel(kind_.numberCaption, panel);
    tit->setObjectName(QStringLiteral("titNumFatt"));
    QFont bold = tit->font();
    bold.setBold(true);
    tit->setFont(bold);
    form->addRow(tit, edit(QStringLiteral("txtNumFatt"), panel));
    auto *date = new QHBoxLayout;
    date->addWidget(edit(QStringLiteral("txtData"), panel));
    auto *oggi = image(QStringLiteral("impOggi"), QStringLiteral("Oggi"), QStyle::SP_BrowserReload, panel);
    connect(oggi, &QToolButton::clicked, this, &DocumentEditor::impOggiClick);
    date->addWidget(oggi);
    form->addRow(QStringLiteral("Data emissione:"), date);
    form->addRow(QStringLiteral("Pagamento:"), edit(QStringLiteral("txtPagamento"), panel));
    form->addRow(QStringLiteral("Banca d'appoggio:"), edit(QStringLiteral("txtBanca"), panel));
    form->addRow(QStringLiteral("IBAN:"), edit(QStringLiteral("txtIban"), panel));
    form->addRow(QStringLiteral("Riferimenti:"), edit(QStringLiteral("txtRiferimenti"), panel));
    clearers_ << panel;
    return panel;
}

QWidget *DocumentEditor::buildPage(int p)
{
    // p must lie in 1..6: it indexes kPageLetters, and the loop in buildCard passes only those
    // values.
    const QChar letter = kPageLetters.at(p - 1);
    auto *page = new QFrame(panContainer);
    page->setObjectName(lineName(QStringLiteral("grpPage"), p));
    page->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);

    auto *back =
        image(QStringLiteral("imgIndietro_") + letter, QStringLiteral("<<"), QStyle::SP_MediaSeekBackward, page);
    auto *forward =
        image(QStringLiteral("imgAvanti_") + letter, QStringLiteral(">>"), QStyle::SP_MediaSeekForward, page);
    // The first page has nowhere to go back to, the last nowhere forward: grey images without action.
    back->setEnabled(p > 1);
    forward->setEnabled(p < 6);
    // Only the enabled images are connected; each lambda captures p by value, so every image moves
    // exactly one page from its own.
    if (p > 1)
        connect(back, &QToolButton::clicked, this, [this, p] { showPage(p - 1); });
    if (p < 6)
        connect(forward, &QToolButton::clicked, this, [this, p] { showPage(p + 1); });
    auto *shpBack = new QFrame(page);
    shpBack->setObjectName(QStringLiteral("shpIndietro_") + letter);
    (new QHBoxLayout(shpBack))->addWidget(back);
    shpBack->layout()->setContentsMargins(0, 0, 0, 0);
    auto *shpForward = new QFrame(page);
    shpForward->setObjectName(QStringLiteral("shpAvanti_") + letter);
    (new QHBoxLayout(shpForward))->addWidget(forward);
    shpForward->layout()->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(QStringLiteral("PRODOTTI E SERVIZI FORNITI"), page);
    title->setObjectName(QStringLiteral("titProdotti_") + letter);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("background: rgb(40, 70, 170); color: white; font-weight: bold;"));
    title->setFixedHeight(26);
    // Row 0 holds the back image, the title across columns 1..7 and the forward image; row 1 holds
    // the headings, and the lines start at row 2.
    grid->addWidget(shpBack, 0, 0);
    grid->addWidget(title, 0, 1, 1, 7);
    grid->addWidget(shpForward, 0, 8);
    clearers_ << page << shpBack << shpForward << title;

    const char *headings[] = {"Quant.", "Codice articolo:", "Descrizione:", "Prezzo:", "% Sc.", "Importo tot.", "Es."};
    for (int c = 0; c < 7; ++c)
        grid->addWidget(new QLabel(QString::fromUtf8(headings[c]), page), 1, c + 1);

    QFont lineFont(QStringLiteral("Verdana"));
    lineFont.setPixelSize(13);
    lineFont.setBold(true);
    for (int k = 1; k <= kLinesPerPage; ++k) {
        // Lines are numbered across all pages: with kLinesPerPage at 5, the second line of page 3
        // is (3-1)*5+2 = 12 and sits on grid row k+1 = 3, below the title and the headings.
        const int n = (p - 1) * kLinesPerPage + k;
        const int row = k + 1;
        auto *num = new QLabel(QString::number(n) + QLatin1Char('.'), page);
        num->setObjectName(lineName(QStringLiteral("lblNum"), n));
        grid->addWidget(num, row, 0, Qt::AlignRight);
        auto *quant = edit(lineName(QStringLiteral("txtQuant"), n), page, Qt::AlignHCenter);
        quant->setFixedWidth(70);
        auto *code = edit(lineName(QStringLiteral("txtCodice"), n), page);
        code->setFixedWidth(170);
        auto *desc = edit(lineName(QStringLiteral("txtDesc"), n), page);
        desc->setMinimumWidth(300);
        auto *price = edit(lineName(QStringLiteral("txtPrezzo"), n), page, Qt::AlignRight);
        price->setFixedWidth(130);
        auto *discount = edit(lineName(QStringLiteral("txtPercSconto"), n), page, Qt::AlignHCenter);
        discount->setFixedWidth(70);
        for (QLineEdit *e : {quant, code, desc, price, discount})
            e->setFont(lineFont);
        // The line amount is a label in a frame, not an edit: it is written by the code and cannot
        // be typed into.
        QFrame *amount = framed(lineName(QStringLiteral("shpImporto"), n),
                                amountLabel(lineName(QStringLiteral("txtImporto"), n), page), page, 130);
        auto *exempt = new QCheckBox(page);
        exempt->setObjectName(lineName(QStringLiteral("chkEs"), n));
        auto *article =
            image(lineName(QStringLiteral("impMag"), n), QStringLiteral("..."), QStyle::SP_DirOpenIcon, page);
        // n is captured by value, so each article image opens the lookup for its own line.
        connect(article, &QToolButton::clicked, this, [this, n] { impMagClick(n); });
        grid->addWidget(quant, row, 1);
        grid->addWidget(code, row, 2);
        grid->addWidget(desc, row, 3);
        grid->addWidget(price, row, 4);
        grid->addWidget(discount, row, 5);
        grid->addWidget(amount, row, 6);
        grid->addWidget(exempt, row, 7);
        grid->addWidget(article, row, 8);
        clearers_ << amount;
    }
    // The description column takes all the extra width.
    grid->setColumnStretch(3, 1);
    return page;
}

QWidget *DocumentEditor::buildTotals()
{
    auto *panel = new QWidget(panContainer);
    panel->setObjectName(QStringLiteral("shpContainer"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 4, 0, 0);
    auto *note = edit(QStringLiteral("txtNote"), panel);
    grid->addWidget(new QLabel(QStringLiteral("NOTE:"), panel), 0, 0);
    grid->addWidget(note, 0, 1, 1, 3);
    // The caption of the flag box comes from the kind.
    auto *saldata = new QCheckBox(kind_.flagCaption, panel);
    saldata->setObjectName(QStringLiteral("chkSaldata"));
    grid->addWidget(saldata, 1, 1);
    auto *vat = new QHBoxLayout;
    vat->addWidget(new QLabel(QStringLiteral("IVA:"), panel));
    auto *rate = edit(QStringLiteral("txtPercIva"), panel, Qt::AlignHCenter);
    rate->setFixedWidth(70);
    vat->addWidget(rate);
    vat->addWidget(new QLabel(QStringLiteral("%"), panel));
    auto *calc = new QPushButton(QStringLiteral("Calcola"), panel);
    calc->setObjectName(QStringLiteral("cmdCalcola"));
    connect(calc, &QPushButton::clicked, this, &DocumentEditor::cmdCalcolaClick);
    vat->addWidget(calc);
    vat->addStretch(1);
    grid->addLayout(vat, 1, 2, 1, 2);

    // Each total gets a frame named "shp" plus its name and a label named "txt" plus its name
    // (shpTotIva holding txtTotIva); only the grand total's caption comes from the kind, and it is
    // the only one shown bold and named titTotFattura.
    const std::pair<const char *, QString> totals[] = {
        {"TotImponibile", QStringLiteral("Tot. imponibile:")},
        {"TotImposta", QStringLiteral("Tot. imposta:")},
        {"TotIva", QStringLiteral("Tot. IVA inclusa:")},
        {"TotEsente", QStringLiteral("Tot. esente:")},
        {"TotFattura", kind_.totalCaption},
    };
    auto *row = new QHBoxLayout;
    for (const auto &[name, caption] : totals) {
        auto *label = new QLabel(caption, panel);
        if (QLatin1String(name) == QLatin1String("TotFattura")) {
            label->setObjectName(QStringLiteral("titTotFattura"));
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        row->addWidget(label);
        QFrame *frame = framed(QStringLiteral("shp") + QLatin1String(name),
                               amountLabel(QStringLiteral("txt") + QLatin1String(name), panel), panel, 120);
        row->addWidget(frame);
        clearers_ << frame;
    }
    row->addStretch(1);
    grid->addLayout(row, 2, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    clearers_ << panel;
    return panel;
}

// ---------------------------------------------------------------------------------------------------
// Binding and rules

void DocumentEditor::bindRecord()
{
    // One binding per record field, in the order the fields are listed; a field without a control
    // of the name controlName gives throws std::logic_error while the editor is being built, so
    // every new field needs a control of matching name.
    for (const FieldInfo &field : schedaDocumento().fields()) {
        const QString name = controlName(field);
        QWidget *control = findChild<QWidget *>(name);
        if (!control)
            throw std::logic_error(("document editor: no control for field " + field.def.name).toStdString());
        // Edits and the line edits of the province combos get the field's capacity as their
        // maximum length, so typing cannot exceed what the field stores; labels and check boxes
        // get no limit.
        if (auto *e = qobject_cast<QLineEdit *>(control))
            e->setMaxLength(field.def.capacity);
        else if (auto *c = qobject_cast<QComboBox *>(control))
            c->lineEdit()->setMaxLength(field.def.capacity);
        // The binding keeps the address of the field entry itself, not a copy.
        bindings_.push_back({&field, control});
    }
}

void DocumentEditor::installRules()
{
    // Controls are looked up by object name, like in bindRecord.
    auto w = [this](const QString &name) { return findChild<QWidget *>(name); };
    struct Box {
        QString name;
        QString successor;
        Keys keys = Keys::All;
        Leave leave = Leave::Nothing;
        bool upperOnKey = false;
        int wipeLine = -1; // -1 nothing, 0 the totals, n the line's amount and the totals
    };
    // The year box: Return goes to the Apri button and only digits are let through.
    std::vector<Box> boxes = {{"txtAnno", "btnApri", Keys::Year}};
    // The Return chain of the heading boxes: each leads to the next one in the list, and the
    // modulo makes txtRiferimenti wrap back to txtNumFatt.
    const QStringList cycle = {
        "txtNumFatt",      "txtData",        "txtPagamento",  "txtBanca",          "txtIban",       "txtNote",
        "txtDitta",        "txtViaDitta",    "txtCapDitta",   "txtCittaDitta",     "txtProvDitta",  "txtIvaDitta",
        "txtCodFiscDitta", "txtLibero01",    "txtLibero02",   "txtCliente",        "txtViaCliente", "txtCapCliente",
        "txtCittaCliente", "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti"};
    for (int i = 0; i < cycle.size(); ++i) {
        Box b{cycle[i], cycle[(i + 1) % cycle.size()]};
        // The two VAT number boxes accept digits only.
        if (b.name == QLatin1String("txtIvaDitta") || b.name == QLatin1String("txtIvaCliente"))
            b.keys = Keys::Digits;
        // A province is upper-cased while typing and trimmed and upper-cased again on leaving.
        if (b.name.startsWith(QLatin1String("txtProv"))) {
            b.leave = Leave::Upper;
            b.upperOnKey = true;
        }
        // IBAN and tax codes are upper-cased while typing but have no leave rule.
        if (b.name == QLatin1String("txtIban") || b.name.startsWith(QLatin1String("txtCodFisc")))
            b.upperOnKey = true;
        boxes.push_back(b);
    }
    boxes.push_back({"txtPercIva", "txtNote", Keys::DigitsComma, Leave::Decimale, false, 0});
    // Each line chains quantity, code, description, price, discount and then its exempt check box;
    // quantity, price and discount wipe the line's amount and the totals, while code and
    // description take any key and wipe nothing.
    for (int n = 1; n <= kLines; ++n) {
        auto name = [n](const char *prefix) { return lineName(QLatin1String(prefix), n); };
        boxes.push_back({name("txtQuant"), name("txtCodice"), Keys::DigitsComma, Leave::Decimale, false, n});
        boxes.push_back({name("txtCodice"), name("txtDesc")});
        boxes.push_back({name("txtDesc"), name("txtPrezzo")});
        boxes.push_back({name("txtPrezzo"), name("txtPercSconto"), Keys::DigitsComma, Leave::Importo, false, n});
        boxes.push_back({name("txtPercSconto"), name("chkEs"), Keys::DigitsComma, Leave::Decimale, false, n});
    }

    for (const Box &b : boxes) {
        QWidget *box = w(b.name);
        // A box named in the rules but missing from the screen stops the construction, like a
        // missing field control in bindRecord.
        if (!box)
            throw std::logic_error(("document editor: no box " + b.name).toStdString());
        // The key filters come from formhelpers; the DigitsComma filter also gets the box's leave
        // rule so that it can judge a pasted number by what leaving the box would make of it.
        if (b.keys == Keys::Digits)
            formhelpers::digitsOnly(box);
        else if (b.keys == Keys::Year)
            formhelpers::wholeNumberOnly(box);
        else if (b.keys == Keys::DigitsComma)
            formhelpers::digitsAndComma(box,
                                        [leave = b.leave](const QString &shown) { return afterLeave(leave, shown); });
        // A price leaves its box with at least two decimals, which its field must keep with the comma.
        if (b.leave == Leave::Importo)
            formhelpers::limitWholeDigits(box, schedaDocumento().field(b.name.mid(3)).def.capacity - 3);
        if (b.upperOnKey)
            formhelpers::asciiUpperOnKey(box, true);
        // For wipeLine -1 the function stays empty and BoxRules skips the wipe.
        std::function<void()> wipeRule;
        if (b.wipeLine >= 0)
            wipeRule = [this, line = b.wipeLine] { wipe(line); };
        // The rules object is not stored: the box owns it; the successor of a discount box is the
        // line's exempt check box.
        new BoxRules(box, w(b.successor), b.keys, b.leave, wipeRule);
        // Installed last, so it runs first: the highlight goes before the leave rule.
        formhelpers::installFocusHighlight(box);
    }
}

void DocumentEditor::installHintTable()
{
    QList<QPair<QWidget *, QString>> hints;
    // A name with no control is skipped silently, unlike in bindRecord and installRules, so the
    // kind's hint list may name controls its screen lacks.
    auto add = [this, &hints](const QString &name, const QString &hint) {
        if (auto *w = findChild<QWidget *>(name))
            hints.append({w, hint});
    };
    // The kind's own hints come first, then the hints every kind shares.
    for (const auto &[name, hint] : kind_.hints)
        add(name, hint);
    add(QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    add(QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro."));
    add(QStringLiteral("btnLogo"), QStringLiteral("Carica il logo della Ditta emittente."));
    add(QStringLiteral("btnCancDitta"), QStringLiteral("Cancella i dati della Ditta emittente."));
    add(QStringLiteral("btnIvaDitta"), QStringLiteral("Controlla il numero di partita IVA."));
    add(QStringLiteral("btnIvaCliente"), QStringLiteral("Controlla il numero di partita IVA."));
    add(QStringLiteral("btnCodFiscDitta"), QStringLiteral("Controlla il codice fiscale."));
    add(QStringLiteral("btnCodFiscCliente"), QStringLiteral("Controlla il codice fiscale."));
    add(QStringLiteral("impCliente"), QStringLiteral("Importa i dati del Cliente dall'archivio anagrafico."));
    add(QStringLiteral("cmdDatiImpianto"),
        QStringLiteral("Apri la finestra per l'inserimento dei dati dell'impianto."));
    add(QStringLiteral("impOggi"), QStringLiteral("Inserisci la data corrente."));
    add(QStringLiteral("cmdCalcola"), QStringLiteral("Effettua il calcolo dei totali."));
    // Navigation hints go only to the images that act: forward on pages A to E, back on pages B to
    // F.
    for (int p = 0; p < 6; ++p) {
        const QChar letter = kPageLetters.at(p);
        if (p < 5)
            add(QStringLiteral("imgAvanti_") + letter, QStringLiteral("Visualizza i prossimi cinque articoli."));
        if (p > 0)
            add(QStringLiteral("imgIndietro_") + letter, QStringLiteral("Visualizza i cinque articoli precedenti."));
    }
    for (int n = 1; n <= kLines; ++n) {
        add(lineName(QStringLiteral("impMag"), n), QStringLiteral("Importa i dati dell'articolo dal magazzino."));
        add(lineName(QStringLiteral("chkEs"), n), QStringLiteral("Contrassegna come articolo esente da IVA."));
    }
    // The hints are shown in panInfo; the clearers_ widgets and the editor itself are passed along
    // as the areas outside any hinted control.
    formhelpers::installHints(panInfo, hints, clearers_ + QList<QWidget *>{this});
}

} // namespace documents
