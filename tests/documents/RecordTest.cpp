// The document record: its layout, bytes as files hold them, and the three kinds' values.
#include "common/Archive.h"
#include "documents/DocumentKinds.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

using namespace documents;

// The record table's size is the file record's size, and each field takes one length byte plus its
// capacity. Saldata therefore ends on byte 4836. The Es flags are 3 bytes apart: Es01 starts at
// 4426, so Es30 starts at 4426 + 29 × 3 = 4513 and ends at 4516. The Desc fields are 56 bytes
// apart.
TEST(DocumentRecord, LayoutAddsUpToTheFileRecordAndEndsOnItsLastByte)
{
    const RecordTable &t = schedaDocumento();
    EXPECT_EQ(t.size(), 4836);
    EXPECT_EQ(int(t.fields().size()), 246);
    const FieldInfo &last = t.fields().back();
    EXPECT_EQ(last.def.name, "Saldata");
    // The length byte before the text is the 1 added here, so the last field's end must equal the
    // table size exactly.
    EXPECT_EQ(last.offset + 1 + last.def.capacity, 4836);
    EXPECT_EQ(t.field("Es30").offset + 3, 4516);
    // Each Desc field is 56 bytes, one length byte plus 55 characters, which puts Desc17 sixteen
    // steps after Desc01's offset.
    EXPECT_EQ(t.field("Desc17").offset, 1876 + 56 * 16);
    EXPECT_EQ(t.field("Importo30").def.capacity, 10);
}

TEST(DocumentRecord, FlagsAndTextsAreStoredAsTheFileFormatHasThem)
{
    Record r(schedaDocumento());
    // Flags are stored as short texts behind a length byte, so true and false each take the 3
    // bytes checked below.
    r.setFlag("Saldata", true);
    r.setFlag("Es01", false);
    // The surrounding blanks are trimmed before storing, so the length byte at 385 is 11 for
    // "Rossi Mario".
    r.set("Cliente", "  Rossi Mario  ");
    // Sixty characters exceed Desc03's capacity, so the text is cut and its length byte says 55.
    r.set("Desc03", QString(60, 'x'));
    // NumFatt sits at offset 0 and is written in a single-byte Windows-1252 encoding, where the
    // euro sign becomes 0x80 and the 8 characters take 8 bytes.
    r.set("NumFatt", QString::fromUtf8("4/2025 €"));
    EXPECT_EQ(r.bytes().mid(4833, 3), QByteArray("\x02S\xEC", 3));
    EXPECT_EQ(r.bytes().mid(4426, 3), QByteArray("\x02No", 3));
    EXPECT_EQ(r.bytes().mid(385, 12), QByteArray("\x0BRossi Mario"));
    const int desc = schedaDocumento().field("Desc03").offset;
    EXPECT_EQ(quint8(r.bytes().at(desc)), 55);
    EXPECT_EQ(r.bytes().mid(0, 9), QByteArray("\x08"
                                              "4/2025 \x80"));
}

// The prefix depends on the field: txt for text and amount fields, chk for flags, and mem for the
// two fields checked last.
TEST(DocumentRecord, ControlNamesFollowTheFieldNames)
{
    const RecordTable &t = schedaDocumento();
    EXPECT_EQ(controlName(t.field("Quant07")), "txtQuant07");
    EXPECT_EQ(controlName(t.field("Importo30")), "txtImporto30");
    EXPECT_EQ(controlName(t.field("Es12")), "chkEs12");
    EXPECT_EQ(controlName(t.field("Saldata")), "chkSaldata");
    EXPECT_EQ(controlName(t.field("PotenzaMax")), "memPotenzaMax");
    EXPECT_EQ(controlName(t.field("Impianto")), "memImpianto");
}

TEST(DocumentKinds, EachKindHasItsFileSectionAndTags)
{
    // Each row gives the expected texts for one kind, and the loop compares them all against
    // documentKind.
    const struct {
        TTipoDocumento tipo;
        const char *ext, *section, *tag, *article, *editor, *caption, *number, *total, *flag;
    } rows[] = {
        {TTipoDocumento::Preventivo, ".pre", "Numerazione Preventivi", "preventivi", "pre_art_07", "frmPreventivi",
         " Orvantis Pro - Emissione Preventivi anno 2025", "PREVENTIVO N.", "TOTALE PREVENTIVO:", "In sospeso"},
        {TTipoDocumento::Ricevuta, ".ric", "Numerazione Ricevute", "ricevute", "ric_art_07", "frmRicevute",
         " Orvantis Pro - Emissione Ricevute anno 2025", "RICEVUTA N.", "TOTALE RICEVUTA:", "Saldata"},
        {TTipoDocumento::Fattura, ".fat", "Numerazione Fatture", "fatture", "fat_art_07", "frmFatture",
         " Orvantis Pro - Emissione Fatture anno 2025", "FATTURA N.", "TOTALE FATTURA:", "Saldata"},
    };
    for (const auto &row : rows) {
        const DocumentKind &k = documentKind(row.tipo);
        SCOPED_TRACE(row.tag);
        EXPECT_EQ(k.extension, row.ext);
        EXPECT_EQ(k.settingsSection, row.section);
        EXPECT_EQ(k.callerTag, row.tag);
        // The article tag is the kind's tag prefix, then _art_, then the number padded to two
        // digits.
        EXPECT_EQ(articleTag(k, 7), row.article);
        EXPECT_EQ(k.editorName, row.editor);
        // The caption prefix stops right before the year, so appending a year gives the full
        // window title.
        EXPECT_EQ(k.yearCaptionPrefix + "2025", row.caption);
        EXPECT_EQ(k.numberCaption, row.number);
        EXPECT_EQ(k.totalCaption, row.total);
        EXPECT_EQ(k.flagCaption, QString::fromUtf8(row.flag));
        // Lookup by tag ignores surrounding blanks and returns the same object that documentKind
        // holds, so the pointers compare equal.
        EXPECT_EQ(documentKindByTag(QStringLiteral(" ") + row.tag + " "), &k);
        EXPECT_EQ(archivePath("/p", k, "2025"), QString("/p/2025") + row.ext);
    }
    // Lookup is case sensitive, so a capitalised tag finds no kind.
    EXPECT_EQ(documentKindByTag("Fatture"), nullptr);
    EXPECT_TRUE(documentKind(TTipoDocumento::Preventivo).monthlyClass.isEmpty());
    EXPECT_EQ(documentKind(TTipoDocumento::Ricevuta).monthlyClass, "TfrmRiepMensileRic");
    EXPECT_EQ(documentKind(TTipoDocumento::Fattura).annualClass, "TfrmRiepAnnuale");
    EXPECT_EQ(documentKind(TTipoDocumento::Preventivo).numberWarning,
              QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."));
    EXPECT_EQ(documentKind(TTipoDocumento::Ricevuta).dateWarning,
              QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la data della ricevuta."));
}

TEST(DocumentKinds, KindHintsNameTheKind)
{
    // An empty QString is returned when the control is not in the kind's hint list.
    auto hint = [](TTipoDocumento t, const char *control) {
        for (const auto &[name, text] : documentKind(t).hints)
            if (name == QLatin1String(control))
                return text;
        return QString();
    };
    EXPECT_EQ(hint(TTipoDocumento::Preventivo, "cmdNuovo"),
              "Predispone la schermata per l'emissione di un nuovo preventivo.");
    EXPECT_EQ(hint(TTipoDocumento::Ricevuta, "cmdUltimo"), "Visualizza l'ultima ricevuta in archivio.");
    EXPECT_EQ(hint(TTipoDocumento::Fattura, "cmdSospese"), "Visualizza il riepilogo delle fatture non saldate.");
    EXPECT_EQ(hint(TTipoDocumento::Preventivo, "cmdSospese"), "Visualizza il riepilogo dei preventivi in sospeso.");
    EXPECT_EQ(hint(TTipoDocumento::Ricevuta, "cmdRiepTrimestrale"),
              "Visualizza il riepilogo trimestrale delle ricevute emesse.");
    EXPECT_EQ(hint(TTipoDocumento::Preventivo, "cmdEsporta"),
              "Esporta i preventivi in archivio in un file di Microsoft Excel.");
    EXPECT_EQ(hint(TTipoDocumento::Fattura, "cmdNumerazione"),
              "Imposta il numero da cui si vuole far partire la numerazione delle fatture.");
    EXPECT_EQ(hint(TTipoDocumento::Preventivo, "cmdImporta"), "");
}

TEST(DocumentArchive, AnIncompleteLastRecordDoesNotCount)
{
    test::TempFolder folder;
    Record r(schedaDocumento());
    r.set("NumFatt", "1");
    // Two whole records plus 100 stray bytes; the tail is shorter than a record.
    folder.write("2025.fat", r.bytes() + r.bytes() + QByteArray(100, 'x'));
    Archive file(folder.file("2025.fat"), schedaDocumento());
    ASSERT_TRUE(file.ok());
    // Only whole records are counted, so the 100 trailing bytes add nothing.
    EXPECT_EQ(file.count(), 2);
    // A third record does not exist as a whole, so reading it yields no value.
    EXPECT_FALSE(file.read(3).has_value());
}
