#pragma once
// The export columns of a document archive, the numbering settings of each kind and the company logo.
#include "common/Export.h"
#include "common/FileWritten.h"
#include "document_services/ServiceKinds.h"
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace docservices {

// Columns 1..25 of the export grid and file, and the record fields they show.
std::vector<exports::Column> exportColumns(const ServiceKind &kind);
const exports::Cells &exportCells();
QString exportHelp(const ServiceKind &kind);

// The numbering of a kind in Orvantis.ini: [Numerazione Fatture] Inizio and Indicazione Anno Solare.
struct Numbering {
    QString inizio; // as stored; "1" when blank
    bool solare = false;
};
// Reads the section of the kind named by the caller tag (nothing for an unknown tag) and writes the file
// back whole; saved is false when that write failed.
struct NumberingRead {
    Numbering numbering;
    FileWritten saved{true, false};
};
NumberingRead readNumbering(const QString &folder, const QString &callerTag);
// Writes the two keys of the tag's section (nothing for an unknown tag); false when the file could not be
// written (it is then left as it was).
FileWritten writeNumbering(const QString &folder, const QString &callerTag, const Numbering &numbering);

// Logo.bmp in the program folder.
QString logoPath(const QString &folder);
// The default logo (a blue euro sign on white, 297 x 184) and the blank one (2 x 2 white).
QImage defaultLogo();
QImage blankLogo();
// A picture file as the logo dialog reads it. Too large: a picture whose pixels, four bytes each, would
// take more memory than the image reader's allocation limit allows for one picture.
struct PictureRead {
    enum Outcome { Loaded, Unreadable, TooLarge };
    Outcome outcome = Unreadable;
    QImage image; // Loaded
    QSize size;   // TooLarge: the picture's size in pixels
};
PictureRead readPicture(const QString &path);
// The same, nullopt for anything but a loaded picture.
std::optional<QImage> loadPicture(const QString &path);
// The logo the printed documents draw: Logo.bmp, or the default logo when it cannot be read.
QImage printedLogo(const QString &folder);
// Writes the picture as Logo.bmp, replacing the old file only once the new one is whole.
FileWritten saveLogo(const QString &folder, const QImage &picture);

} // namespace docservices
