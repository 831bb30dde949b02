// The article archive on disk: browsing, list lines, low stock, the inventory, the export rows, and the
// import into a document line with its stock unload.
#include "warehouse/Articoli.h"
#include "WarehouseFixtures.h"
#include "common/Archive.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "support/ExpectedExcel.h"
#include "support/TestSupport.h"
#include <QDir>
#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>
#include <optional>

using namespace warehouse;
using test::article;

namespace {

class ArticleArchive : public ::testing::Test
{
protected:
    void put(const std::vector<Record> &records) { folder.write("Magazzino.pro", test::archiveBytes(records)); }
    QByteArray bytes() const { return folder.read("Magazzino.pro"); }
    test::TempFolder folder;
};

// A fresh fixture per test gives an empty temporary folder, so the first browse meets no archive
// at all.
TEST_F(ArticleArchive, BrowsingFromANewCardAndAtTheEnds)
{
    // On a folder with no archive, the first browse creates an empty file and reports Empty.
    EXPECT_EQ(browse(folder.path(), Move::First, "").outcome, BrowseResult::Outcome::Empty);
    EXPECT_TRUE(QFile::exists(folder.file("Magazzino.pro"))); // created empty by the first opening
    // A position shown from before ("3") that the empty archive cannot hold is reported as one to
    // clear.
    EXPECT_TRUE(browse(folder.path(), Move::Next, "3").clearPosition);

    put({article("A", "1"), article("B", "2"), article("C", "3")});
    // Each case starts from the card shown in from, where "" means none is shown. With nothing
    // shown, both Next and Previous go to card 1. A move past either end, such as Previous from 1
    // or Next from 3, changes nothing.
    const struct {
        Move move;
        const char *from;
        int to; // 0: nothing happens
    } cases[] = {{Move::Next, "", 1},      {Move::Previous, "", 1},  {Move::Previous, "1", 0},
                 {Move::Previous, "2", 1}, {Move::Previous, "3", 2}, {Move::Next, "3", 0},
                 {Move::Next, "1", 2},     {Move::Last, "", 3},      {Move::First, "3", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + std::to_string(c.to));
        const BrowseResult r = browse(folder.path(), c.move, c.from);
        EXPECT_EQ(r.outcome, c.to ? BrowseResult::Outcome::Show : BrowseResult::Outcome::Nothing);
        if (c.to) {
            EXPECT_EQ(r.position, c.to);
            // The cards are coded A, B, C in order, so the card at position n has the code 'A' + n
            // − 1: to = 3 gives "C".
            EXPECT_EQ(r.record->get("Codice"), QString(QChar('A' + c.to - 1)));
        }
    }
}

TEST_F(ArticleArchive, ListLinesAreFixedWidth)
{
    const Record r = article({{"Codice", "CALD-01"},
                              {"Marca", "Vaillant"},
                              {"Modello", "ecoTEC"},
                              {"Prezzo_con_Iva", "12,20"},
                              {"Costo", "7,5"},
                              {"Giacenza", "4"},
                              {"Valore", "30,00"}});
    // The code is padded to a fixed column, and brand and model are joined by one blank and padded
    // too. The label that follows differs by list: the price for the article list, the cost for
    // low stock.
    EXPECT_EQ(rigaArticolo(r), "CALD-01                         Vaillant ecoTEC                           Prezzo: "
                               "12,20            Giacenza: 4");
    EXPECT_EQ(rigaSottoscorta(r), "CALD-01                         Vaillant ecoTEC                           "
                                  "Costo: 7,5              Giacenza: 4");
    // The inventory line uses narrower columns than the other two and shows the cost, the
    // shortened stock label and the value.
    EXPECT_EQ(rigaInventario(r), "CALD-01               Vaillant ecoTEC                      Costo: 7,5           "
                                 "Giac. 4           Valore: 30,00");
}

TEST_F(ArticleArchive, LowStockIsAtOrUnderTheThreshold)
{
    const struct {
        const char *stock;
        const char *threshold;
        bool listed;
    } cases[] = {{"3", "3", true},  {"4", "3", false}, {"2", "3", true}, {"0", "0", true},
                 {"-1", "0", true}, {"1", "0", false}, {"", "", true}};
    for (const auto &c : cases)
        EXPECT_EQ(isLowStock(article("X", c.stock, c.threshold)), c.listed) << c.stock << " / " << c.threshold;

    // B (4 over 3) is left out. A and the blank card remain, and the list comes back in text
    // order, not file order.
    put({article("B", "4", "3"), article("A", "3", "3"), blankRecord()});
    const auto lines = lowStockLines(folder.path());
    // The list is optional: a value means the archive was read, and nullopt marks an archive that
    // cannot be read (see the folder case below).
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2);
    EXPECT_TRUE(lines->at(0).startsWith("A  ")); // sorted
    EXPECT_TRUE(lines->at(1).startsWith("SCHEDA VUOTA"));
}

TEST_F(ArticleArchive, InventoryByTypeWithItsTotal)
{
    put({article({{"Codice", "A"}, {"Tipologia", "Ricambi caldaie"}, {"Valore", "1000,25"}}),
         article({{"Codice", "B"}, {"Tipologia", "RICAMBI"}, {"Valore", "234,25"}}),
         article({{"Codice", "C"}, {"Tipologia", ""}, {"Valore", "5,00"}}),
         article({{"Codice", "D"}, {"Tipologia", "Tubi"}, {"Valore", "0,10"}}), blankRecord()});
    // The filter is looked for inside Tipologia regardless of case: "ricambi" finds "Ricambi
    // caldaie" and "RICAMBI", 1000,25 + 234,25 = 1234,50. With no filter the blank card is listed
    // too, and the total is 1239,60 over 5 cards.
    const struct {
        const char *filter;
        int count;
        const char *total;
        const char *title;
    } cases[] = {
        {"", 5, "\u20AC 1239,60", "Tutti gli articoli in magazzino."},
        {"ricambi", 2, "\u20AC 1234,50", "ricambi"},
        {"ricambi ", 1, "\u20AC 1000,25", "ricambi"}, // the trailing blank is looked for
        {"valvole", 0, "\u20AC 0,00", "valvole"},
        {"  ", 5, "\u20AC 1239,60", "Tutti gli articoli in magazzino."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter);
        const Inventory inv = inventory(folder.path(), c.filter);
        EXPECT_EQ(inv.lines.size(), c.count);
        EXPECT_EQ(inv.totalText, QString::fromUtf8(c.total));
        EXPECT_EQ(inv.title, c.title);
        EXPECT_EQ(inv.countText, "Il presente inventario contiene " + QString::number(c.count) + " articoli.");
    }
}

// A listed value that is not a number (a damaged card, an exponent completed to an amount) is no part of a
// total: the inventory stops there with nothing to show, and names the article and its record.
TEST_F(ArticleArchive, AValueThatIsNotANumberStopsTheInventory)
{
    // The inventory sums in file order and stops at the first listed card whose value is not an
    // amount. An empty value does not stop it and just adds nothing.
    put({article({{"Codice", "A"}, {"Tipologia", "Tubi"}, {"Valore", "10,00"}}),
         article({{"Codice", "B"}, {"Tipologia", "Tubi"}, {"Valore", ""}}), // a card without value adds nothing
         article({{"Codice", "C"}, {"Tipologia", "Ricambi"}, {"Valore", "abc"}}),
         article({{"Codice", "D\x01X"}, {"Tipologia", "Tubi"}, {"Valore", "-1E16,00"}}),
         article({{"Codice", "E"}, {"Tipologia", "Tubi"}, {"Valore", "4,00"}})});
    // With no filter, the first bad card is C at position 3. With "tubi", C is not listed, so D at
    // position 4 comes first: its exponent form is refused and its control byte is named as a
    // blank. With "ricambi", C is first again.
    const struct {
        const char *filter;
        int position;
        const char *message; // nullptr: a whole inventory
    } cases[] = {
        {"", 3, "nell'articolo C (scheda 3 dell'archivio) il valore \"abc\""},
        {"tubi", 4, "nell'articolo D X (scheda 4 dell'archivio) il valore \"-1E16,00\""},
        {"ricambi", 3, "nell'articolo C (scheda 3 dell'archivio) il valore \"abc\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter);
        const Inventory inv = inventory(folder.path(), c.filter);
        // On that stop nothing partial is kept, unlike a reading the caller stops, which keeps
        // what it listed (see further down).
        ASSERT_TRUE(inv.bad.has_value());
        EXPECT_EQ(inv.bad->position, c.position);
        EXPECT_FALSE(inv.complete);
        EXPECT_TRUE(inv.lines.isEmpty());
        EXPECT_TRUE(inv.totalText.isEmpty());
        EXPECT_TRUE(inv.countText.isEmpty());
        // The message is built from bad: the article's code, its 1-based position in the archive
        // and the raw value.
        EXPECT_EQ(inventoryFailure(inv),
                  QString::fromUtf8("Attenzione: non è possibile calcolare il valore totale dell'inventario, perché ") +
                      QString::fromUtf8(c.message) +
                      QString::fromUtf8(" non è un importo.\n\r\n\rCorreggere la scheda dell'articolo e ripetere "
                                        "l'inventario."));
    }
    // Types that list none of the damaged cards give their total.
    put({article({{"Codice", "A"}, {"Tipologia", "Tubi"}, {"Valore", "10,00"}}),
         article({{"Codice", "B"}, {"Tipologia", "Tubi"}, {"Valore", ""}}),
         article({{"Codice", ""}, {"Tipologia", "Ricambi"}, {"Valore", "1,2,3"}})});
    // "tubi" lists A and B only, 10,00 plus nothing. The damaged Ricambi card is never summed for
    // it.
    const Inventory tubi = inventory(folder.path(), "tubi");
    EXPECT_FALSE(tubi.bad.has_value());
    EXPECT_EQ(tubi.totalText, QString::fromUtf8("€ 10,00"));
    EXPECT_EQ(tubi.lines.size(), 2);
    // With no filter the same damaged card is listed and stops the inventory. It is named "senza
    // codice" because its code is empty.
    const Inventory all = inventory(folder.path(), "");
    ASSERT_TRUE(all.bad.has_value());
    EXPECT_TRUE(inventoryFailure(all).contains(
        QString::fromUtf8("nell'articolo senza codice (scheda 3 dell'archivio) il valore \"1,2,3\"")));
}

TEST_F(ArticleArchive, InventoryOfAnEmptyArchive)
{
    // No archive at all reads as an empty one: complete, with a zero total and a count of 0.
    const Inventory inv = inventory(folder.path(), "caldaie");
    EXPECT_TRUE(inv.complete);
    EXPECT_TRUE(inv.lines.isEmpty());
    EXPECT_EQ(inv.totalText, QString::fromUtf8("€ 0,00"));
    EXPECT_EQ(inv.title, "Tutti gli articoli in magazzino.");
    EXPECT_EQ(inv.countText, "Il presente inventario contiene 0 articoli.");

    // Cards without a type never name the filter in the title.
    put({article("A", "1"), blankRecord()});
    // In the "valvole" case above, typed cards exist and the filter stays the title though none
    // matches. Here no card has a type, and the all-articles title is kept.
    EXPECT_EQ(inventory(folder.path(), "caldaie").title, "Tutti gli articoli in magazzino.");
}

TEST_F(ArticleArchive, AnInventoryStoppedPartWayKeepsWhatItListedAndSummed)
{
    // More cards than one block holds; the reading stops after the first block.
    std::vector<Record> cards;
    // Codes run C000 to C399, zero-padded to three digits, so the first listed line starts with
    // "C000 ".
    for (int i = 0; i < 400; ++i)
        cards.push_back(article({{"Codice", QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'))},
                                 {"Tipologia", "Tubi"},
                                 {"Valore", "1,25"}}));
    put(cards);
    int read = 0;
    // The callback gets the count of cards read so far and answers true only while that count is
    // 0. The reading therefore stops at the first report with cards read.
    const Inventory inv = inventory(folder.path(), "tubi", [&](int done, int) {
        read = done;
        return done == 0;
    });
    EXPECT_FALSE(inv.complete);
    ASSERT_GT(read, 0);
    ASSERT_LT(read, 400);
    EXPECT_EQ(inv.lines.size(), read);
    EXPECT_TRUE(inv.lines.first().startsWith("C000 "));
    // What was listed is still summed: had 100 cards been read, the total would be 100 × 1,25 = "€
    // 125,00".
    EXPECT_EQ(inv.totalText, QStringLiteral("\u20AC ") + FixDecimals(numbers::text(read * 1.25)));
    EXPECT_EQ(inv.countText, inventoryCount(read));
    EXPECT_EQ(inv.title, "tubi");
}

// A folder in the archive's place is an archive that cannot be read: it is named, and the inventory has no
// lines, no total and no count, whatever the filter; the low-stock list is a failure, not an empty list.
TEST_F(ArticleArchive, AnArchiveThatCannotBeReadIsNamedAndNeverSummedAsZero)
{
    // A directory at the archive's path cannot be opened as the archive file.
    ASSERT_TRUE(QDir().mkpath(folder.file("Magazzino.pro")));
    for (const char *filter : {"", "ricambi "}) {
        SCOPED_TRACE(filter);
        const Inventory inv = inventory(folder.path(), filter);
        // unreadable holds the archive's full path, and inventoryFailure reports the file instead
        // of a bad value.
        EXPECT_EQ(inv.unreadable, folder.file("Magazzino.pro"));
        EXPECT_FALSE(inv.complete);
        EXPECT_TRUE(inv.lines.isEmpty());
        EXPECT_EQ(inv.totalText, "");
        EXPECT_EQ(inv.countText, "");
        // The title is worked out even here: "ricambi " loses its trailing blank, and an empty
        // filter gives the all-articles title.
        EXPECT_EQ(inv.title, *filter ? QStringLiteral("ricambi") : kTuttiGliArticoli);
        EXPECT_EQ(inventoryFailure(inv),
                  QString::fromUtf8("Attenzione: il sistema non permette di leggere l'archivio Magazzino.pro.\n\r\n\r"
                                    "Accertarsi di possedere i privilegi di lettura nella cartella di installazione "
                                    "del programma."));
    }
    // nullopt, not an empty list, tells the caller the archive could not be read.
    EXPECT_EQ(lowStockLines(folder.path()), std::nullopt);
}

// A missing archive that cannot be created (its folder is gone) is the empty archive it would have been.
TEST_F(ArticleArchive, AMissingArchiveThatCannotBeCreatedIsAnEmptyInventory)
{
    // The folder given does not exist, so the archive can be neither opened nor created there.
    const Inventory inv = inventory(folder.file("gone"), "");
    EXPECT_TRUE(inv.unreadable.isEmpty());
    EXPECT_TRUE(inv.complete);
    EXPECT_TRUE(inv.lines.isEmpty());
    EXPECT_EQ(inv.totalText, QStringLiteral("\u20AC 0,00"));
    EXPECT_EQ(inv.countText, "Il presente inventario contiene 0 articoli.");
    // An inventory with nothing wrong gives an empty failure text.
    EXPECT_EQ(inventoryFailure(inv), "");
}

TEST_F(ArticleArchive, ExportRowsAndColumns)
{
    put({article({{"Codice", "A"}, {"Descrizione", "<valvola> & raccordo"}, {"Note", "n"}, {"File01", "/x"}}),
         blankRecord()});
    const exports::Source source = exportSource(folder.path());
    EXPECT_EQ(exports::countRows(source), 2);
    // Rows 1 to 2 cover both cards of this archive.
    const auto rows = exports::readRows(source, 1, 2);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    // Each row has 19 cells, and File01 has none of them. Markup characters in Descrizione reach
    // the cell as typed.
    EXPECT_EQ(rows->at(0).size(), 19);
    EXPECT_EQ(rows->at(0)[4], "<valvola> & raccordo");
    EXPECT_EQ(rows->at(0)[18], "n");
    EXPECT_EQ(rows->at(1)[0], "SCHEDA VUOTA");
    const auto columns = exportColumns();
    ASSERT_EQ(columns.size(), 19u);
    // A column can carry one heading for the on-screen grid and another, with its own width, for
    // the file.
    EXPECT_EQ(columns[9].gridHeader, "Estremi documento di acquisto");
    EXPECT_EQ(columns[9].fileHeader, "Estremi documento acquisto");
    EXPECT_EQ(columns[9].fileWidth, 350);
    EXPECT_EQ(columns[15].fileHeader, "Perc. IVA");
    EXPECT_EQ(columns[15].fileWidth, 150);
}

// The whole table of Magazzino.xls as a spreadsheet must read it: the headings and widths of the sheet,
// then every field of every card in file order, trimmed, the attachments left out.
TEST_F(ArticleArchive, ExportFileHoldsEveryCardFieldByField)
{
    static const std::vector<test::SheetColumn> sheet = {
        {"Codice articolo", 250},
        {"Tipologia", 250},
        {"Marca", 250},
        {"Modello", 250},
        {"Descrizione", 400},
        {"Accessori", 400},
        {"Fornitore", 250},
        {"Recapiti", 250},
        {"Data acquisto", 200},
        {"Estremi documento acquisto", 350},
        {QStringLiteral("Modalit\u00E0 ordine merce"), 350},
        {"Giacenza", 200},
        {"Costo", 200},
        {"Valore", 200},
        {"Prezzo senza IVA", 200},
        {"Perc. IVA", 150},
        {"Prezzo con IVA", 200},
        {"Collocazione in magazzino", 350},
        {"Note", 400},
    };
    // Each field holds its own name, so a column bound to the wrong field shows.
    QHash<QString, QString> named;
    // Every stored field is filled with its own name cut to the field's capacity, including File01
    // and Cartella, which no column shows.
    for (const char *f :
         {"Codice",   "Tipologia", "Marca",          "Modello",      "Descrizione", "Accessori", "Fornitore",
          "Recapiti", "Data",      "Documento",      "Ordine",       "Giacenza",    "Costo",     "Valore",
          "Prezzo",   "PercIva",   "Prezzo_con_Iva", "Collocazione", "Note",        "File01",    "Cartella"})
        named.insert(f, QString::fromLatin1(f).left(TSchedaArticolo().field(f).def.capacity));
    // A code stored with blanks around it, as an older program may have left it: the cell holds it trimmed.
    QByteArray odd = article({{"Descrizione", "<valvola> & raccordo"}}).bytes();
    // Overwrites the second card's code field in place: its length byte first, then exactly seven
    // bytes, so nothing past the field changes.
    odd.replace(0, 8, QByteArray("\x07  \x80-1  ", 8)); // length 7, then the bytes
    // The file is built by hand so the altered card is stored as it is: named card, odd card,
    // blank card, in that order.
    folder.write("Magazzino.pro", article(named).bytes() + odd + blankRecord().bytes());
    const QString file = folder.file(kFileExport);
    ASSERT_EQ(exports::writeRows(file, kFoglioExport, exportColumns(), exportSource(folder.path())),
              scan::Outcome::Done);

    // The named card's row: each cell shows its own field's name, and PercIva is cut to "Pe" by
    // its capacity.
    const QStringList first = {"Codice",    "Tipologia",      "Marca",        "Modello", "Descrizione",
                               "Accessori", "Fornitore",      "Recapiti",     "Data",    "Documento",
                               "Ordine",    "Giacenza",       "Costo",        "Valore",  "Prezzo",
                               "Pe",        "Prezzo_con_Iva", "Collocazione", "Note"};
    // The odd card's row: only the code, with the blanks on both sides trimmed, and the
    // description hold text. Fields it never set stay empty.
    QStringList second(19);
    second[0] = QStringLiteral("\u20AC-1");
    second[4] = "<valvola> & raccordo";
    // The blank card shows 0 and 0,00 in its number fields and a note, unlike the empty cells of
    // the odd card.
    const QStringList blank = {"SCHEDA VUOTA",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "0",
                               "0,00",
                               "0,00",
                               "0,00",
                               "0",
                               "0,00",
                               "",
                               QStringLiteral("Scheda disponibile per registrare nuovi dati.")};
    const QByteArray bytes = folder.read(kFileExport);
    EXPECT_TRUE(bytes.contains("<x:Name>Magazzino prodotti</x:Name>"));
    // The table must close the file, encoded as Windows-1252. On failure, the table part of the
    // file is printed.
    EXPECT_TRUE(bytes.endsWith(text::toWin1252(test::excelTable(sheet, {first, second, blank}) + "</body></html>")))
        << bytes.mid(bytes.indexOf("<table")).toStdString();
}

TEST_F(ArticleArchive, FinderSearchAndThePickOfEqualLines)
{
    // Two cards with the same code and stock give the same list line. Only Note, which the line
    // does not show, tells them apart.
    Record first = article("A", "1");
    Record second = article("A", "1");
    second.set("Note", "later");
    put({first, article("B", "2"), second});
    // Ten empty criteria match every card.
    const auto all = search(folder.path(), QStringList(10, ""));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 3);
    // Of the two equal lines, the later card is returned: position 3, with its note.
    const auto chosen = chosenArticle(folder.path(), rigaArticolo(first));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->position, 3);
    EXPECT_EQ(chosen->record.get("Note"), "later");

    EXPECT_TRUE(finderTransfer("anagrafica", first, 1).empty());
    // "anagrafica" gets no transfer, while " magazzino " gets one despite the blanks around it.
    const Transfers t = finderTransfer(" magazzino ", second, 3);
    ASSERT_EQ(t.size(), 29u);
    EXPECT_EQ(t.back().control, "lblPosizione");
    EXPECT_EQ(t.back().value.toString(), "3");
}

TEST(ArticleTransfer, TheTagNamesTheEditorAndTheLine)
{
    const Record r = article(
        {{"Codice", "CALD-01"}, {"Descrizione", "Scambiatore"}, {"Prezzo", "10,00"}, {"Prezzo_con_Iva", "12,20"}});
    // A known tag is a prefix naming the editor, then "_art_", then a two-digit line from 01 to
    // 30. Blanks around it are dropped.
    const struct {
        const char *tag;
        const char *form;
        const char *suffix;
    } known[] = {{"fat_art_01", "frmFatture", "01"},
                 {"ric_art_17", "frmRicevute", "17"},
                 {"pre_art_30", "frmPreventivi", "30"},
                 {" fat_art_09 ", "frmFatture", "09"}};
    for (const auto &c : known) {
        SCOPED_TRACE(c.tag);
        const Transfers t = articleTransfer(c.tag, r);
        ASSERT_EQ(t.size(), 3u);
        const QString n = c.suffix;
        EXPECT_EQ(t[0].form, c.form);
        EXPECT_EQ(t[0].control, "txtCodice" + n);
        EXPECT_EQ(t[0].value.toString(), "CALD-01");
        EXPECT_EQ(t[1].control, "txtDesc" + n);
        EXPECT_EQ(t[1].value.toString(), "Scambiatore");
        EXPECT_EQ(t[2].control, "txtPrezzo" + n);
        // The price written is Prezzo, not Prezzo_con_Iva.
        EXPECT_EQ(t[2].value.toString(), "10,00"); // the price without VAT
    }
    for (const char *tag : {"fat_art_00", "fat_art_31", "FAT_art_01", "fat_art_1", "fat_art_001", "magazzino", "",
                            "fat_art_1a", "doc_art_01"})
        EXPECT_TRUE(articleTransfer(tag, r).empty()) << tag;
}

class StockUnload : public ArticleArchive
{
protected:
    void SetUp() override
    {
        // Stock 5, 10 and 3 with threshold 0. A costs 2,50, B costs 1,25, and C has a blank cost.
        put({article("A", "5", "0", "2,50"), article("B", "10", "0", "1,25"), article("C", "3", "0", "")});
    }
    Unload unload(int position, const QString &quantity)
    {
        // The card's own current list line is passed, so the check that the card is still the one
        // listed passes.
        const Record r = test::recordAt(bytes(), position);
        return unloadStock(folder.path(), position, rigaArticolo(r), quantity);
    }
};

TEST_F(StockUnload, StockAndValueAfterTheUnload)
{
    // The cases share one file. Case two gives 10 − 2,5 = 7,5 and 7,5 × 1,25 = 9,375, stored as
    // 9,38. Case three starts from that 7,5. Case four gives 3 − 1 = 2, with value 0,00.
    const struct {
        int position;
        const char *quantity;
        const char *stock;
        const char *value;
    } cases[] = {
        {1, "5", "0", "0,00"},     // the whole stock
        {2, "2,5", "7,5", "9,38"}, // 9,375 ties up
        {2, "0", "7,5", "9,38"},
        {3, "1", "2", "0,00"}, // a blank cost counts as 0,00
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " - " + c.quantity);
        const QByteArray before = bytes();
        const Unload u = unload(c.position, c.quantity);
        ASSERT_EQ(u.outcome, Unload::Outcome::Done);
        EXPECT_EQ(u.stock, c.stock);
        EXPECT_EQ(u.value, c.value);
        const QByteArray after = bytes();
        // Records have a fixed size, so an unload never grows or shrinks the file.
        ASSERT_EQ(after.size(), before.size());
        const Record stored = test::recordAt(after, c.position);
        EXPECT_EQ(stored.get("Giacenza"), c.stock);
        EXPECT_EQ(stored.get("Valore"), c.value);
        // Only the two fields of that one record changed.
        Record expected = test::recordAt(before, c.position);
        expected.set("Giacenza", c.stock);
        expected.set("Valore", c.value);
        QByteArray expectedFile = before;
        const int size = TSchedaArticolo().size();
        // The card at position p starts at (p − 1) × size, so position 2 starts one record into
        // the file.
        expectedFile.replace((c.position - 1) * size, size, expected.bytes());
        EXPECT_EQ(after, expectedFile);
    }
}

TEST_F(StockUnload, ARefusedUnloadLeavesTheFileByteIdentical)
{
    const QByteArray before = bytes();
    // Card A holds 5, so 6 and 5,01 are too much. An empty or blank box, a double comma, a sign or
    // letters is no quantity at all.
    const struct {
        const char *quantity;
        Unload::Outcome outcome;
    } cases[] = {{"6", Unload::Outcome::TooMuch},        {"5,01", Unload::Outcome::TooMuch},
                 {"", Unload::Outcome::BadQuantity},     {"  ", Unload::Outcome::BadQuantity},
                 {"2,,5", Unload::Outcome::BadQuantity}, {"-1", Unload::Outcome::BadQuantity},
                 {"abc", Unload::Outcome::BadQuantity}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quantity);
        EXPECT_EQ(unload(1, c.quantity).outcome, c.outcome);
        // Checked after each refusal, so no case writes even part of the file.
        EXPECT_EQ(bytes(), before);
    }
}

TEST_F(StockUnload, AChangedDamagedOrReadOnlyArchiveWritesNothing)
{
    const QString line = rigaArticolo(test::recordAt(bytes(), 2));
    // The card at that position is no longer the one listed.
    EXPECT_EQ(unloadStock(folder.path(), 1, line, "1").outcome, Unload::Outcome::Failed);
    // A position past the end of a shortened file.
    const QByteArray shortened = bytes().left(TSchedaArticolo().size() + 100);
    // One whole record and 100 bytes of the next, so position 2 holds no whole card.
    folder.write("Magazzino.pro", shortened);
    EXPECT_EQ(unloadStock(folder.path(), 2, line, "1").outcome, Unload::Outcome::Failed);
    EXPECT_EQ(bytes(), shortened);
    // A stock that is not a number.
    Record damaged = article("D", "due");
    folder.write("Magazzino.pro", damaged.bytes());
    EXPECT_EQ(unloadStock(folder.path(), 1, rigaArticolo(damaged), "1").outcome, Unload::Outcome::Failed);
    EXPECT_EQ(bytes(), damaged.bytes());
    // A file the user may only read.
    SetUp();
    const QByteArray before = bytes();
    // Takes away write permission on the archive while user lives. Where that is not enforced, the
    // test is skipped.
    test::Unprivileged user({folder.file("Magazzino.pro")});
    if (!user.enforced())
        GTEST_SKIP() << test::Unprivileged::kNotEnforced;
    EXPECT_EQ(unload(1, "1").outcome, Unload::Outcome::Failed);
    EXPECT_EQ(bytes(), before);
}

// On a full disk nothing is written and the unload says so; a write the disk let neither finish nor undo is
// completed by the next opening, so the unload counts as done and says that instead (never "failed" for a
// stock that changes later).
TEST_F(StockUnload, AFailingDiskIsToldAsTheArchiveWillHoldIt)
{
    const QString archive = folder.file("Magazzino.pro");
    const QByteArray before = bytes();
    // The first write to the archive meets `first`, every later one (the retry, putting the old bytes back)
    // `later`, and cutting the file back `cut`.
    struct Case {
        const char *name;
        // Each fault is optional, and nullopt lets that write go through.
        std::optional<DiskFault> first, later, cut;
        Unload::Outcome outcome;
        QString message;
        const char *stockAfterReopening;
    } cases[] = {
        {"full disk", DiskFault{5, ENOSPC}, std::nullopt, std::nullopt, Unload::Outcome::Failed, msg::kDiscoPieno, "5"},
        {"neither finished nor undone", DiskFault{5, EIO}, DiskFault{4, EIO}, DiskFault{0, EIO}, Unload::Outcome::Done,
         msg::kSchedaInSospeso, "4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the original three cards.
        folder.write("Magazzino.pro", before);
        int writes = 0;
        // Only the archive is faulted. A length of 0 is taken as cutting the file back.
        setDiskFaultHook([&](const QString &file, qint64, qint64 length) -> std::optional<DiskFault> {
            if (file != archive)
                return std::nullopt;
            if (length == 0)
                return c.cut;
            // writes counts the archive's writes: the first meets first, and every later one meets
            // later.
            return writes++ == 0 ? c.first : c.later;
        });
        const Unload u = unload(1, "1");
        // Cleared before reopening, so the reopening's own writes go through.
        setDiskFaultHook({});
        EXPECT_EQ(u.outcome, c.outcome);
        EXPECT_EQ(u.message, c.message);
        Archive reopened(archive, TSchedaArticolo());
        ASSERT_TRUE(reopened.ok());
        EXPECT_EQ(reopened.count(), 3);
        // In the second case every write of the unload failed, yet the reopened card shows 5 − 1 =
        // 4.
        EXPECT_EQ(reopened.read(1)->get("Giacenza"), c.stockAfterReopening);
    }
}

// A value far longer than its field writes nothing and names the field.
TEST_F(StockUnload, AValueTooLongForItsFieldWritesNothing)
{
    // Unloading 1 leaves 123456789012344 pieces. Times 99999,9999, that is about
    // 1,2345678888887e19.
    const Record big = article("B", "123456789012345", "0", "99999,9999");
    folder.write("Magazzino.pro", big.bytes());
    const Unload u = unloadStock(folder.path(), 1, rigaArticolo(big), "1");
    EXPECT_EQ(u.outcome, Unload::Outcome::TooLong);
    // The value is shown with fifteen significant digits and zeros after: 23 characters against
    // the field's 15. The message names the field by its label.
    EXPECT_EQ(u.message, QString::fromUtf8("Attenzione: il valore 12345678888888700000,00 del campo \"Valore (costo x "
                                           "giacenza)\" è troppo lungo per essere archiviato (al massimo 15 "
                                           "caratteri).\r\n\r\nLa giacenza dell'articolo non è stata aggiornata e "
                                           "la riga non è stata compilata."));
    EXPECT_EQ(bytes(), big.bytes());
}

// A damaged cost whose product with the stock is too large for a number writes nothing either.
TEST_F(StockUnload, AValueTooLargeForANumberWritesNothing)
{
    // 10000000001 − 1 leaves 1E10, and 1E10 × 1E300 = 1E310, beyond the largest double, so the
    // value has no number to store.
    const Record damaged = article("D", "10000000001", "0", "1E300");
    folder.write("Magazzino.pro", damaged.bytes());
    const Unload u = unloadStock(folder.path(), 1, rigaArticolo(damaged), "1");
    EXPECT_EQ(u.outcome, Unload::Outcome::TooLong);
    EXPECT_TRUE(u.message.contains(QStringLiteral("Valore (costo x giacenza)")));
    EXPECT_EQ(bytes(), damaged.bytes());
}

} // namespace
