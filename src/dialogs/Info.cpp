/*
 * About box: a logo with the program's version, a warning picture, a mail icon with the support
 * address as a link, and a Chiudi button. Escape presses Chiudi. connectLink ties the link label
 * and its icon to the mouse-down, mouse-up and click handlers. Pressing turns the link orange;
 * releasing or clicking turns it dark blue again, and a click hands the quoted mail target to
 * TMisc::Open.
 */
#include "dialogs/Info.h"
#include "dialogs/Art.h"
#include "dialogs/DialogKit.h"
#include "dialogs/Links.h"
#include "dialogs/Misc.h"
#include <QLabel>
#include <QPushButton>

TfrmInfo *frmInfo = nullptr;

using namespace dialogkit;

TfrmInfo::TfrmInfo(QWidget *owner) : QDialog(owner)
{
    setupFrame(this, QStringLiteral(" Informazioni su Orvantis Pro"), QSize(473, 579));

    // The pictures stack down the 579-high window: the logo at 16 to 286, the warning at 302 to
    // 462, the mail row at 478, and Chiudi at 529 to 563.
    imgLogo = picture(this, QStringLiteral("imgLogo"), art::aboutLogo(QSize(441, 270), links::version()),
                      QRect(16, 16, 441, 270));
    imgWarning =
        picture(this, QStringLiteral("imgWarning"), art::aboutWarning(QSize(441, 160)), QRect(16, 302, 441, 160));
    imgEmail = picture(this, QStringLiteral("imgEmail"), art::icon(QStringLiteral("email"), QSize(36, 36)),
                       QRect(16, 478, 36, 36));
    lnkWeb = link(this, QStringLiteral("lnkWeb"), links::supportMail(), QRect(60, 484, 397, 24),
                  makeFont(QStringLiteral("Tahoma"), 14, false, true));
    btnChiudi = button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(176, 529, 120, 34));

    connect(btnChiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);
    escapePresses(this, btnChiudi);
    connectLink(this, lnkWeb, imgEmail, &TfrmInfo::lnkWebMouseDown, &TfrmInfo::lnkWebMouseUp, &TfrmInfo::lnkWebClick);
}

void TfrmInfo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

void TfrmInfo::btnChiudiClick()
{
    close();
}

// mailTarget is wrapped in double quotes; TMisc::Open removes one enclosing pair before handing it
// to the opener.
void TfrmInfo::lnkWebClick()
{
    setTextColour(lnkWeb, kBluScuro);
    TMisc::Open(links::mailTarget());
}

void TfrmInfo::lnkWebMouseDown()
{
    setTextColour(lnkWeb, kArancio);
}

void TfrmInfo::lnkWebMouseUp()
{
    setTextColour(lnkWeb, kBluScuro);
}
