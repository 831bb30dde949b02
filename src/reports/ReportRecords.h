#pragma once
// The record layouts of the four yearly report archives (<yyyy>.al2 .. .al5) and the blocks they
// share. Every field bears the name of the editor control that shows it without its prefix.
#include "common/Record.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace reports {

// Common blocks; widths are capacities, a text field takes capacity + 1 bytes, a flag 3 bytes.
std::vector<FieldDef> testataRapporto();       // 643 bytes: report head, plant, responsible person
std::vector<FieldDef> titoloResponsabilita();  // 12 bytes: Proprietario, Occupante, Amministratore, Terzo
std::vector<FieldDef> impresaManutentrice();   // 249 bytes: the maintenance company
std::vector<FieldDef> documentazioneTecnica(); // 30 bytes: five Si/No pairs
std::vector<FieldDef> datiIntervento();        // 175 bytes: Raccomanda, Arrivo, Partenza, Tecnico, Durezza
std::vector<FieldDef> noteRapporto();          // 753 bytes: Osservazioni, Raccomandazioni, Prescrizioni
std::vector<FieldDef> checkList();             // 12 bytes: Valvole, Isolamento, Trattamento, Sostituzione
FieldDef annotazioni();                        // 251 bytes, the last field of every record

// Row patterns: <Name>Si, <Name>No, <Name>Nc for each name (9 bytes a row), and the five water
// treatment flags <prefix>NR, AS, FI, AD, CC (15 bytes).
std::vector<FieldDef> righeVerifica(const QStringList &names);
std::vector<FieldDef> trattamentoAcqua(const QString &prefix);
std::vector<FieldDef> flags(const QStringList &names);

// The four record tables (sizes 2627, 2543, 2538, 2620 bytes).
const RecordTable &schedaAllegatoII();
const RecordTable &schedaAllegatoIII();
const RecordTable &schedaAllegatoIV();
const RecordTable &schedaAllegatoV();

} // namespace reports
