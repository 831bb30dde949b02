/*
 * Builds the card editors' shared widgets and routes outcomes to the Services dialogs. Buttons are
 * made from ImageButtonDef rows and laid into a toolbar. connectHandlers finds them among the
 * form's children, so it must run after they exist. Arrow and Delete outcomes arrive as
 * BrowseResult or SaveResult and are shown or reported here, with the disk-full message always a
 * warning.
 */
#include "common/CardEditor.h"
#include "common/Archive.h"
#include "common/IniFile.h"
#include "common/Text.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMetaObject>

namespace cardeditor {

namespace {

// The empty captions leave the arrows image-only in imageButton.
const ImageButtonDef kArrows[] = {
    {"cmdPrimo", QStyle::SP_MediaSkipBackward, "", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", QStyle::SP_MediaSeekBackward, "", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", QStyle::SP_MediaSeekForward, "", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", QStyle::SP_MediaSkipForward, "", "Visualizza l'ultima scheda in archivio."},
};

} // namespace

std::span<const ImageButtonDef> arrowButtons()
{
    return kArrows;
}

QToolButton *imageButton(const ImageButtonDef &def, QWidget *parent, int iconSize)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(def.name));
    button->setIcon(parent->style()->standardIcon(def.icon));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    // Tests the first character, so an empty caption adds no text and keeps the icon-only style.
    if (*def.caption) {
        button->setText(QString::fromUtf8(def.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    return button;
}

QScrollArea *cardScrollArea(QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

QWidget *buildToolbar(QWidget *parent, std::span<const ImageButtonDef> buttons, std::span<const ImageButtonDef> arrows)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("grpToolbar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (const ImageButtonDef &b : buttons)
        row->addWidget(imageButton(b, bar, 32));
    // The stretch pushes the arrows to the right edge, after the other buttons.
    row->addStretch(1);
    for (const ImageButtonDef &b : arrows)
        row->addWidget(imageButton(b, bar, 32));
    return bar;
}

void addHints(QList<QPair<QWidget *, QString>> &hints, QWidget *root, std::span<const ImageButtonDef> buttons)
{
    for (const ImageButtonDef &b : buttons)
        hints.append({root->findChild<QWidget *>(QString::fromLatin1(b.name)), QString::fromUtf8(b.hint)});
}

void connectHandlers(QWidget *form)
{
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        // Check boxes are buttons too; they are skipped so that ticking one never runs a slot
        // named after it.
        if (qobject_cast<QCheckBox *>(button))
            continue;
        const QByteArray handler = button->objectName().toLatin1() + "Click";
        // indexOfSlot wants the full signature, hence the "()" suffix; a button with no matching
        // slot stays unconnected.
        if (form->metaObject()->indexOfSlot(handler + "()") < 0)
            continue;
        // The slot is called by name at each click; with form as the context, the connection ends
        // when the form is destroyed.
        QObject::connect(button, &QAbstractButton::clicked, form,
                         [form, handler] { QMetaObject::invokeMethod(form, handler.constData()); });
    }
}

void showBrowseOutcome(const browsing::BrowseResult &result, QLabel *position,
                       const std::function<void(const Record &, int)> &show, Report failure)
{
    using O = browsing::BrowseResult::Outcome;
    switch (result.outcome) {
    case O::Show:
        show(*result.record, result.position);
        break;
    case O::Empty:
        // Set only by the arrow to the next card on an empty archive.
        if (result.clearPosition)
            position->clear();
        services().notice(msg::kArchivioVuoto);
        break;
    case O::Failed:
        (services().*failure)(msg::kAccessoArchivio);
        break;
    case O::Nothing:
        break;
    }
}

void reportWriteFailure(const QString &message, Report failure)
{
    (services().*(message == ::msg::kDiscoPieno ? &Services::warning : failure))(message);
}

void reportFileFailure(const FileWritten &written, const QString &message, Report failure)
{
    (services().*(written.diskFull ? &Services::warning : failure))(message);
}

std::optional<int> confirmAndBlank(QLabel *position, const DeleteTexts &texts,
                                   const std::function<SaveResult(const QString &)> &blank, Report failure)
{
    // The trimmed text is both tested for emptiness and passed to blank.
    const QString shown = text::trim(position->text());
    if (shown.isEmpty()) {
        services().warning(texts.onlyStored);
        return std::nullopt;
    }
    if (!services().question(texts.question))
        return std::nullopt;
    const SaveResult blanked = blank(shown);
    // A pending blank is reported but still returns its position; a failed one is reported and
    // returns nullopt.
    if (!blanked.ok || blanked.pending)
        reportWriteFailure(blanked.message, failure);
    if (!blanked.ok)
        return std::nullopt;
    return blanked.position;
}

void reportSettingsNotWritableOnceShown(QWidget *form, const FileWritten &written)
{
    const QString message = ::msg::settingsNotWritten(written);
    // Queued, so the lambda runs once the event loop resumes after the show in progress. A form
    // hidden by then says nothing, and one destroyed drops the call.
    QMetaObject::invokeMethod(
        form,
        [form, message, written] {
            if (form->isVisible())
                reportFileFailure(written, message, &Services::error);
        },
        Qt::QueuedConnection);
}

} // namespace cardeditor
