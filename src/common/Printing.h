#pragma once
// Printouts of lists (StampaElenco) and cards (StampaScheda), drawn through the services' printer.
// Positions are in the device's dots; font sizes in 1/96 inch (see printPixelSize).
#include <QDateTime>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

inline const QString kListaVuotaStampa =
    QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
inline const QString kDomandaStampaElenco = QStringLiteral("Si vuole stampare il presente elenco?");
inline const QString kDomandaStampaRiepilogo = QStringLiteral("Si vuole stampare il presente riepilogo?");
inline const QString kDomandaStampaInventario = QStringLiteral("Si vuole stampare il presente inventario?");
inline const QString kDomandaStampaScheda = QStringLiteral("Si vuole stampare la presente scheda?");
// A printout that could not be written whole: to the file the print dialog chose, or to the printer.
inline const QString kStampaSuFileNonRiuscita =
    QStringLiteral("Attenzione: non \u00E8 stato possibile scrivere il file di stampa per intero.\n\r\n\r"
                   "Accertarsi che la cartella scelta esista e che il disco non sia pieno.");
inline const QString kStampaNonRiuscita = QStringLiteral("Attenzione: non \u00E8 stato possibile eseguire la stampa.");

// Size s in 1/96 inch at the device's resolution, as pixels.
int printPixelSize(double size96, int dpi);
// A printer font: family, size in 1/96 inch scaled to the device's vertical resolution, style.
QFont printFont(const QString &family, double size96, const QPaintDevice &device, bool bold = false,
                bool underline = false);
// The line step of list and card printouts: the font's line height on the device, in whole dots.
int printLineHeight(const QFont &font, QPaintDevice &device);
// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss"
QString printFooter(const QDateTime &when);

// Asks the number of copies ("Numero copie da stampare" / "Copie:" / "1"): nullopt on Cancel;
// blank or not all digits counts as 1.
std::optional<int> askCopies();
// The copies of the input box's answer: blank, not all digits (as typed) or too large counts as 1.
int copiesFromText(const QString &typed);

// How a printed text fits its room. A text is drawn on one line at its own size when it fits; one that
// would run past its room is drawn in a smaller size of the same font, down to kSmallestShare of it;
// a text that may wrap goes on further lines within its room, at the largest size whose lines fit the
// room's height (at its own size when the room has no bottom). Only when none of these fits is the
// size taken below kSmallestShare, on the lines that fit the room's height (one line in a room without
// a bottom): what the user typed is never cut off on paper.
// Every printed text (fitText, drawHeading, drawEntries) shows its control characters as blanks (text::shown).
inline constexpr double kSmallestShare = 0.7;
inline constexpr double kNoBottom = std::numeric_limits<double>::infinity();

struct FittedText {
    QFont font;            // the size it is drawn in
    QStringList lines;     // one line unless it wraps; none for an empty text
    double lineHeight = 0; // the font's line height on the device, in dots
    double width = 0;      // the widest line, in dots
};
// width and height: the room from the text's top-left corner, in the device's dots.
FittedText fitText(const QString &text, const QFont &font, QPaintDevice &device, double width,
                   double height = kNoBottom, bool wraps = false);
// Draws the lines from top, each step lower; within [left, right] left-aligned, or centred when asked.
void drawFitted(QPainter &p, const FittedText &fitted, double left, double right, double top, double step,
                bool centred = false);

// A title or heading of a page that flows (a list, a card, the inventory, a summary) is never made smaller:
// at its own size it takes as many lines within [left, right] as it needs, broken at blanks (or inside a
// word longer than a line), a line every step from top. A line that would start at or below pageBreak
// goes on to a new page at resumeTop. Returns the y one step below its last line (top + step for a
// heading of one line or none), so what follows moves down by the heading's extra lines.
int drawHeading(QPainter &p, QPagedPaintDevice &device, const QString &text, const QFont &font, int left, int right,
                int top, int step, int pageBreak, int resumeTop);

// The entries of a page that flows, from top, a line every step: a long entry wraps onto further lines within
// [left, right] at its own size, and the lines of one entry stay on one page unless it is taller than a page.
// An entry that would start at or below pageBreak goes on to a new page, two steps from its top. Returns the
// y one step below the last line.
int drawEntries(QPainter &p, QPagedPaintDevice &device, const QStringList &entries, const QFont &font, int left,
                int right, int top, int step, int pageBreak);

// The copies of one printout through the services' printer: each copy is its own job with a copy
// count of 1; when the print dialog chose a file, one job whose file holds the copies one after the
// other. drawCopy draws one whole copy, starting on a fresh page. A count of 0 prints nothing.
// A job that could not be written whole (its file missing, empty or cut short, a printer in error)
// stops the printout with kStampaSuFileNonRiuscita or kStampaNonRiuscita: false then. A file the disk
// had no room for is told in the disk-full words naming it (msg::kDiscoPienoFile).
enum class PageTurn { AsChosen, Landscape, Portrait };
bool printCopies(int copies, PageTurn turn, const std::function<void(QPainter &, QPagedPaintDevice &)> &drawCopy);
// The print dialog preset with copies, then the copies printed: those the dialog confirms, or the preset
// where a form's own box overrides the dialog. False on Cancel. A count of 0 or less prints nothing and
// opens no print dialog.
enum class DialogCopies { Printed, Ignored };
bool confirmAndPrint(int copies, DialogCopies dialogCopies, PageTurn turn,
                     const std::function<void(QPainter &, QPagedPaintDevice &)> &drawCopy);
// The copies typed in the input box (askCopies), confirmed in the print dialog, then printed; Cancel in either
// prints nothing.
void askAndPrint(PageTurn turn, const std::function<void(QPainter &, QPagedPaintDevice &)> &drawCopy);
// A PDF file written whole: it ends with the trailer's "%%EOF".
bool printedFileWhole(const QString &path);

// The list printout. question: "Si vuole stampare il presente elenco?" or its riepilogo/inventario sister.
void StampaElenco(const QString &title, const QStringList &entries, bool landscape = false,
                  const QString &question = kDomandaStampaElenco);
// One copy's drawing, apart so tests can draw on any device. A long entry is drawn smaller, or on
// further lines, within the page's box.
void drawElenco(QPainter &p, QPagedPaintDevice &device, const QString &title, const QStringList &entries,
                const QDateTime &when);
void drawElenco(QPagedPaintDevice &device, const QString &title, const QStringList &entries, const QDateTime &when);

struct CardRow {
    QString label;
    QString value;
};
void StampaScheda(const QString &title, const std::vector<CardRow> &rows);
// A long value is drawn smaller, or on further lines that push the next rows down; a card taller than
// the page goes on to a new page.
void drawScheda(QPainter &p, QPagedPaintDevice &device, const QString &title, const std::vector<CardRow> &rows,
                const QDateTime &when);
void drawScheda(QPagedPaintDevice &device, const QString &title, const std::vector<CardRow> &rows,
                const QDateTime &when);
