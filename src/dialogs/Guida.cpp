/*
 * Lays out the help dialog at fixed positions and wires its controls: a crimson topic title and a
 * read-only text area left empty here, a PDF icon and link that behave as one control through
 * connectLink, and a close button that Escape also presses. Pressing the link turns it orange and
 * releasing turns it back to dark blue; a full click opens the target links::guidaTarget builds
 * from the program folder. The dialog re-centres on the screen each time it is shown.
 */
#include "dialogs/Guida.h"
#include "common/ProgramFolder.h"
#include "dialogs/Art.h"
#include "dialogs/DialogKit.h"
#include "dialogs/Links.h"
#include "dialogs/Misc.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TfrmGuida *frmGuida = nullptr;

using namespace dialogkit;

TfrmGuida::TfrmGuida(QWidget *owner) : QDialog(owner)
{
    setupFrame(this, QStringLiteral(" Guida all'utilizzo del software"), QSize(670, 572));

    imgLogo =
        picture(this, QStringLiteral("imgLogo"),
                art::banner(QSize(670, 72), QStringLiteral("Guida all'utilizzo del software")), QRect(0, 0, 670, 72));
    lblTitolo = label(this, QStringLiteral("lblTitolo"), QStringLiteral("Argomento della guida."),
                      QRect(22, 86, 625, 30), makeFont(QStringLiteral("Arial"), 16, true));
    setTextColour(lblTitolo, kCremisi);

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setGeometry(22, 124, 625, 350);
    txtGuida->setFont(makeFont(QStringLiteral("Verdana"), 12, true));
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than the line is broken mid-word rather than running past the edge.
    txtGuida->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    imgPDF = picture(this, QStringLiteral("imgPDF"), art::icon(QStringLiteral("pdf"), QSize(40, 40)),
                     QRect(22, 500, 40, 40));
    lnkWeb = link(this, QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida completa in formato PDF"),
                  QRect(70, 508, 400, 24), makeFont(QStringLiteral("Tahoma"), 14, false, true));
    btnChiudi = button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(527, 503, 120, 34));

    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
    escapePresses(this, btnChiudi);
    connectLink(this, lnkWeb, imgPDF, &TfrmGuida::lnkWebMouseDown, &TfrmGuida::lnkWebMouseUp, &TfrmGuida::lnkWebClick);
}

void TfrmGuida::showEvent(QShowEvent *event)
{
    // The base event runs first, then FormShow, so centring happens on every show, not only the
    // first.
    QDialog::showEvent(event);
    FormShow();
}

void TfrmGuida::FormShow()
{
    centreOnScreen(this);
}

void TfrmGuida::btnChiudiClick()
{
    close();
}

void TfrmGuida::lnkWebClick()
{
    setTextColour(lnkWeb, kBluScuro);
    TMisc::Open(links::guidaTarget(programFolder()));
}

void TfrmGuida::lnkWebMouseDown()
{
    setTextColour(lnkWeb, kArancio);
}

void TfrmGuida::lnkWebMouseUp()
{
    setTextColour(lnkWeb, kBluScuro);
}
