/*
 * Builds the statistics menu: a panel with a title picture, an info line, two choice groups
 * (invoices and receipts) and help and exit pictures. In each group both the picture and the
 * button are wired to the same handler. A choice writes that chart kind's menu tag into the hidden
 * lblMemory and closes the window. The close handler then reads the tag back and shows the
 * matching form: the start menu for "avvio", or the chart form registered under the kind's form
 * name. If the tag matches nothing, the window only hides.
 */
#include "statistics/MenuStats.h"
#include "common/FormatSettings.h"
#include "common/Forms.h"
#include "common/Pictures.h"
#include "common/Text.h"
#include "statistics/MonthlySums.h"
#include "statistics/StatsHelp.h"
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

// Assigned by statistics::registerForms, which creates the menu once.
TfrmMenuStats *frmMenuStats = nullptr;

using documents::TTipoDocumento;

TfrmMenuStats::TfrmMenuStats(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuStats"));
    setWindowTitle(QStringLiteral(" Orvantis Pro - Statistiche incassi annuali"));
    setWindowState(Qt::WindowMaximized);
    auto *panel = pictures::addMenuPanel(this, QSize(900, 560));

    const QString base = QStringLiteral(":/shell/statistiche/");
    pictures::addPicture(panel, QStringLiteral("imgTitolo"), base + QStringLiteral("titolo.svg"),
                         QRect(150, 18, 600, 68));

    auto *info =
        new QLabel(QStringLiteral("Premere il pulsante relativo al tipo di statistiche da visualizzare."), panel);
    info->setObjectName(QStringLiteral("lblInformazioni"));
    info->setGeometry(60, 100, 780, 40);
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignCenter);
    info->setFont(QFont(QStringLiteral("Tahoma"), 11));
    info->setStyleSheet(QStringLiteral("color: #1b2a3a;"));

    // Each row drives one choice group, and its handler is connected to both the group's picture
    // and its button.
    const struct {
        const char *group;
        const char *picture;
        const char *button;
        const char *caption;
        void (TfrmMenuStats::*handler)();
    } choices[] = {
        {"grpFatture", "fatture.svg", "btnStatsFatture", "Statistiche fatture emesse",
         &TfrmMenuStats::btnStatsFattureClick},
        {"grpRicevute", "ricevute.svg", "btnStatsRicevute", "Statistiche ricevute emesse",
         &TfrmMenuStats::btnStatsRicevuteClick},
    };
    // The bound 2 matches the two rows of choices.
    for (int i = 0; i < 2; ++i) {
        const QString name = QLatin1String(choices[i].group);
        auto *group = new QWidget(panel);
        group->setObjectName(name);
        group->setAttribute(Qt::WA_StyledBackground);
        // The ID selector keeps the rounded border on the group itself instead of passing it down
        // to the picture and button inside it.
        group->setStyleSheet(QStringLiteral("#%1 { background: #eef3f9; border: 1px solid #c9d7e6; "
                                            "border-radius: 12px; }")
                                 .arg(name));
        // The groups are 370 wide and sit at x 60 and x 470, which leaves a 40-pixel gap between
        // them and 60 pixels on each outer side of the 900-wide panel.
        group->setGeometry(i == 0 ? 60 : 470, 160, 370, 300);
        // mid(3) drops the "grp" prefix, so "grpFatture" gives the picture the name "imgFatture".
        auto *picture = new PictureButton(group, QStringLiteral("img") + name.mid(3),
                                          base + QLatin1String(choices[i].picture), QRect(89, 20, 192, 164));
        auto *button = new QPushButton(QString::fromUtf8(choices[i].caption), group);
        button->setObjectName(QLatin1String(choices[i].button));
        button->setGeometry(45, 218, 280, 42);
        button->setFont(QFont(QStringLiteral("Tahoma"), 11, QFont::Bold));
        connect(picture, &PictureButton::clicked, this, choices[i].handler);
        connect(button, &QPushButton::clicked, this, choices[i].handler);
    }

    auto *help = new PictureButton(panel, QStringLiteral("imgGuida"), QStringLiteral(":/shell/avvio/guida.svg"),
                                   QRect(20, 504, 40, 40));
    auto *exit = new PictureButton(panel, QStringLiteral("imgEsci"), QStringLiteral(":/shell/avvio/esci.svg"),
                                   QRect(840, 504, 40, 40));
    connect(help, &PictureButton::clicked, this, &TfrmMenuStats::imgGuidaClick);
    connect(exit, &PictureButton::clicked, this, &TfrmMenuStats::imgEsciClick);

    // The hidden label holds the tag that picks the form to show on close. It starts as "avvio",
    // so closing without a choice leads back to the start menu.
    auto *memory = new QLabel(QStringLiteral("avvio"), this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();

    FormCreate();
}

void TfrmMenuStats::FormCreate()
{
    formatsettings::apply();
}

// Every close passes through here, whether it comes from the exit picture, a choice or the
// window's own button.
void TfrmMenuStats::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TfrmMenuStats::FormClose()
{
    // After a click on the invoice button the tag is "fatture", which is
    // statsKind(Fattura).menuTag, so target becomes "frmStatistiche".
    const QString tag = text::trim(forms::controlText(this, QStringLiteral("lblMemory")));
    QString target;
    if (tag == QLatin1String("avvio"))
        target = QStringLiteral("frmAvvio");
    // The two kinds' tags differ from each other and from "avvio", so at most one of these tests
    // can set target.
    for (const TTipoDocumento tipo : {TTipoDocumento::Ricevuta, TTipoDocumento::Fattura}) {
        const statistics::StatsKind &kind = statistics::statsKind(tipo);
        if (tag == kind.menuTag)
            target = kind.formName;
    }
    // An unknown tag leaves target empty, and the menu only hides without showing another form.
    if (target.isEmpty())
        hide();
    else
        forms::showModule(target, this);
}

// The tag must be written before close(), because closeEvent reads it back through FormClose.
void TfrmMenuStats::choose(const QString &tag)
{
    forms::setControlText(this, QStringLiteral("lblMemory"), tag);
    close();
}

void TfrmMenuStats::btnStatsFattureClick()
{
    choose(statistics::statsKind(TTipoDocumento::Fattura).menuTag);
}

void TfrmMenuStats::btnStatsRicevuteClick()
{
    choose(statistics::statsKind(TTipoDocumento::Ricevuta).menuTag);
}

// Exit leaves lblMemory unchanged, so the form shown next is whatever the last tag names.
void TfrmMenuStats::imgEsciClick()
{
    close();
}

void TfrmMenuStats::imgGuidaClick()
{
    // Opens the shared guide dialog and fills its title and text from StatsHelp before it is
    // shown.
    forms::openDialog(QStringLiteral("TfrmGuida"), this, {}, [](QDialog &help) {
        forms::setControlText(&help, QStringLiteral("lblTitolo"), statistics::helpTitle());
        forms::setControlText(&help, QStringLiteral("txtGuida"), statistics::helpText());
    });
}
