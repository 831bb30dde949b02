/*
 * Splash window with the program's logo and version, a web icon with the site address as a link,
 * and a Chiudi button that Escape also presses. It centres itself on its owner when shown.
 * Pressing the link turns it orange; releasing or clicking restores dark blue, and a click opens
 * the unquoted site address through TMisc::Open.
 */
#include "dialogs/Splash.h"
#include "dialogs/Art.h"
#include "dialogs/DialogKit.h"
#include "dialogs/Links.h"
#include "dialogs/Misc.h"
#include <QLabel>
#include <QPushButton>

// Start-up instance, replaced and cleared by the dialog registration code.
TfrmSplash *frmSplash = nullptr;

using namespace dialogkit;

TfrmSplash::TfrmSplash(QWidget *owner) : QDialog(owner)
{
    setupFrame(this, QStringLiteral(" Orvantis Pro"), QSize(661, 473));

    // The logo fills 16 to 396 of the 473-high window, and the web row and Chiudi share the band
    // from 418 down.
    imgLogo = picture(this, QStringLiteral("imgLogo"), art::splash(QSize(625, 380), links::version()),
                      QRect(18, 16, 625, 380));
    imgWeb = picture(this, QStringLiteral("imgWeb"), art::icon(QStringLiteral("web"), QSize(36, 36)),
                     QRect(18, 418, 36, 36));
    lnkWeb = link(this, QStringLiteral("lnkWeb"), links::webSite(), QRect(62, 424, 400, 24),
                  makeFont(QStringLiteral("Tahoma"), 14, false, true));
    btnChiudi = button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(523, 419, 120, 34));

    connect(btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
    escapePresses(this, btnChiudi);
    connectLink(this, lnkWeb, imgWeb, &TfrmSplash::lnkWebMouseDown, &TfrmSplash::lnkWebMouseUp,
                &TfrmSplash::lnkWebClick);
}

void TfrmSplash::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmSplash::FormShow()
{
    // Centres on the owner, not on the screen as the about box does.
    centreOnOwner(this);
}

void TfrmSplash::btnChiudiClick()
{
    close();
}

void TfrmSplash::lnkWebClick()
{
    setTextColour(lnkWeb, kBluScuro);
    // sitoTarget has no quotes, so TMisc::Open passes it on unchanged.
    TMisc::Open(links::sitoTarget());
}

void TfrmSplash::lnkWebMouseDown()
{
    setTextColour(lnkWeb, kArancio);
}

void TfrmSplash::lnkWebMouseUp()
{
    setTextColour(lnkWeb, kBluScuro);
}
