// The editor's controls: exclusive groups on clicks, Return chains, key rules, box limits, sections,
// the buttons that open other forms and the way back to the start menu.
#include "EditorFixture.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "dialogs/CodFisc.h"
#include "dialogs/PartitaIva.h"
#include "reports/AllegatoIII.h"
#include "reports/AllegatoV.h"
#include "reports/ReportContent.h"
#include "reports/ReportEditor.h"
#include "reports/ReportTypes.h"
#include "support/FormTesting.h"
#include <QDir>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

TEST_F(EditorTest, ExclusiveRowsFollowTheClicks)
{
    showEditor();
    click(QStringLiteral("cmdSezioneD"));
    // LocaleSi and GeneratoriNc are in different rows, so ticking the second keeps the first.
    click(QStringLiteral("chkLocaleSi"));
    click(QStringLiteral("chkGeneratoriNc"));
    EXPECT_TRUE(check(QStringLiteral("chkLocaleSi"))->isChecked());
    click(QStringLiteral("chkLocaleNc"));
    EXPECT_FALSE(check(QStringLiteral("chkLocaleSi"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkLocaleNc"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkGeneratoriNc"))->isChecked()); // other rows keep their boxes
    click(QStringLiteral("chkLocaleNc"));                               // a second click leaves the row empty
    for (const char *box : {"chkLocaleSi", "chkLocaleNo", "chkLocaleNc"})
        EXPECT_FALSE(check(QString::fromLatin1(box))->isChecked()) << box;

    click(QStringLiteral("cmdSezioneA"));
    // Occupante and Terzo share a group, so ticking Terzo clears Occupante.
    click(QStringLiteral("chkOccupante"));
    click(QStringLiteral("chkTerzo"));
    EXPECT_FALSE(check(QStringLiteral("chkOccupante"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkTerzo"))->isChecked());

    click(QStringLiteral("cmdSezioneC")); // treatment boxes are independent
    click(QStringLiteral("chkRiscaldaFI"));
    click(QStringLiteral("chkRiscaldaAD"));
    click(QStringLiteral("chkAcsFI"));
    EXPECT_TRUE(check(QStringLiteral("chkRiscaldaFI"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkRiscaldaAD"))->isChecked());
    click(QStringLiteral("cmdSezioneE")); // so are the fuels
    click(QStringLiteral("chkGas"));
    click(QStringLiteral("chkGPL"));
    EXPECT_TRUE(check(QStringLiteral("chkGas"))->isChecked());
    EXPECT_TRUE(check(QStringLiteral("chkGPL"))->isChecked());
}

// Every group of the content is exclusive on a click, whatever row it is.
TEST_F(EditorTest, EveryExclusiveGroupClearsItsPartners)
{
    showEditor();
    const auto &content = *reports::reportType(1).content;
    for (const QStringList &group : content.exclusive) {
        SCOPED_TRACE(group.join(QLatin1Char(' ')).toStdString());
        // setChecked ticks every box of the group without the click logic, so the group starts
        // broken.
        for (const QString &name : group)
            check(name)->setChecked(true);
        // The box must be visible to take a click, so the button of the section whose panel holds
        // it is pressed first.
        QCheckBox *last = check(group.last());
        // show the panel that holds the group, then click
        for (const auto &s : content.sections)
            if (editor->findChild<QWidget *>(QStringLiteral("panSezione") + s.letter)->isAncestorOf(last))
                click(QStringLiteral("cmdSezione") + s.letter);
        // A click on the ticked last box unticks it and clears every partner, leaving the whole
        // group empty.
        click(group.last());
        for (const QString &name : group)
            EXPECT_FALSE(check(name)->isChecked()) << name.toStdString();
    }
}

TEST_F(EditorTest, ReturnChainsOfTheSections)
{
    showEditor();
    struct Chain {
        const char *section;
        QStringList order; // the boxes Return visits, starting from the first
    };
    const auto &chains = reports::reportType(1).content->chains;
    // Each order begins with the box the section button focuses. The A chain's 28 boxes end at
    // txtProvMan, and Return from there goes to the page boxes. B and F wrap back to their first
    // box. C's Return leaves the text box for a check box. E's 18-box chain starts at txtGruppo,
    // the box section E focuses, so its final Return wraps back to it.
    const Chain cases[] = {
        {"cmdSezioneA", chains[0].controls + QStringList{QStringLiteral("txtPagina"), QStringLiteral("txtPagTot")}},
        {"cmdSezioneB", {"txtRaccomanda", "txtArrivo", "txtPartenza", "txtTecnico", "txtRaccomanda"}},
        {"cmdSezioneC", {"txtDurezza", "chkRiscaldaNR"}},
        {"cmdSezioneE", chains[3].controls + QStringList{QStringLiteral("txtGruppo")}},
        {"cmdSezioneF",
         {"txtOsservazioni", "txtRaccomandazioni", "txtPrescrizioni", "txtAnnotazioni", "txtOsservazioni"}},
    };
    ASSERT_EQ(chains[0].controls.size(), 28);
    EXPECT_EQ(chains[0].controls.last(), QStringLiteral("txtProvMan"));
    ASSERT_EQ(chains[3].controls.size(), 18);
    for (const Chain &c : cases) {
        SCOPED_TRACE(c.section);
        click(QString::fromLatin1(c.section));
        EXPECT_EQ(focused(), c.order.first());
        // Each Return must move the focus exactly one step along the order.
        for (int i = 1; i < c.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(focused(), c.order[i]) << "after " << c.order[i - 1].toStdString();
        }
    }
}

TEST_F(EditorTest, BoxesHoldNoMoreThanTheirFields)
{
    // Flags are check boxes and have no length, so only text fields are checked. Each text field's
    // box must cap input at the field's capacity.
    for (const FieldInfo &f : reports::reportType(1).record->fields())
        if (!f.def.flag)
            EXPECT_EQ(edit(QStringLiteral("txt") + f.def.name)->maxLength(), f.def.capacity)
                << f.def.name.toStdString();
}

namespace {
// True when the box shows value from its first to its last letter without scrolling: the cursor moved
// from the start to the end travels the whole width of the text.
bool seenWhole(QLineEdit *box, const QString &value)
{
    box->setText(value);
    box->setCursorPosition(0);
    box->grab(); // the box works out its scrolling when it paints
    const int start = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    box->setCursorPosition(int(value.size()));
    box->grab();
    const int end = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    return end - start >= box->fontMetrics().horizontalAdvance(value) - 1;
}

// Upper-case letters and digits, the widest text a box usually holds, of the given length.
QString codeOf(int length)
{
    // codeOf(20) gives the 16 letters below followed by their first 4.
    const QString letters = QStringLiteral("RSSMRA80A01H501U");
    QString out;
    while (out.size() < length)
        out += letters;
    return out.left(length);
}
} // namespace

TEST_F(EditorTest, UsualValuesAreSeenWhole)
{
    showEditor();
    struct Case {
        const char *section;
        const char *box;
        QString value;
    };
    const Case cases[] = {
        {"A", "txtCodFiscResp", QStringLiteral("RSSMRA80A01H501U")},
        {"A", "txtIvaResp", QStringLiteral("01234567890")},
        {"A", "txtIvaMan", QStringLiteral("01234567890")},
        {"A", "txtNumRapporto", QStringLiteral("2015/000123")},
        {"A", "txtData", QStringLiteral("28/02/2015")},
        {"A", "txtCatasto", QStringLiteral("IT-MI-0001234-ABCDE")},
        {"B", "txtRaccomanda", QStringLiteral("31/12/2016")},
        {"B", "txtArrivo", QStringLiteral("08:45")},
        {"E", "txtMatricola", QStringLiteral("AB1234567890CDEFGH1234")},
        {"E", "txtDataInst", QStringLiteral("15/10/2008")},
        {"E", "txtModello", QStringLiteral("ECOTEC PLUS VMW 246/5")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        // The box's section is shown first, since a hidden box has no layout width to measure.
        click(QStringLiteral("cmdSezione") + QLatin1String(c.section));
        EXPECT_TRUE(seenWhole(edit(QLatin1String(c.box)), c.value));
    }
}

// For a look at the editor: ORVANTIS_SHOTS=<folder> keeps each section as a picture.
void keepShot(QWidget &window, const QString &name)
{
    // Pictures are saved only when the environment variable names a folder, as <name>.png.
    // Otherwise nothing is written.
    const QString folder = qEnvironmentVariable("ORVANTIS_SHOTS");
    if (!folder.isEmpty())
        window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Every report type with its editor built: each box shows a value of its usual length whole, and every
// section fits the editor's width without a horizontal scroll bar.

TEST(ReportEditorLayout, BoxesShowTheirUsualLengthAndSectionsFitTheWindow)
{
    test::TempFolder folder;
    test::FakeServices svc;
    setProgramFolder(folder.path());
    // All four report types are built, not only type 1 as in the fixture tests.
    for (int n = 1; n <= 4; ++n) {
        const reports::ReportType &type = reports::reportType(n);
        SCOPED_TRACE(type.annex.toStdString());
        reports::ReportEditor editor(type);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        auto *scroll = editor.findChild<QScrollArea *>();
        ASSERT_NE(scroll, nullptr);
        const auto &sections = type.content->sections;
        for (int i = 0; i < int(sections.size()); ++i) {
            SCOPED_TRACE(sections[i].letter.toStdString());
            editor.showSection(i);
            // activate() brings the layout up to date with the newly shown section before its
            // minimum width is compared with the viewport.
            scroll->widget()->layout()->activate();
            EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
            keepShot(editor, type.annex + QLatin1Char('-') + sections[i].letter);
            for (const reports::Line &line : sections[i].lines) {
                for (const reports::Piece &piece : line.pieces) {
                    // Pieces with a negative chars value are left out. A positive value is the
                    // usual length, and 0 means the capacity up to 40. So chars 0 with capacity 60
                    // gives 40, and chars 25 with capacity 16 gives 16 after the final min.
                    if (piece.kind != reports::Piece::Kind::Edit || piece.chars < 0)
                        continue;
                    const int capacity = type.record->field(piece.name).def.capacity;
                    const int usual = piece.chars > 0 ? piece.chars : std::min(capacity, 40);
                    auto *box = editor.findChild<QLineEdit *>(QStringLiteral("txt") + piece.name);
                    ASSERT_NE(box, nullptr) << piece.name.toStdString();
                    EXPECT_TRUE(seenWhole(box, codeOf(std::min(usual, capacity)))) << piece.name.toStdString();
                }
            }
        }
    }
    setProgramFolder({});
}

// Every edit box, province combos included, has its hidden highlight, shown only while it has the focus.
TEST_F(EditorTest, EveryBoxHasItsFocusHighlight)
{
    showEditor();
    for (const FieldInfo &f : reports::reportType(1).record->fields()) {
        if (f.def.flag)
            continue;
        SCOPED_TRACE(f.def.name.toStdString());
        // The highlight is a separate widget named "eff" plus the field name.
        QWidget *frame = editor->findChild<QWidget *>(QStringLiteral("eff") + f.def.name);
        ASSERT_NE(frame, nullptr);
        // A box in a hidden panel cannot take the focus, so its section is shown first.
        for (const auto &s : reports::reportType(1).content->sections)
            if (editor->findChild<QWidget *>(QStringLiteral("panSezione") + s.letter)
                    ->isAncestorOf(control(QStringLiteral("txt") + f.def.name)))
                click(QStringLiteral("cmdSezione") + s.letter);
        control(QStringLiteral("txt") + f.def.name)->setFocus();
        EXPECT_TRUE(frame->isVisible());
        control(QStringLiteral("txt") + f.def.name)->clearFocus();
        EXPECT_FALSE(frame->isVisible());
    }
}

TEST_F(EditorTest, KeyRulesOfTheBoxes)
{
    showEditor();
    // The VAT boxes keep only the digits typed.
    type(QStringLiteral("txtIvaResp"), QStringLiteral("01a2-3 4"));
    EXPECT_EQ(text(QStringLiteral("txtIvaResp")), QStringLiteral("01234"));
    type(QStringLiteral("txtIvaMan"), QStringLiteral("9x9"));
    EXPECT_EQ(text(QStringLiteral("txtIvaMan")), QStringLiteral("99"));
    // The tax-code box upper-cases the ASCII letters typed, while "à" is kept as it is.
    type(QStringLiteral("txtCodFiscResp"), QStringLiteral("rssmr\u00E0"));
    EXPECT_EQ(text(QStringLiteral("txtCodFiscResp")), QStringLiteral("RSSMR\u00E0"));
    type(QStringLiteral("txtProvImp"), QStringLiteral("na"));
    EXPECT_EQ(text(QStringLiteral("txtProvImp")), QStringLiteral("NA"));
    type(QStringLiteral("txtTecnico"), QStringLiteral("abc"));
    EXPECT_EQ(text(QStringLiteral("txtTecnico")), QStringLiteral("abc"));

    // Leaving the responsible person's and the company's province upper-cases them; the plant's stays.
    for (const char *box : {"txtProvImp", "txtProvResp", "txtProvMan"}) {
        // setText bypasses the key rules, so "mi" enters as typed. Only the leave, when the focus
        // moves to txtNumRapporto, can change it.
        control(QString::fromLatin1(box))->setFocus();
        edit(QString::fromLatin1(box))->setText(QStringLiteral("mi"));
        control(QStringLiteral("txtNumRapporto"))->setFocus();
    }
    EXPECT_EQ(text(QStringLiteral("txtProvImp")), QStringLiteral("mi"));
    EXPECT_EQ(text(QStringLiteral("txtProvResp")), QStringLiteral("MI"));
    EXPECT_EQ(text(QStringLiteral("txtProvMan")), QStringLiteral("MI"));

    // No completion from the province list: one typed letter stays one letter.
    edit(QStringLiteral("txtProvResp"))->clear();
    // A single typed letter is upper-cased on the key but is not completed to a province on
    // leaving.
    type(QStringLiteral("txtProvResp"), QStringLiteral("m"));
    control(QStringLiteral("txtNumRapporto"))->setFocus();
    EXPECT_EQ(text(QStringLiteral("txtProvResp")), QStringLiteral("M"));
}

TEST_F(EditorTest, SectionButtonsShowOnePanelAndFocusItsFirstBox)
{
    showEditor();
    const struct {
        const char *letter;
        const char *focus;
    } cases[] = {{"B", "txtRaccomanda"},   {"C", "txtDurezza"},     {"E", "txtGruppo"},
                 {"F", "txtOsservazioni"}, {"A", "txtNumRapporto"}, {"D", nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.letter);
        click(QStringLiteral("cmdSezione") + QLatin1String(c.letter));
        // Only the chosen section's panel and its tmpSezione widget are visible, and the other
        // five are hidden.
        for (const char *l : {"A", "B", "C", "D", "E", "F"}) {
            const bool shown = QLatin1String(l) == QLatin1String(c.letter);
            EXPECT_EQ(visible(QStringLiteral("panSezione") + QLatin1String(l)), shown) << l;
            EXPECT_EQ(visible(QStringLiteral("tmpSezione") + QLatin1String(l)), shown) << l;
        }
        if (c.focus)
            EXPECT_EQ(focused(), QString::fromLatin1(c.focus));
        else // D has no box to focus; the focus is at least not left in a hidden panel
            EXPECT_TRUE(!QApplication::focusWidget() || QApplication::focusWidget()->isVisible());
    }
}

TEST_F(EditorTest, CurrentTimeButtons)
{
    // The time is truncated to minutes, not rounded: 07:05:59 shows "07:05".
    svc.setNow(QDateTime(QDate(2015, 3, 1), QTime(7, 5, 59)));
    showEditor();
    click(QStringLiteral("cmdSezioneB"));
    click(QStringLiteral("btnArrivo"));
    EXPECT_EQ(text(QStringLiteral("txtArrivo")), QStringLiteral("07:05"));
    svc.setNow(QDateTime(QDate(2015, 3, 1), QTime(18, 40)));
    click(QStringLiteral("btnPartenza"));
    EXPECT_EQ(text(QStringLiteral("txtPartenza")), QStringLiteral("18:40"));
}

// Opening a check dialog is no leave: its button takes no focus, so behind the dialog the province box the
// caret was in shows what the archive holds. Once the dialog is closed the focus is back in that box, still
// unchanged, and what is typed lands there.
TEST_F(EditorTest, ACheckDialogKeepsTheFocusAndTheTextOfTheBoxTheCaretWasIn)
{
    forms::registerDialog<TfrmCodFisc>(QStringLiteral("TfrmCodFisc"));
    forms::registerDialog<TfrmPartitaIva>(QStringLiteral("TfrmPartitaIva"));
    fillRequired();
    // The province is stored in lower case. Loading shows it as stored, because only a leave
    // upper-cases it.
    writeArchive({card({{"NumRapporto", "1"}, {"Data", "01/02/2015"}, {"CognomeResp", "Rossi"}, {"ProvResp", "rm"}})});
    showEditor();
    click(QStringLiteral("cmdPrimo"));
    ASSERT_EQ(text(QStringLiteral("txtProvResp")), QStringLiteral("rm"));
    test::expectCheckDialogsKeepTheBox(
        editor.get(), QStringLiteral("txtProvResp"),
        {QStringLiteral("btnCodFiscResp"), QStringLiteral("btnIvaResp"), QStringLiteral("btnIvaMan")},
        QStringLiteral("rm"));
    EXPECT_EQ(text(QStringLiteral("txtProvResp")), QStringLiteral("RT"));
}

TEST_F(EditorTest, ButtonsOpenTheirFormsWithTheCallerTag)
{
    QStringList seen;
    // Dialogs are caught by class name. Each is recorded as name|lblMemory, plus the one field
    // that shows what that dialog was given.
    captureDialogs({"TfrmTrovaAllegatoII", "TfrmTrovaTipo1", "TfrmExpAllegatiII", "TfrmStampaAllegatoII",
                    "TfrmNumerazioneAllegati", "TfrmGuida", "TfrmCodFisc", "TfrmPartitaIva"},
                   [&seen](const QString &name, QDialog &d) {
                       QString line = name + QLatin1Char('|') + forms::controlText(&d, QStringLiteral("lblMemory"));
                       if (name == QLatin1String("TfrmNumerazioneAllegati"))
                           line += QLatin1Char('|') + d.windowTitle();
                       if (name == QLatin1String("TfrmGuida"))
                           line += QLatin1Char('|') + forms::controlText(&d, QStringLiteral("lblTitolo"));
                       if (name == QLatin1String("TfrmCodFisc"))
                           line += QLatin1Char('|') + forms::controlText(&d, QStringLiteral("txtCodFisc"));
                       if (name == QLatin1String("TfrmPartitaIva"))
                           line += QLatin1Char('|') + forms::controlText(&d, QStringLiteral("txtPartitaIva"));
                       seen << line;
                   });
    showEditor();
    for (const char *button : {"cmdTrova", "cmdImporta", "cmdEsporta", "cmdStampa", "cmdNumerazione", "cmdGuida"})
        click(QString::fromLatin1(button));
    // The spaces around the code are trimmed before it reaches the tax-code dialog.
    forms::setControlText(editor.get(), QStringLiteral("txtCodFiscResp"), QStringLiteral(" RSSMRA80A01L219X "));
    click(QStringLiteral("btnCodFiscResp"));
    // An 11-digit value in the tax-code box opens the VAT dialog instead, while an empty box opens
    // the tax-code dialog with nothing.
    edit(QStringLiteral("txtCodFiscResp"))->setText(QStringLiteral("01234567890"));
    click(QStringLiteral("btnCodFiscResp"));
    edit(QStringLiteral("txtCodFiscResp"))->clear();
    click(QStringLiteral("btnCodFiscResp"));
    edit(QStringLiteral("txtIvaMan"))->setText(QStringLiteral("111"));
    click(QStringLiteral("btnIvaMan"));
    // The finder and the import button get the AllegatoII tag, while export and print get an empty
    // one.
    EXPECT_EQ(seen, (QStringList{
                        "TfrmTrovaAllegatoII|AllegatoII",
                        "TfrmTrovaTipo1|AllegatoII",
                        "TfrmExpAllegatiII|",
                        "TfrmStampaAllegatoII|",
                        "TfrmNumerazioneAllegati|AllegatoII|Impostazione inizio numerazione Allegati II",
                        "TfrmGuida||Schede di Lavoro.",
                        "TfrmCodFisc||RSSMRA80A01L219X",
                        "TfrmPartitaIva||01234567890",
                        "TfrmCodFisc||",
                        "TfrmPartitaIva||111",
                    }));
}

TEST_F(EditorTest, EditorHelpLeavesOutTheMenusDocumentsParagraph)
{
    QString help;
    captureDialogs({"TfrmGuida"},
                   [&help](const QString &, QDialog &d) { help = forms::controlText(&d, QStringLiteral("txtGuida")); });
    showEditor();
    click(QStringLiteral("cmdGuida"));
    // The editor's help has five paragraphs separated by blank lines. Adding the last paragraph of
    // helpText(true) must give that full text back, so only that paragraph is left out.
    EXPECT_EQ(help.split(QStringLiteral("\r\n\r\n")).size(), 5);
    EXPECT_EQ(help + QStringLiteral("\r\n\r\n") + reports::helpText(true).split(QStringLiteral("\r\n\r\n")).last(),
              reports::helpText(true));
}

TEST_F(EditorTest, HintsFollowTheMouse)
{
    showEditor();
    QWidget *save = control(QStringLiteral("cmdSalva"));
    // Hovering a control writes its hint into panInfo. Moving to another control replaces the
    // hint.
    QTest::mouseMove(save);
    EXPECT_EQ(text(QStringLiteral("panInfo")), QStringLiteral("Salva o aggiorna il Rapporto di Controllo corrente."));
    QWidget *sectionE = control(QStringLiteral("cmdSezioneE"));
    QTest::mouseMove(sectionE);
    EXPECT_EQ(text(QStringLiteral("panInfo")),
              QStringLiteral("Visualizza la sezione dell'Allegato II relativa al controllo e alla verifica "
                             "energetica del Gruppo Termico GT."));
}
