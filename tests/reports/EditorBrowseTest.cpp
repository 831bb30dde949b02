// Browsing the year archive: which record each button reads, both ends, empty and unreadable archives,
// and what a loaded record does to the check boxes.
#include "EditorFixture.h"
#include "common/Archive.h"
#include "common/Forms.h"
#include <QTest>

using test::Kind;

namespace {
// The four browse buttons in order: first, back, forward, last.
const char *const kButtons[] = {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"};
}

TEST_F(EditorTest, BrowsingReadsTheRecordOfEachButton)
{
    writeArchive({card({{"NumRapporto", "R1"}}), card({{"NumRapporto", "R2"}}), card({{"NumRapporto", "R3"}})});
    struct Case {
        const char *button;
        const char *from;  // lblPosizione before
        const char *to;    // lblPosizione after
        const char *shown; // txtNumRapporto after ("-" : the card stays as it was)
    };
    // Each case gives the button, the position before and after, and the number then shown. From
    // an empty position every button reads record 1 except cmdUltimo, which reads record 3. At the
    // ends, back from 1 and forward from 3, the position stays and nothing is loaded.
    const Case cases[] = {
        {"cmdPrimo", "", "1", "R1"},    {"cmdPrimo", "3", "1", "R1"},    {"cmdUltimo", "", "3", "R3"},
        {"cmdIndietro", "", "1", "R1"}, {"cmdIndietro", "2", "1", "R1"}, {"cmdIndietro", "3", "2", "R2"},
        {"cmdIndietro", "1", "1", "-"}, {"cmdAvanti", "", "1", "R1"},    {"cmdAvanti", "1", "2", "R2"},
        {"cmdAvanti", "2", "3", "R3"},  {"cmdAvanti", "3", "3", "-"},
    };
    showEditor();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from '" + c.from + "'");
        forms::setControlText(editor.get(), QStringLiteral("lblPosizione"), QString::fromLatin1(c.from));
        // The number box is set to "-" before every click, so a "-" afterwards proves the click
        // loaded no record.
        edit(QStringLiteral("txtNumRapporto"))->setText(QStringLiteral("-"));
        click(QString::fromLatin1(c.button));
        EXPECT_EQ(position(), QString::fromLatin1(c.to));
        EXPECT_EQ(text(QStringLiteral("txtNumRapporto")), QString::fromLatin1(c.shown));
    }
    // The fake services recorded no call at all, so reaching an end raised no message.
    EXPECT_TRUE(svc.calls().empty()); // at the ends nothing is shown
}

TEST_F(EditorTest, EmptyArchiveSaysSoAndKeepsTheCard)
{
    showEditor();
    edit(QStringLiteral("txtTecnico"))->setText(QStringLiteral("Verdi"));
    for (const char *button : kButtons) {
        SCOPED_TRACE(button);
        // The position is reset to 4 before each button, so every button starts from the same
        // state.
        forms::setControlText(editor.get(), QStringLiteral("lblPosizione"), QStringLiteral("4"));
        svc.expectNotice(msg::kArchivioVuoto);
        click(QString::fromLatin1(button));
        EXPECT_FALSE(svc.pending());
        EXPECT_EQ(text(QStringLiteral("txtTecnico")), QStringLiteral("Verdi"));
        // After the empty-archive notice, cmdAvanti empties the position while the other three
        // buttons keep "4".
        EXPECT_EQ(position(),
                  QString::fromLatin1(button) == QLatin1String("cmdAvanti") ? QString() : QStringLiteral("4"));
    }
    EXPECT_TRUE(QFile::exists(archive())); // the first handler that opens a missing archive creates it
}

TEST_F(EditorTest, ArchiveThatCannotBeOpenedWarnsOnFirstAndErrsOnTheOthers)
{
    // The archive path points into a subfolder that does not exist, so the archive can be neither
    // opened nor created.
    forms::setControlText(editor.get(), QStringLiteral("lblFile"), folder.file(QStringLiteral("manca/2015.al2")));
    showEditor();
    svc.expectWarning(msg::kAccessoArchivio);
    // Only the first access, cmdPrimo, gives a warning. Every later button, cmdNuovo included,
    // reports the same text as an error.
    click(QStringLiteral("cmdPrimo"));
    for (const char *button : {"cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdNuovo"}) {
        SCOPED_TRACE(button);
        svc.expectError(msg::kAccessoArchivio);
        click(QString::fromLatin1(button));
        EXPECT_FALSE(svc.pending());
    }
}

TEST_F(EditorTest, PartialRecordAtTheEndIsNeverRead)
{
    writeArchive({card({{"NumRapporto", "R1"}}), card({{"NumRapporto", "R2"}})});
    // 100 stray bytes follow the two whole records. A record is longer than that, since the
    // damaged-record test below writes at offset 1566, so the tail is less than one record.
    folder.write(QStringLiteral("2015.al2"), bytes() + QByteArray(100, 'x'));
    showEditor();
    // cmdUltimo lands on record 2, so the partial tail is not counted as a record.
    click(QStringLiteral("cmdUltimo"));
    EXPECT_EQ(position(), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("txtNumRapporto")), QStringLiteral("R2"));
}

// A damaged record: two boxes of a row both "Sì", a flag holding neither "Sì" nor "No", a length byte
// larger than its field.
TEST_F(EditorTest, LoadedRecordShowsWhatItHoldsAndClicksRestoreTheRule)
{
    // Each exclusive pair here, ConformeSi/No, Naturale/Forzata and Proprietario/Terzo, has both
    // boxes set to "Sì".
    Record damaged = card({{"NumRapporto", "D1"},
                           {"ConformeSi", "S\u00EC"},
                           {"ConformeNo", "S\u00EC"},
                           {"Naturale", "S\u00EC"},
                           {"Forzata", "S\u00EC"},
                           {"Proprietario", "S\u00EC"},
                           {"Terzo", "S\u00EC"}});
    QByteArray raw = damaged.bytes();
    // A flag is stored as a length byte followed by its characters. Writing length 2 and "XX" at
    // LocaleSi's offset gives a value that is neither "Sì" nor "No".
    const int locale = reports::reportType(1).record->field(QStringLiteral("LocaleSi")).offset;
    raw.replace(locale, 3, QByteArray("\x02XX", 3));
    raw[1565] = char(200); // Bacharach, capacity 12
    // The twelve digits fill the field, and the loaded text stops at the capacity of 12 although
    // the length byte claims 200.
    raw.replace(1566, 12, "123456789012");
    folder.write(QStringLiteral("2015.al2"), raw);

    showEditor();
    // The box is ticked beforehand so the test can see that an unknown flag value leaves it
    // untouched.
    check(QStringLiteral("chkLocaleSi"))->setChecked(true);
    click(QStringLiteral("cmdPrimo"));
    // Loading shows both boxes of each pair ticked. A loaded record is not forced into the
    // exclusive rule.
    EXPECT_TRUE(check(QStringLiteral("chkConformeSi"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkConformeNo"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkNaturale"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkForzata"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkProprietario"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkTerzo"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkLocaleSi"))->isChecked()); // "XX" leaves the box as it was
    EXPECT_EQ(text(QStringLiteral("txtBacharach")), QStringLiteral("123456789012"));

    // The section is shown first so the box is visible and can be clicked.
    click(QStringLiteral("cmdSezioneE"));
    click(QStringLiteral("chkForzata")); // the click unticks it and clears its partner
    EXPECT_FALSE(check(QStringLiteral("chkForzata"))->isChecked());
    EXPECT_FALSE(check(QStringLiteral("chkNaturale"))->isChecked());
    click(QStringLiteral("cmdSezioneB"));
    // Clicking the ticked ConformeNo unticks it and clears ConformeSi, so one click brings the
    // pair back to the rule.
    click(QStringLiteral("chkConformeNo"));
    EXPECT_FALSE(check(QStringLiteral("chkConformeSi"))->isChecked());
    EXPECT_FALSE(check(QStringLiteral("chkConformeNo"))->isChecked());
}

TEST_F(EditorTest, ImportedPlantKeepsBothTicksUntilTheUsersClick)
{
    // The transfers name the form "frmAllegatoII" and reach this editor by that name.
    showEditor();
    // The plant finder writes by name into the start-up instance.
    forms::applyTransfers({{QStringLiteral("frmAllegatoII"), QStringLiteral("chkNaturale"), true},
                           {QStringLiteral("frmAllegatoII"), QStringLiteral("chkForzata"), true},
                           {QStringLiteral("frmAllegatoII"), QStringLiteral("txtMatricola"), QStringLiteral("M-77")}});
    EXPECT_TRUE(check(QStringLiteral("chkNaturale"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkForzata"))->isChecked());
    click(QStringLiteral("cmdSezioneE"));
    // The user's click on Naturale unticks it and clears Forzata. The text transferred with them
    // is unaffected.
    click(QStringLiteral("chkNaturale"));
    EXPECT_FALSE(check(QStringLiteral("chkNaturale"))->isChecked());
    EXPECT_FALSE(check(QStringLiteral("chkForzata"))->isChecked());
    EXPECT_EQ(text(QStringLiteral("txtMatricola")), QStringLiteral("M-77"));
}

// The plant finder writes the 44 fields of a heat-generator card by name into this editor: each must
// land in a control of its kind (a text in an edit box, a flag in a check box), and the report's own
// boxes (number, date, pages, company, results, notes) and its position stay as they were.
TEST_F(EditorTest, PlantTransferFindsAControlForEveryFieldOfTheCard)
{
    const QStringList texts = {
        "Catasto",     "PotenzaMax",  "Gruppo",    "ComuneImp",     "ProvImp", "IndirizzoImp", "NumImp",
        "PalImp",      "ScaImp",      "IntImp",    "Fabbricante",   "Modello", "Matricola",    "DataInst",
        "Max",         "Utile",       "AltroComb", "Canale",        "Durezza", "CognomeResp",  "NomeResp",
        "CodFiscResp", "RagioneResp", "IvaResp",   "IndirizzoResp", "NumResp", "ComuneResp",   "ProvResp"};
    const QStringList flags = {"Singolo",      "Modulare",  "Tubo",           "Calda", "Invernale", "Acs",
                               "GPL",          "Gas",       "Gasolio",        "Altro", "Naturale",  "Forzata",
                               "Proprietario", "Occupante", "Amministratore", "Terzo"};
    // 28 text fields plus 16 flags make the 44 fields of the card.
    ASSERT_EQ(texts.size() + flags.size(), 44);
    showEditor();
    // The report's own boxes get known values, so any of them overwritten by the transfer would
    // show.
    const std::pair<const char *, const char *> own[] = {
        {"txtNumRapporto", "12"}, {"txtData", "15/03/2015"},      {"txtPagina", "1"},
        {"txtPagTot", "2"},       {"txtRagioneMan", "Termo Srl"}, {"txtIvaMan", "01234567890"},
        {"txtFumi", "120"},       {"txtOsservazioni", "nessuna"},
    };
    for (const auto &[name, value] : own)
        edit(QLatin1String(name))->setText(QString::fromUtf8(value));
    forms::setControlText(editor.get(), QStringLiteral("lblPosizione"), QStringLiteral("3"));

    Transfers transfers;
    for (const QString &f : texts)
        transfers.push_back({QStringLiteral("frmAllegatoII"), QStringLiteral("txt") + f, f + QStringLiteral("-v")});
    for (const QString &f : flags)
        transfers.push_back({QStringLiteral("frmAllegatoII"), QStringLiteral("chk") + f, true});
    forms::applyTransfers(transfers);

    for (const QString &f : texts) {
        SCOPED_TRACE(f.toStdString());
        // A control missing or of the wrong kind fails that field at once instead of crashing on
        // the next line.
        ASSERT_NE(edit(QStringLiteral("txt") + f), nullptr);
        EXPECT_EQ(edit(QStringLiteral("txt") + f)->text(), f + QStringLiteral("-v"));
    }
    for (const QString &f : flags) {
        SCOPED_TRACE(f.toStdString());
        ASSERT_NE(check(QStringLiteral("chk") + f), nullptr);
        EXPECT_TRUE(check(QStringLiteral("chk") + f)->isChecked());
    }
    for (const auto &[name, value] : own)
        EXPECT_EQ(text(QLatin1String(name)), QString::fromUtf8(value)) << name;
    // The transfer also leaves the record position alone.
    EXPECT_EQ(position(), QStringLiteral("3"));
}
