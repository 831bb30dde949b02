#include "common/FinderForm.h"
#include "common/Archive.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/ListForms.h"
#include "common/Services.h"
#include "common/WindowPlacement.h"
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <utility>

namespace {

void addInstructions(const QStringList &lines, QWidget *parent, QVBoxLayout *layout)
{
    for (const QString &line : lines) {
        auto *label = new QLabel(line, parent);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
}

} // namespace

ListForm::ListForm(ListDescription description, QWidget *owner) : ListForm(std::move(description), owner, false)
{
}

ListForm::ListForm(ListDescription description, QWidget *owner, bool withCount)
    : QDialog(owner), d_(std::move(description))
{
    setObjectName(d_.objectName);
    setWindowTitle(d_.caption);
    auto *layout = new QVBoxLayout(this);

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    auto *panel = new QVBoxLayout(panContainer);
    addInstructions(kIstruzioniElenco, panContainer, panel);
    if (withCount) {
        lblTrovate = new QLabel(lists::countText(0), panContainer);
        lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
        panel->addWidget(lblTrovate);
    }
    // Each entry is 1400 pixels wide, so the list scrolls sideways over long lines.
    constexpr int kItemWidth = 1400;
    lstRecords = listforms::linesView(panContainer, kItemWidth);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    listforms::setupList(lstRecords);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstRecords->viewport()->installEventFilter(this);
    panel->addWidget(lstRecords, 1);

    auto *row = new QHBoxLayout;
    txtTrova = new QLineEdit(panContainer);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    QPushButton *trova = formhelpers::pushButton(QStringLiteral("btnTrova"), QStringLiteral("Trova"), panContainer);
    QPushButton *stampa = formhelpers::pushButton(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), panContainer);
    QPushButton *chiudi = formhelpers::pushButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), panContainer);
    row->addWidget(txtTrova, 1);
    row->addWidget(trova);
    row->addSpacing(40);
    row->addWidget(stampa);
    row->addWidget(chiudi);
    panel->addLayout(row);
    formhelpers::installReturnChain({txtTrova, trova}, false);
    if (d_.focusHighlight)
        formhelpers::installFocusHighlight(txtTrova);
    connect(trova, &QPushButton::clicked, this, &ListForm::btnTrovaClick);
    connect(stampa, &QPushButton::clicked, this, &ListForm::btnStampaClick);
    connect(chiudi, &QPushButton::clicked, this, &ListForm::btnChiudiClick);
    layout->addWidget(panContainer);

    if (d_.fixedCentred)
        windowplacement::fixedFrame(this, d_.size);
    else if (d_.fixedSize)
        setFixedSize(d_.size);
    else
        resize(d_.size);
}

void ListForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (d_.fixedCentred)
        windowplacement::centreOnScreen(this);
    FormShow();
}

void ListForm::FormShow()
{
    clearFind();
    if (d_.entries) {
        // An archive that cannot be read lists nothing and is told, so it is not taken for an empty one (a
        // missing archive that could not be created lists as the empty archive it would have been).
        auto lines = d_.entries();
        const bool read = lines.has_value();
        fillEntries(std::move(lines).value_or(QStringList{}));
        if (!read)
            toldUnreadable();
    }
    txtTrova->setFocus(Qt::OtherFocusReason);
}

bool ListForm::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // The window draws what has changed, and hands it to the window system, on this request.
    if (event->type() == QEvent::UpdateRequest)
        afterDrawing();
    return handled;
}

void ListForm::afterDrawing()
{
    if (std::exchange(rowsJustDrawn_, false))
        entriesOnScreen();
}

bool ListForm::rowsDrawnNow() const
{
    // The view places its rows a batch at a time and draws none of them before it has placed the last; asking for
    // the first row's place lays out the first batch, so that a list of one batch is drawn at once.
    const QModelIndex first = lstRecords->model()->index(0, 0);
    if (!first.isValid())
        return true; // an empty list is drawn as its box
    const QRect place = lstRecords->visualRect(first);
    return place.isValid() && lstRecords->indexAt(place.center()) == first;
}

bool ListForm::toldUnreadable() const
{
    const QString path = d_.archivePath ? d_.archivePath() : QString();
    if (path.isEmpty() || !archiveThere(path))
        return false;
    services().warning(msg::archiveUnreadable(path));
    return true;
}

void ListForm::clearFind()
{
    find_.reset();
    lstRecords->clearSelection();
    txtTrova->clear();
}

void ListForm::fillEntries(QStringList lines)
{
    listforms::linesModel(lstRecords)->setLines(std::move(lines));
}

void ListForm::btnTrovaClick()
{
    listforms::findNext(lstRecords, find_, txtTrova->text());
}

void ListForm::btnStampaClick()
{
    StampaElenco(d_.printTitle, listforms::entries(lstRecords), d_.printLandscape, d_.printQuestion);
}

void ListForm::lstRecordsDblClick()
{
    const QString selected = listforms::selectedText(lstRecords);
    if (!selected.isEmpty() && d_.pick && d_.transfer) {
        // A failure while reading closes the form; what was written so far stays.
        if (const auto found = d_.pick(selected)) {
            const QString tag = forms::controlText(this, QStringLiteral("lblMemory"));
            for (const finder::Picked &picked : *found)
                forms::applyTransfers(d_.transfer(tag, picked));
        }
    }
    accept();
}

void ListForm::btnChiudiClick()
{
    reject();
}

void ListForm::done(int result)
{
    listforms::linesModel(lstRecords)->setLines({});
    QDialog::done(result);
}

bool ListForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstRecords->viewport()) {
        switch (event->type()) {
        case QEvent::Paint:
            if (!entriesDrawn_ && rowsDrawnNow()) {
                entriesDrawn_ = true;
                rowsJustDrawn_ = true;
                // Told right after the window has handed this drawing to the window system (afterDrawing), or,
                // should it come to the screen some other way, once the program is back in its event loop.
                QMetaObject::invokeMethod(
                    this, [this] { afterDrawing(); }, Qt::QueuedConnection);
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // Until the rows are drawn the screen still shows what was there before (the criteria and the stop
            // button of a search), then an empty box: a press meant for that selects or picks nothing.
            if (!entriesDrawn_)
                return true;
            // A double click anywhere on the list, on an entry or not, is the pick.
            if (event->type() == QEvent::MouseButtonDblClick) {
                lstRecordsDblClick();
                // The window has gone: the user's further presses at this spot belong to this click.
                presses::endClickSeries(event);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

FinderForm::FinderForm(ListDescription description, QWidget *owner) : ListForm(std::move(description), owner, true)
{
    formhelpers::hiddenLabel(QStringLiteral("lblMemory"), this); // the caller tag, written by the opener
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, buildCriteria());
    panContainer->hide();
    // A finder keeps the size it was laid out for: a window that can be resized gets a resize handle from
    // the window manager, a strip along its bottom edge under the buttons that is no control of the finder.
    setFixedSize(d_.size);
}

QWidget *FinderForm::buildCriteria()
{
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto *layout = new QVBoxLayout(panAvvio);
    addInstructions(kIstruzioniRicerca, panAvvio, layout);
    auto *form = new QFormLayout;
    QList<QWidget *> chain;
    for (const finder::CriterionBox &box : d_.criteria) {
        auto *edit = new QLineEdit(panAvvio);
        edit->setObjectName(box.control);
        form->addRow(box.caption, edit);
        if (d_.focusHighlight)
            formhelpers::installFocusHighlight(edit);
        criteria_ << edit;
        chain << edit;
    }
    formhelpers::installReturnChain(chain);
    layout->addLayout(form);

    lblAttendere = new QLabel(kAttendere, panAvvio);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere->hide();
    layout->addWidget(lblAttendere);
    // Shown only while a search is under way.
    auto *progressRow = new QHBoxLayout;
    prgRicerca = new QProgressBar(panAvvio);
    prgRicerca->setObjectName(QStringLiteral("prgRicerca"));
    prgRicerca->setFormat(QStringLiteral("%v / %m"));
    prgRicerca->hide();
    btnInterrompi = formhelpers::pushButton(QStringLiteral("btnInterrompi"), QStringLiteral("Interrompi"), panAvvio);
    btnInterrompi->hide();
    progressRow->addWidget(prgRicerca, 1);
    progressRow->addWidget(btnInterrompi);
    layout->addLayout(progressRow);
    connect(btnInterrompi, &QPushButton::clicked, this, &FinderForm::btnInterrompiClick);
    lblConta = formhelpers::hiddenLabel(QStringLiteral("lblConta"), panAvvio);
    layout->addStretch(1);

    auto *row = new QHBoxLayout;
    QPushButton *cerca = btnCerca =
        formhelpers::pushButton(QStringLiteral("btnCerca"), QStringLiteral("Cerca"), panAvvio);
    QPushButton *annulla = formhelpers::pushButton(QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), panAvvio);
    row->addStretch(1);
    row->addWidget(cerca);
    row->addWidget(annulla);
    layout->addLayout(row);
    connect(cerca, &QPushButton::pressed, this, &FinderForm::btnCercaMouseDown);
    connect(cerca, &QPushButton::clicked, this, &FinderForm::btnCercaClick);
    connect(annulla, &QPushButton::clicked, this, &FinderForm::btnAnnullaClick);
    return panAvvio;
}

void FinderForm::FormShow()
{
    clearFind();
    if (!criteria_.isEmpty())
        criteria_.first()->setFocus(Qt::OtherFocusReason);
}

void FinderForm::btnCercaMouseDown()
{
    if (busy_)
        return;
    lblAttendere->show();
    lblAttendere->repaint();
}

bool FinderForm::searchProgress(int done, int total)
{
    // The window keeps painting and answers the stop button and the close box. It turns its event loop,
    // and the bar (which repaints at once when its text changes) moves, about 60 times a second: a turn
    // for each block read, or for each slice of the sort, would take longer than the work itself. The
    // first and the full bar are drawn at once; the sort that follows the last block keeps telling the
    // full bar, so the window answers up to the list.
    constexpr qint64 kTurnMs = 16;
    const bool fills = done == total && prgRicerca->value() != done;
    if (done == 0 || fills || !lastTurn_.isValid() || lastTurn_.elapsed() >= kTurnMs) {
        prgRicerca->setMaximum(std::max(total, 1));
        prgRicerca->setValue(done);
        QCoreApplication::processEvents();
        lastTurn_.start();
    }
    return !stop_;
}

void FinderForm::btnCercaClick()
{
    if (busy_ || !btnCerca->isEnabled())
        return;
    QStringList typed;
    for (const QLineEdit *edit : criteria_)
        typed << edit->text();
    lblConta->setText(QString::number(lists::countCriteria(typed)));
    busy_ = true;
    stop_ = false;
    btnCerca->setEnabled(false);
    prgRicerca->setValue(0);
    prgRicerca->show();
    btnInterrompi->show();
    auto lines = d_.search ? d_.search(typed, [this](int done, int total) { return searchProgress(done, total); })
                           : std::nullopt;
    // One more turn while the stop button is still shown: a press on it made since the last turn stops the
    // search it was meant for, rather than landing on the list that takes its place.
    if (lines)
        QCoreApplication::processEvents();
    busy_ = false;
    prgRicerca->hide();
    btnInterrompi->hide();
    btnCerca->setEnabled(true);
    if (closeAfter_) {
        const int result = *closeAfter_;
        closeAfter_.reset();
        done(result);
        return;
    }
    if (stop_) {
        // Stopped by the user: the criteria stay for another try.
        lblAttendere->hide();
        return;
    }
    if (!lines) {
        lblAttendere->hide();
        if (!toldUnreadable())
            services().message(msg::kAccessoArchivio);
        return;
    }
    const int found = int(lines->size());
    // The presses the user makes until the list is on screen were meant for the criteria and the stop button that
    // were there, and then for an empty box: held from now, they are judged once the rows are drawn.
    change_ = new presses::ContentChange(this);
    fillEntries(std::move(*lines));
    listforms::showCount(lblTrovate, found);
    entriesDrawn_ = false;
    panAvvio->hide();
    panContainer->show();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
    // Drawn before the window takes anything else from its queue, so that what the user clicks next is what the
    // screen shows; the rows of a list of more than a batch follow a few turns of the event loop later.
    layout()->activate();
    repaint();
    afterDrawing();
}

void FinderForm::entriesOnScreen()
{
    if (!change_ || !windowHandle())
        return;
    // The presses held are judged from the event loop, never from within the drawing.
    services().whenDrawn(windowHandle(), [change = change_](std::optional<quint64> at) {
        if (change)
            QMetaObject::invokeMethod(
                change, [change, at] { change->onScreen(at); }, Qt::QueuedConnection);
    });
}

void FinderForm::btnInterrompiClick()
{
    stop_ = true;
}

void FinderForm::btnAnnullaClick()
{
    reject();
}

void FinderForm::done(int result)
{
    if (busy_) {
        stop_ = true;
        closeAfter_ = result;
        return;
    }
    lblAttendere->hide();
    ListForm::done(result);
}
