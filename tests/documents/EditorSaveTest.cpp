// New card, numbering, saving with its checks, browsing and the issuer block, on real archive files.
#include "EditorFixture.h"
#include "common/Archive.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "documents/DocumentCard.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <optional>

using namespace documents;

namespace {
// All five totals are expected to read 0,00 when a save is refused over a value that is not a
// number.
const QString kTotals[] = {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};
}

// Every field of the document table gets a value derived from its name. Flags are ticked when the
// name ends in 1 or is Saldata; text fields get their name padded with x and cut to their
// capacity, so each one fills its field exactly. Amounts and totals are left for the save to
// compute.
TEST_F(DocumentEditorTest, EveryControlIsSavedAtItsFieldsOffset)
{
    openYear();
    const RecordTable &table = schedaDocumento();
    QHash<QString, QString> typed;
    for (const FieldInfo &f : table.fields()) {
        const QString name = controlName(f);
        if (f.def.flag) {
            check(name)->setChecked(f.def.name.endsWith(QLatin1String("1")) || f.def.name == "Saldata");
            continue;
        }
        QString value;
        const QString line = f.def.name.right(2);
        if (f.def.name.startsWith("Quant"))
            value = QString::number(line.toInt());
        else if (f.def.name.startsWith("Prezzo"))
            value = line + ",5";
        else if (f.def.name.startsWith("PercSconto"))
            value = "10";
        else if (f.def.name == "PercIva")
            value = "22";
        else if (f.def.name == "Data")
            value = "07/03/2025";
        else if (f.def.name.startsWith("Importo") || f.def.name.startsWith("Tot"))
            continue; // computed by the save
        else
            value = (f.def.name + QString(f.def.capacity, QLatin1Char('x'))).left(f.def.capacity);
        setText(name, value);
        typed.insert(f.def.name, value);
    }
    svc.expectNotice(::msg::kSchedaInserita);
    click("cmdSalva");
    // The file holds one document of 4836 bytes.
    ASSERT_EQ(bytes().size(), 4836);
    const QByteArray file = bytes();
    for (const FieldInfo &f : table.fields()) {
        SCOPED_TRACE(f.def.name.toStdString());
        // Each field is stored at its offset as one length byte followed by that many Windows-1252
        // bytes.
        const int length = quint8(file.at(f.offset));
        const QString stored = text::fromWin1252(file.mid(f.offset + 1, length));
        if (f.def.flag)
            EXPECT_EQ(stored, check(controlName(f))->isChecked() ? kSi : kNo);
        else if (typed.contains(f.def.name))
            EXPECT_EQ(stored, typed.value(f.def.name));
        else
            EXPECT_EQ(stored, text(controlName(f))); // the amounts just computed
    }
    // Line 7: 7 x 07,5 less 10 %.
    EXPECT_EQ(record(1).get("Importo07"), "47,25");
    EXPECT_EQ(position(), "1");
}

// The save computes the totals first, then checks the customer, the number, the date and whether
// the date exists, in that order, stopping at the first failure with the focus on that box.
TEST_F(DocumentEditorTest, SaveChecksRunInOrderAfterTheTotals)
{
    openYear();
    setText("txtQuant01", "2");
    setText("txtPrezzo01", "10");
    svc.expectWarning(documents::msg::kClienteMancante);
    click("cmdSalva");
    EXPECT_EQ(focused(), "txtCliente");
    EXPECT_EQ(text("txtTotFattura"), "20,00"); // computed although the save was refused
    setText("txtCliente", "Rossi");
    svc.expectWarning(editor->kind().numberWarning);
    click("cmdSalva");
    EXPECT_EQ(focused(), "txtNumFatt");
    setText("txtNumFatt", "1");
    svc.expectWarning(editor->kind().dateWarning);
    click("cmdSalva");
    EXPECT_EQ(focused(), "txtData");
    setText("txtData", "31/02/2025");
    svc.expectWarning(documents::msg::kDataInesistente);
    click("cmdSalva");
    EXPECT_EQ(focused(), "txtData");
    // No check passed, so nothing has been written yet.
    EXPECT_TRUE(bytes().isEmpty());

    setText("txtData", "28/02/2025");
    svc.expectNotice(::msg::kSchedaInserita);
    click("cmdSalva");
    EXPECT_EQ(position(), "1");
    // The second save updates the same record: the position stays 1, the file still holds one
    // document, and the customer is stored trimmed.
    setText("txtCliente", "  Bianchi  ");
    svc.expectNotice(::msg::kSchedaSalvata);
    click("cmdSalva");
    EXPECT_EQ(bytes().size(), 4836);
    EXPECT_EQ(record(1).get("Cliente"), "Bianchi");
    // The Cliente field's bytes at offset 385 are a length byte of 7 followed by the seven
    // letters.
    EXPECT_EQ(record(1).bytes().mid(385, 8), QByteArray("\x07"
                                                        "Bianchi"));
}

TEST_F(DocumentEditorTest, AValueThatIsNotANumberStopsTheSave)
{
    // One document is written before the year is opened, so the archive exists and its bytes can
    // be checked for change.
    writeArchive({document({{"NumFatt", "1"}})});
    const QByteArray before = bytes();
    const struct {
        const char *box, *value, *focus;
    } cases[] = {
        {"txtPrezzo12", "12a", "txtPrezzo12"}, // pasted letters, on page 3
        {"txtQuant02", "x", "txtQuant02"},
        {"txtPercSconto01", "1,2,3", "txtPercSconto01"},
        {"txtPercIva", "abc", "txtPercIva"},
    };
    openYear();
    svc.setLenient(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        click("cmdNuovo");
        fillRequired();
        setText("txtPercIva", "22");
        setText("txtQuant01", "1");
        setText("txtPrezzo01", "10");
        setText(c.box, c.value);
        svc.clearCalls();
        click("cmdSalva");
        // Exactly one call is recorded, a warning, and no insert notice appears in it.
        ASSERT_EQ(svc.calls().size(), 1u);
        EXPECT_EQ(svc.calls()[0].kind, test::Kind::Warning);
        EXPECT_FALSE(svc.calls()[0].text.contains(::msg::kSchedaInserita));
        EXPECT_EQ(focused(), c.focus);
        if (QString(c.box) == "txtPrezzo12")
            EXPECT_EQ(editor->shownPage(), 3);
        EXPECT_EQ(bytes(), before);
        // The new card was never stored, so it has no position, and its totals stay at 0,00.
        EXPECT_EQ(position(), "");
        for (const QString &total : kTotals)
            EXPECT_EQ(text(total), "0,00");
    }
}

// The warning comes up as a window and takes the focus: that is no leave, so the refused price stays as it
// is behind the warning and after it, and a second Salva refuses it again instead of storing a 0,00 put there
// by the box's leave rule. Moving on to another box is a leave, and the rule runs.
TEST_F(DocumentEditorTest, AWarningDoesNotRunTheLeaveRuleOfTheFocusedBox)
{
    openYear();
    click("cmdNuovo");
    fillRequired();
    setText("txtPercIva", "22");
    setText("txtQuant01", "1");
    setText("txtPrezzo01", "12a"); // as the quote import can bring it
    edit("txtPrezzo01")->setFocus();
    ASSERT_EQ(focused(), "txtPrezzo01");
    const QByteArray before = bytes();
    svc.setLenient(true);
    svc.setPromptWindows(true);
    QStringList behind;
    // Records the price box's text each time a warning window is up, to show that the box keeps
    // 12a behind the window.
    svc.setWhileShown([&](const test::Call &) { behind << text("txtPrezzo01"); });
    click("cmdSalva");
    ASSERT_TRUE(svc.waitForWindowBack());
    click("cmdSalva");
    ASSERT_TRUE(svc.waitForWindowBack());
    const QStringList warnings = svc.texts(test::Kind::Warning);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_EQ(warnings[1], warnings[0]);
    EXPECT_EQ(behind, QStringList({"12a", "12a"}));
    EXPECT_EQ(text("txtPrezzo01"), "12a");
    EXPECT_EQ(focused(), "txtPrezzo01");
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(position(), "");

    // Giving the focus to another box with a Tab reason is a real leave, so the price's leave rule
    // runs and turns 12a into 0,00.
    edit("txtQuant01")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(text("txtPrezzo01"), "0,00");
}

// A number longer than its field is stored cut only when the cut loses less than a cent; otherwise the save
// stops with a message naming the field and its line, and the archive keeps every byte it had.
TEST_F(DocumentEditorTest, ANumberLongerThanItsFieldIsCutOnlyBelowACent)
{
    openYear();
    fillRequired();
    setText("txtQuant01", "7");
    setText("txtPrezzo01", "15000,1234");
    svc.expectNotice(::msg::kSchedaInserita);
    click("cmdSalva");
    // 7 x 15000,1234 = 105000,8638, which has eleven characters; cutting it to the field's ten
    // drops 0,0008, less than a cent, so it is stored as 105000,863, and the total is rounded to
    // 105000,86.
    EXPECT_EQ(record(1).get("Importo01"), "105000,863");
    EXPECT_EQ(record(1).get("TotFattura"), "105000,86");
    EXPECT_EQ(text("txtImporto01"), "105000,863"); // the card shows what is stored
    const QByteArray stored = bytes();

    // Builds the expected warning from the line text, the value, the field's caption and its
    // capacity.
    const auto tooLong = [](const char *line, const char *value, const char *caption, int capacity) {
        return QStringLiteral("Attenzione: %1il valore %2 del campo \"%3\" \u00E8 troppo lungo per essere archiviato "
                              "(al massimo %4 caratteri).\n\r\n\rCorreggere i dati per poter salvare la scheda.")
            .arg(QString::fromLatin1(line), QString::fromLatin1(value), QString::fromUtf8(caption))
            .arg(capacity);
    };
    // For example, 999 x 99999,99 = 99899990,01 has eleven characters, and cutting it would lose
    // more than a cent. Two lines of 9999999 give a taxable total of 19999998,00; a total has no
    // box of its own, so the focus stays on txtCliente, where 842 put it.
    const struct {
        const char *quant, *prezzo, *quant2, *prezzo2;
        QString message;
        const char *focus;
    } cases[] = {
        {"999", "99999,99", "", "", tooLong("nella riga 1 ", "99899990,01", "Importo tot.", 10), "txtPrezzo01"},
        {"", "", "1", "12345678,901", tooLong("nella riga 2 ", "12345678,901", "Prezzo", 10), "txtPrezzo02"},
        {"1", "9999999", "1", "9999999", tooLong("", "19999998,00", "Tot. imponibile", 10), "txtCliente"},
        {"1234567", "1", "", "", tooLong("nella riga 1 ", "1234567", "Quant.", 6), "txtQuant01"},
    };
    for (const auto &c : cases) {
        setText("txtQuant01", c.quant);
        setText("txtPrezzo01", c.prezzo);
        setText("txtQuant02", c.quant2);
        setText("txtPrezzo02", c.prezzo2);
        edit("txtCliente")->setFocus();
        svc.expectWarning(c.message);
        click("cmdSalva");
        EXPECT_EQ(focused(), c.focus) << c.message.toStdString();
        EXPECT_EQ(bytes(), stored) << c.message.toStdString();
        EXPECT_EQ(position(), "1");
    }
}

// Sixteen 9s or 10^15 typed in each number box of a line and in the VAT rate: each box keeps the figures its
// field keeps, and the save either stores numbers that read back, or refuses the total its field cannot keep.
TEST_F(DocumentEditorTest, SixteenFiguresInANumberBoxAreStoredReadableOrRefused)
{
    openYear();
    const auto tooLong = [](const char *value, const char *caption) {
        return QStringLiteral("Attenzione: il valore %1 del campo \"%2\" \u00E8 troppo lungo per essere archiviato "
                              "(al massimo 10 caratteri).\n\r\n\rCorreggere i dati per poter salvare la scheda.")
            .arg(QString::fromLatin1(value), QString::fromUtf8(caption));
    };
    // Each box keeps only as many figures as its field, so sixteen 9s show as 999999 in a quantity
    // and as 9999999,00 in a price. With a price of 10,00 at 22 %, a quantity of 999999 gives
    // 9999990 x 1,22 = 12199987,80, too long for the total, while a discount of 999999 % gives 10
    // x (1 - 9999,99) x 1,22 = -121987,68, which is stored.
    const QString nines(16, u'9');
    const QString power = QStringLiteral("1") + QString(15, u'0');
    const struct {
        const char *box;
        QString typed;
        const char *shown;  // after leaving the box
        QString refusal;    // empty: stored
        const char *totale; // TotFattura stored
    } cases[] = {
        {"txtQuant01", nines, "999999", tooLong("12199987,80", "Tot. IVA inclusa"), nullptr},
        {"txtQuant01", power, "100000", {}, "1220000,00"},
        {"txtPrezzo01", nines, "9999999,00", tooLong("12199998,78", "Tot. IVA inclusa"), nullptr},
        {"txtPrezzo01", power, "1000000,00", {}, "1220000,00"},
        {"txtPercSconto01", nines, "999999", {}, "-121987,68"},
        {"txtPercSconto01", power, "100000", {}, "-12187,80"},
        {"txtPercIva", nines, "9999999999", tooLong("999999999,90", "Tot. imposta"), nullptr},
        {"txtPercIva", power, "1000000000", tooLong("100000000,00", "Tot. imposta"), nullptr},
    };
    // Each case saves a new document with its own number, 1, 2, 3 and so on.
    int number = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed.toStdString());
        click("cmdNuovo");
        fillRequired(QString::number(++number));
        setText("txtQuant01", "1");
        setText("txtPrezzo01", "10,00");
        setText("txtPercIva", "22");
        setText(c.box, "");
        type(c.box, c.typed);
        // A Tab focus on another box is the leave that trims the typed figures to what the box
        // shows.
        edit("txtCliente")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(text(c.box), c.shown);
        const QByteArray before = bytes();
        if (c.refusal.isEmpty())
            svc.expectNotice(::msg::kSchedaInserita);
        else
            svc.expectWarning(c.refusal);
        click("cmdSalva");
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(bytes(), before);
            continue;
        }
        // The document just inserted is the last one in the file: the file's length over 4836.
        const Record stored = record(int(bytes().size() / 4836));
        EXPECT_EQ(stored.get("TotFattura"), c.totale);
        for (const char *field : {"Quant01", "Prezzo01", "PercSconto01", "Importo01", "TotImponibile", "PercIva",
                                  "TotImposta", "TotIva", "TotEsente", "TotFattura"}) {
            const QString value = stored.get(QString::fromLatin1(field));
            // Every number field read back is either empty or a number numbers::parse accepts.
            EXPECT_TRUE(value.isEmpty() || numbers::parse(value)) << field << " " << value.toStdString();
        }
    }
}

// The description field keeps 55 characters and the customer field keeps 50.
TEST_F(DocumentEditorTest, ALongTextIsStoredAsItsFirstCharacters)
{
    openYear();
    fillRequired();
    setText("txtDesc05", QString(60, 'd'));
    setText("txtCliente", QString(70, 'c'));
    svc.expectNotice(::msg::kSchedaInserita);
    click("cmdSalva");
    EXPECT_EQ(record(1).get("Desc05"), QString(55, 'd'));
    EXPECT_EQ(record(1).get("Cliente"), QString(50, 'c'));
}

// After a save the card shows what the archive holds: text stored as "?" shows as "?" and a text longer than its
// field shows cut, so a document printed next is the stored one.
TEST_F(DocumentEditorTest, TheCardShowsWhatWasStored)
{
    openYear();
    fillRequired();
    // Characters outside the encoding the fields use are stored as "?", with a message about them
    // before the insert notice.
    setText("txtDesc01", QString::fromUtf8("Łukasz→"));
    setText("txtCliente", QString(70, 'c'));
    svc.expectMessage(::msg::kCaratteriNonArchiviabili);
    svc.expectNotice(::msg::kSchedaInserita);
    click("cmdSalva");
    EXPECT_EQ(record(1).get("Desc01"), "?ukasz?");
    EXPECT_EQ(text("txtDesc01"), "?ukasz?");
    EXPECT_EQ(text("txtCliente"), QString(50, 'c'));
}

// Each browsing button reports an empty archive, even with a position of 4 typed in, and the
// position ends empty.
TEST_F(DocumentEditorTest, BrowseAnEmptyArchive)
{
    openYear();
    for (const char *button : {"cmdPrimo", "cmdUltimo", "cmdIndietro"}) {
        svc.expectNotice(::msg::kArchivioVuoto);
        click(button);
    }
    setText("lblPosizione", "4");
    svc.expectNotice(::msg::kArchivioVuoto);
    click("cmdAvanti");
    EXPECT_EQ(position(), "");
}

TEST_F(DocumentEditorTest, BrowseAtBothEnds)
{
    writeArchive({document({{"NumFatt", "1"}, {"Cliente", "Uno"}, {"Es02", "S\xC3\xAC"}}),
                  document({{"NumFatt", "2"}, {"Cliente", "Due"}, {"Es02", "??"}}),
                  document({{"NumFatt", "3"}, {"Cliente", "Tre"}, {"TotFattura", "12,50"}})});
    openYear();
    click("cmdAvanti"); // a new card: the first document
    EXPECT_EQ(position(), "1");
    EXPECT_EQ(text("txtCliente"), "Uno");
    EXPECT_TRUE(check("chkEs02")->isChecked());
    click("cmdAvanti");
    EXPECT_EQ(text("txtCliente"), "Due");
    EXPECT_TRUE(check("chkEs02")->isChecked()); // neither "Sì" nor "No": left as it was
    click("cmdUltimo");
    EXPECT_EQ(position(), "3");
    EXPECT_EQ(text("txtTotFattura"), "12,50");
    click("cmdAvanti"); // at the end: nothing, no message
    EXPECT_EQ(position(), "3");
    click("cmdIndietro");
    EXPECT_EQ(text("txtCliente"), "Due");
    click("cmdPrimo");
    EXPECT_EQ(position(), "1");
    click("cmdIndietro"); // at the start: nothing, no message
    EXPECT_EQ(position(), "1");
    EXPECT_EQ(text("txtCliente"), "Uno");
    // From a new card, Indietro goes back to position 1.
    click("cmdNuovo");
    click("cmdIndietro");
    EXPECT_EQ(position(), "1");
    // Browsing to either end raised no message at all.
    EXPECT_TRUE(svc.calls().empty());
}

// A position of 9 in an archive of two documents: going back reports an archive error and leaves
// the card as it is, and saving warns and writes nothing.
TEST_F(DocumentEditorTest, APositionBeyondTheArchiveIsAnArchiveError)
{
    writeArchive({document({{"Cliente", "Uno"}}), document({{"Cliente", "Due"}})});
    const QByteArray before = bytes();
    openYear();
    fillRequired();
    setText("lblPosizione", "9");
    svc.expectError(::msg::kAccessoArchivio);
    click("cmdIndietro");
    EXPECT_EQ(text("txtCliente"), "Rossi Mario");
    svc.expectWarning(::msg::kAccessoArchivio);
    click("cmdSalva");
    EXPECT_EQ(position(), "9");
    EXPECT_EQ(bytes(), before);
}

// After 1000 bytes of trailing junk, only the two whole documents are counted, so the last
// position is 2 and the next number is 3.
TEST_F(DocumentEditorTest, ADamagedArchiveCountsWholeRecordsOnly)
{
    writeArchive({document({{"Cliente", "Uno"}}), document({{"Cliente", "Due"}})});
    folder.write(archiveName(), bytes() + QByteArray(1000, 'z'));
    openYear();
    click("cmdUltimo");
    EXPECT_EQ(position(), "2");
    click("cmdNuovo");
    EXPECT_EQ(text("txtNumFatt"), "3");
    fillRequired("3");
    svc.expectNotice(::msg::kSchedaInserita);
    click("cmdSalva");
    // The new document goes right after the second one, so the file ends at exactly three
    // documents and the trailing bytes are gone.
    EXPECT_EQ(position(), "3");
    EXPECT_EQ(bytes().size(), 3 * 4836);
    EXPECT_EQ(record(2).get("Cliente"), "Due");
    EXPECT_EQ(record(3).get("Cliente"), "Rossi Mario");
}

TEST_F(DocumentEditorTest, AReadOnlyArchiveIsReportedAndKeptAsItWas)
{
    writeArchive({document({{"Cliente", "Uno"}})});
    const QByteArray before = bytes();
    openYear();
    // Makes the archive read-only where the platform enforces it, and otherwise skips the test.
    test::Unprivileged user({archive()});
    if (!user.enforced())
        GTEST_SKIP() << test::Unprivileged::kNotEnforced;
    fillRequired();
    svc.expectWarning(::msg::kAccessoArchivio);
    click("cmdSalva");
    EXPECT_EQ(position(), "");
    click("cmdPrimo"); // a read-only archive can still be browsed
    EXPECT_EQ(text("txtCliente"), "Uno");
    EXPECT_EQ(bytes(), before);
}

// The numbering starts at 100 and the archive holds five documents, so the new card gets 105. The
// issuer and the VAT rate stay, every other box is cleared, and the card returns to page 1.
TEST_F(DocumentEditorTest, NewCardTakesTheNextNumberAndTodayAndKeepsTheIssuer)
{
    folder.write("Orvantis.ini", "[Numerazione Fatture]\r\nInizio=100\r\n[Ditta Emittente]\r\nNome=Termo Srl\r\n"
                                 "Aliquota Iva=22\r\n");
    writeArchive(std::vector<Record>(5, document({{"Cliente", "X"}})));
    openYear();
    EXPECT_EQ(text("txtDitta"), "Termo Srl");
    setText("txtCliente", "vecchio");
    setText("txtQuant09", "3");
    setText("txtTotFattura", "1,00");
    editor->showPage(4);
    click("cmdNuovo");
    EXPECT_EQ(text("txtNumFatt"), "105");
    EXPECT_EQ(text("txtData"), "12/12/2026");
    EXPECT_EQ(text("txtCliente"), "");
    EXPECT_EQ(text("txtQuant09"), "");
    EXPECT_EQ(text("txtTotFattura"), "");
    EXPECT_EQ(text("txtDitta"), "Termo Srl");
    EXPECT_EQ(text("txtPercIva"), "22");
    EXPECT_EQ(editor->shownPage(), 1);
    EXPECT_EQ(focused(), "txtCliente");
    EXPECT_EQ(position(), "");
}

TEST_F(DocumentEditorTest, NumberingWithTheCalendarYear)
{
    // With calendar-year numbering, the number carries the year of the fake services' date: 1/2026
    // on 02/01/2026.
    folder.write("Orvantis.ini", "[Numerazione Fatture]\r\nIndicazione Anno Solare=S\xC3\xAC\r\n");
    svc.setNow(QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
    openYear();
    click("cmdNuovo");
    EXPECT_EQ(text("txtNumFatt"), "1/2026");
    EXPECT_EQ(text("txtData"), "02/01/2026");
}

TEST_F(DocumentEditorTest, AStartThatIsNotANumberClearsTheCardAndSaysSo)
{
    // A start that is not a number gives an archive error and leaves the number, the date and the
    // rest of the card empty.
    folder.write("Orvantis.ini", "[Numerazione Fatture]\r\nInizio=abc\r\n");
    openYear();
    setText("txtCliente", "vecchio");
    svc.expectError(::msg::kAccessoArchivio);
    click("cmdNuovo");
    EXPECT_EQ(text("txtCliente"), "");
    EXPECT_EQ(text("txtNumFatt"), "");
    EXPECT_EQ(text("txtData"), "");
}

// Esci writes the issuer back after the section already in the file, trimmed, along with the VAT
// rate and an empty Iban. A preventivo editor opened next reads them, opens on 2026, and
// btnCancDitta clears the issuer but not the VAT rate.
TEST_F(DocumentEditorTest, TheIssuerIsReadOnShowAndWrittenOnClose)
{
    folder.write("Orvantis.ini", "[Altro]\r\nX=1\r\n");
    openYear();
    EXPECT_EQ(text("txtAnno"), "2025");
    setText("txtDitta", "  Termo Srl ");
    setText("txtPercIva", "10");
    click("cmdEsci");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(startMenu->isVisible());
    const QString ini = QString::fromUtf8(folder.read("Orvantis.ini"));
    EXPECT_TRUE(ini.startsWith("[Altro]\r\nX=1\r\n"));
    EXPECT_TRUE(ini.contains("Nome=Termo Srl\r\n"));
    EXPECT_TRUE(ini.contains("Aliquota Iva=10\r\n"));
    EXPECT_TRUE(ini.contains("Iban=\r\n"));

    // The next editor of another kind starts from them, on the current year.
    make(TTipoDocumento::Preventivo);
    showEditor();
    EXPECT_EQ(text("txtAnno"), "2026");
    EXPECT_EQ(text("txtDitta"), "Termo Srl");
    EXPECT_EQ(text("txtPercIva"), "10");
    click("btnCancDitta");
    EXPECT_EQ(text("txtDitta"), "");
    EXPECT_EQ(text("txtPercIva"), "10");
}

TEST_F(DocumentEditorTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheEditorStillCloses)
{
    folder.write("Orvantis.ini", "[Ditta Emittente]\r\nNome=Termo Srl\r\n");
    openYear();
    setText("txtDitta", "Nuova");
    // Makes the program folder read-only where this is enforced; Esci reports the settings error,
    // still closes, and leaves the file as it was.
    test::Unprivileged user({folder.path()});
    if (!user.enforced())
        GTEST_SKIP() << test::Unprivileged::kNotEnforced;
    svc.expectError(::msg::kFileImpostazioni);
    click("cmdEsci");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(startMenu->isVisible());
    EXPECT_EQ(folder.read("Orvantis.ini"), QByteArray("[Ditta Emittente]\r\nNome=Termo Srl\r\n"));
}

// Opening the editor writes the settings file back: when that cannot be done, the user is told at once, the
// card still opens with what could be read, and every way out still leads back to the start menu.
TEST_F(DocumentEditorTest, ASettingsFileThatCannotBeWrittenIsReportedWhenTheEditorOpens)
{
    const QByteArray ini("[Ditta Emittente]\r\nNome=Termo Srl\r\n");
    const struct {
        const char *name;
        // A folder under the settings file's name can be neither read nor written, so the card
        // shows no issuer.
        bool folderInPlace; // a folder named Orvantis.ini, else a read-only program folder
        const char *exit;
        const char *issuer; // the issuer name the card shows
    } cases[] = {{"read-only folder, Esci", false, "cmdEsci", "Termo Srl"},
                 {"read-only folder, year panel's Esci", false, "imgEsci", "Termo Srl"},
                 {"read-only folder, window closed", false, nullptr, "Termo Srl"},
                 {"folder in its place, Esci", true, "cmdEsci", ""},
                 {"folder in its place, window closed", true, nullptr, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever the previous case left under that name, folder or file, is removed first.
        QDir(folder.path()).rmdir(QStringLiteral("Orvantis.ini"));
        QFile::remove(folder.file("Orvantis.ini"));
        if (c.folderInPlace)
            ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Orvantis.ini")));
        else
            folder.write("Orvantis.ini", ini);
        {
            // Privileges are dropped only inside this block, so the checks after it can read the
            // file back.
            std::optional<test::Unprivileged> user;
            if (!c.folderInPlace) {
                user.emplace(QStringList{folder.path()});
                if (!user->enforced())
                    continue;
            }
            svc.expectError(::msg::kFileImpostazioni);
            showEditor();
            QCoreApplication::processEvents(); // told once the window is on screen
            EXPECT_FALSE(svc.pending());
            EXPECT_TRUE(visible("panAvvio"));
            EXPECT_EQ(text("txtDitta"), QString::fromUtf8(c.issuer));
            // cmdEsci is on the open card, so the year is opened first; imgEsci is on the year
            // panel.
            if (c.exit && QLatin1String(c.exit) == QLatin1String("cmdEsci"))
                openYear();
            svc.expectError(::msg::kFileImpostazioni);
            if (c.exit)
                click(QString::fromUtf8(c.exit));
            else
                editor->close();
            EXPECT_FALSE(svc.pending());
            EXPECT_FALSE(editor->isVisible());
            EXPECT_TRUE(startMenu->isVisible());
            // The start menu is hidden so that the next case's check that it became visible means
            // something.
            startMenu->hide();
        }
        if (!c.folderInPlace)
            EXPECT_EQ(folder.read("Orvantis.ini"), ini);
        else
            EXPECT_TRUE(QFileInfo(folder.file("Orvantis.ini")).isDir());
    }
}

// A three-digit year is refused and the editor stays on the year panel; opening 2025 sets the
// title and the file label, but does not create the archive file.
TEST_F(DocumentEditorTest, AYearOfOtherThanFourDigitsIsRefused)
{
    EXPECT_EQ(text("panInfo"), "Pronto per archiviare una nuova scheda...");
    showEditor();
    QLineEdit *anno = edit("txtAnno");
    anno->selectAll();
    QTest::keyClicks(anno, "201");
    svc.expectWarning(documents::msg::kAnnoQuattroCifre);
    click("btnApri");
    EXPECT_TRUE(visible("panAvvio"));
    EXPECT_FALSE(visible("panContainer"));
    EXPECT_EQ(focused(), "txtAnno");
    openYear("2025");
    EXPECT_TRUE(visible("panContainer"));
    EXPECT_EQ(editor->windowTitle(), " Orvantis Pro - Emissione Fatture anno 2025");
    EXPECT_EQ(text("lblFile"), folder.path() + "/2025.fat");
    EXPECT_FALSE(QFile::exists(archive())); // created by the first operation that needs it
}

// The missing customer is reported before the unreadable price, and the totals stay at 0,00. The
// totals button then warns with the line number and puts the focus on the price.
TEST_F(DocumentEditorTest, TheCustomerCheckComesBeforeAValueThatIsNotANumber)
{
    openYear();
    setText("txtQuant01", "1");
    setText("txtPrezzo01", "dieci");
    svc.expectWarning(documents::msg::kClienteMancante);
    click("cmdSalva");
    EXPECT_EQ(focused(), "txtCliente");
    EXPECT_EQ(text("txtTotFattura"), "0,00");
    // The totals button says what it could not read, and where.
    svc.setLenient(true);
    click("cmdCalcola");
    ASSERT_EQ(svc.texts(test::Kind::Warning).size(), 2);
    EXPECT_TRUE(svc.texts(test::Kind::Warning).last().contains("riga 1"));
    EXPECT_EQ(focused(), "txtPrezzo01");
}
