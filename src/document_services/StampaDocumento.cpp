/*
 * Shows the print dialog for one document kind and prints the card that the kind's editor
 * currently shows. The user sets a copies box and presses one of two buttons. The constructor
 * builds the layout and connects the slots. Each show that the program itself triggers centres the
 * window and reloads the logo from the program folder. Stampa reads the copy count, takes a
 * snapshot of the editor's texts with snapshotCard, and passes a drawing callback to
 * confirmAndPrint. The dialog closes with accept only when that call returns true. The three
 * global pointers start null.
 */
#include "document_services/StampaDocumento.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/Numbers.h"
#include "common/Printing.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "common/WindowPlacement.h"
#include "document_services/DocumentPage.h"
#include "document_services/DocumentSettings.h"
#include "document_services/Satellites.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmStampaFat *frmStampaFat = nullptr;
TfrmStampaRic *frmStampaRic = nullptr;
TfrmStampaPre *frmStampaPre = nullptr;

namespace docservices {
QHash<QString, QString> snapshotCard(const ServiceKind &kind)
{
    QHash<QString, QString> card;
    QWidget *editor = editorOf(kind);
    // Reads the editor's text for every control that the kind's page lists, trimmed and keyed by
    // control name. Because QHash::insert replaces, a name listed twice is stored once.
    for (const QString &control : pageControls(documentPage(kind)))
        card.insert(control, text::trim(forms::controlText(editor, control)));
    return card;
}
} // namespace docservices

using namespace docservices;

TfrmStampaDocumento::TfrmStampaDocumento(documents::TTipoDocumento tipo, QWidget *owner)
    : QDialog(owner), kind_(serviceKind(tipo))
{
    // The object name is the print class name without its first character. The style sheet below
    // selects "#name", so renaming the object changes which widget gets the gradient.
    setObjectName(documentKindOf(kind_).printClass.mid(1));
    setWindowTitle(kind_.printCaption);
    // The gradient is this window's own: the print dialog it opens keeps the system's look.
    setStyleSheet(QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5f9ea0, "
                                 "stop:1 white); }")
                      .arg(objectName()));
    auto *layout = new QVBoxLayout(this);
    auto *lblTitolo = new QLabel(kind_.printHeading, this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    QFont heading(QStringLiteral("Verdana"));
    heading.setBold(true);
    heading.setPixelSize(kind_.printHeadingSize);
    lblTitolo->setFont(heading);
    lblTitolo->setStyleSheet(QStringLiteral("color: #8b4513;"));
    layout->addWidget(lblTitolo);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(12);
    auto *instructions = new QVBoxLayout;
    instructions->setSpacing(0);
    // Three labels with zero spacing, so the lines read as one paragraph.
    for (const char *line : {"Indicare il numero di copie nel", "campo sottostante e premere", "il pulsante Stampa."}) {
        auto *l = new QLabel(QString::fromUtf8(line), this);
        l->setFont(verdana);
        instructions->addWidget(l);
    }
    layout->addLayout(instructions);
    layout->addStretch(1);
    auto *titCopie = new QLabel(QStringLiteral("Copie da stampare:"), this);
    titCopie->setObjectName(QStringLiteral("titCopie"));
    layout->addWidget(titCopie);
    // The box starts at one copy, and its maximum length caps the count at four digits.
    txtCopie = new QLineEdit(QStringLiteral("1"), this);
    txtCopie->setObjectName(QStringLiteral("txtCopie"));
    txtCopie->setAlignment(Qt::AlignCenter);
    txtCopie->setMaxLength(4);
    txtCopie->setFixedWidth(80);
    QFont copies = verdana;
    copies.setBold(true);
    txtCopie->setFont(copies);
    // NormalizzaUno is the same normaliser that txtCopieExit applies when the focus leaves the
    // box.
    formhelpers::wholeNumberOnly(txtCopie, NormalizzaUno);
    formhelpers::installFocusHighlight(txtCopie);
    layout->addWidget(txtCopie);
    auto *buttons = new QHBoxLayout;
    auto *stampa = new QPushButton(QStringLiteral("Stampa"), this);
    stampa->setObjectName(QStringLiteral("btnStampa"));
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("btnAnnulla"));
    formhelpers::clickOnReturn(stampa);
    formhelpers::clickOnReturn(annulla);
    buttons->addWidget(annulla);
    buttons->addStretch(1);
    buttons->addWidget(stampa);
    layout->addLayout(buttons);
    // Return moves from the copies box to the Stampa button.
    formhelpers::installReturnChain({txtCopie, stampa}, false);
    onLeave(txtCopie, [this] { txtCopieExit(); });
    connect(stampa, &QPushButton::clicked, this, &TfrmStampaDocumento::btnStampaClick);
    connect(annulla, &QPushButton::clicked, this, &TfrmStampaDocumento::btnAnnullaClick);
    windowplacement::fixedFrame(this, QSize(364, 287));
}

void TfrmStampaDocumento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored. Only the program's own show re-centres the window and reloads the logo, so the
    // logo is fresh at each opening.
    if (event->spontaneous())
        return;
    windowplacement::centreOnOwner(this);
    logo_ = printedLogo(programFolder());
}

void TfrmStampaDocumento::txtCopieExit()
{
    // Leaving the box replaces its text with the normalised form, written whole through
    // formhelpers.
    formhelpers::setTextWhole(txtCopie, NormalizzaUno(txtCopie->text()));
}

void TfrmStampaDocumento::btnStampaClick()
{
    const int copies = copiesFromText(text::trim(txtCopie->text()));
    const DocumentPage &page = documentPage(kind_);
    // The snapshot is taken at click time, so edits not yet saved in the editor are printed.
    const QHash<QString, QString> card = snapshotCard(kind_);
    // A null logo, for example a click before any show or a load that failed, is loaded once more
    // here.
    const QImage logo = logo_.isNull() ? printedLogo(programFolder()) : logo_;
    // The form's own count overrides the dialog's; Cancel leaves the form open.
    if (!confirmAndPrint(
            copies, DialogCopies::Ignored, PageTurn::Portrait,
            [&](QPainter &p, QPagedPaintDevice &device) { drawDocumentCopy(p, device, page, card, logo); }))
        return;
    // Reached only when confirmAndPrint returns true; on false the dialog stays open for another
    // try.
    accept();
}

void TfrmStampaDocumento::btnAnnullaClick()
{
    reject();
}
