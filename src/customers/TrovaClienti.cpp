#include "customers/TrovaClienti.h"
#include "common/Archive.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/ListForms.h"
#include "common/Printing.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "customers/Clienti.h"
#include "customers/ListaClienti.h"
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmTrovaClienti *frmTrovaClienti = nullptr;

namespace {

const QStringList kIstruzioniRicerca = {
    QStringLiteral("Immettere nei campi prescelti una o pi\u00F9 parole consecutive presenti nelle schede da "
                   "trovare e premere il pulsante Cerca."),
    QStringLiteral("Lasciare in bianco tutti gli altri campi."),
    QStringLiteral("Per ogni ricerca \u00E8 possibile utilizzare uno o pi\u00F9 campi contemporaneamente."),
};

QLabel *hiddenLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

} // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmTrovaClienti"));
    setWindowTitle(QStringLiteral(" Trova Clienti in archivio"));
    resize(1000, 600);
    auto *layout = new QVBoxLayout(this);
    panAvvio = buildCriteria();
    panContainer = buildResults();
    layout->addWidget(panAvvio);
    layout->addWidget(panContainer);
    panContainer->hide();
    lblMemory = hiddenLabel(QStringLiteral("lblMemory"), this);
    lblConta = hiddenLabel(QStringLiteral("lblConta"), this);
}

QWidget *TfrmTrovaClienti::buildCriteria()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAvvio"));
    auto *layout = new QVBoxLayout(panel);
    for (const QString &line : kIstruzioniRicerca)
        layout->addWidget(new QLabel(line, panel));
    auto *form = new QFormLayout;
    QList<QWidget *> chain;
    for (const auto &box : customers::criterionBoxes()) {
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(box.control);
        form->addRow(box.caption, edit);
        chain << edit;
    }
    formhelpers::installReturnChain(chain);
    layout->addLayout(form);
    lblAttendere = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), panel);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere->hide();
    layout->addWidget(lblAttendere);
    layout->addStretch(1);

    auto *row = new QHBoxLayout;
    auto *cerca = new QPushButton(QStringLiteral("Cerca"), panel);
    cerca->setObjectName(QStringLiteral("btnCerca"));
    auto *annulla = new QPushButton(QStringLiteral("Chiudi"), panel);
    annulla->setObjectName(QStringLiteral("btnAnnulla"));
    for (QPushButton *b : {cerca, annulla})
        b->setAutoDefault(false);
    row->addStretch(1);
    row->addWidget(cerca);
    row->addWidget(annulla);
    layout->addLayout(row);
    connect(cerca, &QPushButton::pressed, this, [this] {
        lblAttendere->show();
        lblAttendere->repaint();
    });
    connect(cerca, &QPushButton::clicked, this, &TfrmTrovaClienti::btnCercaClick);
    connect(annulla, &QPushButton::clicked, this, &TfrmTrovaClienti::btnAnnullaClick);
    return panel;
}

QWidget *TfrmTrovaClienti::buildResults()
{
    const ListPanel p = buildListPanel(this, true);
    p.panel->setObjectName(QStringLiteral("panContainer"));
    lblTrovate = p.count;
    lstRecords = p.list;
    txtTrova = p.find;
    lstRecords->viewport()->installEventFilter(this);
    connect(p.trova, &QPushButton::clicked, this, &TfrmTrovaClienti::btnTrovaClick);
    connect(p.stampa, &QPushButton::clicked, this, &TfrmTrovaClienti::btnStampaClick);
    connect(p.chiudi, &QPushButton::clicked, this, &TfrmTrovaClienti::btnChiudiClick);
    return p.panel;
}

void TfrmTrovaClienti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmTrovaClienti::FormShow()
{
    find_.reset();
    lstRecords->clearSelection();
    txtTrova->clear();
    if (QWidget *first = forms::control(this, QStringLiteral("txtCognome")))
        first->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaClienti::btnCercaClick()
{
    QStringList typed;
    for (const auto &box : customers::criterionBoxes())
        typed << forms::controlText(this, box.control);
    lblConta->setText(QString::number(lists::countCriteria(typed)));
    const auto lines = customers::search(programFolder(), typed);
    if (!lines) {
        services().message(msg::kAccessoArchivio);
        return;
    }
    listforms::fillList(lstRecords, *lines);
    listforms::showCount(lblTrovate, int(lines->size()));
    panAvvio->hide();
    panContainer->show();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaClienti::btnTrovaClick()
{
    listforms::findNext(lstRecords, find_, txtTrova->text());
}

void TfrmTrovaClienti::btnStampaClick()
{
    StampaElenco(QStringLiteral("Rubrica Clienti"), listforms::entries(lstRecords));
}

void TfrmTrovaClienti::lstRecordsDblClick()
{
    const QString selected = listforms::selectedText(lstRecords);
    if (!selected.isEmpty()) {
        // A failure while reading closes the finder; what was written so far stays.
        if (const auto found = customers::pick(programFolder(), selected, customers::rigaCliente)) {
            for (const auto &[number, record] : *found)
                forms::applyTransfers(customers::customerTransfer(lblMemory->text(), record, number));
        }
    }
    accept();
}

void TfrmTrovaClienti::btnAnnullaClick()
{
    reject();
}

void TfrmTrovaClienti::btnChiudiClick()
{
    reject();
}

void TfrmTrovaClienti::done(int result)
{
    lstRecords->clear();
    lblAttendere->hide();
    QDialog::done(result);
}

bool TfrmTrovaClienti::eventFilter(QObject *watched, QEvent *event)
{
    // A double click anywhere on the list, on an entry or not, is the pick.
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        lstRecordsDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
