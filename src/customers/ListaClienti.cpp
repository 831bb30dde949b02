#include "customers/ListaClienti.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/ListForms.h"
#include "common/Printing.h"
#include "common/ProgramFolder.h"
#include "customers/Clienti.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Return in a box only moves the focus; no button of the window is pressed by it.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

ListPanel buildListPanel(QWidget *parent, bool withCount)
{
    ListPanel p;
    p.panel = new QWidget(parent);
    auto *layout = new QVBoxLayout(p.panel);
    for (const QString &line : kIstruzioniElenco)
        layout->addWidget(new QLabel(line, p.panel));
    if (withCount) {
        p.count = new QLabel(p.panel);
        p.count->setObjectName(QStringLiteral("lblTrovate"));
        layout->addWidget(p.count);
    }
    p.list = new QListWidget(p.panel);
    p.list->setObjectName(QStringLiteral("lstRecords"));
    listforms::setupList(p.list);
    p.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    p.list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(p.list, 1);

    auto *row = new QHBoxLayout;
    p.find = new QLineEdit(p.panel);
    p.find->setObjectName(QStringLiteral("txtTrova"));
    p.trova = button(QStringLiteral("btnTrova"), QStringLiteral("Trova"), p.panel);
    p.stampa = button(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), p.panel);
    p.chiudi = button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), p.panel);
    row->addWidget(p.find, 1);
    row->addWidget(p.trova);
    row->addSpacing(40);
    row->addWidget(p.stampa);
    row->addWidget(p.chiudi);
    layout->addLayout(row);
    formhelpers::installReturnChain({p.find, p.trova}, false);
    return p;
}

TfrmListaClienti::TfrmListaClienti(const ListaClientiKind &kind, QWidget *owner) : QDialog(owner), kind_(kind)
{
    setObjectName(kind.objectName);
    setWindowTitle(kind.caption);
    resize(1000, 600);
    auto *layout = new QVBoxLayout(this);
    const ListPanel p = buildListPanel(this, false);
    layout->addWidget(p.panel);
    lstRecords = p.list;
    txtTrova = p.find;
    lstRecords->viewport()->installEventFilter(this);
    connect(p.trova, &QPushButton::clicked, this, &TfrmListaClienti::btnTrovaClick);
    connect(p.stampa, &QPushButton::clicked, this, &TfrmListaClienti::btnStampaClick);
    connect(p.chiudi, &QPushButton::clicked, this, &TfrmListaClienti::btnChiudiClick);
}

void TfrmListaClienti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmListaClienti::FormShow()
{
    find_.reset();
    lstRecords->clearSelection();
    txtTrova->clear();
    // A failure while building the list leaves it as far as it got: here, empty.
    listforms::fillList(lstRecords, customers::flaggedLines(programFolder(), kind_.flagField).value_or(QStringList{}));
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmListaClienti::btnTrovaClick()
{
    listforms::findNext(lstRecords, find_, txtTrova->text());
}

void TfrmListaClienti::btnStampaClick()
{
    StampaElenco(kind_.title, listforms::entries(lstRecords));
}

void TfrmListaClienti::lstRecordsDblClick()
{
    const QString selected = listforms::selectedText(lstRecords);
    if (!selected.isEmpty()) {
        if (const auto found = customers::pick(programFolder(), selected, customers::rigaLista)) {
            for (const auto &[number, record] : *found)
                forms::applyTransfers(customers::customerTransfer(QStringLiteral("anagrafica"), record, number));
        }
    }
    accept();
}

void TfrmListaClienti::btnChiudiClick()
{
    reject();
}

void TfrmListaClienti::done(int result)
{
    lstRecords->clear();
    QDialog::done(result);
}

bool TfrmListaClienti::eventFilter(QObject *watched, QEvent *event)
{
    // A double click anywhere on the list, on an entry or not, is the pick.
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        lstRecordsDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
