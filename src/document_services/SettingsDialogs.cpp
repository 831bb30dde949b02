/*
 * Builds and runs the three settings dialogs of the document editors. TfrmLogo previews a picture
 * taken from a file, a blank one or the default one, and keeps the unscaled image in picture_;
 * only btnApplicaClick writes it with saveLogo into the program folder. TfrmNumerazione and
 * TfrmDatiImpianto both read a hidden lblMemory label as a tag. The numbering dialog loads and
 * saves the start number and year flag for that tag in the settings file. The plant dialog copies
 * its six trimmed fields into the mem controls of the editor the tag names. The logo and numbering
 * dialogs stay open when their write fails.
 */
#include "document_services/SettingsDialogs.h"
#include "common/Archive.h"
#include "common/CardEditor.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "dialogs/DialogKit.h"
#include "document_services/DocumentSettings.h"
#include "document_services/Satellites.h"
#include "documents/DocumentKinds.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmLogo *frmLogo = nullptr;
TfrmNumerazione *frmNumerazione = nullptr;
TfrmDatiImpianto *frmDatiImpianto = nullptr;

using namespace docservices;

namespace msg {
const QString kLogoNonLeggibile = QStringLiteral(
    "Attenzione: il file selezionato non contiene un'immagine leggibile in formato Jpeg o Bitmap.\r\n\r\n"
    "Il logo visualizzato non \u00E8 stato modificato.");
// %1 x %2: the chosen picture's size in pixels.
const QString kLogoTroppoGrande = QStringLiteral(
    "Attenzione: l'immagine del file selezionato \u00E8 troppo grande per essere caricata (%1x%2 pixel).\r\n\r\n"
    "Scegliere un'immagine pi\u00F9 piccola: il logo della Ditta ha dimensioni di 297x184 pixel. Il logo "
    "visualizzato non \u00E8 stato modificato.");
const QString kNumerazioneNonSalvata = QStringLiteral(
    "Attenzione: il sistema non permette di salvare la numerazione nel file delle impostazioni Orvantis.ini."
    "\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString kLogoNonSalvato =
    QStringLiteral("Attenzione: il sistema non permette di salvare il logo.\n\r\n\rAccertarsi di possedere i privilegi "
                   "di scrittura nella cartella di installazione del programma. Il logo precedente resta invariato.");
} // namespace msg

// ---------------------------------------------------------------------------------------------------
// Logo

TfrmLogo::TfrmLogo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QStringLiteral("Impostazione logo Ditta"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"), this));
    layout->addWidget(new QLabel(QStringLiteral("con dimensioni uguali a 297x184 pixel."), this));
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // Fixed at the logo's nominal 297x184, the size the message texts ask for; showPicture scales
    // any picture into this box, keeping its aspect ratio.
    imgLogo->setFixedSize(297, 184);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setStyleSheet(QStringLiteral("border: 1px solid #8aa1b8; background: white;"));
    layout->addWidget(imgLogo, 0, Qt::AlignHCenter);
    auto *small = new QHBoxLayout;
    QPushButton *blank = formhelpers::pushButton(QStringLiteral("btnCancLogo"), QStringLiteral("Nessun logo"), this);
    QPushButton *euro = formhelpers::pushButton(QStringLiteral("imgEuro"), QStringLiteral("Logo predefinito"), this);
    // Tab skips the two preset buttons, and clicking them leaves focus where it was.
    blank->setFocusPolicy(Qt::NoFocus);
    euro->setFocusPolicy(Qt::NoFocus);
    small->addWidget(blank);
    small->addWidget(euro);
    small->addStretch(1);
    layout->addLayout(small);
    auto *buttons = new QHBoxLayout;
    QPushButton *sfoglia = formhelpers::pushButton(QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."), this);
    QPushButton *applica =
        formhelpers::pushButton(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
    QPushButton *annulla = formhelpers::pushButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    buttons->addWidget(sfoglia);
    buttons->addStretch(1);
    buttons->addWidget(applica);
    buttons->addWidget(annulla);
    layout->addLayout(buttons);
    connect(sfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(blank, &QPushButton::clicked, this, &TfrmLogo::btnCancLogoClick);
    connect(euro, &QPushButton::clicked, this, &TfrmLogo::imgEuroClick);
    connect(applica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    connect(annulla, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);
}

void TfrmLogo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // only a show the program asks for reloads the saved logo, so restoring does not throw away a
    // picture chosen but not yet applied.
    if (!event->spontaneous())
        FormShow();
}

void TfrmLogo::showPicture(const QImage &picture)
{
    // picture_ keeps the full, unscaled image and only the label gets a scaled copy, so what is
    // saved later has the original size.
    picture_ = picture;
    imgLogo->setPixmap(
        QPixmap::fromImage(picture.scaled(imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmLogo::FormShow()
{
    // Each explicit show starts from the logo saved in the program folder, dropping any preview
    // left from an earlier cancel.
    showPicture(printedLogo(programFolder()));
}

void TfrmLogo::btnSfogliaClick()
{
    const QString path =
        services().openFileName(QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
                                QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    // An empty path means the file dialog was cancelled; the preview is left alone.
    if (path.isEmpty())
        return;
    // A file that is not a picture, or one too large to load, leaves the preview as it was.
    const PictureRead read = readPicture(path);
    // Only Loaded replaces picture_; the two error cases leave it as it was, so a later Applica
    // still saves the previous preview.
    switch (read.outcome) {
    case PictureRead::Loaded:
        showPicture(read.image);
        return;
    case PictureRead::TooLarge:
        services().error(msg::kLogoTroppoGrande.arg(read.size.width()).arg(read.size.height()));
        return;
    case PictureRead::Unreadable:
        services().error(msg::kLogoNonLeggibile);
        return;
    }
}

void TfrmLogo::btnCancLogoClick()
{
    // Puts a blank picture in the preview; it reaches the disk only if Applica follows.
    showPicture(blankLogo());
}

void TfrmLogo::imgEuroClick()
{
    showPicture(defaultLogo());
}

void TfrmLogo::btnApplicaClick()
{
    // A logo that could not be written is told, and the dialog stays with the chosen picture, so that the
    // user can free space and apply again.
    if (const FileWritten written = saveLogo(programFolder(), picture_); !written) {
        // msg::fileNotWritten builds the text from the write result, the logo path and
        // kLogoNonSalvato, and reportFileFailure is given Services::error to show it.
        cardeditor::reportFileFailure(
            written, msg::fileNotWritten(written, logoPath(programFolder()), msg::kLogoNonSalvato), &Services::error);
        return;
    }
    // Reached only after saveLogo succeeded; callers can then read picture() for the applied
    // image.
    accept();
}

void TfrmLogo::btnAnnullaClick()
{
    reject();
}

// ---------------------------------------------------------------------------------------------------
// Numbering

TfrmNumerazione::TfrmNumerazione(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmNumerazione"));
    setWindowTitle(QStringLiteral("Impostazione inizio numerazione"));
    // Never shown; its text is the tag that FormShow and btnApplicaClick pass to readNumbering and
    // writeNumbering, so it has to be set before the dialog is shown.
    formhelpers::hiddenLabel(QStringLiteral("lblMemory"), this);
    auto *layout = new QVBoxLayout(this);
    for (const char *line : {"Utilizzare la presente funzione se si vuole", "far partire la numerazione automatica dei",
                             "documenti da un numero superiore a 1."})
        layout->addWidget(new QLabel(QString::fromUtf8(line), this));
    auto *group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    auto *inGroup = new QVBoxLayout(group);
    txtInizio = new QLineEdit(group);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    // Eight characters at most, so the start number can have up to eight digits.
    txtInizio->setMaxLength(8);
    formhelpers::wholeNumberOnly(txtInizio, NormalizzaUno);
    formhelpers::installFocusHighlight(txtInizio);
    inGroup->addWidget(txtInizio);
    layout->addWidget(group);
    chkTipo = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), this);
    chkTipo->setObjectName(QStringLiteral("chkTipo"));
    layout->addWidget(chkTipo);
    for (const char *line : {"Attenzione: per sfruttare la numerazione", "automatica bisogna premere il pulsante",
                             "Nuovo prima di compilare il documento."})
        layout->addWidget(new QLabel(QString::fromUtf8(line), this));
    auto *buttons = new QHBoxLayout;
    QPushButton *applica =
        formhelpers::pushButton(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
    QPushButton *annulla = formhelpers::pushButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    buttons->addStretch(1);
    buttons->addWidget(applica);
    buttons->addWidget(annulla);
    layout->addLayout(buttons);
    formhelpers::installReturnChain({txtInizio, applica}, false);
    // Escape is "Annulla" from every control, the number box whose key filter drops it included.
    dialogkit::escapePresses(this, annulla);
    // Each time focus leaves the number box, txtInizioExit rewrites its text through
    // NormalizzaUno.
    onLeave(txtInizio, [this] { txtInizioExit(); });
    connect(applica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
    connect(annulla, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
}

void TfrmNumerazione::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmNumerazione::FormShow()
{
    // The tag in the hidden lblMemory picks which kind's numbering is read.
    const QString tag = forms::controlText(this, QStringLiteral("lblMemory"));
    const NumberingRead read = readNumbering(programFolder(), tag);
    formhelpers::setTextWhole(txtInizio, read.numbering.inizio);
    chkTipo->setChecked(read.numbering.solare);
    txtInizio->setFocus(Qt::OtherFocusReason);
    // The read values fill both controls even when read.saved is false; the warning is raised only
    // after the controls are filled and the focus is set.
    if (!read.saved)
        cardeditor::reportSettingsNotWritableOnceShown(this, read.saved);
}

void TfrmNumerazione::txtInizioExit()
{
    formhelpers::setTextWhole(txtInizio, NormalizzaUno(txtInizio->text()));
}

void TfrmNumerazione::btnApplicaClick()
{
    const QString tag = forms::controlText(this, QStringLiteral("lblMemory"));
    // A settings file that cannot be written is told, and the dialog stays with what was typed.
    if (const FileWritten written = writeNumbering(programFolder(), tag, {txtInizio->text(), chkTipo->isChecked()});
        !written) {
        cardeditor::reportFileFailure(
            written, msg::fileNotWritten(written, settingsFileName(), msg::kNumerazioneNonSalvata), &Services::error);
        return;
    }
    // Closes only after a successful write.
    accept();
}

void TfrmNumerazione::btnAnnullaClick()
{
    reject();
}

// ---------------------------------------------------------------------------------------------------
// Plant data

namespace {
// One row per plant field: name builds the txt control here and the mem control of the editor,
// caption labels the row and length caps the characters typed.
struct PlantBox {
    const char *name; // Impianto: txtImpianto here, memImpianto in the editor
    const char *caption;
    int length;
};
const PlantBox kPlant[] = {
    {"Impianto", "Tipologia impianto:", 50},
    {"Catasto", "Codice catasto:", 50},
    {"Matricola", "Matricola:", 30},
    {"Fabbricante", "Fabbricante:", 30},
    {"Modello", "Modello:", 30},
    {"PotenzaMax", "Potenza termica nominale totale max: (kW)", 20},
};
} // namespace

TfrmDatiImpianto::TfrmDatiImpianto(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmDatiImpianto"));
    setWindowTitle(QStringLiteral(" Dati impianto"));
    formhelpers::hiddenLabel(QStringLiteral("lblMemory"), this);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    for (const PlantBox &box : kPlant) {
        const QString name = QStringLiteral("txt") + QLatin1String(box.name);
        QWidget *edit = nullptr;
        // Only the plant type is a combo box: it is editable, so a type outside the seven presets
        // can be typed, and its line edit is capped at the same length.
        if (QLatin1String(box.name) == QLatin1String("Impianto")) {
            auto *combo = new QComboBox(this);
            combo->setEditable(true);
            combo->addItems({QStringLiteral("Gruppi termici o caldaie"), QStringLiteral("Bruciatori"),
                             QStringLiteral("Recuperatori / Condensatori lato fumi"),
                             QStringLiteral("Macchine frigorifere / Pompe di calore"),
                             QStringLiteral("Scambiatori di calore"), QStringLiteral("Cogeneratori / Trigeneratori"),
                             QStringLiteral("Campi solari termici")});
            // Index -1 starts the box empty instead of showing the first preset.
            combo->setCurrentIndex(-1);
            combo->lineEdit()->setMaxLength(box.length);
            edit = combo;
        } else {
            auto *line = new QLineEdit(this);
            line->setMaxLength(box.length);
            edit = line;
        }
        // The object name must be txt plus the row name, because btnApplicaClick reads each value
        // back with forms::controlText by that name.
        edit->setObjectName(name);
        formhelpers::installFocusHighlight(edit);
        form->addRow(QString::fromUtf8(box.caption), edit);
        // edits_ follows kPlant's order, so first() is the plant type and the return chain visits
        // the rows from top to bottom.
        edits_ << edit;
    }
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    QPushButton *applica =
        formhelpers::pushButton(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
    QPushButton *annulla = formhelpers::pushButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    buttons->addStretch(1);
    buttons->addWidget(applica);
    buttons->addWidget(annulla);
    layout->addLayout(buttons);
    QList<QWidget *> chain = edits_;
    chain << applica;
    formhelpers::installReturnChain(chain, false);
    connect(applica, &QPushButton::clicked, this, &TfrmDatiImpianto::btnApplicaClick);
    connect(annulla, &QPushButton::clicked, this, &TfrmDatiImpianto::btnAnnullaClick);
    resize(560, 300);
}

void TfrmDatiImpianto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        edits_.first()->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiImpianto::btnApplicaClick()
{
    // documentKindByTag can give null for a tag that names no kind; then nothing is copied, but
    // the dialog still closes with accept.
    const documents::DocumentKind *kind =
        documents::documentKindByTag(forms::controlText(this, QStringLiteral("lblMemory")));
    if (kind) {
        Transfers transfers;
        // Example: the Matricola row sends the trimmed text of txtMatricola to the control
        // memMatricola of the editor named by kind->editorName.
        for (const PlantBox &box : kPlant)
            transfers.push_back(
                {kind->editorName, QStringLiteral("mem") + QLatin1String(box.name),
                 text::trim(forms::controlText(this, QStringLiteral("txt") + QLatin1String(box.name)))});
        // The six transfers are applied in one call, after all of them are collected.
        forms::applyTransfers(transfers);
    }
    accept();
}

void TfrmDatiImpianto::btnAnnullaClick()
{
    reject();
}
