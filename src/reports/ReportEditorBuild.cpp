// The report editor's screen: toolbar, section column and section panels, built from the type's content;
// the binding of the record fields to their controls and the rules of the controls (groups, chains, keys, hints).
#include "common/CardEditor.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "reports/ReportContent.h"
#include "reports/ReportEditor.h"
#include "reports/ReportSections.h"
#include "reports/Satellites.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace reports {

namespace {
// One toolbar button: the object name it is found by, its caption, the standard style icon drawn
// above the caption and the editor slot its click calls.
struct Tool {
    const char *name;
    const char *caption;
    QStyle::StandardPixmap icon;
    void (ReportEditor::*slot)();
};

// The toolbar in left-to-right order. buildToolbar adds a gap after cmdUltimo and after
// cmdNumerazione, which splits the row into three groups: Nuovo to Ultimo, Trova to Numerazione,
// then Guida and Esci.
const Tool kTools[] = {
    {"cmdNuovo", "Nuovo", QStyle::SP_FileIcon, &ReportEditor::cmdNuovoClick},
    {"cmdSalva", "Salva", QStyle::SP_DialogSaveButton, &ReportEditor::cmdSalvaClick},
    {"cmdPrimo", "Primo", QStyle::SP_MediaSkipBackward, &ReportEditor::cmdPrimoClick},
    {"cmdIndietro", "Indietro", QStyle::SP_ArrowLeft, &ReportEditor::cmdIndietroClick},
    {"cmdAvanti", "Avanti", QStyle::SP_ArrowRight, &ReportEditor::cmdAvantiClick},
    {"cmdUltimo", "Ultimo", QStyle::SP_MediaSkipForward, &ReportEditor::cmdUltimoClick},
    {"cmdTrova", "Trova", QStyle::SP_FileDialogContentsView, &ReportEditor::cmdTrovaClick},
    {"cmdImporta", "Importa", QStyle::SP_DialogOpenButton, &ReportEditor::cmdImportaClick},
    {"cmdEsporta", "Esporta", QStyle::SP_FileDialogDetailedView, &ReportEditor::cmdEsportaClick},
    {"cmdStampa", "Stampa", QStyle::SP_FileDialogListView, &ReportEditor::cmdStampaClick},
    {"cmdNumerazione", "Numerazione", QStyle::SP_FileDialogInfoView, &ReportEditor::cmdNumerazioneClick},
    {"cmdGuida", "Guida", QStyle::SP_DialogHelpButton, &ReportEditor::cmdGuidaClick},
    {"cmdEsci", "Esci", QStyle::SP_DialogCloseButton, &ReportEditor::cmdEsciClick},
};

// A push button inside the section panels, paired with the editor slot its click calls.
struct ButtonSlot {
    const char *name;
    void (ReportEditor::*slot)();
};
// installRules looks these up by name once the panels exist. A name not found among the editor's
// children is skipped without error.
const ButtonSlot kButtons[] = {
    {"btnCodFiscResp", &ReportEditor::btnCodFiscRespClick}, {"btnIvaResp", &ReportEditor::btnIvaRespClick},
    {"btnIvaMan", &ReportEditor::btnIvaManClick},           {"btnCancDitta", &ReportEditor::btnCancDittaClick},
    {"btnArrivo", &ReportEditor::btnArrivoClick},           {"btnPartenza", &ReportEditor::btnPartenzaClick},
};
} // namespace

// The three hidden labels are children of the editor, so lookups by object name reach them. For
// example, loadTransfers addresses lblPosizione by name to set the record position.
ReportEditor::ReportEditor(const ReportType &type, QWidget *parent) : QWidget(parent), type_(type)
{
    // The object name is the type's editorName, which is the same name loadTransfers puts on every
    // transfer meant for this editor.
    setObjectName(type.editorName);
    setWindowTitle(type.designCaption);
    lblFile = formhelpers::hiddenLabel(QStringLiteral("lblFile"), this);
    lblPosizione = formhelpers::hiddenLabel(QStringLiteral("lblPosizione"), this);
    lblInizio = formhelpers::hiddenLabel(QStringLiteral("lblInizio"), this);
    buildPage();
}

// ---------------------------------------------------------------------------------------------------
// Building the screen

void ReportEditor::buildPage()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->addWidget(buildToolbar());

    auto *middle = new QHBoxLayout;
    middle->addWidget(buildSectionColumn());
    QScrollArea *scroll = cardeditor::cardScrollArea(this);
    scroll->setFrameShape(QFrame::StyledPanel);
    auto *holder = new QWidget(scroll);
    auto *stack = new QVBoxLayout(holder);
    stack->setContentsMargins(4, 4, 4, 4);
    // One panel per section, in content order. panels_ keeps that order, so index i means the same
    // section in showSection(i), indicators_[i] and the i-th column button.
    for (const Section &section : type_.content->sections) {
        QWidget *panel = buildSectionPanel(section, *type_.record, holder);
        stack->addWidget(panel);
        panels_.push_back(panel);
    }
    // The stretch after the last panel keeps the panels packed at the top when they are shorter
    // than the scroll area.
    stack->addStretch(1);
    scroll->setWidget(holder);
    middle->addWidget(scroll, 1);
    root->addLayout(middle, 1);

    panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setFrameShape(QFrame::StyledPanel);
    panInfo->setMinimumHeight(24);
    root->addWidget(panInfo);

    // The order matters. bindRecord finds controls by name, so every panel must already exist.
    // installRules reads bindings_ for the focus highlight, so it must run after bindRecord.
    bindRecord();
    installRules();

    // The widgets given to installHints as clearers: the editor, the scroll content and every
    // section panel.
    QList<QWidget *> clearers = {this, holder};
    for (QWidget *p : panels_)
        clearers << p;
    QList<QPair<QWidget *, QString>> hints;
    // A hint whose control name is not found among the children is dropped.
    for (const auto &[name, hint] : type_.content->hints)
        if (auto *w = findChild<QWidget *>(name))
            hints.append({w, hint});
    formhelpers::installHints(panInfo, hints, clearers);

    // The editor opens on the first section of the content.
    showSection(0);
    setWindowState(Qt::WindowMaximized);
}

QWidget *ReportEditor::buildToolbar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const Tool &t : kTools) {
        auto *b = new QToolButton(bar);
        b->setObjectName(QLatin1String(t.name));
        b->setText(QString::fromUtf8(t.caption));
        b->setIcon(style()->standardIcon(t.icon));
        b->setIconSize(QSize(28, 28));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setMinimumWidth(72);
        b->setFocusPolicy(Qt::NoFocus); // pressing a toolbar image never fires a field's leave rules
        // The slot is the member-function pointer from kTools, so each button calls its own
        // handler on this editor.
        connect(b, &QToolButton::clicked, this, t.slot);
        row->addWidget(b);
        if (QLatin1String(t.name) == QLatin1String("cmdUltimo") ||
            QLatin1String(t.name) == QLatin1String("cmdNumerazione"))
            row->addSpacing(16);
    }
    row->addStretch(1);
    return bar;
}

QWidget *ReportEditor::buildSectionColumn()
{
    auto *column = new QWidget(this);
    column->setFixedWidth(220); // with the widest section, within a screen 1280 pixels wide
    auto *v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 6, 0);
    lblTipo = new QLabel(type_.kindText, column);
    lblTipo->setObjectName(QStringLiteral("lblTipo"));
    QFont bold = lblTipo->font();
    bold.setBold(true);
    lblTipo->setFont(bold);
    lblTipo->setWordWrap(true);
    v->addWidget(lblTipo);
    auto *hint = new QLabel(QStringLiteral("Fare clic sulla sezione da compilare."), column);
    hint->setObjectName(QStringLiteral("lblIstruzioni"));
    hint->setWordWrap(true);
    v->addWidget(hint);
    v->addSpacing(8);
    const auto &sections = type_.content->sections;
    for (int i = 0; i < int(sections.size()); ++i) {
        auto *row = new QHBoxLayout;
        // One marker per section, named after the section's letter. For a section with letter A,
        // the marker is tmpSezioneA and the button beside it is cmdSezioneA.
        auto *mark = new QLabel(QStringLiteral("\u25B6"), column);
        mark->setObjectName(QStringLiteral("tmpSezione") + sections[i].letter);
        mark->setFixedWidth(16);
        mark->setStyleSheet(QStringLiteral("color: #d2691e;"));
        QSizePolicy keep = mark->sizePolicy();
        keep.setRetainSizeWhenHidden(true); // the buttons stay in line whichever section is shown
        mark->setSizePolicy(keep);
        auto *button = new QPushButton(sections[i].button, column);
        button->setObjectName(QStringLiteral("cmdSezione") + sections[i].letter);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 8px;"));
        // i is captured by value, so each button shows its own section rather than the last index
        // of the loop.
        connect(button, &QPushButton::clicked, this, [this, i] { showSection(i); });
        row->addWidget(mark);
        row->addWidget(button, 1);
        v->addLayout(row);
        // indicators_ is filled in section order, so it lines up index for index with panels_.
        indicators_.push_back(mark);
    }
    v->addStretch(1);
    return column;
}

// Builds one Binding per field of the record, in the table's field order. Each binding pairs a
// field with the single control that edits it.
void ReportEditor::bindRecord()
{
    for (const FieldInfo &field : type_.record->fields()) {
        const QString name = controlName(field);
        Binding b;
        b.field = &field;
        // A flag field is looked for only as a QCheckBox. Any other field tries a QLineEdit first
        // and falls back to a QComboBox only when no line edit has that name.
        if (field.def.flag)
            b.check = findChild<QCheckBox *>(name);
        else if (!(b.edit = findChild<QLineEdit *>(name)))
            b.combo = findChild<QComboBox *>(name);
        // The editor content and the record layout must agree. A field with no control throws a
        // logic_error naming the field, and the throw leaves the constructor through buildPage.
        if (!b.check && !b.edit && !b.combo)
            throw std::logic_error(("report editor: no control for field " + field.def.name).toStdString());
        bindings_.push_back(b);
    }
}

void ReportEditor::installRules()
{
    const EditorContent &content = *type_.content;
    // Each exclusive group is a list of check-box names. Names with no matching box are left out
    // of the group.
    for (const QStringList &group : content.exclusive) {
        QList<QCheckBox *> boxes;
        for (const QString &name : group)
            if (auto *box = findChild<QCheckBox *>(name))
                boxes << box;
        // Only the user's click clears the partners, so a loaded record or an imported plant shows
        // exactly what it holds.
        for (QCheckBox *box : boxes)
            connect(box, &QCheckBox::clicked, this, [box, boxes] {
                for (QCheckBox *other : boxes)
                    if (other != box)
                        other->setChecked(false);
            });
    }

    // Resolves names to child widgets in order. Unknown names are skipped.
    auto widgets = [this](const QStringList &names) {
        QList<QWidget *> out;
        for (const QString &name : names)
            if (auto *w = findChild<QWidget *>(name))
                out << w;
        return out;
    };
    for (const ReturnChain &chain : content.chains) {
        const QList<QWidget *> list = widgets(chain.controls);
        // For controls [a, b, c, d]: an empty or unknown backTo gives -1, which makes one chain
        // with the flag false. backTo a gives 0, which makes one chain with the flag true. backTo
        // c gives 2, which installs a, b, c with false and c, d with true, so c belongs to both
        // chains.
        const int back = chain.backTo.isEmpty() ? -1 : chain.controls.indexOf(chain.backTo);
        if (back < 0) {
            formhelpers::installReturnChain(list, false);
        } else if (back == 0) {
            formhelpers::installReturnChain(list, true);
        } else {
            formhelpers::installReturnChain(list.mid(0, back + 1), false);
            formhelpers::installReturnChain(list.mid(back), true);
        }
    }

    // Only line edits get the digit filter. A combo named in the list is passed over.
    for (QWidget *w : widgets(content.digitsOnly))
        if (auto *e = qobject_cast<QLineEdit *>(w))
            formhelpers::digitsOnly(e);

    for (QWidget *w : widgets(content.upperOnKey))
        formhelpers::asciiUpperOnKey(w, true);
    for (QWidget *w : widgets(content.upperOnLeave)) {
        // Upper-casing on leave is hooked on the widget itself. For a combo it is also hooked on
        // its line edit, both calling normaliseUpper on the combo.
        satellite::onLeave(w, [this, w] { normaliseUpper(w); });
        // A combo's focus may leave from its edit.
        if (auto *c = qobject_cast<QComboBox *>(w))
            satellite::onLeave(c->lineEdit(), [this, w] { normaliseUpper(w); });
    }

    // Every bound line edit or combo gets the focus highlight. Bound check boxes get none.
    for (const Binding &b : bindings_) {
        if (b.edit)
            formhelpers::installFocusHighlight(b.edit);
        else if (b.combo)
            formhelpers::installFocusHighlight(b.combo);
    }

    for (const ButtonSlot &bs : kButtons)
        if (auto *b = findChild<QPushButton *>(QLatin1String(bs.name)))
            connect(b, &QPushButton::clicked, this, bs.slot);
}

} // namespace reports
