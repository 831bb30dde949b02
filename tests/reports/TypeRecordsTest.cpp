// The record layouts of report types 2 to 4 against the archives written by the program's earlier
// versions: every field in file order, with its offset and capacity, the rows of section D of type 2
// split in two places, the responsibility flags of types 3 and 4 among the other flags, and the fuel
// order of type 4 (Gas, Gasolio, GPL) that differs from the plant record's.
#include "reports/ReportTypes.h"
#include <gtest/gtest.h>

using namespace reports;

namespace {

// Each line: the offset of its first field, then the fields in order, "Name/capacity" for a text and
// "Name" for a flag (3 bytes); "Row*" stands for the three flags RowSi, RowNo, RowNc. The offset of
// every line is the published one, so a wrong capacity before it shows as a wrong offset.
const char *kHead = R"(0: NumRapporto/30 Data/20 Pagina/20 PagTot/20 Catasto/50 PotenzaMax/20 ComuneImp/50 ProvImp/2
220: IndirizzoImp/50 NumImp/10 PalImp/10 ScaImp/10 IntImp/10 CognomeResp/30 NomeResp/30 CodFiscResp/16
394: RagioneResp/120 IvaResp/11 IndirizzoResp/50 NumResp/10 ComuneResp/50 ProvResp/2)";

const char *kTypeIII = R"(643: Proprietario Occupante Amministratore Terzo
655: RagioneMan/120 IvaMan/11 IndirizzoMan/50 NumMan/10 ComuneMan/50 ProvMan/2
904: ConformeSi ConformeNo LibImpiantoSi LibImpiantoNo LibUsoSi LibUsoNo LibCompilatoSi LibCompilatoNo FunzionaSi FunzionaNo
934: Raccomanda/30 Arrivo/5 Partenza/5 Tecnico/120 Durezza/10
1109: Linee* Coibentazioni*
1127: Recupero Fiamma Compressione
1136: Raffrescamento Riscaldamento
1142: GasRef* Leak* Parametri* Incrostazioni*
1178: Gradini Temperature Rete Canali
1190: TrattamentoNR TrattamentoAS TrattamentoFI TrattamentoAD TrattamentoCC
1205: FiammaComb/30 PotFrigorifera/10 PotTermica/10 Surriscalda/10 Raffredda/10 Condens/10 Evapor/10
1302: IngEst/10 UscEst/10 IngUte/10 UscUte/10 Circuito/10
1357: Locale* Ostruzioni* Dimensioni*
1384: Gruppo/30 Circuiti/30 Fabbricante/30 Modello/30 Matricola/30
1539: Osservazioni/250 Raccomandazioni/250 Prescrizioni/250
2292: Annotazioni/250
2543:)";

const char *kTypeIV = R"(643: RagioneMan/120 IvaMan/11 IndirizzoMan/50 NumMan/10 ComuneMan/50 ProvMan/2
892: Raccomanda/30 Arrivo/5 Partenza/5 Tecnico/120 Durezza/10
1067: Fabbricante/30 Modello/30 Matricola/30 Scambiatore/30 PotTermicaNom/20 AltroAlimentazione/30 AltroFluido/30
1274: Esterna/10 MandataPri/10 RitornoPri/10 PotTermica/10 FluidoPri/10 MandataSec/10 RitornoSec/10
1351: ConformeSi ConformeNo LibImpiantoSi LibImpiantoNo LibUsoSi LibUsoNo LibCompilatoSi LibCompilatoNo FunzionaSi FunzionaNo
1381: Proprietario Occupante Amministratore Terzo
1393: RiscaldaNR RiscaldaAS RiscaldaFI RiscaldaAD RiscaldaCC
1408: AcsNR AcsAS AcsFI AcsAD AcsCC
1423: Acs
1426: Valvole Isolamento Trattamento Sostituzione
1438: Climatizzazione
1441: CaldaAli SurriscaldaAli VaporeAli AltroAli
1453: CaldaFlu VaporeFlu AltroFlu
1462: Potenza* Stato* Dispositivi* Assenza*
1498: LuogoInst* LineeElet* StatoCoib* AssenzePerd*
1534: Osservazioni/250
1785: Raccomandazioni/250
2036: Prescrizioni/250
2287: Annotazioni/250
2538:)";

const char *kTypeV = R"(643: RagioneMan/120 IvaMan/11 IndirizzoMan/50 NumMan/10 ComuneMan/50 ProvMan/2
892: Raccomanda/30 Arrivo/5 Partenza/5 Tecnico/120 Durezza/10
1067: Fabbricante/30 Modello/30 Matricola/30 Cogeneratore/30 Tipologia/30 AltroAlimentazione/30 AltroFluido/30
1284: MorsElet/10 Assorbita/10 MaxRecupero/10 Bypass/10 Monossido/30 TempComb/10 AcquaUsc/10 AcquaIng/10
1392: MorsGene/10 AcquaMotore/10 FumiValle/10 FumiMonte/10
1436: ConformeSi ConformeNo LibImpiantoSi LibImpiantoNo LibUsoSi LibUsoNo LibCompilatoSi LibCompilatoNo FunzionaSi FunzionaNo
1466: Proprietario Occupante Amministratore Terzo
1478: Valvole Isolamento Trattamento Sostituzione
1490: LuogoInst* DimensioniVent* OstruzVent* LineeElet* Camino* Capsula* CircuitoIdra* CircuitoOlio* AlimentaComb* ScambioCal*
1580: Gas Gasolio GPL AltroAli
1592: AcquaFlu VaporeFlu AltroFlu
1601: TrattamentoNR TrattamentoAS TrattamentoFI TrattamentoAD TrattamentoCC
1616: Osservazioni/250 Raccomandazioni/250 Prescrizioni/250
2369: Annotazioni/250
2620:)";

struct Expected {
    QString name;
    int offset;
    int capacity; // 2 for a flag
    bool flag;
};

// Expands the lines, checking that each line starts where the previous one ended.
std::vector<Expected> expand(const QString &layout, int *end)
{
    std::vector<Expected> out;
    int at = -1;
    for (const QString &line : layout.split(QLatin1Char('\n'))) {
        const int start = line.section(QLatin1Char(':'), 0, 0).toInt();
        EXPECT_TRUE(at < 0 || at == start)
            << "line " << line.toStdString() << " starts at " << start << ", the previous one ends at " << at;
        at = start;
        for (const QString &item : line.section(QLatin1Char(':'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (item.endsWith(QLatin1Char('*'))) {
                for (const char *answer : {"Si", "No", "Nc"}) {
                    out.push_back({item.chopped(1) + QLatin1String(answer), at, 2, true});
                    at += 3;
                }
            } else if (item.contains(QLatin1Char('/'))) {
                const int capacity = item.section(QLatin1Char('/'), 1).toInt();
                out.push_back({item.section(QLatin1Char('/'), 0, 0), at, capacity, false});
                at += capacity + 1;
            } else {
                out.push_back({item, at, 2, true});
                at += 3;
            }
        }
    }
    *end = at;
    return out;
}

const char *layoutOf(int type)
{
    return type == 2 ? kTypeIII : type == 3 ? kTypeIV : kTypeV;
}

class ReportTypeRecord : public ::testing::TestWithParam<int>
{
};

} // namespace

TEST_P(ReportTypeRecord, EveryFieldInFileOrderAtItsOffset)
{
    const int type = GetParam();
    const char *layout = layoutOf(type);
    int end = 0;
    const auto expected = expand(QString::fromLatin1(kHead) + QLatin1Char('\n') + QString::fromLatin1(layout), &end);
    const RecordTable &record = *reportType(type).record;
    EXPECT_EQ(record.size(), end);
    ASSERT_EQ(record.fields().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const FieldInfo &f = record.fields()[i];
        SCOPED_TRACE(expected[i].name.toStdString());
        EXPECT_EQ(f.def.name, expected[i].name);
        EXPECT_EQ(f.offset, expected[i].offset);
        EXPECT_EQ(f.def.capacity, expected[i].capacity);
        EXPECT_EQ(f.def.flag, expected[i].flag);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ReportTypeRecord, ::testing::Values(2, 3, 4),
                         [](const auto &info) { return "Type" + std::to_string(info.param); });
