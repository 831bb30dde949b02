/*
 * Shows the inventory list dialog. On each show the program requests, it reads the type typed in
 * the inventory menu, loads the inventory from the program folder and fills the list, title, total
 * and count. A failed load clears the list, total and count, warns, and still sets the title.
 * Trova searches the list from where the last search stopped, Stampa prints the title, entries and
 * total as shown, and Esci ends the dialog with accept.
 */
#include "warehouse/Riepilogo.h"
#include "common/FormHelpers.h"
#include "common/FormatSettings.h"
#include "common/Forms.h"
#include "common/ListForms.h"
#include "common/LongCaption.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "dialogs/Apri.h"
#include "warehouse/Articoli.h"
#include "warehouse/MenuRiepilogo.h"
#include "warehouse/StampaInventario.h"
#include "warehouse/WarehouseHelp.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TfrmRiepilogo *frmRiepilogo = nullptr;

TfrmRiepilogo::TfrmRiepilogo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmRiepilogo"));
    setWindowTitle(QStringLiteral(" Orvantis Pro - Inventario Merce"));
    setWindowState(Qt::WindowMaximized);
    formatsettings::apply();

    auto *layout = new QVBoxLayout(this);
    auto *head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Tipologia selezionata:"), this), 0, 0);
    // These texts stand until FormShow sets the title, total and count of the loaded inventory.
    titTipologia = new QLabel(warehouse::kTuttiGliArticoli, this);
    titTipologia->setObjectName(QStringLiteral("titTipologia"));
    formhelpers::elideLongCaption(titTipologia); // a type of up to 250 characters
    head->addWidget(titTipologia, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Valore totale:"), this), 1, 0);
    lblTotale = new QLabel(QStringLiteral("0,00"), this);
    lblTotale->setObjectName(QStringLiteral("lblTotale"));
    head->addWidget(lblTotale, 1, 1);
    head->setColumnStretch(1, 1);
    auto *guida = new QToolButton(this);
    guida->setObjectName(QStringLiteral("imgGuida"));
    guida->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    guida->setIconSize(QSize(32, 32));
    guida->setFocusPolicy(Qt::NoFocus);
    guida->setAutoRaise(true);
    head->addWidget(guida, 0, 2, 2, 1);
    layout->addLayout(head);

    lstRecords = new QListWidget(this);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    listforms::setupList(lstRecords);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(lstRecords, 1);

    panInfo = new QLabel(warehouse::inventoryCount(0), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    layout->addWidget(panInfo);

    auto *row = new QHBoxLayout;
    txtTrova = new QLineEdit(this);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    formhelpers::installFocusHighlight(txtTrova);
    const auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        // With autoDefault off, Return in txtTrova does not press one of these buttons as the
        // dialog's default button.
        b->setAutoDefault(false);
        formhelpers::clickOnReturn(b);
        return b;
    };
    QPushButton *trova = button(QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    QPushButton *stampa = button(QStringLiteral("btnStampa"), QStringLiteral("Stampa inventario"));
    QPushButton *esci = button(QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    row->addWidget(txtTrova, 1);
    row->addWidget(trova);
    row->addSpacing(40);
    row->addWidget(stampa);
    row->addWidget(esci);
    layout->addLayout(row);

    connect(trova, &QPushButton::clicked, this, &TfrmRiepilogo::btnTrovaClick);
    connect(stampa, &QPushButton::clicked, this, &TfrmRiepilogo::btnStampaClick);
    connect(esci, &QPushButton::clicked, this, &TfrmRiepilogo::btnEsciClick);
    connect(guida, &QToolButton::clicked, this, &TfrmRiepilogo::imgGuidaClick);
}

void TfrmRiepilogo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for reloads the list; a spontaneous show from the window system
    // keeps the list and the search text.
    if (!event->spontaneous())
        FormShow();
}

void TfrmRiepilogo::FormShow()
{
    // Each load starts a new search, because a saved find position belongs to the previous list.
    find_.reset();
    txtTrova->clear();
    QString filter;
    // With no module registered under "frmMenuRiepilogo" the filter stays empty; the menu's own
    // prompt gives an empty type as every article.
    if (QWidget *menu = forms::module(QStringLiteral("frmMenuRiepilogo")))
        filter = forms::controlText(menu, QStringLiteral("txtTipologia"));
    const warehouse::Inventory inv = warehouse::inventory(programFolder(), filter);
    // An inventory stopped by an archive that cannot be read or by a value that is not a number shows
    // neither entries nor total nor count, so that nothing reads as an empty warehouse and printing answers
    // as for an empty list.
    if (const QString failure = warehouse::inventoryFailure(inv); !failure.isEmpty()) {
        lstRecords->clear();
        // The title is still set, so the dialog names the selection that failed to load.
        titTipologia->setText(inv.title);
        lblTotale->clear();
        panInfo->clear();
        services().warning(failure);
        txtTrova->setFocus(Qt::OtherFocusReason);
        return;
    }
    listforms::fillList(lstRecords, inv.lines);
    // Every row gets a fixed width of 1400 pixels and the height of row 0, giving the always-on
    // horizontal scroll bar room for long lines; row 0 is read only when the list has at least one
    // entry.
    if (lstRecords->count() > 0) {
        const QSize item(1400, lstRecords->sizeHintForRow(0));
        for (int i = 0; i < lstRecords->count(); ++i)
            lstRecords->item(i)->setSizeHint(item);
    }
    titTipologia->setText(inv.title);
    lblTotale->setText(inv.totalText);
    panInfo->setText(inv.countText);
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmRiepilogo::btnTrovaClick()
{
    // As the shared find-next, but an empty list is told in the message dialog.
    const QStringList entries = listforms::entries(lstRecords);
    if (entries.isEmpty()) {
        services().notice(lists::kListaVuotaRicerca);
        return;
    }
    // findNext keeps its position in find_, so pressing Trova again with the same text moves to
    // the next match.
    listforms::findNext(lstRecords, find_, txtTrova->text());
}

void TfrmRiepilogo::btnStampaClick()
{
    // Prints exactly what the dialog shows; after a failed load the total is empty and the list
    // has no entries.
    warehouse::StampaInventario(titTipologia->text(), listforms::entries(lstRecords), lblTotale->text());
}

void TfrmRiepilogo::btnEsciClick()
{
    // accept ends the dialog with a positive result.
    accept();
}

void TfrmRiepilogo::imgGuidaClick()
{
    dialogs::ApriGuida(this, warehouse::inventoryHelpTitle(), warehouse::inventoryHelpText());
}
