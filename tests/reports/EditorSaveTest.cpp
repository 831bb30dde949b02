// Saving a report: the checks in their order, the bytes written, overwrite and append, failures.
#include "EditorFixture.h"
#include "common/Archive.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/Text.h"
#include "reports/ReportTypes.h"
#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>

using test::Kind;

namespace {
// Warnings of the save checks, which run in this order: number, date present, date valid, surname.
const QString kNumero =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il numero del Rapporto di Controllo.");
const QString kData =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare la data del controllo.");
const QString kDataFalsa = QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la "
                                          "scheda \u00E8 necessario indicare una data valida nel formato gg/mm/anno.");
const QString kCognome = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare il cognome del responsabile dell'impianto.");
} // namespace

TEST_F(EditorTest, SaveChecksRunInOrderAndWriteNothing)
{
    // Each case holds the three required boxes, the single warning expected and the control that
    // must get the focus.
    struct Case {
        const char *number, *date, *surname;
        QString message;
        const char *focus;
    };
    // Only the first failing check speaks: all boxes empty reports the number; a blank-only number
    // counts as missing even with the rest valid; an impossible date, or one not in gg/mm/anno
    // with two-digit day and month, is refused before the empty surname is looked at.
    const Case cases[] = {
        {"", "", "", kNumero, "txtNumRapporto"},
        {"  ", "15/03/2015", "Rossi", kNumero, "txtNumRapporto"},
        {"7", " ", "", kData, "txtData"},
        {"7", "31/02/2015", "", kDataFalsa, "txtData"},
        {"7", "1/3/2015", "Rossi", kDataFalsa, "txtData"},
        {"7", "15-03-2015", "Rossi", kDataFalsa, "txtData"},
        {"7", "15/03/2015", "", kCognome, "txtCognomeResp"},
        {"7", "15/03/2015", "   ", kCognome, "txtCognomeResp"},
    };
    showEditor();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " " + c.date);
        // Section F is opened first so the test can see a refused save switch back to section A.
        click(QStringLiteral("cmdSezioneF"));
        edit(QStringLiteral("txtNumRapporto"))->setText(QString::fromUtf8(c.number));
        edit(QStringLiteral("txtData"))->setText(QString::fromUtf8(c.date));
        edit(QStringLiteral("txtCognomeResp"))->setText(QString::fromUtf8(c.surname));
        // Together with pending() below, this asserts that exactly this warning was shown.
        svc.expectWarning(c.message);
        click(QStringLiteral("cmdSalva"));
        EXPECT_FALSE(svc.pending());
        EXPECT_TRUE(visible(QStringLiteral("panSezioneA")));
        EXPECT_FALSE(visible(QStringLiteral("panSezioneF")));
        EXPECT_EQ(focused(), QString::fromLatin1(c.focus));
        // A refused save writes nothing and gives the card no archive position.
        EXPECT_TRUE(bytes().isEmpty());
        EXPECT_EQ(position(), QString());
    }
}

TEST_F(EditorTest, FirstSaveAppendsAndTheNextOverwrites)
{
    // The archive already holds two cards, one of them with number 3.
    writeArchive({card({{"NumRapporto", "1"}}), card({{"NumRapporto", "3"}})});
    showEditor();
    type(QStringLiteral("txtNumRapporto"), QStringLiteral("3")); // a number already stored is stored again
    type(QStringLiteral("txtData"), QStringLiteral("29/02/2016"));
    type(QStringLiteral("txtCognomeResp"), QStringLiteral("Bianchi"));
    click(QStringLiteral("cmdSezioneB"));
    click(QStringLiteral("chkFunzionaSi"));

    svc.expectNotice(QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio."));
    click(QStringLiteral("cmdSalva"));
    // The card is appended as the third record, so its position becomes "3".
    EXPECT_EQ(position(), QStringLiteral("3"));
    // 2627 bytes is one record; the append adds exactly one.
    ASSERT_EQ(bytes().size(), 3 * 2627);
    const QByteArray third = bytes().mid(2 * 2627);
    // Each text field is a length byte followed by its characters: here length 1 and the digit.
    EXPECT_EQ(third.mid(0, 2), QByteArray("\x01"
                                          "3"));
    // The date field: length byte 10, then the ten characters typed.
    EXPECT_EQ(third.mid(31, 11), QByteArray("\x0A"
                                            "29/02/2016"));
    EXPECT_EQ(third.mid(315, 8), QByteArray("\x07"
                                            "Bianchi"));
    EXPECT_EQ(third.mid(928, 3), QByteArray("\x02\x53\xEC"));  // FunzionaSi "Sì"
    EXPECT_EQ(third.mid(931, 3), QByteArray("\x02\x4E\x6F"));  // FunzionaNo "No"
    EXPECT_EQ(third.mid(1139, 3), QByteArray("\x02\x4E\x6F")); // a row with no box ticked is three "No"

    // A second save, now that the card has a position.
    type(QStringLiteral("txtTecnico"), QStringLiteral("Mario Verdi"));
    svc.expectNotice(QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // With a position set the card is overwritten in place: the size stays three records, and
    // record 2, which holds the same number, is untouched, so the match is by position and not by
    // number.
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(position(), QStringLiteral("3"));
    ASSERT_EQ(bytes().size(), 3 * 2627);
    EXPECT_EQ(record(3).get(QStringLiteral("Tecnico")), QStringLiteral("Mario Verdi"));
    EXPECT_EQ(record(1).get(QStringLiteral("NumRapporto")), QStringLiteral("1"));
    EXPECT_EQ(record(2).get(QStringLiteral("NumRapporto")), QStringLiteral("3"));
}

// Every field of the table: a distinct value in its control, saved, read back at the field's offset;
// then the same record loaded into a clean card shows every value in its control.
TEST_F(EditorTest, EveryFieldIsSavedAtItsOffsetAndLoadedBack)
{
    const RecordTable &table = *reports::reportType(1).record;
    // Field name plus '#', repeated and cut to the field's capacity, so each value is distinct and
    // fills its field exactly; a field "Ab" of capacity 5 gets "Ab#Ab".
    auto valueOf = [](const FieldInfo &f) {
        return (f.def.name + QStringLiteral("#")).repeated(20).left(f.def.capacity);
    };
    showEditor();
    // Flags at indices 0, 3, 6 and so on are ticked, so both states are saved and a flag at the
    // wrong offset shows up.
    int flagIndex = 0;
    for (const FieldInfo &f : table.fields()) {
        if (f.def.flag)
            check(QStringLiteral("chk") + f.def.name)->setChecked(flagIndex++ % 3 == 0);
        else
            edit(QStringLiteral("txt") + f.def.name)->setText(valueOf(f));
    }
    // The date must pass the save checks, so it replaces its pattern value.
    edit(QStringLiteral("txtData"))->setText(QStringLiteral("01/01/2015"));
    svc.expectNotice(QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio."));
    click(QStringLiteral("cmdSalva"));
    const QByteArray saved = bytes();
    // An empty archive plus one append is exactly one record.
    ASSERT_EQ(saved.size(), table.size());

    flagIndex = 0;
    for (const FieldInfo &f : table.fields()) {
        SCOPED_TRACE(f.def.name.toStdString());
        // Flags are stored as the text "Sì" or "No"; every other field holds its pattern value.
        const QString expected = f.def.flag ? (flagIndex++ % 3 == 0 ? QStringLiteral("S\u00EC") : QStringLiteral("No"))
                                 : f.def.name == QLatin1String("Data") ? QStringLiteral("01/01/2015")
                                                                       : valueOf(f);
        // Encoded as the archive stores it, then compared as length byte and bytes at the field's
        // offset.
        const QByteArray encoded = text::toWin1252(expected);
        EXPECT_EQ(quint8(saved[f.offset]), encoded.size());
        EXPECT_EQ(saved.mid(f.offset + 1, encoded.size()), encoded);
    }

    // A clean card (new card keeps the company, so empty it too) then the first record.
    click(QStringLiteral("btnCancDitta"));
    for (const FieldInfo &f : table.fields()) {
        if (f.def.flag)
            check(QStringLiteral("chk") + f.def.name)->setChecked(false);
        else
            edit(QStringLiteral("txt") + f.def.name)->clear();
    }
    // Loads record 1 into the controls cleared above.
    click(QStringLiteral("cmdPrimo"));
    EXPECT_EQ(position(), QStringLiteral("1"));
    flagIndex = 0;
    for (const FieldInfo &f : table.fields()) {
        SCOPED_TRACE(f.def.name.toStdString());
        if (f.def.flag)
            EXPECT_EQ(check(QStringLiteral("chk") + f.def.name)->isChecked(), flagIndex++ % 3 == 0);
        else if (f.def.name != QLatin1String("Data"))
            EXPECT_EQ(text(QStringLiteral("txt") + f.def.name), valueOf(f));
    }
}

TEST_F(EditorTest, TextLongerThanItsFieldIsCutWhenSaved)
{
    showEditor();
    // Only the three required boxes are needed for the save to go through.
    fillRequired();
    // A transfer writes a whole value even into a shorter box; the save cuts it to the field.
    forms::setControlText(editor.get(), QStringLiteral("txtProvImp"), QStringLiteral("Milano"));
    forms::setControlText(editor.get(), QStringLiteral("txtMatricola"), QString(40, QLatin1Char('M')));
    // The box really holds the whole value before saving.
    EXPECT_EQ(text(QStringLiteral("txtProvImp")), QStringLiteral("Milano"));
    svc.expectNotice(QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio."));
    click(QStringLiteral("cmdSalva"));
    // The field at offset 217 keeps only its first two characters, with length byte 2.
    EXPECT_EQ(bytes().mid(217, 3), QByteArray("\x02Mi"));
    // Forty characters are cut to the thirty the field holds.
    EXPECT_EQ(record(1).get(QStringLiteral("Matricola")), QString(30, QLatin1Char('M')));
}

TEST_F(EditorTest, UnwritableArchiveIsNeverReportedAsSaved)
{
    // The folder "manca" does not exist, so the archive cannot be opened for writing.
    forms::setControlText(editor.get(), QStringLiteral("lblFile"), folder.file(QStringLiteral("manca/2015.al2")));
    showEditor();
    fillRequired();
    svc.expectWarning(msg::kAccessoArchivio);
    click(QStringLiteral("cmdSalva"));
    EXPECT_FALSE(svc.pending());
    EXPECT_EQ(position(), QString());
    // No success notice is given at all.
    EXPECT_TRUE(svc.texts(Kind::Notice).isEmpty());
}

TEST_F(EditorTest, StoredPositionBeyondAShrunkArchiveIsAnErrorNotAnAppend)
{
    writeArchive({card({{"NumRapporto", "1"}}), card({{"NumRapporto", "2"}}), card({{"NumRapporto", "3"}})});
    showEditor();
    click(QStringLiteral("cmdUltimo"));
    EXPECT_EQ(position(), QStringLiteral("3"));
    // The editor still believes it shows record 3.
    writeArchive({card({{"NumRapporto", "1"}})}); // the file lost records behind the editor's back
    // The loaded card keeps its number; surname and date complete the required boxes.
    edit(QStringLiteral("txtCognomeResp"))->setText(QStringLiteral("Rossi"));
    edit(QStringLiteral("txtData"))->setText(QStringLiteral("01/01/2015"));
    svc.expectWarning(msg::kAccessoArchivio);
    click(QStringLiteral("cmdSalva"));
    // The save neither writes past the end nor extends the file: it stays one record.
    EXPECT_EQ(bytes().size(), 2627);
    // The refused save leaves the position as it was.
    EXPECT_EQ(position(), QStringLiteral("3"));
}

TEST_F(EditorTest, CharacterOutsideTheCodePageIsAnnouncedOnceAndStoredAsQuestionMark)
{
    showEditor();
    fillRequired();
    // The euro sign exists in the code page and is kept; the other letter does not and becomes
    // '?'.
    edit(QStringLiteral("txtTecnico"))->setText(QStringLiteral("\u0141ukasz \u20AC"));
    edit(QStringLiteral("txtOsservazioni"))->setText(QStringLiteral("\u03A9"));
    // One message for the whole save, although two fields hold such characters.
    svc.expectMessage(QStringLiteral("Attenzione: alcuni caratteri inseriti nella scheda non possono essere "
                                     "archiviati e verranno salvati come \"?\"."));
    svc.expectNotice(QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio."));
    click(QStringLiteral("cmdSalva"));
    // The field at offset 977: length byte 8, then the converted text.
    EXPECT_EQ(bytes().mid(977, 9), QByteArray("\x08?ukasz \x80"));
    // The card now shows what was stored, so a report printed at once matches the archive.
    EXPECT_EQ(text(QStringLiteral("txtTecnico")), QStringLiteral("?ukasz \u20AC"));
    EXPECT_EQ(text(QStringLiteral("txtOsservazioni")), QStringLiteral("?"));
    EXPECT_EQ(position(), QStringLiteral("1"));
}

TEST_F(EditorTest, NewCardNumbersFromTheSettingsAndTheRecordCount)
{
    // The settings give a start of 101 and the archive holds five cards: the new number is 101 + 5
    // = 106.
    folder.write(QStringLiteral("Orvantis.ini"), "[Numerazione Allegati II]\r\nInizio=101\r\n");
    std::vector<Record> five(5, card({{"NumRapporto", "x"}}));
    writeArchive(five);
    showEditor();
    click(QStringLiteral("cmdSezioneD"));
    click(QStringLiteral("chkLocaleNo"));
    edit(QStringLiteral("txtTecnico"))->setText(QStringLiteral("vecchio"));
    // A position is forced so the test can see the new card clear it.
    forms::setControlText(editor.get(), QStringLiteral("lblPosizione"), QStringLiteral("2"));

    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(text(QStringLiteral("txtNumRapporto")), QStringLiteral("106"));
    EXPECT_EQ(text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    // The start read from the settings is shown too.
    EXPECT_EQ(text(QStringLiteral("lblInizio")), QStringLiteral("101"));
    EXPECT_EQ(position(), QString());
    EXPECT_FALSE(check(QStringLiteral("chkLocaleNo"))->isChecked());
    EXPECT_EQ(text(QStringLiteral("txtTecnico")), QString());
    EXPECT_TRUE(visible(QStringLiteral("panSezioneA")));
    // The new card goes back to section A with the focus on its number.
    EXPECT_EQ(focused(), QStringLiteral("txtNumRapporto"));
}

TEST_F(EditorTest, NewCardWithAStartThatIsNotAWholeNumberChangesNothing)
{
    folder.write(QStringLiteral("Orvantis.ini"), "[Numerazione Allegati II]\r\nInizio=cento\r\n");
    showEditor();
    edit(QStringLiteral("txtTecnico"))->setText(QStringLiteral("resta"));
    // The start cannot be read as a whole number: an error, and the card keeps every value.
    svc.expectError(msg::kAccessoArchivio);
    click(QStringLiteral("cmdNuovo"));
    EXPECT_FALSE(svc.pending());
    EXPECT_EQ(text(QStringLiteral("txtTecnico")), QStringLiteral("resta"));
    EXPECT_EQ(text(QStringLiteral("txtNumRapporto")), QString());
}

TEST_F(EditorTest, CompanyIsReadOnShowKeptByNewCardsAndWrittenOnClose)
{
    // A leading comment line that must survive the rewrite on close.
    folder.write(QStringLiteral("Orvantis.ini"),
                 "; impostazioni\r\n[Impresa Manutentrice]\r\nRagione Sociale=Termo Srl\r\nPartita Iva=01234567890\r\n"
                 "Indirizzo=Via Roma\r\nNumero Civico=3\r\nComune=Torino\r\nProvincia=TO\r\n");
    showEditor();
    EXPECT_EQ(text(QStringLiteral("txtRagioneMan")), QStringLiteral("Termo Srl"));
    EXPECT_EQ(text(QStringLiteral("txtIvaMan")), QStringLiteral("01234567890"));
    EXPECT_EQ(text(QStringLiteral("txtProvMan")), QStringLiteral("TO"));
    // The company comes from the settings when the editor is shown, and the focus starts on the
    // number.
    EXPECT_EQ(focused(), QStringLiteral("txtNumRapporto"));
    click(QStringLiteral("cmdNuovo"));
    // A new card clears the report but keeps the company.
    EXPECT_EQ(text(QStringLiteral("txtComuneMan")), QStringLiteral("Torino"));

    // Blanks around the value are trimmed when it is written: "  Asti " is stored as "Asti".
    edit(QStringLiteral("txtComuneMan"))->setText(QStringLiteral("  Asti "));
    click(QStringLiteral("cmdEsci"));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(startMenu->isVisible());
    IniFile ini(folder.file(QStringLiteral("Orvantis.ini")));
    EXPECT_EQ(ini.read(QStringLiteral("Impresa Manutentrice"), QStringLiteral("Comune")), QStringLiteral("Asti"));
    EXPECT_EQ(ini.read(QStringLiteral("Impresa Manutentrice"), QStringLiteral("Ragione Sociale")),
              QStringLiteral("Termo Srl"));
    // Only the changed key is rewritten; the other keys and the comment line stay.
    EXPECT_TRUE(folder.read(QStringLiteral("Orvantis.ini")).startsWith("; impostazioni"));
}

TEST_F(EditorTest, ClearedCompanyIsStoredEmptyAndReopeningShowsANewCard)
{
    folder.write(QStringLiteral("Orvantis.ini"), "[Impresa Manutentrice]\r\nRagione Sociale=Termo Srl\r\n");
    showEditor();
    fillRequired(QStringLiteral("55"));
    // Empties every company box and moves the focus to its first one.
    click(QStringLiteral("btnCancDitta"));
    EXPECT_EQ(text(QStringLiteral("txtRagioneMan")), QString());
    EXPECT_EQ(focused(), QStringLiteral("txtRagioneMan"));
    editor->close();
    IniFile ini(folder.file(QStringLiteral("Orvantis.ini")));
    for (const char *key : {"Ragione Sociale", "Partita Iva", "Indirizzo", "Numero Civico", "Comune", "Provincia"})
        EXPECT_EQ(ini.read(QStringLiteral("Impresa Manutentrice"), QLatin1String(key)), QString()) << key;
    // The keys are written with empty values, not removed from the file.
    EXPECT_TRUE(QString::fromUtf8(folder.read(QStringLiteral("Orvantis.ini"))).contains(QStringLiteral("Provincia=")));

    // Reopening does not bring back the unsaved number 55.
    showEditor();
    EXPECT_EQ(text(QStringLiteral("txtNumRapporto")), QString());
}

TEST_F(EditorTest, ACompanyThatCannotBeWrittenOnCloseIsReportedAndTheEditorStillCloses)
{
    QDir(folder.path()).mkdir(QStringLiteral("Orvantis.ini")); // a folder where the settings file should be
    svc.expectError(::msg::kFileImpostazioni);                 // told as the editor opens
    showEditor();
    // Lets work queued while showing run, so the error has been given before pending() is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(svc.pending());
    edit(QStringLiteral("txtRagioneMan"))->setText(QStringLiteral("Termo Srl"));
    // The write on close fails the same way, yet the editor closes and the start menu is shown.
    svc.expectError(::msg::kFileImpostazioni);
    click(QStringLiteral("cmdEsci"));
    EXPECT_FALSE(svc.pending());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(startMenu->isVisible());
}

// On a full disk every routine of the editor that writes the settings file back (opening, Nuovo, Esci)
// keeps it whole and says the disk is full; the new card still gets its number.
TEST_F(EditorTest, AFullDiskKeepsTheSettingsFileAndEveryRoutineSaysSo)
{
    const QByteArray before = "[Impresa Manutentrice]\r\nRagione Sociale=Termo Srl\r\n"
                              "[Numerazione Allegati II]\r\nInizio=101\r\n";
    folder.write(QStringLiteral("Orvantis.ini"), before);
    const QString full = QStringLiteral("Attenzione: il disco \u00E8 pieno, il file Orvantis.ini non \u00E8 stato "
                                        "scritto.\n\r\n\rLiberare spazio sul disco e ripetere l'operazione.");
    // Every whole-file write of the settings fails with "no space", and each failure is counted.
    test::FailingWholeFile disk(folder.file(QStringLiteral("Orvantis.ini")), test::FailingWholeFile::Write, ENOSPC);
    svc.expectWarning(full);
    showEditor();
    QCoreApplication::processEvents();
    EXPECT_FALSE(svc.pending());
    EXPECT_EQ(text(QStringLiteral("txtRagioneMan")), QStringLiteral("Termo Srl"));

    svc.expectWarning(full);
    click(QStringLiteral("cmdNuovo"));
    EXPECT_FALSE(svc.pending());
    // With an empty archive the new card gets the start itself, even though the settings could not
    // be written.
    EXPECT_EQ(text(QStringLiteral("txtNumRapporto")), QStringLiteral("101"));

    edit(QStringLiteral("txtRagioneMan"))->setText(QStringLiteral("Altra Srl"));
    svc.expectWarning(full);
    click(QStringLiteral("cmdEsci"));
    EXPECT_FALSE(svc.pending());
    EXPECT_FALSE(editor->isVisible());
    // One failed write for each routine: opening, Nuovo and Esci.
    EXPECT_EQ(disk.faults(), 3);
    // The settings file is byte for byte as it was.
    EXPECT_EQ(folder.read(QStringLiteral("Orvantis.ini")), before);
}
