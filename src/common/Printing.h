#pragma once
// Printouts of lists (StampaElenco) and cards (StampaScheda), drawn through the services' printer.
#include <QDateTime>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <vector>

inline const QString kListaVuotaStampa =
    QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");

// Size s in 1/96 inch at the device's resolution, as pixels.
int printPixelSize(double size96, int dpi);

// Asks the number of copies ("Numero copie da stampare" / "Copie:" / "1"): nullopt on Cancel;
// blank or not all digits counts as 1.
std::optional<int> askCopies();

// The list printout. question: "Si vuole stampare il presente elenco?" or its riepilogo/inventario sister.
void StampaElenco(const QString &title, const QStringList &entries, bool landscape = false,
                  const QString &question = QStringLiteral("Si vuole stampare il presente elenco?"));
// One job's drawing, apart so tests can draw on any device.
void drawElenco(QPagedPaintDevice &device, const QString &title, const QStringList &entries, const QDateTime &when);

struct CardRow {
    QString label;
    QString value;
};
void StampaScheda(const QString &title, const std::vector<CardRow> &rows);
void drawScheda(QPaintDevice &device, const QString &title, const std::vector<CardRow> &rows, const QDateTime &when);
