/*
 * Builds the print dialog shared by the four report types and the snapshot of the editor's card
 * that it prints. The dialog reads a copies count and normalizes it when its box is left. On
 * Stampa it takes a fresh snapshot of the editor's controls and passes it, with the type's page
 * table, to confirmAndPrint. It closes only after that call succeeds.
 */
#include "reports/StampaAllegato.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/Numbers.h"
#include "common/Printing.h"
#include "common/Services.h"
#include "common/Text.h"
#include "reports/ReportTypes.h"
#include "reports/Satellites.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmStampaAllegatoII *frmStampaAllegatoII = nullptr;
TfrmStampaAllegatoIII *frmStampaAllegatoIII = nullptr;
TfrmStampaAllegatoIV *frmStampaAllegatoIV = nullptr;
TfrmStampaAllegatoV *frmStampaAllegatoV = nullptr;

namespace reports {
CardSnapshot snapshotCard(const ReportType &type)
{
    CardSnapshot card;
    QWidget *editor = satellite::editorOf(type);
    // Walks the record's field list, not the editor's widgets, so only fields the record defines
    // are captured. A flag field enters ticked only when its box is checked, and an unticked flag
    // leaves no entry.
    for (const FieldInfo &field : type.record->fields()) {
        const QString control = controlName(field);
        if (field.def.flag) {
            if (forms::controlChecked(editor, control))
                card.ticked.insert(field.def.name);
        } else {
            card.texts.insert(field.def.name, text::trim(forms::controlText(editor, control)));
        }
    }
    return card;
}
} // namespace reports

// For a number outside 1..4, reportType throws std::out_of_range before any widget is built. type_
// refers into the static type table, so it stays valid for the dialog's whole life.
TfrmStampaAllegato::TfrmStampaAllegato(int type, QWidget *owner) : QDialog(owner), type_(reports::reportType(type))
{
    // mid(1) drops the first character of the class name, so "TfrmStampaAllegatoII" gives the
    // object name "frmStampaAllegatoII".
    setObjectName(type_.printClass.mid(1));
    setWindowTitle(type_.printTitle);

    auto *layout = new QVBoxLayout(this);
    lblTitolo = new QLabel(type_.printTitle, this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    QFont big = lblTitolo->font();
    big.setBold(true);
    big.setPixelSize(18);
    lblTitolo->setFont(big);
    layout->addWidget(lblTitolo);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    for (const char *line : {"Indicare il numero di copie nel", "campo sottostante e premere", "il pulsante Stampa."})
        lines->addWidget(new QLabel(QString::fromUtf8(line), this));
    layout->addLayout(lines);
    layout->addStretch();

    auto *copies = new QHBoxLayout;
    auto *titCopie = new QLabel(QStringLiteral("Copie da stampare:"), this);
    titCopie->setObjectName(QStringLiteral("titCopie"));
    txtCopie = new QLineEdit(QStringLiteral("1"), this);
    txtCopie->setObjectName(QStringLiteral("txtCopie"));
    txtCopie->setAlignment(Qt::AlignCenter);
    txtCopie->setMaxLength(4);
    txtCopie->setFixedWidth(60);
    // The same NormalizzaUno is applied again in txtCopieExit when the box is left.
    formhelpers::wholeNumberOnly(txtCopie, NormalizzaUno);
    copies->addWidget(titCopie);
    copies->addWidget(txtCopie);
    copies->addStretch();
    layout->addLayout(copies);

    auto *buttons = new QHBoxLayout;
    btnStampa = new QPushButton(QStringLiteral("Stampa"), this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    formhelpers::clickOnReturn(btnStampa);
    formhelpers::clickOnReturn(btnAnnulla);
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnAnnulla);
    layout->addLayout(buttons);

    formhelpers::installReturnChain({txtCopie, btnStampa}, false);
    reports::satellite::onLeave(txtCopie, [this] { txtCopieExit(); });
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaAllegato::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmStampaAllegato::btnAnnullaClick);
    setFixedSize(320, 240);
}

void TfrmStampaAllegato::txtCopieExit()
{
    formhelpers::setTextWhole(txtCopie, NormalizzaUno(txtCopie->text()));
}

void TfrmStampaAllegato::btnStampaClick()
{
    const int copies = copiesFromText(text::trim(txtCopie->text()));
    const reports::PageTable &page = *type_.page;
    // The snapshot is taken at click time from the editor's live controls, so edits not yet saved
    // in the editor are printed too.
    const reports::CardSnapshot card = reports::snapshotCard(type_);
    // The dialog's own copy count is overridden by the form's box; Cancel leaves the form open.
    if (!confirmAndPrint(
            copies, DialogCopies::Ignored, PageTurn::Portrait,
            [&](QPainter &p, QPagedPaintDevice &device) { reports::drawReportCopy(p, device, page, card); }))
        return;
    // Reached only when confirmAndPrint reports success; any other outcome returns early with the
    // dialog still open.
    accept();
}

void TfrmStampaAllegato::btnAnnullaClick()
{
    reject();
}
