#include "common/ExportForm.h"
#include "common/Archive.h"
#include "common/CardEditor.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "common/RecordModel.h"
#include "common/Services.h"
#include "common/WholeFile.h"
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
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

// After the rows could not be read: an archive that is there is told, naming it (true), so that an empty
// grid or file is not taken for an empty archive; one that is missing and could not be created shows as
// the empty archive it would have been (false).
bool toldUnreadable(const QString &archive)
{
    if (archive.isEmpty() || !archiveThere(archive))
        return false;
    services().warning(msg::archiveUnreadable(archive));
    return true;
}

} // namespace

QString exportHelpText(const QString &tableShows, const QString &fileName)
{
    return QStringLiteral("La tabella mostra ") + tableShows +
           QStringLiteral(".\r\n\r\nIl pulsante Esporta scrive le schede nel file ") + fileName +
           QStringLiteral(", nella cartella di installazione del programma, in un formato che Microsoft Excel apre "
                          "come un normale foglio di lavoro. Un file esportato in precedenza viene sostituito: se il "
                          "file \u00E8 aperto in Excel occorre chiuderlo prima di esportare di nuovo.\r\n\r\n"
                          "Al termine dell'esportazione \u00E8 possibile aprire subito il file con Excel.");
}

ExportForm::ExportForm(ExportDescription description, QWidget *owner) : QDialog(owner), d_(std::move(description))
{
    setObjectName(d_.objectName);
    setWindowTitle(d_.caption);
    auto *layout = new QVBoxLayout(this);

    auto *toolbar = new QWidget(this);
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(0, 0, 0, 0);
    QToolButton *esporta = cmdEsporta =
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

    QStringList headers = {exports::kNumberHeader};
    for (const exports::Column &c : d_.columns)
        headers << c.gridHeader;
    model_ = new RecordModel(headers, this);
    grdRecords = new QTableView(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setModel(model_);
    grdRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->setColumnWidth(0, exports::kNumberWidth);
    for (int c = 0; c < int(d_.columns.size()); ++c)
        grdRecords->setColumnWidth(c + 1, d_.columns[std::size_t(c)].gridWidth);
    layout->addWidget(grdRecords, 1);

    auto *status = new QHBoxLayout;
    panInfo = new QLabel(exports::kStato, this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    status->addWidget(panInfo, 1);
    // Shown only while a file is being written.
    prgEsporta = new QProgressBar(this);
    prgEsporta->setObjectName(QStringLiteral("prgEsporta"));
    prgEsporta->setFormat(QStringLiteral("%v / %m"));
    prgEsporta->hide();
    status->addWidget(prgEsporta);
    cmdInterrompi = new QToolButton(this);
    cmdInterrompi->setObjectName(QStringLiteral("cmdInterrompi"));
    cmdInterrompi->setText(QStringLiteral("Interrompi"));
    cmdInterrompi->setFocusPolicy(Qt::NoFocus);
    cmdInterrompi->hide();
    connect(cmdInterrompi, &QToolButton::clicked, this, &ExportForm::cmdInterrompiClick);
    status->addWidget(cmdInterrompi);
    layout->addLayout(status);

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

exports::Source ExportForm::source() const
{
    return {d_.archivePath ? d_.archivePath() : QString(), d_.table, d_.cells,
            d_.select ? d_.select() : exports::Selector{}};
}

void ExportForm::startWork()
{
    busy_ = true;
    stop_ = false;
    cmdEsporta->setEnabled(false);
    prgEsporta->setValue(0);
    prgEsporta->show();
    cmdInterrompi->show();
}

bool ExportForm::endWork()
{
    busy_ = false;
    prgEsporta->hide();
    cmdInterrompi->hide();
    cmdEsporta->setEnabled(true);
    if (!closeAfter_)
        return false;
    const int result = *closeAfter_;
    closeAfter_.reset();
    done(result);
    return true;
}

void ExportForm::FormShow()
{
    panInfo->setText(exports::kStato);
    if (busy_)
        return;
    shown_ = d_.table ? source() : exports::Source{};
    if (!shown_.select.chooses()) {
        // The grid reads the rows it shows; an archive that cannot be opened leaves it empty.
        gridRead_ = model_->load(shown_);
        if (!gridRead_)
            toldUnreadable(shown_.path);
        return;
    }
    // Choosing reads the whole archive once: the window keeps painting and may be stopped (the grid is then
    // empty, as for an archive that cannot be read).
    startWork();
    gridRead_ = model_->load(shown_, [this](int done, int total) { return exportProgress(done, total); });
    if (endWork())
        return;
    if (!gridRead_ && !stop_)
        toldUnreadable(shown_.path);
}

bool ExportForm::exportProgress(int done, int total)
{
    prgEsporta->setMaximum(std::max(total, 1));
    prgEsporta->setValue(done);
    // The window keeps painting and answers the stop button and the close box.
    QCoreApplication::processEvents();
    return !stop_;
}

void ExportForm::cmdEsportaClick()
{
    if (busy_ || !d_.table || !services().question(exports::kDomandaEsporta))
        return;
    const QString path = programFile(d_.fileName);
    startWork();
    const auto progress = [this](int done, int total) { return exportProgress(done, total); };
    // The archive as it is now, record by record (or the grid's chosen rows in their order); the file is
    // replaced only once it is whole. A grid that could not be read has no rows to stand for the archive:
    // the rows are read again, so an unreadable archive is told and never written as an empty list.
    const exports::Selection *chosen = gridRead_ ? model_->selection() : nullptr;
    const exports::Source from = chosen ? shown_ : source();
    exports::WriteTrouble trouble;
    const scan::Outcome written =
        chosen ? exports::writeRows(path, d_.sheetName, d_.columns, from, *chosen, progress, &trouble)
               : exports::writeRows(path, d_.sheetName, d_.columns, from, progress, &trouble);
    if (endWork())
        return;
    if (written == scan::Outcome::Stopped)
        return;
    if (written == scan::Outcome::Failed) {
        if (trouble.archive && toldUnreadable(from.path))
            return;
        const FileWritten failed{false, trouble.diskFull};
        cardeditor::reportFileFailure(failed, msg::fileNotWritten(failed, path, exports::kEsportazioneFallita),
                                      &Services::message);
        return;
    }
    // The opener gets the plain path: what TMisc::Open hands on when given the path in double quotes.
    if (services().question(exports::kEsportazioneRiuscita))
        services().open(path);
}

void ExportForm::cmdInterrompiClick()
{
    stop_ = true;
}

void ExportForm::done(int result)
{
    if (busy_) {
        stop_ = true;
        closeAfter_ = result;
        return;
    }
    QDialog::done(result);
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
