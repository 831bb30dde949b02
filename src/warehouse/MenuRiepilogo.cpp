/*
 * Builds the inventory menu window: a flat toolbar with help and exit, a type box and a Visualizza
 * button that opens the inventory list dialog. The list dialog reads its filter from this window's
 * txtTipologia through the form registry, so the box's object name is part of that link. Pressing
 * the button shows a wait label on mouse down; the click then opens the dialog and hides the label
 * once it returns. Closing the window brings back the start module.
 */
#include "warehouse/MenuRiepilogo.h"
#include "common/FormHelpers.h"
#include "common/FormatSettings.h"
#include "common/Forms.h"
#include "dialogs/Apri.h"
#include "warehouse/WarehouseHelp.h"
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TfrmMenuRiepilogo *frmMenuRiepilogo = nullptr;

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuRiepilogo"));
    setWindowTitle(QStringLiteral(" Orvantis Pro - Inventario Merce"));
    setWindowState(Qt::WindowMaximized);
    formatsettings::apply();

    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    // Makes a flat toolbar button with a 32-pixel standard icon above its caption; NoFocus keeps
    // these buttons out of the Tab order, so focus stays on the type box and Visualizza.
    const auto image = [this](const QString &name, QStyle::StandardPixmap icon, const QString &caption) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setIcon(style()->standardIcon(icon));
        b->setIconSize(QSize(32, 32));
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        return b;
    };
    QToolButton *guida = image(QStringLiteral("imgGuida"), QStyle::SP_MessageBoxQuestion, QStringLiteral("Guida"));
    QToolButton *esci = image(QStringLiteral("imgEsci"), QStyle::SP_DialogCloseButton, QStringLiteral("Esci"));
    bar->addStretch(1);
    bar->addWidget(guida);
    bar->addWidget(esci);
    layout->addLayout(bar);

    auto *centre = new QVBoxLayout;
    centre->addWidget(
        new QLabel(QStringLiteral("Indicare una tipologia di articoli e premere il pulsante Visualizza."), this));
    centre->addWidget(new QLabel(QStringLiteral("Per ottenere l'inventario di tutti gli articoli in magazzino, premere "
                                                "il pulsante Visualizza senza indicare alcuna tipologia."),
                                 this));
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Tipologia:"), this));
    txtTipologia = new QLineEdit(this);
    // TfrmRiepilogo::FormShow looks this box up by this object name through forms::controlText;
    // renaming it breaks that lookup.
    txtTipologia->setObjectName(QStringLiteral("txtTipologia"));
    txtTipologia->setMinimumWidth(400);
    formhelpers::installFocusHighlight(txtTipologia);
    row->addWidget(txtTipologia, 1);
    auto *visualizza = new QPushButton(QStringLiteral("Visualizza"), this);
    visualizza->setObjectName(QStringLiteral("btnVisualizza"));
    formhelpers::clickOnReturn(visualizza);
    row->addWidget(visualizza);
    centre->addLayout(row);
    lblAttendere = new QLabel(QStringLiteral("Caricamento inventario in corso. Attendere..."), this);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere->hide();
    centre->addWidget(lblAttendere);
    layout->addStretch(1);
    layout->addLayout(centre);
    layout->addStretch(2);
    formhelpers::installReturnChain({txtTipologia, visualizza}, false);

    // pressed fires on mouse down, before clicked on release, so the wait label is up before the
    // click handler opens the list.
    connect(visualizza, &QPushButton::pressed, this, &TfrmMenuRiepilogo::btnVisualizzaMouseDown);
    connect(visualizza, &QPushButton::clicked, this, &TfrmMenuRiepilogo::btnVisualizzaClick);
    connect(guida, &QToolButton::clicked, this, &TfrmMenuRiepilogo::imgGuidaClick);
    connect(esci, &QToolButton::clicked, this, &TfrmMenuRiepilogo::imgEsciClick);
}

void TfrmMenuRiepilogo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only a show the program asks for clears and refocuses the type box; a spontaneous show from
    // the window system, such as a restore, keeps what was typed.
    if (!event->spontaneous())
        FormShow();
}

void TfrmMenuRiepilogo::closeEvent(QCloseEvent *event)
{
    // Shows the module registered as "frmAvvio" and then lets the close go ahead.
    forms::showModule(QStringLiteral("frmAvvio"), this);
    event->accept();
}

void TfrmMenuRiepilogo::FormShow()
{
    txtTipologia->clear();
    txtTipologia->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuRiepilogo::btnVisualizzaMouseDown()
{
    lblAttendere->show();
    // repaint paints at once instead of queuing an update, so the label is visible before the
    // click handler runs.
    lblAttendere->repaint();
}

void TfrmMenuRiepilogo::btnVisualizzaClick()
{
    forms::openDialog(QStringLiteral("TfrmRiepilogo"), this);
    // The label is hidden only after openDialog returns.
    lblAttendere->hide();
}

void TfrmMenuRiepilogo::imgGuidaClick()
{
    dialogs::ApriGuida(this, warehouse::inventoryHelpTitle(), warehouse::inventoryHelpText());
}

void TfrmMenuRiepilogo::imgEsciClick()
{
    close();
}
