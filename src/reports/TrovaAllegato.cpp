#include "reports/TrovaAllegato.h"
#include "common/Archive.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/ListForms.h"
#include "common/Printing.h"
#include "common/Services.h"
#include "common/Text.h"
#include "reports/ReportFinder.h"
#include "reports/ReportTypes.h"
#include "reports/Satellites.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTrovaAllegatoII *frmTrovaAllegatoII = nullptr;
TfrmTrovaAllegatoIII *frmTrovaAllegatoIII = nullptr;
TfrmTrovaAllegatoIV *frmTrovaAllegatoIV = nullptr;
TfrmTrovaAllegatoV *frmTrovaAllegatoV = nullptr;

namespace {
const QString kDomandaRiepilogo = QStringLiteral("Si vuole stampare il presente riepilogo?");

QLabel *textLine(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    reports::satellite::clickOnReturn(b);
    return b;
}
} // namespace

TfrmTrovaAllegato::TfrmTrovaAllegato(int type, QWidget *owner) : QDialog(owner), type_(reports::reportType(type))
{
    setObjectName(type_.finderClass.mid(1));
    setWindowTitle(type_.finderCaption);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildCriteria());
    layout->addWidget(buildList());
    panContainer->hide();
    setFixedSize(860, 560);
}

QWidget *TfrmTrovaAllegato::buildCriteria()
{
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto *layout = new QVBoxLayout(panAvvio);
    auto *grid = new QGridLayout;
    QList<QWidget *> chain;
    int row = 0;
    for (const reports::FinderCriterion &c : reports::finderCriteria(type_)) {
        auto *edit = new QLineEdit(panAvvio);
        edit->setObjectName(c.control);
        formhelpers::installFocusHighlight(edit);
        grid->addWidget(new QLabel(c.caption, panAvvio), row, 0);
        grid->addWidget(edit, row, 1);
        criteria_ << edit;
        chain << edit;
        ++row;
    }
    formhelpers::installReturnChain(chain);
    layout->addLayout(grid);
    layout->addWidget(
        textLine(QStringLiteral("Immettere nei campi prescelti una o pi\u00F9 parole consecutive presenti "
                                "nelle schede da trovare e premere il pulsante Cerca."),
                 panAvvio));
    layout->addWidget(textLine(QStringLiteral("Lasciare in bianco tutti gli altri campi."), panAvvio));
    layout->addWidget(textLine(
        QStringLiteral("Per ogni ricerca \u00E8 possibile utilizzare uno o pi\u00F9 campi contemporaneamente."),
        panAvvio));

    lblAttendere = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), panAvvio);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere->hide();
    lblConta = new QLabel(panAvvio);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    lblConta->hide();
    layout->addWidget(lblAttendere);

    auto *buttons = new QHBoxLayout;
    btnCerca = button(QStringLiteral("btnCerca"), QStringLiteral("Cerca"), panAvvio);
    btnAnnulla = button(QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), panAvvio);
    buttons->addStretch();
    buttons->addWidget(btnCerca);
    buttons->addWidget(btnAnnulla);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaAllegato::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaAllegato::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaAllegato::btnAnnullaClick);
    return panAvvio;
}

QWidget *TfrmTrovaAllegato::buildList()
{
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    auto *layout = new QVBoxLayout(panContainer);

    lstRecords = new QListWidget(panContainer);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    listforms::setupList(lstRecords);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstRecords->setUniformItemSizes(true);
    layout->addWidget(lstRecords, 1);

    lblTrovate = new QLabel(lists::countText(0), panContainer);
    lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
    layout->addWidget(lblTrovate);

    auto *find = new QHBoxLayout;
    txtTrova = new QLineEdit(panContainer);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    formhelpers::installFocusHighlight(txtTrova);
    btnTrova = button(QStringLiteral("btnTrova"), QStringLiteral("Trova"), panContainer);
    formhelpers::installReturnChain({txtTrova, btnTrova}, false);
    find->addWidget(txtTrova, 1);
    find->addWidget(btnTrova);
    layout->addLayout(find);

    layout->addWidget(textLine(QStringLiteral("Immettere una o pi\u00F9 parole consecutive presenti nella scheda in "
                                              "elenco da cercare e premere il pulsante Trova."),
                               panContainer));
    layout->addWidget(textLine(QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                              "ricerca, fare di nuovo clic su Trova."),
                               panContainer));
    layout->addWidget(textLine(QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                               panContainer));

    auto *buttons = new QHBoxLayout;
    btnStampa = button(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), panContainer);
    btnChiudi = button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), panContainer);
    buttons->addStretch();
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnChiudi);
    layout->addLayout(buttons);

    connect(btnTrova, &QPushButton::clicked, this, &TfrmTrovaAllegato::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmTrovaAllegato::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmTrovaAllegato::btnChiudiClick);
    // On the whole list, as on an entry: a double click where no entry is selected closes the finder.
    reports::satellite::onDoubleClick(lstRecords->viewport(), [this] { lstRecordsDblClick(); });
    return panContainer;
}

void TfrmTrovaAllegato::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmTrovaAllegato::FormShow()
{
    find_.reset();
    if (lstRecords->count() > 0)
        lstRecords->setCurrentRow(0);
    txtTrova->clear();
    criteria_.first()->setFocus();
}

void TfrmTrovaAllegato::btnCercaMouseDown()
{
    lblAttendere->show();
}

void TfrmTrovaAllegato::btnCercaClick()
{
    QStringList typed;
    for (const QLineEdit *edit : criteria_)
        typed << edit->text();
    const auto found = reports::searchReports(reports::satellite::archivePathOf(type_), type_, typed);
    lblConta->setText(QString::number(found.criteria));
    if (!found.ok) {
        lblAttendere->hide();
        services().message(msg::kAccessoArchivio);
        return;
    }
    listforms::fillList(lstRecords, found.lines);
    listforms::showCount(lblTrovate, int(lstRecords->count()));
    panAvvio->hide();
    panContainer->show();
    txtTrova->clear();
    txtTrova->setFocus();
}

void TfrmTrovaAllegato::btnTrovaClick()
{
    listforms::findNext(lstRecords, find_, txtTrova->text());
}

void TfrmTrovaAllegato::btnStampaClick()
{
    StampaElenco(type_.summaryTitle, listforms::entries(lstRecords), true, kDomandaRiepilogo);
}

void TfrmTrovaAllegato::lstRecordsDblClick()
{
    const QString selected = listforms::selectedText(lstRecords);
    if (!selected.isEmpty()) {
        const auto picked = reports::pickReports(reports::satellite::archivePathOf(type_), type_, selected);
        if (picked && text::trim(lblMemory->text()) == type_.callerTag) {
            for (const reports::PickedReport &p : *picked)
                forms::applyTransfers(reports::loadTransfers(type_, p.record, p.position));
        }
    }
    accept();
}

void TfrmTrovaAllegato::btnChiudiClick()
{
    reject();
}

void TfrmTrovaAllegato::btnAnnullaClick()
{
    reject();
}

void TfrmTrovaAllegato::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfrmTrovaAllegato::FormClose()
{
    lstRecords->clear();
    lblAttendere->hide();
}
