#include "reports/ExpAllegati.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/Services.h"
#include "dialogs/Misc.h"
#include "reports/ReportExport.h"
#include "reports/ReportTypes.h"
#include "reports/Satellites.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TfrmExpAllegatiII *frmExpAllegatiII = nullptr;
TfrmExpAllegatiIII *frmExpAllegatiIII = nullptr;
TfrmExpAllegatiIV *frmExpAllegatiIV = nullptr;
TfrmExpAllegatiV *frmExpAllegatiV = nullptr;

namespace {
const QString kInfoIniziale = QStringLiteral("Esportazione archivio in Microsoft Excel.");

QToolButton *toolImage(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus); // toolbar images never take the focus
    b->setAutoRaise(true);
    return b;
}
} // namespace

TfrmExpAllegati::TfrmExpAllegati(int type, QWidget *owner) : QDialog(owner), type_(reports::reportType(type))
{
    setObjectName(type_.exportClass.mid(1));
    setWindowTitle(type_.exportCaption);

    auto *layout = new QVBoxLayout(this);
    auto *toolbar = new QHBoxLayout;
    cmdEsporta = toolImage(QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"), this);
    cmdGuida = toolImage(QStringLiteral("cmdGuida"), QStringLiteral("Guida"), this);
    cmdEsci = toolImage(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), this);
    toolbar->addWidget(cmdEsporta);
    toolbar->addWidget(cmdGuida);
    toolbar->addStretch();
    toolbar->addWidget(cmdEsci);
    layout->addLayout(toolbar);

    const auto &columns = reports::exportColumns(type_);
    grdRecords = new QTableWidget(0, int(columns.size()) + 1, this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    QStringList headers{QStringLiteral("N.")};
    grdRecords->setColumnWidth(0, 60);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        headers << columns[i].gridHeader;
        grdRecords->setColumnWidth(int(i) + 1, columns[i].width);
    }
    grdRecords->setHorizontalHeaderLabels(headers);
    layout->addWidget(grdRecords, 1);

    panInfo = new QLabel(kInfoIniziale, this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    layout->addWidget(panInfo);

    formhelpers::installHints(panInfo,
                              {{cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
                               {cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
                               {cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro.")}},
                              {this, grdRecords});

    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmExpAllegati::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmExpAllegati::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmExpAllegati::cmdEsciClick);
    setFixedSize(900, 560);
}

void TfrmExpAllegati::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmExpAllegati::FormShow()
{
    // A read failure keeps the rows filled so far, without a message.
    const auto read = reports::readExportRows(reports::satellite::archivePathOf(type_), type_);
    grdRecords->setRowCount(int(read.rows.size()));
    for (int r = 0; r < int(read.rows.size()); ++r) {
        grdRecords->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        const QStringList &cells = read.rows[std::size_t(r)];
        for (int c = 0; c < cells.size(); ++c)
            grdRecords->setItem(r, c + 1, new QTableWidgetItem(cells.at(c)));
    }
}

void TfrmExpAllegati::cmdEsportaClick()
{
    if (!services().question(reports::kDomandaEsporta))
        return;
    // What the grid shows is what is written; column 0 (the record number) stays on screen.
    std::vector<QStringList> rows;
    for (int r = 0; r < grdRecords->rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c < grdRecords->columnCount(); ++c) {
            const QTableWidgetItem *item = grdRecords->item(r, c);
            cells << (item ? item->text() : QString());
        }
        rows.push_back(cells);
    }
    const QString path = reports::exportPath(type_);
    if (!reports::writeExport(path, type_, rows)) {
        services().message(reports::kEsportazioneFallita);
        return;
    }
    if (services().question(reports::kEsportazioneRiuscita))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void TfrmExpAllegati::cmdGuidaClick()
{
    const QString title = type_.exportHelpTitle;
    forms::openDialog(QStringLiteral("TfrmGuida"), this, {}, [title](QDialog &guida) {
        forms::setControlText(&guida, QStringLiteral("lblTitolo"), title);
        forms::setControlText(&guida, QStringLiteral("txtGuida"), reports::exportHelpText());
    });
}

void TfrmExpAllegati::cmdEsciClick()
{
    reject();
}
