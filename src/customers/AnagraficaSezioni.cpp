/*
 * Builds the customer editor's on-screen parts from the card's tables: the toolbar, the five group
 * boxes of the card and the list of status hints. buildCardSections places each SezioneScheda on a
 * grid. Each section looks up every name of a row in editBoxes() first, then in checkBoxes(), and
 * otherwise makes a small image button for a "btn" name, so a name that fits none of these adds
 * nothing. makeEdit turns a box into a combo or a line edit. buttonHints gathers the toolbar,
 * arrow and field hints into one list, once.
 */
#include "customers/AnagraficaSezioni.h"
#include "common/CardEditor.h"
#include "common/Catalogs.h"
#include "customers/SchedaCliente.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace customers {

namespace {

// The box of that control in a table of edit boxes or check boxes; nullptr when it has none.
template <typename Box> const Box *findBox(const std::vector<Box> &boxes, const QString &name)
{
    // Linear scan that returns the first match, so a later entry with the same control name is
    // never reached.
    for (const Box &box : boxes) {
        if (box.control == name)
            return &box;
    }
    return nullptr;
}

QWidget *makeEdit(const EditBox &box, QWidget *parent)
{
    // Combo boxes get the province list when the control is txtProv and the plant-type list
    // otherwise.
    if (box.combo) {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        // Return moves to the next box; it must not add the typed text to the drop-down.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(box.control == QStringLiteral("txtProv") ? ElencoProvince() : ElencoTipologieImpianto());
        // No item is selected at start, so the box opens blank instead of showing the first
        // province or plant type.
        combo->setCurrentIndex(-1);
        // Free text is stored as typed: an inline completion would turn "Scambiatori" into
        // "Scambiatori di calore", and in the province box, which upper-cases on every key release,
        // "p" completed to "PA" would block the next key at the two-character limit.
        combo->setCompleter(nullptr);
        // The length limit goes on the combo's line edit, because QComboBox itself has no maximum
        // length.
        combo->lineEdit()->setMaxLength(box.maxLength);
        // The object name is the control's name; hints and lookups by name depend on it matching
        // the table.
        combo->setObjectName(box.control);
        return combo;
    }
    auto *edit = new QLineEdit(parent);
    edit->setMaxLength(box.maxLength);
    edit->setObjectName(box.control);
    return edit;
}

using cardeditor::ImageButtonDef;

// Each entry gives the object name, a standard style icon, the caption and the status hint;
// buttonHints reads this same table, so the hints follow the buttons.
const ImageButtonDef kToolbar[] = {
    {"cmdNuovo", QStyle::SP_FileIcon, "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdSalva", QStyle::SP_DialogSaveButton, "Salva", "Salva la scheda corrente in archivio."},
    {"cmdDuplica", QStyle::SP_FileLinkIcon, "Duplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdTrova", QStyle::SP_FileDialogContentsView, "Trova", "Trova una scheda in archivio."},
    {"cmdStampa", QStyle::SP_FileDialogDetailedView, "Stampa", "Stampa la scheda corrente."},
    {"cmdEsporta", QStyle::SP_FileDialogToParent, "Esporta",
     "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdFile", QStyle::SP_DialogOpenButton, "Allegati", "Allega file alla scheda corrente."},
    {"cmdPubblicita", QStyle::SP_FileDialogListView, "Pubblicit\u00E0",
     "Visualizza l'elenco dei Clienti che acconsentono a ricevere pubblicit\u00E0."},
    {"cmdRicontatta", QStyle::SP_MessageBoxInformation, "Ricontatta",
     "Visualizza l'elenco dei Clienti da ricontattare."},
    {"cmdElimina", QStyle::SP_TrashIcon, "Elimina", "Cancella i dati della scheda corrente."},
    {"cmdGuida", QStyle::SP_MessageBoxQuestion, "Guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", QStyle::SP_DialogCloseButton, "Esci", "Esci da questa schermata di lavoro."},
};

// The buttons beside the boxes and the two list flags.
const std::pair<const char *, const char *> kFieldHints[] = {
    {"btnCodFisc", "Controlla il codice fiscale."},
    {"btnPartitaIva", "Controlla il numero di partita IVA."},
    {"btnCarta", "Controlla il numero di carta di credito."},
    {"btnIban", "Controlla l'IBAN."},
    {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
    {"chkPubblicita", "Annota che il Cliente acconsente a ricevere materiale pubblicitario e ad essere contattato "
                      "per scopi promozionali."},
    {"chkRicontatta", "Annota che il Cliente \u00E8 da ricontattare per questioni in sospeso."},
};

// How wide a box is drawn, in characters of its text: short codes stay short.
int widthWeight(const EditBox &box)
{
    // Used as the layout stretch factor. For example, a 2-character box gets 0 and keeps its fixed
    // width, a 12-character box gets 1, and a longer one gets 4, which is four times the spare
    // room of a weight-1 box on the same row.
    if (box.maxLength <= 2)
        return 0;
    if (box.maxLength <= 12)
        return 1;
    return 4;
}

} // namespace

QWidget *buildToolbar(QWidget *parent)
{
    // The shared builder takes this file's table of buttons.
    return cardeditor::buildToolbar(parent, kToolbar);
}

const std::vector<std::pair<QString, QString>> &buttonHints()
{
    // The lambda runs only on the first call. The list holds the toolbar entries first, then the
    // shared arrow buttons, then the field buttons and the two flags.
    static const std::vector<std::pair<QString, QString>> hints = [] {
        std::vector<std::pair<QString, QString>> all;
        for (const ImageButtonDef &b : kToolbar)
            all.emplace_back(QString::fromLatin1(b.name), QString::fromUtf8(b.hint));
        for (const ImageButtonDef &b : cardeditor::arrowButtons())
            all.emplace_back(QString::fromLatin1(b.name), QString::fromUtf8(b.hint));
        for (const auto &[name, hint] : kFieldHints)
            all.emplace_back(QString::fromLatin1(name), QString::fromUtf8(hint));
        return all;
    }();
    return hints;
}

QWidget *buildCardSections(QWidget *parent)
{
    auto *content = new QWidget(parent);
    // Names the card's background widget so it can be found by object name.
    content->setObjectName(QStringLiteral("bkgScheda"));
    auto *grid = new QGridLayout(content);
    // Every section is parented to content, so it is deleted along with the card.
    const auto section = [content](const char *title, const QList<QStringList> &rows) {
        return new SezioneScheda(QString::fromUtf8(title), rows, content);
    };
    // Cliente goes top-left with Recapiti below it, fiscal and payment data top-right with
    // Impianto below that, and the notes section spans both columns on row 2.
    grid->addWidget(section("Cliente", {{"txtCognome"},
                                        {"txtNome"},
                                        {"txtRagione"},
                                        {"txtIndirizzo", "txtNum"},
                                        {"txtComune", "txtProv", "txtCap"},
                                        {"chkProprietario", "chkOccupante", "chkAmministratore", "chkTerzo"}}),
                    0, 0);
    grid->addWidget(
        section("Recapiti",
                {{"txtTelCasa", "txtTelUff"}, {"txtTelCel", "txtFax"}, {"txtEmail", "btnEmail"}, {"txtRecapito"}}),
        1, 0);
    grid->addWidget(section("Dati fiscali e di pagamento", {{"txtCodFisc", "btnCodFisc"},
                                                            {"txtPartitaIva", "btnPartitaIva"},
                                                            {"txtCarta", "btnCarta"},
                                                            {"txtScadeCarta"},
                                                            {"txtIban", "btnIban"}}),
                    0, 1);
    grid->addWidget(
        section(
            "Impianto",
            {{"txtImpianto"}, {"txtCatasto"}, {"txtMatricola"}, {"txtFabbricante", "txtModello"}, {"txtPotenzaMax"}}),
        1, 1);
    grid->addWidget(
        section("Questioni in sospeso e note", {{"txtQuestioni"}, {"txtNote"}, {"chkPubblicita", "chkRicontatta"}}), 2,
        0, 1, 2);
    // The empty row 3 takes all the spare height, so the sections keep their natural height at the
    // top.
    grid->setRowStretch(3, 1);
    return content;
}

SezioneScheda::SezioneScheda(const QString &title, const QList<QStringList> &rows, QWidget *parent)
    : QGroupBox(title, parent)
{
    auto *grid = new QVBoxLayout(this);
    // Each row of names becomes one horizontal line of widgets, in the order given.
    for (const QStringList &row : rows) {
        auto *line = new QHBoxLayout;
        for (const QString &name : row) {
            if (const EditBox *box = findBox(editBoxes(), name)) {
                auto *caption = new QLabel(box->caption, this);
                line->addWidget(caption);
                QWidget *edit = makeEdit(*box, this);
                // Ties the caption to its box, so a mnemonic in the caption moves focus to the
                // box.
                caption->setBuddy(edit);
                // Two-character boxes such as the province get a fixed width: three W's of the
                // current font plus 30 pixels, which leaves room for the combo's arrow.
                if (box->maxLength <= 2)
                    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 30);
                line->addWidget(edit, widthWeight(*box));
            } else if (const CheckBoxDef *check = findBox(checkBoxes(), name)) {
                auto *box = new QCheckBox(check->caption, this);
                box->setObjectName(check->control);
                line->addWidget(box);
            } else if (name.startsWith(QStringLiteral("btn"))) {
                const bool mail = name == QStringLiteral("btnEmail");
                // The Latin-1 bytes are kept in id, so the name pointer passed below stays valid
                // for the call.
                const QByteArray id = name.toLatin1();
                // The e-mail button gets the link icon and every other check button the apply
                // icon, at size 16; caption and hint are left empty here, and the hint text lives
                // in kFieldHints.
                line->addWidget(cardeditor::imageButton(
                    {id.constData(), mail ? QStyle::SP_CommandLink : QStyle::SP_DialogApplyButton, "", ""}, this, 16));
            }
        }
        // A row that starts with a check box gets a trailing stretch, so its check boxes sit to
        // the left.
        if (row.first().startsWith(QStringLiteral("chk")))
            line->addStretch(1);
        grid->addLayout(line);
    }
    // A final stretch keeps the rows at the top when the group box is taller than its contents.
    grid->addStretch(1);
}

} // namespace customers
