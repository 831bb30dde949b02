// Report types 2 to 4 with their real editors and satellites: the finder's captions, list, printout and
// pick; the export file of each type; the print form's page; and the archive faults met on saving and
// browsing (read-only or damaged archive, a position beyond it, texts the code page or the field cannot hold).
#include "common/Archive.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "reports/AllegatoIII.h"
#include "reports/AllegatoIV.h"
#include "reports/AllegatoV.h"
#include "reports/ReportExport.h"
#include "reports/ReportFinder.h"
#include "reports/ReportTypes.h"
#include "reports/SatelliteFixture.h"
#include "reports/Satellites.h"
#include "support/FakeServices.h"
#include "support/ListTesting.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace reports;
using test::Kind;

namespace {

// One parameter set per report type: the type number that selects the editor, its satellites and
// its ReportType, plus the names of one text field and one flag that only this type has, and a
// caption that only its printed page carries.
struct SatelliteCase {
    int type;
    const char *ownText;  // a text field of the type only, capacity 30
    const char *ownFlag;  // a flag of the type only
    const char *pageText; // a caption only this type's page prints, with ownText "T-1" in it
};

// Test names and failures show the type, not the bytes of the case.
void PrintTo(const SatelliteCase &c, std::ostream *os)
{
    *os << "type " << c.type;
}

// Returns a function-local static, so the vector that ValuesIn reads when the suite is
// instantiated is built once and outlives every test; it holds types 2, 3 and 4.
const std::vector<SatelliteCase> &cases()
{
    // Each page caption contains "T-1", the value the tests put in the type's own field, so
    // finding the exact caption on a printed page shows that the field reached the print.
    static const std::vector<SatelliteCase> all = {
        {2, "FiammaComb", "Recupero", "Ad assorbimento a fiamma diretta con combustibile T-1"},
        {3, "Scambiatore", "CaldaAli", "E. CONTROLLO E VERIFICA ENERGETICA DELLO SCAMBIATORE SC T-1"},
        {4, "Cogeneratore", "Gas", "E. CONTROLLO E VERIFICA ENERGETICA DEL COGENERATORE CG T-1"},
    };
    return all;
}

// Every test gets a fresh temporary program folder, fresh fake services and a new editor of the
// case's type, opened on the year archive of that type.
class TypeSatellites : public ::testing::TestWithParam<SatelliteCase>
{
protected:
    // Order matters: the program folder is set before the editor exists, and the registry is
    // emptied so nothing from an earlier test is found. A plain widget stands in as "frmAvvio".
    // The editor is registered under the type's editorName and has lblFile pointed at the archive
    // before the satellites are registered and the editor is shown.
    void SetUp() override
    {
        setProgramFolder(folder_.path());
        forms::clearModules();
        start_ = std::make_unique<QWidget>();
        forms::registerModule(QStringLiteral("frmAvvio"), start_.get());
        const int n = GetParam().type;
        editor_ = test::typeEditor(n);
        forms::registerModule(type().editorName, editor_.get());
        // lblFile holds the archive path that the editor reads and writes.
        forms::setControlText(editor_.get(), QStringLiteral("lblFile"), archive());
        test::registerSatellites(n);
        editor_->show();
    }
    // Undoes SetUp in reverse: the dialog runner is reset and the registry is cleared before the
    // widgets are destroyed, so no registered pointer outlives its widget. The program folder is
    // unset last.
    void TearDown() override
    {
        forms::setDialogRunner({});
        forms::clearModules();
        editor_.reset();
        start_.reset();
        setProgramFolder({});
    }
    const ReportType &type() const { return reportType(GetParam().type); }
    // The archive is "2015" followed by the type's extension, inside the temporary folder; tests
    // read it back through folder_ by its file name alone.
    QString archive() const { return folder_.file(QStringLiteral("2015") + type().extension); }
    // The own field's name, optionally with a suffix. Prefixed with "txt" it names the editor's
    // text box; without the prefix it names the record field.
    QString own(const char *suffix = "") const { return QString::fromLatin1(GetParam().ownText) + suffix; }
    void click(QWidget *form, const QString &name) { test::press(form, name); }
    // Presses the named editor button and hands the dialog it opens to drive.
    void openFromEditor(const QString &button, const std::function<void(QDialog &)> &drive)
    {
        test::openFromEditor(editor_.get(), button, drive);
    }
    QString text(const QString &name) const { return forms::controlText(editor_.get(), name); }
    // Number, date and surname: with these three set, the tests expect a save to reach the
    // archive, as the inserted-card notice queued after it shows.
    void fillRequired()
    {
        forms::setControlText(editor_.get(), QStringLiteral("txtNumRapporto"), QStringLiteral("5"));
        forms::setControlText(editor_.get(), QStringLiteral("txtData"), QStringLiteral("15/03/2015"));
        forms::setControlText(editor_.get(), QStringLiteral("txtCognomeResp"), QStringLiteral("Rossi"));
    }
    // A stored record of the case's type in which only number, surname and matricola vary. The own
    // text is "T-1", and the own flag, Occupante and FunzionaSi are all kSi. The finder shows
    // FunzionaSi as "Funziona: Sì", and loading the record shows these flags as checked boxes.
    Record stored(const char *number, const char *surname, const char *matricola) const
    {
        return test::report(type(), {{"NumRapporto", number},
                                     {"Data", "10/05/2015"},
                                     {"CognomeResp", surname},
                                     {"NomeResp", "Anna"},
                                     {"CodFiscResp", "RSSNNA80A41H501X"},
                                     {"Matricola", matricola},
                                     {"Fabbricante", "Frigor & C"},
                                     {"RagioneMan", "Termo Srl"},
                                     {"Occupante", kSi},
                                     {GetParam().ownText, "T-1"},
                                     {GetParam().ownFlag, kSi},
                                     {"FunzionaSi", kSi}});
    }

    // The temporary folder serves as program folder for the whole test, holding the archives, the
    // exports and whatever is read back.
    test::TempFolder folder_;
    // Questions, inputs, print dialogs and messages go to these fake services; each test queues
    // the answers it expects with the expect calls before the action that raises them.
    test::FakeServices svc_;
    std::unique_ptr<QWidget> start_;
    std::unique_ptr<ReportEditor> editor_;
};

} // namespace

// Drives the finder end to end: search, print the list, then pick a row that loads into the
// editor.
TEST_P(TypeSatellites, FinderListsPrintsAndLoadsTheTypesReports)
{
    // Two records; the second, with matricola M-2 and surname Verdi, is the one the search must
    // find and load.
    test::writeArchive(archive(), {stored("1", "Rossi", "M-1"), stored("2", "Verdi", "M-2")});
    test::RecordingPrinter printer;
    svc_.setDeviceFactory(printer.factory());
    openFromEditor(QStringLiteral("cmdTrova"), [&](QDialog &finder) {
        EXPECT_EQ(finder.windowTitle(), type().finderCaption);
        EXPECT_EQ(forms::controlText(&finder, QStringLiteral("lblMemory")), type().callerTag);
        // Typed in lower case against the stored "M-2", so the match has to ignore case.
        QTest::keyClicks(finder.findChild<QLineEdit *>(QStringLiteral("txtMatricola")), QStringLiteral("m-2"));
        click(&finder, QStringLiteral("btnCerca"));
        auto *list = finder.findChild<QListView *>(QStringLiteral("lstRecords"));
        ASSERT_EQ(test::rowCount(list), 1);
        EXPECT_EQ(test::rowText(list, 0),
                  QStringLiteral("Rapp. n. 2 del 10/05/2015           Cliente: Verdi Anna"
                                 "                           C.F. RSSNNA80A41H501X  Matr. "
                                 "impianto: M-2                             Funziona: S\u00EC"));
        // The answers are queued before Stampa is pressed: yes to printing, one copy, and one
        // print dialog.
        svc_.expectQuestion(QStringLiteral("Si vuole stampare il presente riepilogo?"), true)
            .expectInput(QStringLiteral("Numero copie da stampare"), QStringLiteral("1"))
            .expectPrintDialog(1);
        click(&finder, QStringLiteral("btnStampa"));
        // A single click selects the row first; the double click then loads it into the editor and
        // closes the finder.
        const QRect r = test::rowRect(list, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    });
    // One copy gives one job, and its first drawn text is the type's summary title.
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.job(0).textList().value(0), type().summaryTitle);
    // Position 2 is the archive place of the Verdi record, and its own field and flag come back as
    // "T-1" and checked.
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("txtCognomeResp")), QStringLiteral("Verdi"));
    EXPECT_EQ(text(QStringLiteral("txt") + own()), QStringLiteral("T-1"));
    EXPECT_TRUE(forms::controlChecked(editor_.get(), QStringLiteral("chk") + QLatin1String(GetParam().ownFlag)));
    EXPECT_TRUE(forms::controlChecked(editor_.get(), QStringLiteral("chkOccupante")));
}

TEST_P(TypeSatellites, ExportWritesTheTypesFileAndSheet)
{
    test::writeArchive(archive(), {stored("1", "Rossi", "M-1")});
    // Yes to exporting, then no to the success question, so no spreadsheet is opened afterwards.
    svc_.expectQuestion(exports::kDomandaEsporta, true).expectQuestion(exports::kEsportazioneRiuscita, false);
    openFromEditor(QStringLiteral("cmdEsporta"), [&](QDialog &window) {
        EXPECT_EQ(window.windowTitle(), type().exportCaption);
        click(&window, QStringLiteral("cmdEsporta"));
    });
    // The file named by the type must exist in the program folder and must not be empty.
    const QByteArray bytes = folder_.read(type().exportFile);
    ASSERT_FALSE(bytes.isEmpty()) << type().exportFile.toStdString();
    // The sheet name is searched for as Windows-1252 bytes, the code page in which the cells below
    // are written.
    EXPECT_TRUE(bytes.contains(text::toWin1252(QStringLiteral("<x:Name>%1</x:Name>").arg(type().exportSheet))));
    // The columns read the type's own layout: maker, serial, company, role and the working flag.
    for (const char *cell : {"Frigor &amp; C", "M-1", "Termo Srl", "Rossi Anna", "Occupante", "S\xEC"})
        EXPECT_TRUE(bytes.contains(QByteArray(">") + cell + "</td>")) << cell;
    EXPECT_FALSE(bytes.contains("T-1")); // the type's own data does not reach the sheet
}

TEST_P(TypeSatellites, PrintFormPrintsTheCardOnTheTypesPage)
{
    // The own text and flag are set on the card only, with nothing saved, so the print has to read
    // the screen.
    forms::setControlText(editor_.get(), QStringLiteral("txt") + own(), QStringLiteral("T-1"));
    forms::setControlChecked(editor_.get(), QStringLiteral("chk") + QLatin1String(GetParam().ownFlag), true);
    test::RecordingPrinter printer;
    svc_.setDeviceFactory(printer.factory());
    // One print dialog serves both copies asked for in txtCopie, so two jobs are recorded.
    svc_.expectPrintDialog(1);
    openFromEditor(QStringLiteral("cmdStampa"), [&](QDialog &form) {
        EXPECT_EQ(form.windowTitle(), type().printTitle);
        forms::setControlText(&form, QStringLiteral("txtCopie"), QStringLiteral("2"));
        click(&form, QStringLiteral("btnStampa"));
    });
    ASSERT_EQ(printer.jobs().size(), 2u);
    // Each copy is a single page carrying the type's own caption with "T-1" in it.
    for (int i = 0; i < 2; ++i) {
        const test::Recording &job = printer.job(i);
        EXPECT_EQ(job.pages, 1);
        EXPECT_NE(job.exact(QString::fromUtf8(GetParam().pageText)), nullptr);
        // Exactly one "X" per page; the own flag is the one box checked on this fresh card.
        int marks = 0;
        for (const test::DrawnText &t : job.texts)
            marks += t.text == QStringLiteral("X");
        EXPECT_EQ(marks, 1);
    }
    // Printing did not create the archive.
    EXPECT_FALSE(QFile::exists(archive()));
}

TEST_P(TypeSatellites, ReadOnlyArchiveIsNeverReportedAsSaved)
{
    test::writeArchive(archive(), {stored("1", "Rossi", "M-1")});
    // Kept to prove that the refused save leaves the archive as it was, byte for byte.
    const QByteArray before = folder_.read(QFileInfo(archive()).fileName());
    // The archive loses its write rights for this scope; where the platform does not enforce that,
    // the test is skipped rather than passed.
    test::Unprivileged user({archive()});
    if (!user.enforced())
        GTEST_SKIP() << test::Unprivileged::kNotEnforced;
    fillRequired();
    // Only the access warning is queued; the card keeps no position and no notice is shown.
    svc_.expectWarning(msg::kAccessoArchivio);
    click(editor_.get(), QStringLiteral("cmdSalva"));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
    EXPECT_TRUE(svc_.texts(Kind::Notice).isEmpty());
    EXPECT_EQ(folder_.read(QFileInfo(archive()).fileName()), before);
}

// A damaged archive: a partial record at the end is not counted, a flag holding neither "Sì" nor "No"
// leaves its box as it was, and a save appends after the whole records.
TEST_P(TypeSatellites, DamagedArchiveLosesNothingWhole)
{
    Record first = stored("1", "Rossi", "M-1");
    // "xx" is neither "Sì" nor "No", so loading this record must leave the flag's box as it was.
    first.set(QString::fromLatin1(GetParam().ownFlag), QStringLiteral("xx"));
    const QByteArray whole = first.bytes();
    // One whole record followed by 100 stray bytes.
    folder_.write(QFileInfo(archive()).fileName(), whole + QByteArray(100, 'z'));
    // Checked beforehand, so a box the load leaves alone still shows as checked afterwards.
    forms::setControlChecked(editor_.get(), QStringLiteral("chk") + QLatin1String(GetParam().ownFlag), true);
    // Last goes to position 1, so the stray tail does not count as a record.
    click(editor_.get(), QStringLiteral("cmdUltimo"));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    EXPECT_TRUE(forms::controlChecked(editor_.get(), QStringLiteral("chk") + QLatin1String(GetParam().ownFlag)));
    EXPECT_EQ(text(QStringLiteral("txtCognomeResp")), QStringLiteral("Rossi"));

    // New proposes report number 2, one past the single whole record.
    QTest::mouseClick(editor_->findChild<QWidget *>(QStringLiteral("cmdNuovo")), Qt::LeftButton);
    EXPECT_EQ(text(QStringLiteral("txtNumRapporto")), QStringLiteral("2"));
    fillRequired();
    svc_.expectNotice(msg::kSchedaInserita);
    click(editor_.get(), QStringLiteral("cmdSalva"));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    const QByteArray bytes = folder_.read(QFileInfo(archive()).fileName());
    // Two whole records: the new record took the place of the stray bytes instead of following
    // them, and the first record is unchanged.
    ASSERT_EQ(bytes.size(), 2 * type().record->size());
    EXPECT_EQ(bytes.left(whole.size()), whole);
}

TEST_P(TypeSatellites, PositionBeyondTheArchiveIsAnErrorNotAnAppend)
{
    test::writeArchive(archive(), {stored("1", "Rossi", "M-1")});
    fillRequired();
    // With one record stored, position 2 would be an append; position 3 lies beyond the archive.
    forms::setControlText(editor_.get(), QStringLiteral("lblPosizione"), QStringLiteral("3"));
    svc_.expectWarning(msg::kAccessoArchivio);
    click(editor_.get(), QStringLiteral("cmdSalva"));
    // The archive is still one record long, and the card keeps position 3.
    EXPECT_EQ(folder_.read(QFileInfo(archive()).fileName()).size(), type().record->size());
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
}

// A character Windows-1252 cannot hold warns once and is stored as "?"; a text longer than its field
// (written by a dialog) is cut to the field when saved.
TEST_P(TypeSatellites, TextsTheFieldCannotHoldAreWarnedOrCut)
{
    fillRequired();
    // "Ł" has no Windows-1252 byte and becomes "?", while "€" has one (0x80) and is kept.
    forms::setControlText(editor_.get(), QStringLiteral("txtTecnico"), QStringLiteral("\u0141ukasz \u20AC"));
    forms::setControlText(editor_.get(), QStringLiteral("txt") + own(), QString(40, QLatin1Char('L')));
    svc_.expectMessage(msg::kCaratteriNonArchiviabili);
    svc_.expectNotice(msg::kSchedaInserita);
    click(editor_.get(), QStringLiteral("cmdSalva"));
    const QByteArray bytes = folder_.read(QFileInfo(archive()).fileName());
    const FieldInfo &tecnico = type().record->field(QStringLiteral("Tecnico"));
    // A field is stored as a length byte followed by its characters: 0x08, then the eight
    // characters "?ukasz " and 0x80.
    EXPECT_EQ(bytes.mid(tecnico.offset, 9), QByteArray("\x08?ukasz \x80"));
    const FieldInfo &mine = type().record->field(own());
    // Forty characters go into a field of 30: length byte 0x1E, that is 30, followed by 30 'L'.
    EXPECT_EQ(bytes.mid(mine.offset, 31), QByteArray("\x1E") + QByteArray(30, 'L'));
    // The card shows what was stored, so a report printed at once matches the archive.
    EXPECT_EQ(forms::controlText(editor_.get(), QStringLiteral("txtTecnico")), QStringLiteral("?ukasz \u20AC"));
    EXPECT_EQ(forms::controlText(editor_.get(), QStringLiteral("txt") + own()), QString(30, QLatin1Char('L')));
}

// Instantiates the suite once per case; the name generator gives readable names such as "Type2"
// instead of the parameter's index.
INSTANTIATE_TEST_SUITE_P(Types, TypeSatellites, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<SatelliteCase> &info) {
                             return "Type" + std::to_string(info.param.type);
                         });
