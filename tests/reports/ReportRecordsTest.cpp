// The four report record tables against their published layouts: sizes, field counts, the offset of
// every block and of the type-1 fields, and the naming rule the editors and satellites rely on.
#include "reports/ReportRecords.h"
#include "reports/ReportTypes.h"
#include <QSet>
#include <gtest/gtest.h>

using namespace reports;

namespace {
// One expected placement: a report type from 1 to 4, a field name as the record layout spells it,
// and that field's byte offset from the start of the record.
struct Placement {
    int type;
    const char *field;
    int offset;
};

// Looks the field up in the layout that reportType gives for the type and returns its offset; the
// name is converted from Latin-1, so the test tables use plain literals.
int offsetOf(int type, const char *field)
{
    return reportType(type).record->field(QString::fromLatin1(field)).offset;
}

// Every case is checked with EXPECT rather than ASSERT, so one wrong offset does not hide the
// others in the same table.
void expectOffsets(std::initializer_list<Placement> cases)
{
    for (const Placement &c : cases) {
        // Labels any failure with type and field, for example "3 Proprietario", since a table
        // holds several types.
        SCOPED_TRACE(std::to_string(c.type) + " " + c.field);
        EXPECT_EQ(offsetOf(c.type, c.field), c.offset);
    }
}
} // namespace

TEST(ReportRecords, SizesAndFieldCounts)
{
    // Both arrays are indexed by type minus one: type 1 is 2627 bytes over 137 fields, and type 4
    // is 2620 bytes over 116 fields.
    const int sizes[] = {2627, 2543, 2538, 2620};
    const int counts[] = {137, 109, 112, 116};
    for (int t = 1; t <= 4; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(reportType(t).record->size(), sizes[t - 1]);
        // fields().size() is cast to int so it compares with the int array element without a
        // signed/unsigned mismatch.
        EXPECT_EQ(int(reportType(t).record->fields().size()), counts[t - 1]);
    }
}

// First field of each common block, per type (the table of where the blocks lie), plus the last field.
TEST(ReportRecords, CommonBlocksLieWhereTheArchivesHaveThem)
{
    // The blocks are shared but do not lie in the same place: Proprietario is at 643 in types 1
    // and 2 but comes after the type-specific part in types 3 (1381) and 4 (1466), where
    // RagioneMan takes offset 643 instead.
    expectOffsets({
        {1, "NumRapporto", 0},     {2, "NumRapporto", 0},     {3, "NumRapporto", 0},     {4, "NumRapporto", 0},
        {1, "Proprietario", 643},  {2, "Proprietario", 643},  {3, "Proprietario", 1381}, {4, "Proprietario", 1466},
        {1, "RagioneMan", 655},    {2, "RagioneMan", 655},    {3, "RagioneMan", 643},    {4, "RagioneMan", 643},
        {1, "ConformeSi", 904},    {2, "ConformeSi", 904},    {3, "ConformeSi", 1351},   {4, "ConformeSi", 1436},
        {1, "Raccomanda", 934},    {2, "Raccomanda", 934},    {3, "Raccomanda", 892},    {4, "Raccomanda", 892},
        {1, "Valvole", 2364},      {3, "Valvole", 1426},      {4, "Valvole", 1478},      {1, "Osservazioni", 1611},
        {2, "Osservazioni", 1539}, {3, "Osservazioni", 1534}, {4, "Osservazioni", 1616}, {1, "Annotazioni", 2376},
        {2, "Annotazioni", 2292},  {3, "Annotazioni", 2287},  {4, "Annotazioni", 2369},
    });
    // Type 2 has no Valvole field, so it is checked with find, which reports an absent name as
    // nullptr, rather than through the offset table.
    EXPECT_EQ(reportType(2).record->find(QStringLiteral("Valvole")), nullptr);
}

TEST(ReportRecords, HeadFieldsAtTheirOffsets)
{
    // Only type 1 is checked here. The gap between neighbours gives the room between two fields,
    // for example Data at 31 and Pagina at 52 are 21 bytes apart.
    expectOffsets({
        {1, "Data", 31},         {1, "Pagina", 52},         {1, "PagTot", 73},       {1, "Catasto", 94},
        {1, "PotenzaMax", 145},  {1, "ComuneImp", 166},     {1, "ProvImp", 217},     {1, "IndirizzoImp", 220},
        {1, "NumImp", 271},      {1, "PalImp", 282},        {1, "ScaImp", 293},      {1, "IntImp", 304},
        {1, "CognomeResp", 315}, {1, "NomeResp", 346},      {1, "CodFiscResp", 377}, {1, "RagioneResp", 394},
        {1, "IvaResp", 515},     {1, "IndirizzoResp", 527}, {1, "NumResp", 578},     {1, "ComuneResp", 589},
        {1, "ProvResp", 640},
    });
}

TEST(ReportRecords, TypeOneFieldsAtTheirOffsets)
{
    // Type-1 fields between the common blocks, in increasing offset order, from FunzionaSi at 928
    // up to Sostituzione at 2373, just before Annotazioni at 2376.
    expectOffsets({
        {1, "FunzionaSi", 928},    {1, "FunzionaNo", 931},    {1, "Arrivo", 965},
        {1, "Partenza", 971},      {1, "Tecnico", 977},       {1, "Durezza", 1098},
        {1, "RiscaldaNR", 1109},   {1, "AcsNR", 1124},        {1, "AcsCC", 1136},
        {1, "LocaleSi", 1139},     {1, "TenutaNc", 1208},     {1, "Gruppo", 1211},
        {1, "DataInst", 1242},     {1, "Fabbricante", 1263},  {1, "Modello", 1294},
        {1, "Matricola", 1325},    {1, "Singolo", 1356},      {1, "Invernale", 1368},
        {1, "Acs", 1371},          {1, "Max", 1374},          {1, "Utile", 1385},
        {1, "GPL", 1396},          {1, "Altro", 1405},        {1, "AltroComb", 1408},
        {1, "Canale", 1439},       {1, "Naturale", 1450},     {1, "Forzata", 1453},
        {1, "ComandoSi", 1456},    {1, "UniNc", 1507},        {1, "Fumi", 1510},
        {1, "O2", 1521},           {1, "CO2", 1532},          {1, "Corretto", 1543},
        {1, "Comburente", 1554},   {1, "Bacharach", 1565},    {1, "Modulo", 1578},
        {1, "RendComb", 1589},     {1, "RendMin", 1600},      {1, "Raccomandazioni", 1862},
        {1, "Prescrizioni", 2113}, {1, "Sostituzione", 2373},
    });
}

// A few fields of the other types, where their layouts differ most from type 1.
TEST(ReportRecords, OtherTypesTypeSpecificOffsets)
{
    // Spot checks rather than full tables. The same name can sit in different places per type, for
    // example Matricola at 1325 in type 1, 1508 in type 2 and 1129 in type 3.
    expectOffsets({
        {2, "LineeSi", 1109},    {2, "Recupero", 1127},      {2, "Raffrescamento", 1136},  {2, "GasRefSi", 1142},
        {2, "Gradini", 1178},    {2, "TrattamentoNR", 1190}, {2, "FiammaComb", 1205},      {2, "Circuito", 1346},
        {2, "LocaleSi", 1357},   {2, "Gruppo", 1384},        {2, "Matricola", 1508},       {3, "Tecnico", 935},
        {3, "Durezza", 1056},    {3, "Matricola", 1129},     {3, "Esterna", 1274},         {3, "RitornoSec", 1340},
        {3, "RiscaldaNR", 1393}, {3, "Acs", 1423},           {3, "Climatizzazione", 1438}, {3, "CaldaAli", 1441},
        {3, "CaldaFlu", 1453},   {3, "PotenzaSi", 1462},     {3, "LuogoInstSi", 1498},     {4, "Cogeneratore", 1160},
        {4, "Monossido", 1328},  {4, "FumiMonte", 1425},     {4, "LuogoInstSi", 1490},     {4, "Gas", 1580},
        {4, "AcquaFlu", 1592},   {4, "TrattamentoNR", 1601},
    });
}

// Satellites read values by control name: "txt" + field for text, "chk" + field for flags, all unique.
TEST(ReportRecords, ControlNamesFollowTheFieldNames)
{
    // For every type, each field's control name must be its prefix plus its name, no name may
    // repeat, and every flag field must have a capacity of 2.
    for (int t = 1; t <= 4; ++t) {
        // The set is rebuilt for each type, so the same control name in two different types is not
        // a duplicate.
        QSet<QString> names;
        for (const FieldInfo &f : reportType(t).record->fields()) {
            const QString name = controlName(f);
            EXPECT_EQ(name, (f.def.flag ? QStringLiteral("chk") : QStringLiteral("txt")) + f.def.name);
            // The name is streamed into the failure message so a duplicate can be identified.
            EXPECT_FALSE(names.contains(name)) << name.toStdString();
            names.insert(name);
            if (f.def.flag)
                EXPECT_EQ(f.def.capacity, 2);
        }
    }
}

TEST(ReportTypes, RowsOfTheFamily)
{
    // Type 1 is checked column by column; the other rows are spot-checked on a single column each.
    const ReportType &t1 = reportType(1);
    EXPECT_EQ(t1.extension, QStringLiteral(".al2"));
    EXPECT_EQ(t1.callerTag, QStringLiteral("AllegatoII"));
    EXPECT_EQ(t1.editorName, QStringLiteral("frmAllegatoII"));
    EXPECT_EQ(t1.settingsSection, QStringLiteral("Numerazione Allegati II"));
    EXPECT_EQ(t1.kindText, QStringLiteral("TIPO 1 (gruppi termici)"));
    EXPECT_EQ(t1.yearCaptionPrefix, QStringLiteral(" Orvantis Pro - Emissione Allegato II - Anno "));
    EXPECT_EQ(reportType(4).extension, QStringLiteral(".al5"));
    EXPECT_EQ(reportType(4).menuHeading,
              QStringLiteral("RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 4 (cogeneratori):"));
    EXPECT_EQ(reportType(3).numberingCaption, QStringLiteral("Impostazione inizio numerazione Allegati IV"));
    // The tag is matched after trimming the surrounding spaces and with case taken into account. "
    // AllegatoIII " therefore finds type 2, while "allegatoII" finds nothing.
    EXPECT_EQ(reportTypeByTag(QStringLiteral(" AllegatoIII ")), &reportType(2));
    EXPECT_EQ(reportTypeByTag(QStringLiteral("allegatoII")), nullptr);
    // Types are numbered 1 to 4; asking for 5 throws instead of returning an empty row.
    EXPECT_THROW(reportType(5), std::out_of_range);
    // The folder, year and extension are joined: "/p", "2015" and ".al2" give "/p/2015.al2".
    EXPECT_EQ(archivePath(QStringLiteral("/p"), t1, QStringLiteral("2015")), QStringLiteral("/p/2015.al2"));
}
