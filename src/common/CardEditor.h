#pragma once
// The pieces the card editors share: image buttons from a table, the toolbar row with the four arrows,
// the buttons' hints, the buttons wired to their handlers by name, and what an arrow's outcome shows.
// Each editor keeps its own table of buttons.
#include "common/Browse.h"
#include "common/FileWritten.h"
#include "common/Services.h"
#include <QLabel>
#include <QList>
#include <QPair>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>

namespace cardeditor {

struct ImageButtonDef {
    const char *name;
    QStyle::StandardPixmap icon;
    const char *caption; // under the image; the arrows have none
    const char *hint;
};

// cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo with their hints.
std::span<const ImageButtonDef> arrowButtons();

// An image button: never takes the focus, so pressing it runs no field's leave rule. A caption, when
// given, is written under the image.
QToolButton *imageButton(const ImageButtonDef &def, QWidget *parent, int iconSize);

// The scroll area that holds a card: its content follows the window's size, no frame. It never takes the
// focus: a press on a control that refuses it (an image button, a check tick) would otherwise give the focus
// to the area, so the box the user was in would be left, and after a dialog no control would have the focus.
QScrollArea *cardScrollArea(QWidget *parent);

// The toolbar "grpToolbar": the buttons at 32 pixels, a stretch, then the arrows.
QWidget *buildToolbar(QWidget *parent, std::span<const ImageButtonDef> buttons,
                      std::span<const ImageButtonDef> arrows = arrowButtons());

// Appends each button's hint, the button found by name under root.
void addHints(QList<QPair<QWidget *, QString>> &hints, QWidget *root, std::span<const ImageButtonDef> buttons);

// Each button of the form (check boxes aside) runs the slot named after it: cmdSalva -> cmdSalvaClick.
void connectHandlers(QWidget *form);

// What an arrow found: the card goes through show, an empty archive is said (the arrow to the next card
// also empties the position), an access failure is reported through failure; at an end nothing happens.
using Report = void (Services::*)(const QString &);
void showBrowseOutcome(const browsing::BrowseResult &result, QLabel *position,
                       const std::function<void(const Record &, int)> &show, Report failure = &Services::error);

// A failed or unfinished write's message through failure, the editor's own dialog for its archive
// messages; the disk-full message is a warning in every area, so it looks the same wherever the disk fills.
void reportWriteFailure(const QString &message, Report failure);
// The same for a whole file (settings, access file, export, logo) that was not written.
void reportFileFailure(const FileWritten &written, const QString &message, Report failure);

// Delete: a card not yet stored is refused with onlyStored; otherwise the user confirms question and the
// stored card is blanked through blank (given the shown position). Returns the blanked card's number, or
// nullopt when nothing was done (refused, not confirmed, or a failed write reported through
// reportWriteFailure with blank's message). A blank the next opening completes is said through failure
// too, and counts as done.
struct DeleteTexts {
    QString onlyStored;
    QString question;
};
std::optional<int> confirmAndBlank(QLabel *position, const DeleteTexts &texts,
                                   const std::function<SaveResult(const QString &)> &blank, Report failure);

// An editor that opened on a settings file it could not write back (read-only folder, a folder in its
// place) says so once it is on screen (its show is still under way when it reads the file): the archives
// can still be browsed, but what the editor keeps in the settings file will not be kept. A dialog that
// reads the settings file as it shows tells the same way.
void reportSettingsNotWritableOnceShown(QWidget *form, const FileWritten &written);

} // namespace cardeditor
