/*
 * Builds the plants menu window and routes its choices. Four group boxes each hold a picture and a
 * button for one plant kind, and both are connected to the same handler. A handler writes its tag
 * into the hidden lblMemory and closes the window. closeEvent then runs FormClose, which reads the
 * tag back to choose the start menu for "avvio", the plant editor for Tipo1 to Tipo4, or otherwise
 * only hides. The tag stays until something writes it again.
 */
#include "plants/MenuImpianti.h"
#include "common/FormatSettings.h"
#include "common/Forms.h"
#include "common/Pictures.h"
#include "common/Text.h"
#include "plants/PlantHelp.h"
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TfrmMenuImpianti *frmMenuImpianti = nullptr;

TfrmMenuImpianti::TfrmMenuImpianti(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuImpianti"));
    setWindowTitle(QStringLiteral(" Orvantis Pro - Archivio Impianti Termici"));
    setWindowState(Qt::WindowMaximized);
    auto *panel = pictures::addMenuPanel(this, QSize(900, 640));

    const QString base = QStringLiteral(":/shell/impianti/");
    pictures::addPicture(panel, QStringLiteral("imgCaldaia"), base + QStringLiteral("caldaia.svg"),
                         QRect(40, 16, 72, 72));
    pictures::addPicture(panel, QStringLiteral("imgTitolo"), base + QStringLiteral("titolo.svg"),
                         QRect(150, 18, 600, 68));
    pictures::addPicture(panel, QStringLiteral("imgFrigo"), base + QStringLiteral("frigo.svg"), QRect(788, 16, 72, 72));

    auto *info = new QLabel(QStringLiteral("In questo ambiente è possibile archiviare i dati relativi agli impianti "
                                           "termici per velocizzare la compilazione dei Rapporti di Controllo di "
                                           "Efficienza Energetica."),
                            panel);
    info->setObjectName(QStringLiteral("lblInformazioni"));
    info->setGeometry(60, 100, 780, 48);
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignCenter);
    info->setFont(QFont(QStringLiteral("Tahoma"), 11));
    info->setStyleSheet(QStringLiteral("color: #1b2a3a;"));

    // Indexed by the loop below, so group n calls btnTipo<n>Click.
    const struct {
        const char *caption;
        void (TfrmMenuImpianti::*handler)();
    } kinds[] = {
        {"Apri archivio Gruppi Termici", &TfrmMenuImpianti::btnTipo1Click},
        {"Apri archivio Gruppi Frigo", &TfrmMenuImpianti::btnTipo2Click},
        {"Apri archivio Scambiatori", &TfrmMenuImpianti::btnTipo3Click},
        {"Apri archivio Cogeneratori", &TfrmMenuImpianti::btnTipo4Click},
    };
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        auto *group = new QWidget(panel);
        group->setObjectName(QStringLiteral("grpTipo") + n);
        // A plain QWidget paints a style-sheet background only with this attribute set. The id
        // selector keeps the border and background off its child widgets.
        group->setAttribute(Qt::WA_StyledBackground);
        group->setStyleSheet(QStringLiteral("#grpTipo%1 { background: #eef3f9; border: 1px solid #c9d7e6; "
                                            "border-radius: 12px; }")
                                 .arg(n));
        // Two columns and two rows: i = 0 at (60, 160), 1 at (470, 160), 2 at (60, 372), 3 at
        // (470, 372).
        group->setGeometry(i % 2 == 0 ? 60 : 470, i < 2 ? 160 : 372, 370, 196);
        auto *picture = new PictureButton(group, QStringLiteral("imgTipo") + n,
                                          base + QStringLiteral("tipo%1.svg").arg(n), QRect(113, 12, 144, 122));
        auto *button = new QPushButton(QString::fromUtf8(kinds[i].caption), group);
        button->setObjectName(QStringLiteral("btnTipo") + n);
        button->setGeometry(45, 144, 280, 38);
        button->setFont(QFont(QStringLiteral("Tahoma"), 11, QFont::Bold));
        connect(picture, &PictureButton::clicked, this, kinds[i].handler);
        connect(button, &QPushButton::clicked, this, kinds[i].handler);
    }

    auto *help = new PictureButton(panel, QStringLiteral("imgGuida"), QStringLiteral(":/shell/avvio/guida.svg"),
                                   QRect(20, 584, 40, 40));
    auto *exit = new PictureButton(panel, QStringLiteral("imgEsci"), QStringLiteral(":/shell/avvio/esci.svg"),
                                   QRect(840, 584, 40, 40));
    connect(help, &PictureButton::clicked, this, &TfrmMenuImpianti::imgGuidaClick);
    connect(exit, &PictureButton::clicked, this, &TfrmMenuImpianti::imgEsciClick);

    // The hidden label is the menu's only state, and it starts at "avvio".
    auto *memory = new QLabel(QStringLiteral("avvio"), this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();

    // Runs after every control exists, so the shared format settings apply to a complete form.
    FormCreate();
}

void TfrmMenuImpianti::FormCreate()
{
    formatsettings::apply();
}

void TfrmMenuImpianti::closeEvent(QCloseEvent *event)
{
    FormClose();
    // The close is always accepted; FormClose has already decided what shows next.
    event->accept();
}

void TfrmMenuImpianti::FormClose()
{
    // Compared exactly: "Tipo1" with a capital T, unlike the editors' caller tags.
    const QString tag = text::trim(forms::controlText(this, QStringLiteral("lblMemory")));
    QString target;
    if (tag == QLatin1String("avvio"))
        target = QStringLiteral("frmAvvio");
    // For example, "Tipo3" gives target "frmTipo3".
    for (const char *kind : {"Tipo1", "Tipo2", "Tipo3", "Tipo4"}) {
        if (tag == QLatin1String(kind))
            target = QStringLiteral("frm") + tag;
    }
    // An unrecognised tag only hides the menu. Otherwise the target module is shown with the menu
    // passed along.
    if (target.isEmpty())
        hide();
    else
        forms::showModule(target, this);
}

void TfrmMenuImpianti::choose(const QString &tag)
{
    // The tag is written before close(), so FormClose, run from closeEvent, reads the new choice.
    forms::setControlText(this, QStringLiteral("lblMemory"), tag);
    close();
}

void TfrmMenuImpianti::btnTipo1Click()
{
    choose(QStringLiteral("Tipo1"));
}

void TfrmMenuImpianti::btnTipo2Click()
{
    choose(QStringLiteral("Tipo2"));
}

void TfrmMenuImpianti::btnTipo3Click()
{
    choose(QStringLiteral("Tipo3"));
}

void TfrmMenuImpianti::btnTipo4Click()
{
    choose(QStringLiteral("Tipo4"));
}

void TfrmMenuImpianti::imgEsciClick()
{
    // Closes with whatever tag lblMemory holds now.
    close();
}

void TfrmMenuImpianti::imgGuidaClick()
{
    // Opens the help dialog by class name; the setup fills its title and text before it is shown.
    forms::openDialog(QStringLiteral("TfrmGuida"), this, {}, [](QDialog &help) {
        forms::setControlText(&help, QStringLiteral("lblTitolo"), plants::helpTitle());
        forms::setControlText(&help, QStringLiteral("txtGuida"), plants::helpText());
    });
}
