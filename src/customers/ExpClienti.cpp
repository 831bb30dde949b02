#include "customers/ExpClienti.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "customers/AnagraficaSezioni.h"
#include "customers/ClientiExcel.h"
#include "dialogs/Misc.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

TfrmExpClienti *frmExpClienti = nullptr;

using namespace customers;

namespace {

const QString kStato = QStringLiteral("Esportazione archivio in Microsoft Excel.");
const QString kTitoloGuida = QStringLiteral("Esportazione archivio Clienti in Microsoft Excel.");
const QString kTestoGuida = QStringLiteral(
    "La tabella mostra tutte le schede dell'archivio Clienti, una per riga, nell'ordine in cui sono "
    "registrate.\r\n\r\n"
    "Il pulsante Esporta scrive le schede nel file Clienti.xls, nella cartella di installazione del programma, "
    "in un formato che Microsoft Excel apre come un normale foglio di lavoro. Un file esportato in precedenza "
    "viene sostituito: se il file \u00E8 aperto in Excel occorre chiuderlo prima di esportare di nuovo.\r\n\r\n"
    "Al termine dell'esportazione \u00E8 possibile aprire subito il file con Excel.");

} // namespace

TfrmExpClienti::TfrmExpClienti(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmExpClienti"));
    setWindowTitle(QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"));
    resize(1100, 650);
    auto *layout = new QVBoxLayout(this);

    auto *toolbar = new QWidget(this);
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(0, 0, 0, 0);
    QToolButton *esporta =
        imageButton(QStringLiteral("cmdEsporta"), style()->standardIcon(QStyle::SP_FileDialogToParent),
                    QStringLiteral("Esporta"), toolbar, 32);
    QToolButton *guida = imageButton(QStringLiteral("cmdGuida"), style()->standardIcon(QStyle::SP_MessageBoxQuestion),
                                     QStringLiteral("Guida"), toolbar, 32);
    QToolButton *esci = imageButton(QStringLiteral("cmdEsci"), style()->standardIcon(QStyle::SP_DialogCloseButton),
                                    QStringLiteral("Esci"), toolbar, 32);
    row->addWidget(esporta);
    row->addWidget(guida);
    row->addStretch(1);
    row->addWidget(esci);
    layout->addWidget(toolbar);
    connect(esporta, &QToolButton::clicked, this, &TfrmExpClienti::cmdEsportaClick);
    connect(guida, &QToolButton::clicked, this, &TfrmExpClienti::cmdGuidaClick);
    connect(esci, &QToolButton::clicked, this, &TfrmExpClienti::cmdEsciClick);

    const auto &columns = exportColumns();
    grdRecords = new QTableWidget(0, int(columns.size()) + 1, this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRecords->verticalHeader()->hide();
    QStringList headers = {QStringLiteral("N.")};
    grdRecords->setColumnWidth(0, kNumberColumnWidth);
    for (int c = 0; c < int(columns.size()); ++c) {
        headers << columns[size_t(c)].gridHeader;
        grdRecords->setColumnWidth(c + 1, columns[size_t(c)].gridWidth);
    }
    grdRecords->setHorizontalHeaderLabels(headers);
    layout->addWidget(grdRecords, 1);

    panInfo = new QLabel(kStato, this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    layout->addWidget(panInfo);

    formhelpers::installHints(panInfo,
                              {{esporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
                               {guida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
                               {esci, QStringLiteral("Esci da questo ambiente di lavoro.")}},
                              {this, toolbar});
}

void TfrmExpClienti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmExpClienti::FormShow()
{
    panInfo->setText(kStato);
    grdRecords->setRowCount(0);
    // A failure while filling stops silently; the grid shows what it has.
    const auto rows = exportRows(programFolder());
    if (!rows)
        return;
    grdRecords->setRowCount(int(rows->size()));
    for (int r = 0; r < int(rows->size()); ++r) {
        grdRecords->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        const QStringList &values = (*rows)[size_t(r)];
        for (int c = 0; c < values.size(); ++c)
            grdRecords->setItem(r, c + 1, new QTableWidgetItem(values[c]));
    }
}

std::vector<QStringList> TfrmExpClienti::shownRows() const
{
    std::vector<QStringList> rows;
    for (int r = 0; r < grdRecords->rowCount(); ++r) {
        QStringList row;
        for (int c = 1; c < grdRecords->columnCount(); ++c) {
            const QTableWidgetItem *item = grdRecords->item(r, c);
            row << (item ? item->text() : QString());
        }
        rows.push_back(row);
    }
    return rows;
}

void TfrmExpClienti::cmdEsportaClick()
{
    if (!services().question(kDomandaEsporta))
        return;
    if (!writeExport(programFolder(), shownRows())) {
        services().message(kEsportazioneFallita);
        return;
    }
    if (services().question(kDomandaApri))
        TMisc::Open(QStringLiteral("\"") + exportPath(programFolder()) + QStringLiteral("\""));
}

void TfrmExpClienti::cmdGuidaClick()
{
    forms::openDialog(QStringLiteral("TfrmGuida"), this, {}, [](QDialog &d) {
        forms::setControlText(&d, QStringLiteral("lblTitolo"), kTitoloGuida);
        forms::setControlText(&d, QStringLiteral("txtGuida"), kTestoGuida);
    });
}

void TfrmExpClienti::cmdEsciClick()
{
    reject();
}
