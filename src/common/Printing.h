#pragma once
// Printouts of lists (StampaElenco) and cards (StampaScheda), drawn through the services' printer.
// Positions are in the device's dots; font sizes in 1/96 inch (see printPixelSize).
#include <QDateTime>
#include <QFont>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

inline const QString kListaVuotaStampa =
    QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
inline const QString kDomandaStampaElenco = QStringLiteral("Si vuole stampare il presente elenco?");
inline const QString kDomandaStampaRiepilogo = QStringLiteral("Si vuole stampare il presente riepilogo?");
inline const QString kDomandaStampaInventario = QStringLiteral("Si vuole stampare il presente inventario?");
inline const QString kDomandaStampaScheda = QStringLiteral("Si vuole stampare la presente scheda?");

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

// The list printout. question: "Si vuole stampare il presente elenco?" or its riepilogo/inventario sister.
void StampaElenco(const QString &title, const QStringList &entries, bool landscape = false,
                  const QString &question = kDomandaStampaElenco);
// One job's drawing, apart so tests can draw on any device.
void drawElenco(QPagedPaintDevice &device, const QString &title, const QStringList &entries, const QDateTime &when);

struct CardRow {
    QString label;
    QString value;
};
void StampaScheda(const QString &title, const std::vector<CardRow> &rows);
void drawScheda(QPaintDevice &device, const QString &title, const std::vector<CardRow> &rows, const QDateTime &when);
