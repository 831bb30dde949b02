/*
 * Builds the work-sheets menu: a title bar with Guida and Esci, then a heading, title, year box
 * and "Apri archivio" button for each of report types 1 to 4, an info line, and two links to
 * reference PDFs. A show requested by the program fills every year box with the current year and
 * focuses the first. Opening an archive checks the year, points the type's editor at the archive,
 * stores the type's caller tag in the hidden lblMemory and closes. closeEvent reads that tag back
 * to pick the next module. The year boxes are found again by the object name "txt" plus caller
 * tag, so the constructor and yearBox must agree on it.
 */
#include "reports/Lavoro.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/Pictures.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "dialogs/Apri.h"
#include "dialogs/Misc.h"
#include "reports/ReferenceDocs.h"
#include "reports/ReportContent.h"
#include "reports/ReportTypes.h"
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

TfrmLavoro *frmLavoro = nullptr;

namespace {
// Style sheets of a link's text, at rest and while the mouse button is held.
const QString kLinkColour = QStringLiteral("color: #00008b;");
const QString kLinkPressed = QStringLiteral("color: #ff8c00;");

// A link is a text and an image that act alike: orange while the mouse button is held on either,
// dark blue again on release, and a release over the pressed control opens the document.
class LinkBehaviour : public QObject
{
public:
    // Parented to the text label, so it is deleted with it. Filtering both the label and the image
    // lets either one press and open the link.
    LinkBehaviour(QLabel *text, QWidget *image, std::function<void()> open)
        : QObject(text), text_(text), open_(std::move(open))
    {
        text->installEventFilter(this);
        image->installEventFilter(this);
    }

protected:
    // Only the text label changes colour, even when the image is pressed. Returning the base
    // result (false) lets the watched widget still receive every event.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            text_->setStyleSheet(kLinkPressed);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            text_->setStyleSheet(kLinkColour);
            auto *w = static_cast<QWidget *>(watched);
            // The release position is local to the widget that took the press. A press that is
            // dragged off and released outside that widget resets the colour without opening.
            if (w->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                open_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *text_;
    std::function<void()> open_;
};

// A pointDelta of 0 keeps the inherited size; for example, 6 on a 9 pt font gives 15 pt.
QLabel *boldLabel(const QString &text, QWidget *parent, int pointDelta = 0)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    if (pointDelta)
        f.setPointSizeF(f.pointSizeF() + pointDelta);
    l->setFont(f);
    return l;
}
} // namespace

TfrmLavoro::TfrmLavoro(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLavoro"));
    setWindowTitle(QStringLiteral(" Orvantis Pro - Schede di Lavoro"));
    setWindowState(Qt::WindowMaximized);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->setVisible(false);

    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    // Makes a flat tool button with a 32-pixel icon above its caption. NoFocus means clicking
    // Guida or Esci leaves keyboard focus in the year box.
    const auto image = [this](const QString &name, QStyle::StandardPixmap icon, const QString &caption,
                              void (TfrmLavoro::*slot)()) {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setIcon(style()->standardIcon(icon));
        button->setIconSize(QSize(32, 32));
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, slot);
        return button;
    };
    top->addWidget(boldLabel(QStringLiteral("Schede di Lavoro"), this, 6));
    top->addStretch(1);
    top->addWidget(image(QStringLiteral("imgGuida"), QStyle::SP_DialogHelpButton, QStringLiteral("Guida"),
                         &TfrmLavoro::imgGuidaClick));
    top->addWidget(image(QStringLiteral("imgEsci"), QStyle::SP_DialogCloseButton, QStringLiteral("Esci"),
                         &TfrmLavoro::imgEsciClick));
    outer->addLayout(top);

    auto *panel = new QWidget(this);
    panel->setMaximumWidth(1000);
    pictures::styleMenu(this, panel);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(32, 24, 32, 24);
    grid->setVerticalSpacing(4);
    using Slot = void (TfrmLavoro::*)();
    // Indexed by n - 1, so the order must follow type numbers 1 to 4.
    const Slot handlers[] = {&TfrmLavoro::btnAllegatoIIClick, &TfrmLavoro::btnAllegatoIIIClick,
                             &TfrmLavoro::btnAllegatoIVClick, &TfrmLavoro::btnAllegatoVClick};
    int r = 0;
    // Each type uses three grid rows: a heading across all four columns, the title/year/button
    // row, and an 18-pixel spacer. Type 1 takes rows 0 to 2 and type 4 takes rows 9 to 11, so the
    // info line lands on row 12.
    for (int n = 1; n <= 4; ++n) {
        const reports::ReportType &type = reports::reportType(n);
        grid->addWidget(boldLabel(type.menuHeading, panel), r++, 0, 1, 4);
        auto *title = boldLabel(type.menuTitle, panel, 2);
        title->setStyleSheet(QStringLiteral("color: #8b0000;"));
        grid->addWidget(title, r, 0);
        grid->addWidget(new QLabel(QStringLiteral("Anno:"), panel), r, 1, Qt::AlignRight);
        auto *year = new QLineEdit(panel);
        // yearBox finds this box again by this name.
        year->setObjectName(QStringLiteral("txt") + type.callerTag);
        year->setMaxLength(4);
        // Width of six average characters plus 16 pixels, enough for four centred digits.
        year->setFixedWidth(year->fontMetrics().averageCharWidth() * 6 + 16);
        year->setAlignment(Qt::AlignCenter);
        formhelpers::wholeNumberOnly(year);
        formhelpers::installFocusHighlight(year);
        grid->addWidget(year, r, 2);
        auto *open = new QPushButton(QStringLiteral("Apri archivio"), panel);
        open->setObjectName(QStringLiteral("btn") + type.callerTag);
        connect(open, &QPushButton::clicked, this, handlers[n - 1]);
        grid->addWidget(open, r, 3, Qt::AlignLeft);
        // Return in the year box moves to the button; a further Return on the button opens the archive.
        formhelpers::installReturnChain({year, open}, false);
        formhelpers::clickOnReturn(open);
        ++r;
        grid->setRowMinimumHeight(r++, 18);
    }
    // Only the button column stretches, so extra width gathers to the right of the buttons.
    grid->setColumnStretch(3, 1);

    auto *info = new QLabel(QStringLiteral("Per redigere un Allegato, indicare l'anno solare di interesse e fare clic "
                                           "sul pulsante Apri archivio."),
                            panel);
    info->setObjectName(QStringLiteral("lblInformazioni"));
    info->setWordWrap(true);
    grid->addWidget(info, r++, 0, 1, 4);
    grid->setRowMinimumHeight(r++, 18);

    struct Link {
        const char *text;
        const char *image;
        const char *caption;
        void (TfrmLavoro::*slot)();
    };
    // text and image are the object names of the two labels; slot is the handler that either label
    // triggers.
    const Link links[] = {
        {"lnkLibretto", "btnLibretto", "ALLEGATO I - Libretto impianto", &TfrmLavoro::lnkLibrettoClick},
        {"lnkNote", "btnNote", "Note per compilazione Allegati II, III, IV e V", &TfrmLavoro::lnkNoteClick},
    };
    for (const Link &link : links) {
        auto *row = new QHBoxLayout;
        auto *image = new QLabel(panel);
        image->setObjectName(QLatin1String(link.image));
        image->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(24, 24));
        image->setCursor(Qt::PointingHandCursor);
        auto *text = new QLabel(QString::fromUtf8(link.caption), panel);
        text->setObjectName(QLatin1String(link.text));
        QFont f = text->font();
        f.setUnderline(true);
        f.setPointSizeF(f.pointSizeF() + 2);
        text->setFont(f);
        text->setStyleSheet(kLinkColour);
        text->setCursor(Qt::PointingHandCursor);
        // Owned by the text label through its parent, so nothing deletes it here. The lambda calls
        // the member slot on this form.
        new LinkBehaviour(text, image, [this, slot = link.slot] { (this->*slot)(); });
        row->addWidget(image);
        row->addWidget(text);
        row->addStretch(1);
        grid->addLayout(row, r++, 0, 1, 4);
    }

    // The panel sits between two horizontal stretches of 1 at weight 4, capped at 1000 pixels.
    // Vertical stretches of 1 above and 2 below place it above the middle.
    auto *centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(panel, 4);
    centre->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(2);
    resize(1100, 640);
}

// findChild returns null when no child has that name, so the name here must match the one set in
// the constructor.
QLineEdit *TfrmLavoro::yearBox(int type) const
{
    return findChild<QLineEdit *>(QStringLiteral("txt") + reports::reportType(type).callerTag);
}

void TfrmLavoro::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show caused by the window system, such as restoring from minimised, keeps what the user
    // typed. Only a show requested by the program resets the years.
    if (event->spontaneous())
        return;
    const QString year = services().now().date().toString(QStringLiteral("yyyy"));
    for (int n = 1; n <= 4; ++n)
        yearBox(n)->setText(year);
    yearBox(1)->setFocus(Qt::OtherFocusReason);
}

// lblMemory holds "avvio" or a caller tag. "avvio" shows frmAvvio and a known report tag shows
// that type's editor. Any other text, empty included, shows nothing. The close is accepted in
// every case.
void TfrmLavoro::closeEvent(QCloseEvent *event)
{
    const QString tag = text::trim(lblMemory->text());
    QString target;
    if (tag == QLatin1String("avvio"))
        target = QStringLiteral("frmAvvio");
    else if (const reports::ReportType *type = reports::reportTypeByTag(tag))
        target = type->editorName;
    if (!target.isEmpty())
        forms::showModule(target, this);
    event->accept();
}

// The year is checked first, so a bad year leaves the editor and lblMemory untouched and the menu
// open.
void TfrmLavoro::openArchive(int n)
{
    const reports::ReportType &type = reports::reportType(n);
    QLineEdit *box = yearBox(n);
    // Exactly four digits, so that nothing but a year ever reaches the file name.
    if (!IsYear(box->text())) {
        services().warning(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        box->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString year = text::trim(box->text());
    // If no module has the editor's name, the path and title are skipped, but the tag is still
    // stored and the menu still closes.
    if (QWidget *editor = forms::module(type.editorName)) {
        forms::setControlText(editor, QStringLiteral("lblFile"), reports::archivePath(programFolder(), type, year));
        editor->setWindowTitle(type.yearCaptionPrefix + year);
    }
    // Set before close() so that closeEvent sees the tag and shows this type's editor.
    lblMemory->setText(type.callerTag);
    close();
}

void TfrmLavoro::btnAllegatoIIClick()
{
    openArchive(1);
}

void TfrmLavoro::btnAllegatoIIIClick()
{
    openArchive(2);
}

void TfrmLavoro::btnAllegatoIVClick()
{
    openArchive(3);
}

void TfrmLavoro::btnAllegatoVClick()
{
    openArchive(4);
}

void TfrmLavoro::openDocument(const QString &fileName)
{
    // programFile gives the name's path in the program folder, which is passed wrapped in double
    // quotes.
    TMisc::Open(QLatin1Char('"') + programFile(fileName) + QLatin1Char('"'));
}

void TfrmLavoro::lnkLibrettoClick()
{
    openDocument(referencedocs::kLibretto);
}

void TfrmLavoro::lnkNoteClick()
{
    openDocument(referencedocs::kNote);
}

void TfrmLavoro::imgGuidaClick()
{
    dialogs::ApriGuida(this, reports::helpTitle(), reports::helpText(true));
}

void TfrmLavoro::imgEsciClick()
{
    // Closes with whatever lblMemory holds; closeEvent decides what comes next.
    close();
}
