/*
 * Builds the column layout and per-record cells of a document archive export, reads and writes a
 * document kind's numbering keys in its settings file, and makes, reads and saves the company
 * logo. Columns and cells pair up by position: exportColumns lists 25 columns and exportCells 25
 * record fields in the same order, so a column added to one needs its field at the same place in
 * the other. The numbering calls first map the caller tag to a settings section; an unknown tag
 * yields defaults on read and leaves the file untouched on write.
 */
#include "document_services/DocumentSettings.h"
#include "common/IniFile.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/WholeFile.h"
#include "documents/DocumentCard.h"
#include <QBuffer>
#include <QFont>
#include <QImageReader>
#include <QPainter>

namespace docservices {

using documents::schedaDocumento;

std::vector<exports::Column> exportColumns(const ServiceKind &kind)
{
    // Builds a column whose second header and width repeat the first; the columns whose two pairs
    // differ are written out in full, such as the client name, the CAP width (100 then 70) and the
    // kind's total width.
    const auto same = [](const char *header, int width, bool right = false) {
        return exports::Column{QString::fromUtf8(header), width, QString::fromUtf8(header), width, right};
    };
    return {
        {kind.exportNumberHeader, 160, kind.exportNumberHeader, 160},
        same("Data emissione", 120),
        same("Ditta emittente", 250),
        same("Citt\u00E0", 250),
        same("Partita IVA", 150),
        same("Codice fiscale", 150),
        {QStringLiteral("Cognome e nome o ragione sociale Cliente"), 250, QStringLiteral("Cognome e nome Cliente"),
         250},
        same("Via e numero civico", 250),
        {QStringLiteral("CAP"), 100, QStringLiteral("CAP"), 70},
        same("Citt\u00E0", 250),
        same("Prov.", 50),
        same("Partita IVA Cliente", 150),
        same("Codice fiscale Cliente", 150),
        same("Riferimenti", 250),
        same("Pagamento", 250),
        same("Banca d'appoggio", 250),
        same("IBAN", 250),
        same("Totale imponibile", 150, true),
        same("% IVA", 100, true),
        same("Totale imposta", 150, true),
        same("Totale IVA inclusa", 150, true),
        same("Totale esente", 150, true),
        {kind.exportTotalHeader, 150, kind.exportTotalHeader, kind.exportTotalWidth, true},
        same("Note", 350),
        {kind.exportFlagHeader, 100, kind.exportFlagHeader, 100},
    };
}

const exports::Cells &exportCells()
{
    // Built once, on the first call, and shared by every later caller; each cell holds the address
    // of the schedaDocumento() field found by name, so these names must match that table's field
    // names.
    static const exports::Cells cells = [] {
        exports::Cells out;
        for (const char *name : {"NumFatt",      "Data",       "Ditta",          "CittaDitta",  "IvaDitta",
                                 "CodFiscDitta", "Cliente",    "ViaCliente",     "CapCliente",  "CittaCliente",
                                 "ProvCliente",  "IvaCliente", "CodFiscCliente", "Riferimenti", "Pagamento",
                                 "Banca",        "Iban",       "TotImponibile",  "PercIva",     "TotImposta",
                                 "TotIva",       "TotEsente",  "TotFattura",     "Note",        "Saldata"})
            out.push_back({{&schedaDocumento().field(QLatin1String(name))}, {}});
        return out;
    }();
    return cells;
}

QString exportHelp(const ServiceKind &kind)
{
    // The kind's exportWhat is spliced into fixed help text whose paragraphs are separated by CR
    // LF pairs.
    return QStringLiteral("Il pulsante Esporta archivio consente di esportare ") + kind.exportWhat +
           QStringLiteral(" in un anno solare in un foglio di lavoro di Microsoft Excel, che potr\u00E0 essere aperto "
                          "con qualsiasi software in grado di gestire i file in formato .XLS (ad esempio, Open Office "
                          "o Microsoft Office).\r\n\r\n"
                          "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona "
                          "di Excel. Questa operazione crea in tempo reale un file in formato .XLS contenente le "
                          "schede in archivio, che potr\u00E0 essere aperto immediatamente rispondendo "
                          "affermativamente al messaggio di domanda che appare.\r\n\r\n"
                          "A questo punto \u00E8 sufficiente salvare il file sul proprio disco fisso assegnandogli un "
                          "nome qualsiasi.");
}

namespace {
QString sectionOf(const QString &callerTag)
{
    const documents::DocumentKind *kind = documents::documentKindByTag(callerTag);
    // An unknown tag gives an empty section, which both numbering functions take as the sign to
    // skip the file's keys.
    return kind ? kind->settingsSection : QString();
}
const QString kInizio = QStringLiteral("Inizio");
const QString kSolare = QStringLiteral("Indicazione Anno Solare");
} // namespace

NumberingRead readNumbering(const QString &folder, const QString &callerTag)
{
    NumberingRead out;
    SettingsSession settings(documents::settingsPath(folder));
    const QString section = sectionOf(callerTag);
    if (!section.isEmpty()) {
        out.numbering.inizio = settings.read(section, kInizio);
        // Only a stored value equal to kSi turns the flag on; any other text reads as false.
        out.numbering.solare = settings.read(section, kSolare) == kSi;
    }
    // Only the blank test trims: a stored " 12 " is returned with its spaces, while "" or "  "
    // becomes "1".
    if (text::trim(out.numbering.inizio).isEmpty())
        out.numbering.inizio = QStringLiteral("1");
    // The session is released even when no section was read, and its result is what the caller
    // sees as saved.
    out.saved = settings.release();
    return out;
}

FileWritten writeNumbering(const QString &folder, const QString &callerTag, const Numbering &numbering)
{
    const QString section = sectionOf(callerTag);
    // Nothing is opened or written for an unknown tag; the result equals the initial saved value
    // of a read.
    if (section.isEmpty())
        return {true, false};
    SettingsSession settings(documents::settingsPath(folder));
    // The start value is stored trimmed, unlike the read, which returns it as stored.
    settings.write(section, kInizio, text::trim(numbering.inizio));
    settings.write(section, kSolare, FlagText(numbering.solare));
    return settings.release();
}

QString logoPath(const QString &folder)
{
    return folder + QStringLiteral("/Logo.bmp");
}

QImage defaultLogo()
{
    QImage image(297, 184, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(150);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x1f, 0x4e, 0xc8));
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("\u20AC"));
    return image;
}

QImage blankLogo()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

PictureRead readPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size(); // from the file's header, before any pixel is read
    PictureRead read;
    read.image = reader.read();
    if (!read.image.isNull()) {
        read.outcome = PictureRead::Loaded;
        return read;
    }
    // The reader refuses a picture beyond its limit; one that fits the limit and still fails is unreadable.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // allocationLimit is in megabytes, and 0 means no limit, so with no limit nothing is called
    // too large. With a 256 MB limit (268,435,456 bytes), a 10000 x 8000 picture needs 320,000,000
    // bytes and reads as TooLarge; a picture that fails below the limit keeps the default outcome,
    // Unreadable.
    if (size.isValid() && limit > 0 && qint64(size.width()) * size.height() * 4 > limit) {
        read.outcome = PictureRead::TooLarge;
        read.size = size;
    }
    return read;
}

std::optional<QImage> loadPicture(const QString &path)
{
    PictureRead read = readPicture(path);
    if (read.outcome != PictureRead::Loaded)
        return std::nullopt;
    return std::move(read.image);
}

QImage printedLogo(const QString &folder)
{
    return loadPicture(logoPath(folder)).value_or(defaultLogo());
}

FileWritten saveLogo(const QString &folder, const QImage &picture)
{
    // A null picture writes nothing and returns a default FileWritten.
    if (picture.isNull())
        return {};
    // The picture is made whole in memory first: only a whole file reaches the disk.
    QBuffer bytes;
    // A failed buffer open or BMP encoding also returns a default FileWritten, before the logo
    // file is touched.
    if (!bytes.open(QIODevice::WriteOnly) || !picture.save(&bytes, "BMP"))
        return {};
    return writeWholeFile(logoPath(folder), bytes.data());
}

} // namespace docservices
