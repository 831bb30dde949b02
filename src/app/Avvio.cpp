/*
 * Builds the maximized start menu on a fixed 995 × 692 picture panel. Ten area tiles, each with a
 * caption button, and the small corner pictures are connected to click slots. Area slots pass
 * through openArea, which may tag a menu form's lblMemory before showing it. Closing the window or
 * the exit picture emits runEnded.
 */
#include "app/Avvio.h"
#include "BuildSettings.h"
#include "app/OverviewHelp.h"
#include "common/FormatSettings.h"
#include "common/Forms.h"
#include "common/Pictures.h"
#include "dialogs/Misc.h"
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

TfrmAvvio *frmAvvio = nullptr;

namespace {

// The site strip: its picture with the product's address written over it.
class SiteStrip : public PictureButton
{
public:
    using PictureButton::PictureButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The picture is painted first so the address text lies on top of it.
        PictureButton::paintEvent(event);
        QPainter painter(this);
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(15);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(0x1f, 0x4e, 0x79));
        const QString address = QString::fromUtf8(buildsettings::webSite);
        // While pressed, the text shifts one pixel right and down to follow the pressed look.
        painter.drawText(rect().translated(isDown() ? QPoint(1, 1) : QPoint()), Qt::AlignCenter,
                         QStringLiteral("Visita il sito di Orvantis Pro:  %1").arg(address));
    }
};

} // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Orvantis Pro - Menu principale"));
    setWindowState(Qt::WindowMaximized);
    // Every child below is placed in this panel's fixed coordinates.
    auto *panel = pictures::addMenuPanel(this, QSize(995, 692));

    const QString base = QStringLiteral(":/shell/avvio/");
    pictures::addPicture(panel, QStringLiteral("imgTecnico"), base + QStringLiteral("tecnico.svg"),
                         QRect(196, 10, 96, 96));
    pictures::addPicture(panel, QStringLiteral("imgLogo"), base + QStringLiteral("logo.svg"), QRect(300, 14, 500, 88));
    pictures::addPicture(panel, QStringLiteral("imgSottotitolo"), base + QStringLiteral("sottotitolo.svg"),
                         QRect(23, 110, 949, 38));

    const struct {
        const char *area;
        void (TfrmAvvio::*handler)();
    } tiles[] = {
        {"Clienti", &TfrmAvvio::imgClientiClick},         {"Impianti", &TfrmAvvio::imgImpiantiClick},
        {"Scadenzario", &TfrmAvvio::imgScadenzarioClick}, {"Magazzino", &TfrmAvvio::imgMagazzinoClick},
        {"Inventario", &TfrmAvvio::imgInventarioClick},   {"Lavoro", &TfrmAvvio::imgLavoroClick},
        {"Preventivi", &TfrmAvvio::imgPreventiviClick},   {"Ricevute", &TfrmAvvio::imgRicevuteClick},
        {"Fatture", &TfrmAvvio::imgFattureClick},         {"Statistiche", &TfrmAvvio::imgStatisticheClick},
    };
    // The count matches the ten entries of tiles. Tiles are 182 wide on a 192 step in two rows of
    // five; i = 7 gives x = 23 + 192 × 2 = 407 and y = 393, with its caption at (409, 555).
    for (int i = 0; i < 10; ++i) {
        const QString area = QLatin1String(tiles[i].area);
        const int x = 23 + 192 * (i % 5);
        const int y = i < 5 ? 162 : 393;
        // File and object names come from the area: "Scadenzario" gives scadenzario.svg,
        // scadenzario_didascalia.svg, imgScadenzario and btnScadenzario.
        const QString picture = base + area.toLower();
        auto *tile = new PictureButton(panel, QStringLiteral("img") + area, picture + QStringLiteral(".svg"),
                                       QRect(x, y, 182, 155));
        auto *caption = new PictureButton(panel, QStringLiteral("btn") + area,
                                          picture + QStringLiteral("_didascalia.svg"), QRect(x + 2, y + 162, 180, 36));
        // The tile and its caption call the same handler, so either can be clicked.
        connect(tile, &PictureButton::clicked, this, tiles[i].handler);
        connect(caption, &PictureButton::clicked, this, tiles[i].handler);
    }

    const struct {
        const char *name;
        const char *picture;
        QRect geometry;
        void (TfrmAvvio::*handler)();
    } smallPictures[] = {
        {"imgInfo", "info.svg", QRect(14, 14, 44, 44), &TfrmAvvio::imgInfoClick},
        {"imgGuida", "guida.svg", QRect(937, 14, 44, 44), &TfrmAvvio::imgGuidaClick},
        {"imgCopyright", "copyright.svg", QRect(14, 638, 40, 40), &TfrmAvvio::imgCopyrightClick},
        {"imgEsci", "esci.svg", QRect(941, 638, 40, 40), &TfrmAvvio::imgEsciClick},
    };
    for (const auto &small : smallPictures) {
        auto *button =
            new PictureButton(panel, QLatin1String(small.name), base + QLatin1String(small.picture), small.geometry);
        connect(button, &PictureButton::clicked, this, small.handler);
    }
    auto *site =
        new SiteStrip(panel, QStringLiteral("imgSito"), base + QStringLiteral("sito.svg"), QRect(172, 600, 651, 32));
    connect(site, &PictureButton::clicked, this, &TfrmAvvio::imgSitoClick);

    // Runs once, at the end of construction, after every picture exists.
    FormCreate();
}

void TfrmAvvio::FormCreate()
{
    formatsettings::apply();
}

void TfrmAvvio::closeEvent(QCloseEvent *event)
{
    // The close is always accepted; FormClose then emits runEnded, which createForms connects to
    // the end of the run.
    event->accept();
    FormClose();
}

void TfrmAvvio::FormClose()
{
    emit runEnded();
}

void TfrmAvvio::openArea(const QString &target, bool menu)
{
    // A menu that can lead on to further forms is told to come back here when closed without a choice.
    if (QWidget *form = forms::module(target); menu && form)
        forms::setControlText(form, QStringLiteral("lblMemory"), QStringLiteral("avvio"));
    // Runs whether or not the label was set, including when the registry has no form by that name.
    forms::showModule(target, this);
}

void TfrmAvvio::imgClientiClick()
{
    openArea(QStringLiteral("frmAnagrafica"), false);
}

void TfrmAvvio::imgImpiantiClick()
{
    // One of the three areas passed as a menu, together with Lavoro and Statistiche.
    openArea(QStringLiteral("frmMenuImpianti"), true);
}

void TfrmAvvio::imgScadenzarioClick()
{
    openArea(QStringLiteral("frmScadenzario"), false);
}

void TfrmAvvio::imgMagazzinoClick()
{
    openArea(QStringLiteral("frmMagazzino"), false);
}

void TfrmAvvio::imgInventarioClick()
{
    openArea(QStringLiteral("frmMenuRiepilogo"), false);
}

void TfrmAvvio::imgLavoroClick()
{
    openArea(QStringLiteral("frmLavoro"), true);
}

void TfrmAvvio::imgPreventiviClick()
{
    openArea(QStringLiteral("frmPreventivi"), false);
}

void TfrmAvvio::imgRicevuteClick()
{
    openArea(QStringLiteral("frmRicevute"), false);
}

void TfrmAvvio::imgFattureClick()
{
    openArea(QStringLiteral("frmFatture"), false);
}

void TfrmAvvio::imgStatisticheClick()
{
    openArea(QStringLiteral("frmMenuStats"), true);
}

void TfrmAvvio::imgInfoClick()
{
    forms::openDialog(QStringLiteral("TfrmInfo"), this);
}

void TfrmAvvio::imgGuidaClick()
{
    // The callback fills the help dialog's title and text controls from the overview topic before
    // it is shown.
    forms::openDialog(QStringLiteral("TfrmGuida"), this, {}, [](QDialog &help) {
        forms::setControlText(&help, QStringLiteral("lblTitolo"), app::overviewHelpTitle());
        forms::setControlText(&help, QStringLiteral("txtGuida"), app::overviewHelpText());
    });
}

void TfrmAvvio::imgSitoClick()
{
    // Opens the same build address that SiteStrip writes over the strip.
    TMisc::Open(QString::fromUtf8(buildsettings::webSite));
}

void TfrmAvvio::imgCopyrightClick()
{
    forms::openDialog(QStringLiteral("TfrmSplash"), this);
}

void TfrmAvvio::imgEsciClick()
{
    // Goes through closeEvent, ending the run like closing the window.
    close();
}
