// The finder's rules: the list line, the criteria search over a year archive, the pick and the
// transfers that load a picked report into its editor.
#include "reports/ReportFinder.h"
#include "reports/SatelliteFixture.h"
#include "support/TestSupport.h"
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace reports;

namespace {
const ReportType &type1()
{
    return reportType(1);
}
} // namespace

TEST(ReportsRigaAllegato, PadsEachPieceToItsWidth)
{
    // Every test here works on report type 1, whose fields and editor controls the assertions
    // name.
    const Record r = test::report(type1(), {{"NumRapporto", "12"},
                                            {"Data", "03/03/2015"},
                                            {"CognomeResp", "Rossi"},
                                            {"NomeResp", "Mario"},
                                            {"CodFiscResp", "RSSMRA80A01H501U"},
                                            {"Matricola", "AB-123"},
                                            {"FunzionaSi", kSi}});
    // The pieces are padded to 34, 44, 21 and 46 characters and joined by two blanks; the flag
    // piece comes last and is not padded. So 34+44+21+46+12 plus four separators of 2 gives 165,
    // with "Rapp. n. 12 del 03/03/2015" (26 characters) followed by 8 pad blanks and 2 separator
    // blanks.
    const QString expected = QStringLiteral("Rapp. n. 12 del 03/03/2015          Cliente: Rossi Mario                  "
                                            "        C.F. RSSMRA80A01H501U  Matr. impianto: AB-123                  "
                                            "        Funziona: S\u00EC");
    EXPECT_EQ(rigaAllegato(r), expected);
    EXPECT_EQ(rigaAllegato(r).size(), 165);
}

TEST(ReportsRigaAllegato, CutsLongPiecesAndLeavesTheFlagAsStored)
{
    // The 28-digit number fills the 34-character piece after "Rapp. n. " with its first 25 digits,
    // so the date never appears. The 19-character fiscal code keeps 16.
    const Record r = test::report(type1(), {{"NumRapporto", "1234567890123456789012345678"},
                                            {"Data", "01/01/2015"},
                                            {"CognomeResp", QString(30, QLatin1Char('X'))},
                                            {"NomeResp", QString(30, QLatin1Char('Y'))},
                                            {"CodFiscResp", "ABCDEFGHIJKLMNOPQRS"},
                                            {"FunzionaSi", "xx"}});
    const QString line = rigaAllegato(r);
    // The 30-character surname and its blank leave room for only four letters of the first name
    // within the 44-character client piece.
    EXPECT_TRUE(line.startsWith(QStringLiteral("Rapp. n. 1234567890123456789012345  Cliente: ") +
                                QString(30, QLatin1Char('X')) + QStringLiteral(" YYYY  C.F. ABCDEFGHIJKLMNOP  ")))
        << line.toStdString();
    // The flag is copied as stored, not turned into "Sì" or "No".
    EXPECT_TRUE(line.endsWith(QStringLiteral("  Funziona: xx")));

    // A report whose working flag holds nothing ends with the bare label.
    EXPECT_TRUE(rigaAllegato(test::report(type1(), {})).endsWith(QStringLiteral("  Funziona: ")));
}

class ReportsFinderSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Record 3 is dated 2014 but is written into the 2015 archive, so date criteria are
        // matched as text and not filtered by year.
        records_ = {
            test::report(type1(), {{"NumRapporto", "2"},
                                   {"Data", "15/03/2015"},
                                   {"CognomeResp", "De Rossi"},
                                   {"Tecnico", "Luca Bianchi"},
                                   {"Osservazioni", "Caldaia in ordine"}}),
            test::report(type1(), {{"NumRapporto", "10"},
                                   {"Data", "02/04/2015"},
                                   {"CognomeResp", "Rossi"},
                                   {"Tecnico", "Anna Verdi"},
                                   {"Annotazioni", "Richiamare a maggio"}}),
            test::report(type1(), {{"NumRapporto", "3"},
                                   {"Data", "20/03/2014"},
                                   {"CognomeResp", "Rossini"},
                                   {"RagioneResp", "Acme S.r.l."},
                                   {"Matricola", "M-77"},
                                   {"IvaResp", "01234567890"}}),
        };
        // Each test gets a freshly written archive, because SetUp runs again for every test.
        test::writeArchive(path(), records_);
    }
    QString path() const { return folder_.file(QStringLiteral("2015.al2")); }
    // The sorted lines of the given records (1-based).
    QStringList linesOf(std::initializer_list<int> numbers) const
    {
        QStringList lines;
        // The numbers are 1-based positions in records_, hence n - 1.
        for (int n : numbers)
            lines << rigaAllegato(records_[std::size_t(n - 1)]);
        return lines;
    }

    test::TempFolder folder_;
    std::vector<Record> records_;
};

TEST_F(ReportsFinderSearch, ListsTheReportsThatMeetEveryCriterion)
{
    // Criteria in box order: Tecnico, Data, CognomeResp, RagioneResp, CodFiscResp, IvaResp, Catasto,
    // Matricola, Osservazioni, Annotazioni.
    struct Case {
        const char *what;
        QStringList typed;
        QStringList expected;
        int counted;
    };
    // Trailing criteria left out of a typed list count as blank, as "nothing matches" shows with a
    // single Tecnico entry. Counted is the number of non-blank criteria after trimming. "ROSSI"
    // matches "De Rossi", "Rossi" and "Rossini" in any case. " rossi" keeps its blank, so it
    // matches only "De Rossi". "03/2015" excludes "20/03/2014", and "4567" matches inside
    // "01234567890".
    const Case cases[] = {
        // Sorted as text: "10" comes before "2".
        {"all blank", {}, linesOf({2, 1, 3}), 0},
        {"blank after trimming", {"   ", "", "  "}, linesOf({2, 1, 3}), 0},
        {"substring, any case", {"", "", "ROSSI"}, linesOf({2, 1, 3}), 1},
        {"leading blank only inside a field", {"", "", " rossi"}, linesOf({1}), 1},
        {"month of a year", {"", "03/2015"}, linesOf({1}), 1},
        {"month of any year", {"", "/03/"}, linesOf({1, 3}), 1},
        {"two criteria", {"anna", "", "rossi"}, linesOf({2}), 2},
        {"two criteria, one unmet", {"luca", "", "rossini"}, {}, 2},
        {"company", {"", "", "", "acme"}, linesOf({3}), 1},
        {"vat number", {"", "", "", "", "", "4567"}, linesOf({3}), 1},
        {"serial", {"", "", "", "", "", "", "", "m-7"}, linesOf({3}), 1},
        {"observations", {"", "", "", "", "", "", "", "", "in ordine"}, linesOf({1}), 1},
        {"personal notes", {"", "", "", "", "", "", "", "", "", "RICHIAM"}, linesOf({2}), 1},
        {"nothing matches", {"zzz"}, {}, 1},
    };
    for (const Case &c : cases) {
        // Each case runs its own search on the same archive file.
        const FinderSearch found = searchReports(path(), type1(), c.typed);
        EXPECT_TRUE(found.ok) << c.what;
        EXPECT_EQ(found.lines, c.expected) << c.what;
        EXPECT_EQ(found.criteria, c.counted) << c.what;
    }
}

TEST_F(ReportsFinderSearch, MissingArchiveIsCreatedEmpty)
{
    // The missing archive is created as an empty file, and the search succeeds with no lines.
    const QString missing = folder_.file(QStringLiteral("2016.al2"));
    const FinderSearch found = searchReports(missing, type1(), {});
    EXPECT_TRUE(found.ok);
    EXPECT_TRUE(found.lines.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(missing));
    EXPECT_EQ(QFileInfo(missing).size(), 0);
}

TEST_F(ReportsFinderSearch, UnreadableArchiveFails)
{
    // A folder passed as the archive cannot be read as a file, so the search reports failure.
    const FinderSearch found = searchReports(folder_.path(), type1(), {});
    EXPECT_FALSE(found.ok);
}

TEST_F(ReportsFinderSearch, PartialRecordAtTheEndIsNeverListed)
{
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The 100 appended bytes make no whole record, so only the three written records are listed.
    file.write(QByteArray(100, 'x'));
    file.close();
    EXPECT_EQ(searchReports(path(), type1(), {}).lines.size(), 3);
}

TEST(ReportsFinderPick, ReturnsEveryEqualLineInFileOrder)
{
    test::TempFolder folder;
    const QString path = folder.file(QStringLiteral("2015.al2"));
    // The two reports differ only in Tecnico, which the list line does not show, so both give the
    // same line.
    const auto same = [](const char *tecnico) {
        return test::report(type1(), {{"NumRapporto", "5"}, {"CognomeResp", "Neri"}, {"Tecnico", tecnico}});
    };
    test::writeArchive(path, {same("primo"), test::report(type1(), {{"NumRapporto", "6"}}), same("secondo")});

    // Trailing blanks on the chosen line still match. Positions are 1-based in file order, so the
    // differing record 2 is skipped between 1 and 3.
    const auto picked = pickReports(path, type1(), rigaAllegato(same("x")) + QStringLiteral("   "));
    ASSERT_TRUE(picked);
    ASSERT_EQ(picked->size(), 2u);
    EXPECT_EQ((*picked)[0].position, 1);
    EXPECT_EQ((*picked)[1].position, 3);
    EXPECT_EQ((*picked)[1].record.get(QStringLiteral("Tecnico")), QStringLiteral("secondo"));

    // A line that matches nothing gives an empty list, not a failure.
    EXPECT_TRUE(pickReports(path, type1(), QStringLiteral("Rapp. n. 99"))->empty());
    // An unreadable archive gives an empty result, which tests false.
    EXPECT_FALSE(pickReports(folder.path(), type1(), rigaAllegato(same("x"))));
}

TEST(ReportsFinderPick, TransfersEveryFieldAndReadsFlagsThreeWays)
{
    const Record r =
        test::report(type1(), {{"Tecnico", "Ugo Neri"}, {"ConformeSi", kSi}, {"ConformeNo", "No"}, {"LocaleSi", "??"}});
    // The 7 is the record's position; the editor receives it as the text "7" in lblPosizione.
    const Transfers transfers = loadTransfers(type1(), r, 7);

    // Transfers are keyed by control, so a repeated control would keep its last value.
    QHash<QString, QVariant> byControl;
    for (const Transfer &t : transfers) {
        EXPECT_EQ(t.form, QStringLiteral("frmAllegatoII"));
        byControl.insert(t.control, t.value);
    }
    EXPECT_EQ(byControl.value(QStringLiteral("txtTecnico")), QVariant(QStringLiteral("Ugo Neri")));
    // A field never set is still transferred, as an empty string.
    EXPECT_EQ(byControl.value(QStringLiteral("txtAnnotazioni")), QVariant(QString()));
    // Flags read three ways: "Sì" gives true, "No" gives false, and anything else produces no
    // transfer.
    EXPECT_EQ(byControl.value(QStringLiteral("chkConformeSi")), QVariant(true));
    EXPECT_EQ(byControl.value(QStringLiteral("chkConformeNo")), QVariant(false));
    EXPECT_FALSE(byControl.contains(QStringLiteral("chkLocaleSi")));   // neither "Sì" nor "No": unchanged
    EXPECT_FALSE(byControl.contains(QStringLiteral("chkFunzionaSi"))); // empty in a fresh record
    EXPECT_EQ(byControl.value(QStringLiteral("lblPosizione")), QVariant(QStringLiteral("7")));

    // Every text field of the record reaches its box.
    for (const FieldInfo &field : type1().record->fields()) {
        // Each non-flag field must have a box named "txt" plus the field's name.
        if (!field.def.flag)
            EXPECT_TRUE(byControl.contains(QStringLiteral("txt") + field.def.name)) << field.def.name.toStdString();
    }
}
