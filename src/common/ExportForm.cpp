#include "common/ExportForm.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *toolImage(const QString &name, QStyle::StandardPixmap icon, const QString &caption, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(32, 32));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFocusPolicy(Qt::NoFocus); // toolbar images never take the focus
    b->setAutoRaise(true);
    return b;
}

} // namespace

ExportForm::ExportForm(ExportDescription description, QWidget *owner) : QDialog(owner), d_(std::move(description))
{
    setObjectName(d_.objectName);
    setWindowTitle(d_.caption);
    auto *layout = new QVBoxLayout(this);

    auto *toolbar = new QWidget(this);
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(0, 0, 0, 0);
    QToolButton *esporta =
        toolImage(QStringLiteral("cmdEsporta"), QStyle::SP_FileDialogToParent, QStringLiteral("Esporta"), toolbar);
    QToolButton *guida =
        toolImage(QStringLiteral("cmdGuida"), QStyle::SP_MessageBoxQuestion, QStringLiteral("Guida"), toolbar);
    QToolButton *esci =
        toolImage(QStringLiteral("cmdEsci"), QStyle::SP_DialogCloseButton, QStringLiteral("Esci"), toolbar);
    row->addWidget(esporta);
    row->addWidget(guida);
    row->addStretch(1);
    row->addWidget(esci);
    layout->addWidget(toolbar);
    connect(esporta, &QToolButton::clicked, this, &ExportForm::cmdEsportaClick);
    connect(guida, &QToolButton::clicked, this, &ExportForm::cmdGuidaClick);
    connect(esci, &QToolButton::clicked, this, &ExportForm::cmdEsciClick);

    grdRecords = new QTableWidget(0, int(d_.columns.size()) + 1, this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    QStringList headers = {exports::kNumberHeader};
    grdRecords->setColumnWidth(0, exports::kNumberWidth);
    for (int c = 0; c < int(d_.columns.size()); ++c) {
        headers << d_.columns[std::size_t(c)].gridHeader;
        grdRecords->setColumnWidth(c + 1, d_.columns[std::size_t(c)].gridWidth);
    }
    grdRecords->setHorizontalHeaderLabels(headers);
    layout->addWidget(grdRecords, 1);

    panInfo = new QLabel(exports::kStato, this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    layout->addWidget(panInfo);

    formhelpers::installHints(
        panInfo, {{esporta, exports::kHintEsporta}, {guida, exports::kHintGuida}, {esci, exports::kHintEsci}},
        {this, toolbar});

    if (d_.fixedSize)
        setFixedSize(d_.size);
    else
        resize(d_.size);
}

void ExportForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void ExportForm::FormShow()
{
    panInfo->setText(exports::kStato);
    // A failure while filling stops silently; the grid keeps the rows read so far.
    const exports::Rows read = d_.readRows ? d_.readRows() : exports::Rows{};
    grdRecords->setRowCount(int(read.rows.size()));
    for (int r = 0; r < int(read.rows.size()); ++r) {
        const int number = std::size_t(r) < read.numbers.size() ? read.numbers[std::size_t(r)] : r + 1;
        grdRecords->setItem(r, 0, new QTableWidgetItem(QString::number(number)));
        const QStringList &cells = read.rows[std::size_t(r)];
        for (int c = 0; c < cells.size(); ++c)
            grdRecords->setItem(r, c + 1, new QTableWidgetItem(cells.at(c)));
    }
}

std::vector<QStringList> ExportForm::shownRows() const
{
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(grdRecords->rowCount()));
    for (int r = 0; r < grdRecords->rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c < grdRecords->columnCount(); ++c) {
            const QTableWidgetItem *item = grdRecords->item(r, c);
            cells << (item ? item->text() : QString());
        }
        rows.push_back(cells);
    }
    return rows;
}

void ExportForm::cmdEsportaClick()
{
    if (!services().question(exports::kDomandaEsporta))
        return;
    // What the grid shows is what is written, even when the archive changed since the window opened.
    const QString path = programFile(d_.fileName);
    if (!exports::writeRows(path, d_.sheetName, d_.columns, shownRows())) {
        services().message(exports::kEsportazioneFallita);
        return;
    }
    // The opener gets the plain path: what TMisc::Open hands on when given the path in double quotes.
    if (services().question(exports::kEsportazioneRiuscita))
        services().open(path);
}

void ExportForm::cmdGuidaClick()
{
    const QString title = d_.helpTitle;
    const QString text = d_.helpText;
    forms::openDialog(QStringLiteral("TfrmGuida"), this, {}, [title, text](QDialog &guida) {
        forms::setControlText(&guida, QStringLiteral("lblTitolo"), title);
        forms::setControlText(&guida, QStringLiteral("txtGuida"), text);
    });
}

void ExportForm::cmdEsciClick()
{
    reject();
}
