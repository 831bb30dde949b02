/*
 * Builds the attachments dialog in code. It has three slots, each with a read-only path box,
 * Browse and Open buttons, a delete icon and a free description, placed 112 pixels apart. The
 * numbered slot handlers only pass an index to percorsoCambiato, sfoglia, apri or cancella. The
 * dialog never writes to the editor directly: btnApplicaClick reads the caller tag from the hidden
 * lblMemory and turns the boxes into transfers through allegati::applica.
 */
#include "dialogs/AllegaCartella.h"
#include "common/Forms.h"
#include "common/Services.h"
#include "common/Text.h"
#include "dialogs/Art.h"
#include "dialogs/DialogKit.h"
#include "dialogs/Misc.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmAllegaCartella *frmAllegaCartella = nullptr;

using namespace dialogkit;

namespace {
QString numero(int i)
{
    // Two digits, zero-padded: 1 gives "01" and 12 gives "12". Used to build the numbered object
    // names.
    return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}
} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner) : QDialog(owner)
{
    setupFrame(this, QStringLiteral(" Allega file"), QSize(634, 534));

    imgLogo = picture(this, QStringLiteral("imgLogo"),
                      art::banner(QSize(634, 56), QStringLiteral("File allegati alla scheda")), QRect(0, 0, 634, 56));
    const QFont testo = makeFont(QStringLiteral("Tahoma"), 12);
    lblRigo01 = label(this, QStringLiteral("lblRigo01"),
                      QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante "
                                     "Sfoglia."),
                      QRect(20, 64, 594, 18), testo);
    lblRigo02 = label(this, QStringLiteral("lblRigo02"),
                      QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le "
                                     "modifiche."),
                      QRect(20, 82, 594, 18), testo);
    lblRigo03 = label(this, QStringLiteral("lblRigo03"),
                      QStringLiteral("Per aprire un file \u00E8 sufficiente premere il pulsante Apri."),
                      QRect(20, 100, 594, 18), testo);
    // Hidden holder of the caller tag; btnApplicaClick reads it to find the editor to write into.
    lblMemory = label(this, QStringLiteral("lblMemory"), QString(), QRect(0, 0, 10, 10), testo);
    lblMemory->hide();

    const QFont campo = makeFont(QStringLiteral("Tahoma"), 12, true);
    const QFont valore = makeFont(QStringLiteral("Verdana"), 12, true);
    for (int i = 0; i < 3; ++i) {
        // Slot i starts at y = 128 + 112·i, giving 128, 240 and 352. The labels, the path row and
        // the description box sit at fixed offsets from that y.
        const int y = 128 + i * 112;
        const QString n = numero(i + 1);
        // The labels are numbered across the slots: slot 0 gets lblCampo01 and 02, and slot 2 gets
        // lblCampo05 and 06.
        lblCampo[2 * i] =
            label(this, QStringLiteral("lblCampo") + numero(2 * i + 1),
                  QStringLiteral("Percorso %1\u00B0 file allegato:").arg(i + 1), QRect(20, y, 400, 18), campo);
        txtFile[i] = edit(this, QStringLiteral("txtFile") + n, QRect(20, y + 20, 412, 28), valore);
        // A path can only be set through Browse or cleared with the delete icon; it cannot be
        // typed.
        txtFile[i]->setReadOnly(true);
        txtFile[i]->setStyleSheet(QStringLiteral("QLineEdit { color: #5f5f5f; background: #ececec; }"));
        btnSfoglia[i] =
            button(this, QStringLiteral("btnSfoglia") + n, QStringLiteral("Sfoglia..."), QRect(440, y + 19, 84, 30));
        btnApri[i] = button(this, QStringLiteral("btnApri") + n, QStringLiteral("Apri"), QRect(530, y + 19, 56, 30));
        // Starts disabled. The textChanged connection below turns it on whenever the path box
        // holds non-blank text.
        btnApri[i]->setEnabled(false);
        imgCancella[i] = picture(this, QStringLiteral("imgCancella") + n,
                                 art::icon(QStringLiteral("delete"), QSize(22, 22)), QRect(592, y + 23, 22, 22));
        imgCancella[i]->setCursor(Qt::PointingHandCursor);
        lblCampo[2 * i + 1] =
            label(this, QStringLiteral("lblCampo") + numero(2 * i + 2),
                  QStringLiteral("Descrizione %1\u00B0 file allegato:").arg(i + 1), QRect(20, y + 54, 400, 18), campo);
        txtDesc[i] = edit(this, QStringLiteral("txtDesc") + n, QRect(20, y + 74, 594, 28), valore);
    }
    btnApplica =
        button(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), QRect(178, 482, 150, 34));
    btnAnnulla = button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(344, 482, 112, 34));

    // Return in a description must not press a button of the dialog.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    connect(txtFile[0], &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile01Change);
    connect(txtFile[1], &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile02Change);
    connect(txtFile[2], &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile03Change);
    connect(btnSfoglia[0], &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia01Click);
    connect(btnSfoglia[1], &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia02Click);
    connect(btnSfoglia[2], &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia03Click);
    connect(btnApri[0], &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri01Click);
    connect(btnApri[1], &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri02Click);
    connect(btnApri[2], &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri03Click);
    // Clicks::on supplies a clicked signal for the icon labels, because QLabel has none of its
    // own.
    connect(Clicks::on(imgCancella[0]), &Clicks::clicked, this, &TfrmAllegaCartella::imgCancella01Click);
    connect(Clicks::on(imgCancella[1]), &Clicks::clicked, this, &TfrmAllegaCartella::imgCancella02Click);
    connect(Clicks::on(imgCancella[2]), &Clicks::clicked, this, &TfrmAllegaCartella::imgCancella03Click);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
    // Escape, like the window's close button, does what "Annulla" does: closes without writing anything.
    escapePresses(this, btnAnnulla);
}

void TfrmAllegaCartella::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

void TfrmAllegaCartella::percorsoCambiato(int slot)
{
    // A path made only of blanks counts as empty, so Open stays disabled for it.
    btnApri[slot]->setEnabled(!text::trim(txtFile[slot]->text()).isEmpty());
}

void TfrmAllegaCartella::sfoglia(int slot)
{
    QString chosen;
    // If the file service throws, the slot's path is cleared. An empty result keeps the old path.
    try {
        chosen = services().openFileName(allegati::kTitoloDialogo, allegati::kFiltro);
    } catch (...) {
        txtFile[slot]->clear();
        return;
    }
    if (!chosen.isEmpty())
        txtFile[slot]->setText(chosen);
}

void TfrmAllegaCartella::apri(int slot)
{
    // The path is trimmed and wrapped in double quotes by apriTarget before TMisc::Open receives
    // it.
    TMisc::Open(allegati::apriTarget(txtFile[slot]->text()));
}

void TfrmAllegaCartella::cancella(int slot)
{
    txtFile[slot]->clear();
}

allegati::Slots TfrmAllegaCartella::valori() const
{
    // The raw, untrimmed texts; applica and avvisoPercorsi do the trimming.
    allegati::Slots s;
    for (int i = 0; i < 3; ++i) {
        s.file[i] = txtFile[i]->text();
        s.desc[i] = txtDesc[i]->text();
    }
    return s;
}

void TfrmAllegaCartella::btnApplicaClick()
{
    const allegati::Slots values = valori();
    const auto transfers = allegati::applica(lblMemory->text(), values);
    if (!transfers)
        return; // a tag that names no editor writes nothing, and the dialog stays open
    // The path warning is only advisory: after it, the transfers are applied and the dialog closes
    // anyway.
    if (const auto avviso = allegati::avvisoPercorsi(values))
        services().warning(*avviso);
    forms::applyTransfers(*transfers);
    close();
}

void TfrmAllegaCartella::btnAnnullaClick()
{
    close();
}

// clang-format off
void TfrmAllegaCartella::txtFile01Change() { percorsoCambiato(0); }
void TfrmAllegaCartella::txtFile02Change() { percorsoCambiato(1); }
void TfrmAllegaCartella::txtFile03Change() { percorsoCambiato(2); }
void TfrmAllegaCartella::btnSfoglia01Click() { sfoglia(0); }
void TfrmAllegaCartella::btnSfoglia02Click() { sfoglia(1); }
void TfrmAllegaCartella::btnSfoglia03Click() { sfoglia(2); }
void TfrmAllegaCartella::btnApri01Click() { apri(0); }
void TfrmAllegaCartella::btnApri02Click() { apri(1); }
void TfrmAllegaCartella::btnApri03Click() { apri(2); }
void TfrmAllegaCartella::imgCancella01Click() { cancella(0); }
void TfrmAllegaCartella::imgCancella02Click() { cancella(1); }
void TfrmAllegaCartella::imgCancella03Click() { cancella(2); }
// clang-format on
