/*
 * Each helper takes a kind number from 1 to 4 and gets the layout from plants::plantKind. plant()
 * and plantRecordOf() start from that layout's blank or stored bytes. plantSheet() is the
 * reference list that both the grid-and-file tests and the column tests compare the export tables
 * against. Its order is a shared head, the kind's unit columns, the place block, the kind's own
 * columns, then the person block.
 */
#pragma once
// Small pieces shared by the plant tests: records from a few fields, archives written byte by byte, and
// the export sheets' columns as the export tables give them.
#include "common/Record.h"
#include "plants/SchedaImpianto.h"
#include "support/RecordTesting.h"
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace test {

using PlantFields = Fields;

// Fields not named in the list keep the contents of a blank record of the kind's layout, so
// plant(k, {}) is an empty card of that kind.
inline Record plant(int kind, PlantFields fields)
{
    return filled(*plants::plantKind(kind).record, fields);
}

// Reads record n out of raw archive bytes, using the kind's layout to know the record size and the
// fields.
inline Record plantRecordOf(int kind, const QByteArray &archive, int n)
{
    return nthRecord(*plants::plantKind(kind).record, archive, n);
}

inline const QString kYes = QStringLiteral("S\u00EC");

// A column as the exported spreadsheet must show it: the heading text and the width the file gives
// that column.
struct SheetHeading {
    const char *heading; // UTF-8
    int width;
};

// The file header and width of every exported column, per kind.
inline std::vector<SheetHeading> plantSheet(int kind)
{
    // Every kind starts with these two columns and ends with the seven person columns. With the
    // kind's own parts the totals are 2+2+5+9+7 = 25 for kind 1, 2+1+5+10+7 = 25 for kind 2,
    // 2+1+5+6+7 = 21 for kind 3 and 2+1+5+4+7 = 19 for kind 4, the widths ColumnValues checks.
    const std::vector<SheetHeading> head = {{"Codice catasto", 250}, {"Potenza term. nominale tot. max", 250}};
    const std::vector<SheetHeading> place = {{"Comune ubicazione impianto", 250},
                                             {"Indirizzo impianto", 250},
                                             {"Fabbricante", 250},
                                             {"Modello", 250},
                                             {"Matricola", 250}};
    const std::vector<SheetHeading> person = {{"Responsabile impianto", 250},
                                              {"Ragione Sociale", 250},
                                              {"Codice fiscale", 200},
                                              {"Partita IVA", 200},
                                              {"Indirizzo", 250},
                                              {"Comune", 250},
                                              {"Titolo di responsabilità", 250}};
    std::vector<SheetHeading> out = head;
    // Appends a copy of the given columns to out, so the shared blocks can be added to several
    // kinds unchanged.
    const auto add = [&out](const std::vector<SheetHeading> &part) { out.insert(out.end(), part.begin(), part.end()); };
    // Any number other than 1, 2 or 3 falls to the cogenerator columns, as makeExport does for its
    // forms.
    switch (kind) {
    case 1:
        add({{"Gruppo Termico GT", 250}, {"Tipologia", 250}});
        add(place);
        add({{"Data installazione", 200},
             {"Climatizzazione invernale", 200},
             {"Produzione ACS", 200},
             {"Combustibile", 250},
             {"Potenza term. nom. max al focolare", 250},
             {"Potenza term. nom. utile", 250},
             {"Modalità evacuazione fumi", 200},
             {"Depressione nel canale da fumo", 250},
             {"Durezza totale acqua", 200}});
        break;
    case 2:
        add({{"Gruppo Frigo GF", 250}});
        add(place);
        add({{"N° circuiti", 200},
             {"Ad assorbimento per recupero del calore", 250},
             {"Ad assorbimento a fiamma diretta con combustibile", 300},
             {"Tipo combustibile", 250},
             {"A ciclo di compressione con motore elettrico o endotermico", 330},
             {"Potenza frigorifera nominale in raffrescamento", 250},
             {"Potenza termica nominale in riscaldamento", 250},
             {"Prova eseguita in raffrescamento", 250},
             {"Prova eseguita in riscaldamento", 250},
             {"Durezza totale acqua", 200}});
        break;
    case 3:
        add({{"Scambiatore SC", 250}});
        add(place);
        add({{"Potenza termica nominale", 250},
             {"Durezza totale acqua", 250},
             {"Climatizzazione invernale", 250},
             {"Produzione ACS", 250},
             {"Alimentazione", 250},
             {"Fluido vettore termico in uscita", 280}});
        break;
    default:
        add({{"Cogeneratore CG", 250}});
        add(place);
        add({{"Tipologia", 250},
             {"Durezza totale acqua", 250},
             {"Alimentazione", 250},
             {"Fluido vettore termico in uscita", 280}});
        break;
    }
    // Added last, so "Titolo di responsabilità" is the final column of every kind.
    add(person);
    return out;
}

} // namespace test
