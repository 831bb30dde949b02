/*
 * A dialog for the start number of one report type's automatic numbering, the type chosen by the
 * caller tag put in the hidden lblMemory before showing. A show requested by the program reads the
 * stored start for that tag, fills and selects the box, and warns once if the settings could not
 * be written. Applying refuses more than kCifreInizio digits after trimming, writes the start for
 * the tag, and accepts only if writing succeeds; Annulla rejects. The box takes whole numbers only
 * and is normalised when focus leaves it.
 */
#include "reports/NumerazioneAllegati.h"
#include "common/Archive.h"
#include "common/CardEditor.h"
#include "common/FormHelpers.h"
#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "dialogs/DialogKit.h"
#include "reports/ReportNumbering.h"
#include "reports/Satellites.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmNumerazioneAllegati *frmNumerazioneAllegati = nullptr;

TfrmNumerazioneAllegati::TfrmNumerazioneAllegati(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNumerazioneAllegati"));
    setWindowTitle(QStringLiteral("Impostazione inizio numerazione Allegati"));

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->setVisible(false);

    auto *root = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    auto *g = new QHBoxLayout(group);
    // Starts at "1" until showEvent loads a stored start.
    txtInizio = new QLineEdit(QStringLiteral("1"), group);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    // maxLength limits typing to 8 characters, but setTextWhole in showEvent can still show a
    // longer stored value.
    txtInizio->setMaxLength(kCifreInizio);
    txtInizio->setAlignment(Qt::AlignCenter);
    txtInizio->setFixedWidth(140);
    // The same normalisation serves the digit filter and the leave handler, so what is shown after
    // leaving is what is applied.
    const auto leave = [](const QString &shown) { return NormalizzaUno(text::trim(shown)); };
    formhelpers::wholeNumberOnly(txtInizio, leave);
    reports::satellite::onLeave(txtInizio,
                                [this, leave] { formhelpers::setTextWhole(txtInizio, leave(txtInizio->text())); });
    g->addStretch(1);
    g->addWidget(txtInizio);
    g->addStretch(1);
    root->addWidget(group);

    for (const char *line : {"Utilizzare la presente funzione se si vuole", "far partire la numerazione automatica dei",
                             "Rapporti di Controllo di Efficienza Energetica", "da un numero superiore a 1."})
        root->addWidget(new QLabel(QString::fromUtf8(line), this));
    root->addSpacing(6);
    for (const char *line : {"Attenzione: per sfruttare la numerazione automatica bisogna",
                             "premere il pulsante Nuovo prima di compilare il documento."}) {
        auto *l = new QLabel(QString::fromUtf8(line), this);
        l->setStyleSheet(QStringLiteral("color: #8b0000;"));
        root->addWidget(l);
    }

    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto *apply = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    apply->setObjectName(QStringLiteral("btnApplica"));
    // Return in the box only moves to "Applica e chiudi"; no button is a default that Return presses,
    // but Return on a focused button presses that button.
    formhelpers::clickOnReturn(cancel);
    formhelpers::clickOnReturn(apply);
    connect(cancel, &QPushButton::clicked, this, &TfrmNumerazioneAllegati::btnAnnullaClick);
    connect(apply, &QPushButton::clicked, this, &TfrmNumerazioneAllegati::btnApplicaClick);
    formhelpers::installReturnChain({txtInizio, apply}, false);
    // Escape is "Annulla" from every control, the number box whose key filter drops it included.
    dialogkit::escapePresses(this, cancel);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    root->addSpacing(8);
    root->addLayout(buttons);
    // Fixed at its laid-out size, so the dialog cannot be resized.
    setFixedSize(sizeHint());
}

void TfrmNumerazioneAllegati::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show requested by the program reloads; a system show keeps the user's edit.
    if (event->spontaneous())
        return;
    // Passed to readStart, which may change it; if it ends false, a notice is given once the
    // dialog is visible.
    FileWritten saved{true, false};
    // When no start is stored, the box keeps its current text.
    if (const auto start = reports::readStart(programFolder(), lblMemory->text(), &saved))
        formhelpers::setTextWhole(txtInizio, *start); // a longer start is shown whole, and refused on applying
    txtInizio->setFocus(Qt::OtherFocusReason);
    // Selecting everything lets the first key typed replace the whole number.
    txtInizio->selectAll();
    if (!saved)
        cardeditor::reportSettingsNotWritableOnceShown(this, saved);
}

void TfrmNumerazioneAllegati::btnApplicaClick()
{
    // Measured after trimming, so surrounding spaces don't count. For example, "123456789" has 9
    // digits and is refused, and focus returns to the box.
    if (text::trim(txtInizio->text()).size() > kCifreInizio) {
        services().warning(kInizioTroppoLungo);
        txtInizio->setFocus(Qt::OtherFocusReason);
        return;
    }
    // On a failed write the error is shown and the dialog stays open; only success reaches
    // accept().
    if (const FileWritten written = reports::writeStart(programFolder(), lblMemory->text(), txtInizio->text());
        !written) {
        cardeditor::reportFileFailure(written, msg::fileNotWritten(written, settingsFileName(), msg::kAccessoArchivio),
                                      &Services::error);
        return;
    }
    accept();
}

void TfrmNumerazioneAllegati::btnAnnullaClick()
{
    reject();
}
