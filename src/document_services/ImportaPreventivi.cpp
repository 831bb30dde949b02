/*
 * Builds the dialog that finds a stored quote in the archive of a chosen year and hands the picked
 * record to quoteTransfers along with the caller's tag. One shared QString holds the archive path:
 * the description's archivePath, search and pick lambdas capture it, the form keeps it as
 * archive_, and btnApriClick writes the year's archive into it. The dialog opens on the year panel
 * with the search criteria (panAvvio) hidden. Only a valid four-digit year hides the year panel
 * and shows the criteria, so no search can start before an archive is set.
 */
#include "document_services/ImportaPreventivi.h"
#include "common/FormHelpers.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "document_services/DocumentLists.h"
#include "documents/DocumentCard.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmImportaPreventivi *frmImportaPreventivi = nullptr;

using namespace docservices;

namespace {
ListDescription description(const std::shared_ptr<QString> &archive)
{
    const ServiceKind &kind = serviceKind(documents::TTipoDocumento::Preventivo);
    ListDescription d;
    d.objectName = QStringLiteral("frmImportaPreventivi");
    d.caption = QStringLiteral(" Importa dati da preventivo in archivio");
    d.size = QSize(1000, 600);
    d.focusHighlight = true;
    d.printTitle = kind.printTitle;
    d.printLandscape = true;
    d.printQuestion = kDomandaStampaRiepilogo;
    d.criteria = criterionBoxes(kind);
    // Captured through the shared pointer, so the path read here is whatever btnApriClick last
    // stored, and empty before that.
    d.archivePath = [archive] { return *archive; };
    d.search = [archive, &kind](const QStringList &typed, const scan::Progress &progress) {
        return search(*archive, kind, typed, progress);
    };
    d.pick = [archive, &kind](const QString &selected) { return pick(*archive, kind, selected); };
    d.transfer = [](const QString &tag, const finder::Picked &p) { return quoteTransfers(tag, p.record); };
    return d;
}
} // namespace

// The archive string has to exist before FinderForm is built from the description, so this
// constructor makes it and passes the same pointer to the private one.
TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget *owner) : TfrmImportaPreventivi(std::make_shared<QString>(), owner)
{
}

TfrmImportaPreventivi::TfrmImportaPreventivi(std::shared_ptr<QString> archive, QWidget *owner)
    : FinderForm(description(archive), owner), archive_(std::move(archive))
{
    panAnno = new QWidget(this);
    panAnno->setObjectName(QStringLiteral("panAnno"));
    auto *layout = new QVBoxLayout(panAnno);
    auto *title = new QLabel(QStringLiteral("Importa dati da archivio annuale preventivi."), panAnno);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."), panAnno));
    auto *row = new QHBoxLayout;
    txtAnno = new QLineEdit(panAnno);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(80);
    formhelpers::wholeNumberOnly(txtAnno);
    formhelpers::installFocusHighlight(txtAnno);
    auto *apri = new QPushButton(QStringLiteral("Apri"), panAnno);
    apri->setObjectName(QStringLiteral("btnApri"));
    formhelpers::clickOnReturn(apri);
    auto *noCerca = new QPushButton(QStringLiteral("Cerca"), panAnno);
    noCerca->setObjectName(QStringLiteral("btnNoCerca"));
    auto *close = new QPushButton(QStringLiteral("Chiudi"), panAnno);
    close->setObjectName(QStringLiteral("btnClose"));
    formhelpers::clickOnReturn(close);
    row->addWidget(txtAnno);
    row->addWidget(apri);
    row->addWidget(noCerca);
    row->addStretch(1);
    row->addWidget(close);
    layout->addLayout(row);
    layout->addWidget(
        new QLabel(QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
                                  "preventivo."),
                   panAnno));
    layout->addWidget(
        new QLabel(QStringLiteral("N.B. Ciascun documento pu\u00F2 importare i dati da un solo preventivo."), panAnno));
    layout->addStretch(1);
    lblFile = new QLabel(panAnno);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
    formhelpers::installReturnChain({txtAnno, apri}, false);
    connect(apri, &QPushButton::clicked, this, &TfrmImportaPreventivi::btnApriClick);
    connect(close, &QPushButton::clicked, this, &TfrmImportaPreventivi::btnAnnullaClick);

    // The year panel goes first in FinderForm's own layout, which this cast takes to be a
    // QVBoxLayout.
    static_cast<QVBoxLayout *>(this->layout())->insertWidget(0, panAnno);
    if (QWidget *criteria = findChild<QWidget *>(QStringLiteral("panAvvio")))
        criteria->hide();
}

void TfrmImportaPreventivi::FormShow()
{
    FinderForm::FormShow();
    // Each showing proposes the current year.
    txtAnno->setText(services().now().date().toString(QStringLiteral("yyyy")));
    txtAnno->setFocus(Qt::OtherFocusReason);
}

void TfrmImportaPreventivi::btnApriClick()
{
    const QString year = txtAnno->text();
    // The box takes digits only, so four characters name a year archive.
    if (year.size() != 4 || !IsYear(year)) {
        // On a bad year archive_ keeps its previous path.
        services().warning(documents::msg::kAnnoQuattroCifre);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    *archive_ = quoteArchive(programFolder(), year);
    lblFile->setText(*archive_);
    panAnno->hide();
    if (QWidget *criteria = findChild<QWidget *>(QStringLiteral("panAvvio")))
        criteria->show();
    // Focus moves to the number criterion only if the criteria contain a widget of that name.
    if (QWidget *first = findChild<QWidget *>(QStringLiteral("txtNumFatt")))
        first->setFocus(Qt::OtherFocusReason);
}
