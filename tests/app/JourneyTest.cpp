// End-to-end journeys: a technician uses Orvantis Pro through its real forms, from the login to the
// customer card and the yearly control reports, with a program folder that holds only the access file
// the program ships with. Every prompt is scripted on the fake services; files are read back as bytes.
#include "app/Journey.h"
#include "BuildSettings.h"
#include "access/Access.h"
#include "app/Startup.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace journey;

namespace {

// What the program says, word for word.
const QString kPasswordErrata = QStringLiteral("Attenzione: password errata.");
// Every prompt text below is scripted on the fake services and compared exactly, so each line
// break and each apostrophe must match what the program passes, character for character.
const QString kNonConfermata = QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                              "E' necessario reinserire entrambi i valori.");
// Shown when the new password and its confirmation agree and the access file has been rewritten;
// the change form then closes and the login returns.
const QString kPasswordCambiata = QStringLiteral("Modifica della password completata con successo.");
// Shown by cmdSalva for a card that has no position yet. Afterwards lblPosizione shows the card's
// place in the archive.
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Shown by cmdSalva for a card that is already in the archive. lblPosizione keeps its number, so
// the card is updated where it stands.
const QString kModificata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Shown by cmdDuplica. The copy has no position until it is saved, and then it gets the next free
// one.
const QString kDuplicata =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");
// The question cmdElimina asks first. The journey answers yes, and kEliminata follows it.
const QString kDomandaElimina = QStringLiteral("Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\n"
                                               "Si vuole proprio eliminare la scheda corrente?");
// The deleted card is not removed from the archive. It is left as a blank card in the same
// position, and the archive keeps its size.
const QString kEliminata =
    QStringLiteral("La cancellazione dei campi di testo è stata completata con successo.\r\n\r\n"
                   "Sarà possibile in qualsiasi momento utilizzare questa scheda vuota per inserire nuovi dati.");
// The first of the export's two questions. A yes writes the file.
const QString kDomandaEsporta =
    QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
                   "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// The second question. A yes opens the written file, which svc.opened() records; a no leaves it
// closed.
const QString kEsportate =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
// Asked by cmdStampa on the customer editor before the number of copies is asked.
const QString kStampaScheda = QStringLiteral("Si vuole stampare la presente scheda?");
// Asked by the print button of the advertising list.
const QString kStampaElenco = QStringLiteral("Si vuole stampare il presente elenco?");
// The input prompt whose answer becomes the copy count, and with it the number of print jobs.
const QString kCopie = QStringLiteral("Numero copie da stampare");

// ---------------------------------------------------------------------------------------------------
// The data a technician types. typed is what the keys say; shown is what the box holds afterwards.

struct Box {
    // The object name that type() and shown() look up on the form.
    const char *control;
    // The text sent key by key. type() appends it after whatever the box already holds.
    QString typed;
    // What shown() must return afterwards. It differs from typed where the box reshapes its input.
    QString shown;
};

// One customer as the technician types it. The same Card also gives the expected editor state and
// the values of the expected export row.
struct Card {
    std::vector<Box> boxes;
    // Ticking is done by clicking the square of each box in turn, so the order matters where boxes
    // exclude each other.
    QStringList ticks;  // check boxes clicked, in this order
    // expectCustomerShown requires each of kCustomerChecks to be ticked exactly when it is listed
    // here.
    QStringList ticked; // check boxes ticked afterwards

    // Returns the shown text of the first box with that control name, or an empty QString when the
    // card has none. For example, rossi()["txtFax"] gives "", which is what the export row expects
    // for a box that was never typed.
    QString operator[](const char *control) const
    {
        for (const Box &b : boxes)
            if (qstrcmp(b.control, control) == 0)
                return b.shown;
        return {};
    }
};

// For boxes that keep their input as typed, so the typed and shown texts are the same.
Box same(const char *control, const QString &text)
{
    return {control, text, text};
}

// The fullest card. Four of its boxes reshape their input: the province and the fiscal code are
// upper-cased, "4111-1111" becomes "41111111", and the letter is dropped from the VAT number, so
// "0123x4567890" becomes "01234567890".
Card rossi()
{
    // Its ticks list equals its ticked list. In the customer editor no click clears another box,
    // unlike the exclusive rows of the report.
    return {{same("txtCognome", QStringLiteral("Rossi")),
             same("txtNome", QStringLiteral("Mario")),
             same("txtRagione", QStringLiteral("Alfa Srl")),
             same("txtIndirizzo", QStringLiteral("Via Roma")),
             same("txtNum", QStringLiteral("12")),
             same("txtComune", QStringLiteral("Città di Castello")),
             {"txtProv", QStringLiteral("pg"), QStringLiteral("PG")},
             same("txtCap", QStringLiteral("06012")),
             same("txtTelCasa", QStringLiteral("075 8550123")),
             same("txtTelCel", QStringLiteral("333 1234567")),
             same("txtEmail", QStringLiteral("mario.rossi@example.it")),
             same("txtRecapito", QStringLiteral("Cellulare")),
             {"txtCodFisc", QStringLiteral("rssmra80a01h501u"), QStringLiteral("RSSMRA80A01H501U")},
             {"txtCarta", QStringLiteral("4111-1111"), QStringLiteral("41111111")},
             same("txtScadeCarta", QStringLiteral("09/2033")),
             {"txtPartitaIva", QStringLiteral("0123x4567890"), QStringLiteral("01234567890")},
             same("txtImpianto", QStringLiteral("Gruppi termici o caldaie")),
             same("txtCatasto", QStringLiteral("PG-0001")),
             same("txtMatricola", QStringLiteral("MX-778")),
             same("txtFabbricante", QStringLiteral("Caldaie Umbre")),
             same("txtModello", QStringLiteral("Eco 24")),
             same("txtPotenzaMax", QStringLiteral("24,5")),
             same("txtQuestioni", QStringLiteral("Sostituire il termostato")),
             same("txtNote", QStringLiteral("Chiamare dopo le 18"))},
            {QStringLiteral("chkProprietario"), QStringLiteral("chkPubblicita")},
            {QStringLiteral("chkProprietario"), QStringLiteral("chkPubblicita")}};
}

// The second card. It has fewer boxes than the first, and expectCustomerShown checks only the
// listed ones. Because of that it is always typed after cmdNuovo, which clears every box first.
Card bianchi()
{
    // Both chkOccupante and chkTerzo stay ticked here. In the export this card's title column
    // reads "Terzo Responsabile".
    return {{same("txtCognome", QStringLiteral("Bianchi")),
             same("txtNome", QStringLiteral("Luigi")),
             same("txtIndirizzo", QStringLiteral("Corso Vannucci")),
             same("txtNum", QStringLiteral("3")),
             same("txtComune", QStringLiteral("Perugia")),
             {"txtProv", QStringLiteral("Pg"), QStringLiteral("PG")},
             same("txtRecapito", QStringLiteral("Casa")),
             same("txtMatricola", QStringLiteral("TN-30-555")),
             same("txtFabbricante", QStringLiteral("Termo Nord")),
             same("txtModello", QStringLiteral("TN 30"))},
            {QStringLiteral("chkOccupante"), QStringLiteral("chkTerzo"), QStringLiteral("chkPubblicita"),
             QStringLiteral("chkRicontatta")},
            {QStringLiteral("chkOccupante"), QStringLiteral("chkTerzo"), QStringLiteral("chkPubblicita"),
             QStringLiteral("chkRicontatta")}};
}

// Has no ticks, so all six customer checks must read clear. This card is later duplicated, and the
// copy has its name box replaced.
Card rossini()
{
    // txtNome is its second box, index 1. The duplicate built in the export journey replaces that
    // entry by its index.
    return {{same("txtCognome", QStringLiteral("Rossini")), same("txtNome", QStringLiteral("Anna")),
             same("txtComune", QStringLiteral("Foligno")), same("txtRecapito", QStringLiteral("Ufficio")),
             same("txtMatricola", QStringLiteral("EC-28-9")), same("txtFabbricante", QStringLiteral("Caldaie Umbre")),
             same("txtModello", QStringLiteral("Eco 28"))},
            {},
            {}};
}

// The six check boxes of the customer editor. Every one of them is checked on each comparison,
// whether the card ticks it or not.
const QStringList kCustomerChecks = {QStringLiteral("chkProprietario"),   QStringLiteral("chkOccupante"),
                                     QStringLiteral("chkAmministratore"), QStringLiteral("chkTerzo"),
                                     QStringLiteral("chkPubblicita"),     QStringLiteral("chkRicontatta")};

// A report of type 1 filled section by section. Clicks on exclusive rows leave only the last box.
const char *const kSection[] = {"cmdSezioneA", "cmdSezioneB", "cmdSezioneC",
                                "cmdSezioneD", "cmdSezioneE", "cmdSezioneF"};

// One section of the report. index picks the kSection button that brings its panel on screen, so
// its boxes are visible before anything is typed or ticked.
struct ReportSection {
    int index;
    std::vector<Box> boxes;
    // Clicked in this order. Where two boxes of an exclusive row both appear, only the later one
    // is expected ticked.
    QStringList ticks;
};

// Built afresh on each call. fillReport, reportShown and reportValue all read it, so a box added
// here is typed, expected on screen and findable by name, all at once.
std::vector<ReportSection> reportSections()
{
    // Section 0 repeats data from the first customer card with the same reshaping: "pg" becomes
    // "PG", and the fiscal code is upper-cased. The section-4 plant data matches that card too.
    return {
        {0,
         {same("txtPagina", QStringLiteral("1")),
          same("txtPagTot", QStringLiteral("2")),
          same("txtCatasto", QStringLiteral("PG-0001")),
          same("txtPotenzaMax", QStringLiteral("24,5")),
          same("txtComuneImp", QStringLiteral("Città di Castello")),
          {"txtProvImp", QStringLiteral("pg"), QStringLiteral("PG")},
          same("txtIndirizzoImp", QStringLiteral("Via Roma")),
          same("txtNumImp", QStringLiteral("12")),
          same("txtCognomeResp", QStringLiteral("Rossi")),
          same("txtNomeResp", QStringLiteral("Mario")),
          {"txtCodFiscResp", QStringLiteral("rssmra80a01h501u"), QStringLiteral("RSSMRA80A01H501U")},
          same("txtRagioneMan", QStringLiteral("Termoidraulica Neri Srl")),
          {"txtIvaMan", QStringLiteral("0987654321x0"), QStringLiteral("09876543210")}},
         {QStringLiteral("chkProprietario"), QStringLiteral("chkTerzo")}},
        {1,
         {same("txtRaccomanda", QStringLiteral("31/03/2032")), same("txtPartenza", QStringLiteral("09:40")),
          same("txtTecnico", QStringLiteral("Luca Neri"))},
         {QStringLiteral("chkConformeSi"), QStringLiteral("chkLibImpiantoNo"), QStringLiteral("chkFunzionaNo"),
          QStringLiteral("chkFunzionaSi")}},
        {2,
         {same("txtDurezza", QStringLiteral("25"))},
         {QStringLiteral("chkRiscaldaFI"), QStringLiteral("chkRiscaldaAD")}},
        {3, {}, {QStringLiteral("chkLocaleSi"), QStringLiteral("chkLocaleNc"), QStringLiteral("chkFumoSi")}},
        {4,
         {same("txtGruppo", QStringLiteral("GT1")), same("txtFabbricante", QStringLiteral("Caldaie Umbre")),
          same("txtModello", QStringLiteral("Eco 24")), same("txtMatricola", QStringLiteral("MX-778")),
          same("txtFumi", QStringLiteral("145")), same("txtO2", QStringLiteral("3,2")),
          same("txtCO2", QStringLiteral("10,1")), same("txtRendComb", QStringLiteral("93,5")),
          same("txtRendMin", QStringLiteral("89,2"))},
         {QStringLiteral("chkSingolo"), QStringLiteral("chkInvernale"), QStringLiteral("chkGas"),
          QStringLiteral("chkNaturale"), QStringLiteral("chkForzata"), QStringLiteral("chkUniSi")}},
        {5,
         {same("txtOsservazioni", QStringLiteral("Impianto in buono stato")),
          same("txtPrescrizioni", QStringLiteral("Nessuna")),
          same("txtAnnotazioni", QStringLiteral("Cliente puntuale nei pagamenti"))},
         {QStringLiteral("chkValvole")}},
    };
}

// After the clicks above: the owner gave way to the third party, "No" to "Sì", "Sì" to "Nc" and the
// natural draught to the forced one; the independent boxes stay as clicked.
QStringList reportTicked()
{
    // Fourteen names. Besides the on-screen comparison, this count is the number of X marks
    // expected on the printed page.
    QStringList t = {
        QStringLiteral("chkTerzo"),      QStringLiteral("chkConformeSi"), QStringLiteral("chkLibImpiantoNo"),
        QStringLiteral("chkFunzionaSi"), QStringLiteral("chkRiscaldaFI"), QStringLiteral("chkRiscaldaAD"),
        QStringLiteral("chkLocaleNc"),   QStringLiteral("chkFumoSi"),     QStringLiteral("chkSingolo"),
        QStringLiteral("chkInvernale"),  QStringLiteral("chkGas"),        QStringLiteral("chkForzata"),
        QStringLiteral("chkUniSi"),      QStringLiteral("chkValvole")};
    // tickedBoxes returns sorted names, so this list is sorted as well, which makes the comparison
    // independent of click order.
    t.sort();
    return t;
}

// Every box of the report as it must read once filled (btnArrivo writes the clock's time).
std::vector<std::pair<QString, QString>> reportShown()
{
    // These three values are not typed. cmdNuovo fills the number (1 for the first report of the
    // year) and the date from the fixed clock, 07/03/2031. btnArrivo fills the arrival time, and
    // from 08:05:09 the box keeps "08:05".
    std::vector<std::pair<QString, QString>> out = {{QStringLiteral("txtNumRapporto"), QStringLiteral("1")},
                                                    {QStringLiteral("txtData"), QStringLiteral("07/03/2031")},
                                                    {QStringLiteral("txtArrivo"), QStringLiteral("08:05")}};
    // Every typed box follows, with its shown text, so every section's boxes are checked once the
    // report is filled.
    for (const ReportSection &s : reportSections())
        for (const Box &b : s.boxes)
            out.emplace_back(QLatin1String(b.control), b.shown);
    return out;
}

// Looks up a box by name with a linear search over a freshly built list. A name that is not listed
// gives an empty QString; for example, reportValue("txtIban") is "".
QString reportValue(const char *control)
{
    for (const auto &[name, value] : reportShown())
        if (name == QLatin1String(control))
            return value;
    return {};
}

// ---------------------------------------------------------------------------------------------------

class Journey : public ProgramTest<>
{
protected:
    // Each journey starts with the login on screen, in an empty temporary folder that holds only
    // the shipped access file.
    void SetUp() override
    {
        // The fixed clock behind every date and time the test expects: year 2031 for the report
        // archive, date 07/03/2031, arrival 08:05.
        svc.setNow(QDateTime(QDate(2031, 3, 7), QTime(8, 5, 9)));
        // Print jobs are written into this temporary folder, so it must exist before the fake
        // services are pointed at it.
        ASSERT_TRUE(prints.isValid());
        // The print journeys later count the *.pdf files here against printedFiles().
        svc.setPrintFolder(prints.path());
        // The access file must be in the folder before the program is started there; otherwise the
        // login has no password to check against.
        deliverAccessFile();
        setProgramFolder(folder.path());
        // Uses the fixture's own startRun rather than startProgram, so the end-of-run callback is
        // counted and restart() can tear the forms down.
        startRun();
    }

    // Replaces the base TearDown. endRun destroys the forms only when a run is active, so a failed
    // SetUp does not destroy forms that were never created.
    void TearDown() override
    {
        // Cleared first, so no dialog runner that captured a finished test's locals is left
        // installed.
        forms::setDialogRunner({});
        endRun();
        setProgramFolder(QString());
    }

    // A run of the program: every form created, the login shown.
    void startRun()
    {
        // The callback counts the times the user ended the program. Every journey expects the
        // count to stay at zero.
        app::createForms([this] { ++runsEnded; });
        // Tells endRun there are forms to destroy. Without the flag, a second endRun would call
        // destroyForms again.
        running = true;
        form("frmPassword")->show();
    }
    // Safe to call twice. Only the first call after startRun destroys the forms.
    void endRun()
    {
        if (running)
            app::destroyForms();
        running = false;
    }
    // Destroys and recreates every form on the same folder. Anything the new run shows can
    // therefore only come from the files, so pointers to forms of the old run must be fetched
    // again.
    void restart()
    {
        endRun();
        startRun();
    }

    // type() appends after the box's content. This relies on the login clearing the box after a
    // refused password, which the password journey checks before it types again.
    void logIn(const QString &typed)
    {
        QWidget *login = form("frmPassword");
        type(login, QStringLiteral("txtPassword"), typed);
        click(login, QStringLiteral("cmdOK"));
    }

    // The fake services report pending while a scripted prompt has not yet been consumed by the
    // program.
    void expectAllPromptsShown() { EXPECT_FALSE(svc.pending()) << "an expected prompt was never shown"; }

    // One entry for each print dialog shown: the copy count the program preset in it, such as "2"
    // and then "3" for two prints.
    QStringList printDialogPresets() const { return svc.texts(test::Kind::PrintDialog); }

    // Customers -----------------------------------------------------------------------------------

    void enterCustomer(QWidget *editor, const Card &card)
    {
        // All boxes are typed first and the ticks come after, each tick a click on the box's
        // square.
        for (const Box &b : card.boxes)
            type(editor, QLatin1String(b.control), b.typed);
        for (const QString &box : card.ticks)
            tick(editor, box);
    }

    // position is the expected lblPosizione text, which is empty for a card not yet saved.
    void expectCustomerShown(QWidget *editor, const Card &card, const QString &position)
    {
        EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), position);
        for (const Box &b : card.boxes)
            EXPECT_EQ(shown(editor, QLatin1String(b.control)), b.shown) << b.control;
        for (const QString &box : kCustomerChecks)
            EXPECT_EQ(ticked(editor, box), card.ticked.contains(box)) << box.toStdString();
    }

    // The notice is scripted before the click, because the program shows it while the click is
    // being handled.
    void saveCustomer(QWidget *editor, const QString &notice, const QString &position)
    {
        svc.expectNotice(notice);
        click(editor, QStringLiteral("cmdSalva"));
        expectAllPromptsShown();
        EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), position);
    }

    // Reports -------------------------------------------------------------------------------------

    QWidget *openReportYear(const QString &year)
    {
        // Starts from the start menu, goes through the work menu, and opens the yearly report
        // editor for the year typed.
        QWidget *startMenu = form("frmAvvio");
        QWidget *menu = form("frmLavoro");
        click(startMenu, QStringLiteral("imgLavoro"));
        EXPECT_TRUE(menu->isVisible());
        EXPECT_FALSE(startMenu->isVisible());
        // The year box offers the current year; the technician types it anyway.
        EXPECT_EQ(shown(menu, QStringLiteral("txtAllegatoII")), QStringLiteral("2031"));
        // retype selects the offered year and deletes it before typing, so the box ends up holding
        // only the given year.
        retype(menu, QStringLiteral("txtAllegatoII"), year);
        click(menu, QStringLiteral("btnAllegatoII"));
        QWidget *editor = form("frmAllegatoII");
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(menu->isVisible());
        // The title ends with the year, so it shows which year's archive the editor opened.
        EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Orvantis Pro - Emissione Allegato II - Anno ") + year);
        return editor;
    }

    // Fills the report in section order. Each section's button is clicked first, because type()
    // and tick() expect visible controls.
    void fillReport(QWidget *editor)
    {
        for (const ReportSection &s : reportSections()) {
            click(editor, QLatin1String(kSection[s.index]));
            for (const Box &b : s.boxes)
                type(editor, QLatin1String(b.control), b.typed);
            for (const QString &box : s.ticks)
                tick(editor, box);
            // btnArrivo is clicked once, after section 1's boxes and ticks. It writes the clock's
            // time into txtArrivo.
            if (s.index == 1)
                click(editor, QStringLiteral("btnArrivo"));
        }
    }

    // Checks position 1, every expected box, and the exact set of ticked boxes. A box ticked by
    // mistake fails the comparison as surely as one left clear.
    void expectReportShown(QWidget *editor)
    {
        EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QStringLiteral("1"));
        for (const auto &[name, value] : reportShown())
            EXPECT_EQ(shown(editor, name), value) << name.toStdString();
        EXPECT_EQ(tickedBoxes(editor), reportTicked());
    }

    // Owned by the fixture, so the printed PDFs are removed along with it.
    QTemporaryDir prints;
    bool running = false;
    // Incremented only by the callback given to createForms.
    int runsEnded = 0;
};

// ---------------------------------------------------------------------------------------------------

TEST_F(Journey, LoginThenChangeOfPassword)
{
    // Forms are looked up by object name in the current run, so these pointers are valid only
    // until restart().
    QWidget *login = form("frmPassword");
    QWidget *startMenu = form("frmAvvio");
    ASSERT_TRUE(login->isVisible());
    // With the box empty, OK is disabled.
    EXPECT_FALSE(control(login, QStringLiteral("cmdOK"))->isEnabled());
    type(login, QStringLiteral("txtPassword"), QStringLiteral("   "));
    // Blanks alone do not enable it either, which shows the check ignores surrounding blanks.
    EXPECT_FALSE(control(login, QStringLiteral("cmdOK"))->isEnabled());

    // The shipped password, typed in another case and with blanks around it.
    retype(login, QStringLiteral("txtPassword"), QStringLiteral("  VelProMASKUDOR "));
    // The shipped password, typed in a different case and with blanks around it, is accepted, so
    // the login ignores both case and surrounding blanks.
    EXPECT_TRUE(control(login, QStringLiteral("cmdOK"))->isEnabled());
    click(login, QStringLiteral("cmdOK"));
    EXPECT_TRUE(startMenu->isVisible());
    EXPECT_FALSE(login->isVisible());
    // A correct login shows no prompt at all.
    EXPECT_TRUE(svc.calls().empty());

    // The next run: the technician changes the password from the login.
    restart();
    // Fetched again because restart() destroyed the old forms.
    login = form("frmPassword");
    QWidget *change = form("frmCambiaPassword");
    click(login, QStringLiteral("btnCambiaPassword"));
    EXPECT_TRUE(change->isVisible());
    EXPECT_FALSE(login->isVisible());
    EXPECT_FALSE(control(change, QStringLiteral("cmdOK"))->isEnabled());

    // The old password is typed in lower case and still matches the shipped one, while the
    // confirmation below differs from the new password only in case.
    type(change, QStringLiteral("txtPasswordOld"), QStringLiteral("velpromaskudor"));
    type(change, QStringLiteral("txtPasswordNew"), QStringLiteral("Caldaia2031"));
    type(change, QStringLiteral("txtConferma"), QStringLiteral("caldaia2031"));
    svc.expectMessage(kNonConfermata);
    // That case-only difference is refused, so the comparison of new password and confirmation is
    // case-sensitive, unlike the login.
    click(change, QStringLiteral("cmdOK"));
    expectAllPromptsShown();
    // The refusal keeps the old password and clears both new boxes, which is why the next step can
    // type into them again.
    EXPECT_EQ(shown(change, QStringLiteral("txtPasswordOld")), QStringLiteral("velpromaskudor"));
    EXPECT_EQ(shown(change, QStringLiteral("txtPasswordNew")), QString());
    EXPECT_EQ(shown(change, QStringLiteral("txtConferma")), QString());
    EXPECT_TRUE(change->isVisible());
    const QByteArray shipped = folder.read(QStringLiteral("unins000.dll"));
    // Read back after the refusal and compared with the copy taken just before: a refused change
    // leaves the access file unchanged.
    EXPECT_EQ(folder.read(QStringLiteral("unins000.dll")), shipped);

    // The boxes were cleared by the refusal, so type() writes only these letters.
    type(change, QStringLiteral("txtPasswordNew"), QStringLiteral("Caldaia2031"));
    type(change, QStringLiteral("txtConferma"), QStringLiteral("Caldaia2031"));
    svc.expectMessage(kPasswordCambiata);
    click(change, QStringLiteral("cmdOK"));
    expectAllPromptsShown();
    EXPECT_FALSE(change->isVisible());
    EXPECT_TRUE(login->isVisible());
    // The login comes back with an empty box and OK disabled, as at the start of a run.
    EXPECT_EQ(shown(login, QStringLiteral("txtPassword")), QString());
    EXPECT_FALSE(control(login, QStringLiteral("cmdOK"))->isEnabled());
    EXPECT_NE(folder.read(QStringLiteral("unins000.dll")), shipped);
    // The rewritten file differs from the shipped one but still holds its section header.
    EXPECT_TRUE(folder.read(QStringLiteral("unins000.dll")).contains("[Accesso]"));

    // The shipped password is refused now; the new one, in any case, opens the start menu.
    svc.expectWarning(kPasswordErrata);
    // The shipped password is now refused. The warning clears the box, as the checks below show.
    logIn(QStringLiteral("velpromaskudor"));
    expectAllPromptsShown();
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(shown(login, QStringLiteral("txtPassword")), QString());
    EXPECT_FALSE(control(login, QStringLiteral("cmdOK"))->isEnabled());
    // This time with Return in place of OK.
    type(login, QStringLiteral("txtPassword"), QStringLiteral(" CALDAIA2031"));
    // Return in the password box has the same effect as clicking OK.
    QTest::keyClick(control(login, QStringLiteral("txtPassword")), Qt::Key_Return);
    EXPECT_TRUE(form("frmAvvio")->isVisible());
    EXPECT_FALSE(login->isVisible());

    // And it stays the password of the next runs.
    restart();
    svc.expectWarning(kPasswordErrata);
    // After restart the access file is read afresh. The default password still fails, so the
    // change was written to disk.
    logIn(QString::fromUtf8(buildsettings::defaultPassword));
    expectAllPromptsShown();
    // The box was cleared by the refusal, so logIn types only the new password, in lower case.
    logIn(QStringLiteral("caldaia2031"));
    EXPECT_TRUE(form("frmAvvio")->isVisible());
    EXPECT_EQ(runsEnded, 0);
}

TEST_F(Journey, CustomersFromEntryToExport)
{
    // The base helper types the default password. That works because SetUp delivered the shipped
    // access file.
    logInToStartMenu();
    QWidget *startMenu = form("frmAvvio");
    QWidget *editor = form("frmAnagrafica");
    click(startMenu, QStringLiteral("imgClienti"));
    ASSERT_TRUE(editor->isVisible());
    EXPECT_FALSE(startMenu->isVisible());
    EXPECT_EQ(shown(editor, QStringLiteral("panInfo")), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QString());

    // Three customers, each typed and saved; the first one saved a second time after a change.
    enterCustomer(editor, rossi());
    expectCustomerShown(editor, rossi(), QString());
    // The first save inserts the card at position 1. A second save of the same card modifies it in
    // place.
    saveCustomer(editor, kInserita, QStringLiteral("1"));
    type(editor, QStringLiteral("txtTelUff"), QStringLiteral("075 8550999"));
    saveCustomer(editor, kModificata, QStringLiteral("1"));
    // The expected first card now also holds the office phone typed between the two saves.
    Card first = rossi();
    first.boxes.push_back(same("txtTelUff", QStringLiteral("075 8550999")));

    // cmdNuovo clears the boxes and the ticks, so the next card starts from empty.
    click(editor, QStringLiteral("cmdNuovo"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtCognome")), QString());
    EXPECT_FALSE(ticked(editor, QStringLiteral("chkProprietario")));
    enterCustomer(editor, bianchi());
    saveCustomer(editor, kInserita, QStringLiteral("2"));
    click(editor, QStringLiteral("cmdNuovo"));
    enterCustomer(editor, rossini());
    saveCustomer(editor, kInserita, QStringLiteral("3"));
    // The archive grows by the same number of bytes for each card saved: three cards, three times
    // that size.
    EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("Clienti.pro"))).size(), 3 * 2935);

    // Browsing: the arrows stop silently at both ends.
    click(editor, QStringLiteral("cmdPrimo"));
    expectCustomerShown(editor, first, QStringLiteral("1"));
    click(editor, QStringLiteral("cmdIndietro"));
    expectCustomerShown(editor, first, QStringLiteral("1"));
    // From position 1, cmdAvanti goes to the second card. Its unlisted boxes are not checked here.
    click(editor, QStringLiteral("cmdAvanti"));
    expectCustomerShown(editor, bianchi(), QStringLiteral("2"));
    click(editor, QStringLiteral("cmdUltimo"));
    expectCustomerShown(editor, rossini(), QStringLiteral("3"));
    click(editor, QStringLiteral("cmdAvanti"));
    // Past the last card nothing changes and no prompt is shown.
    expectCustomerShown(editor, rossini(), QStringLiteral("3"));
    EXPECT_TRUE(svc.calls().size() == 4u) << "browsing spoke"; // the four save notices only

    // Duplicate the last card into a new customer of the same family.
    svc.expectNotice(kDuplicata);
    click(editor, QStringLiteral("cmdDuplica"));
    expectAllPromptsShown();
    EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QString());
    EXPECT_EQ(shown(editor, QStringLiteral("txtCognome")), QStringLiteral("Rossini"));
    retype(editor, QStringLiteral("txtNome"), QStringLiteral("Paola"));
    saveCustomer(editor, kInserita, QStringLiteral("4"));
    Card paola = rossini();
    // Index 1 is txtNome in rossini(), so the copy differs only in the first name.
    paola.boxes[1] = same("txtNome", QStringLiteral("Paola"));

    // Delete Rossini Anna: the card stays in the archive as a blank one.
    click(editor, QStringLiteral("cmdIndietro"));
    expectCustomerShown(editor, rossini(), QStringLiteral("3"));
    // Scripted in the order the program asks: the question, answered yes, then the notice.
    svc.expectQuestion(kDomandaElimina, true).expectNotice(kEliminata);
    click(editor, QStringLiteral("cmdElimina"));
    expectAllPromptsShown();
    // Only these boxes are checked on the blanked card. It keeps no ticks, so all six checks must
    // read clear.
    const Card blank{{same("txtCognome", QStringLiteral("SCHEDA VUOTA")), same("txtNome", QString()),
                      same("txtComune", QString()), same("txtRecapito", QString()), same("txtMatricola", QString()),
                      same("txtNote", QStringLiteral("Scheda disponibile per registrare nuovi dati."))},
                     {},
                     {}};
    expectCustomerShown(editor, blank, QStringLiteral("3"));
    // Four cards take four times the size: the deleted card is still in the file.
    EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("Clienti.pro"))).size(), 4 * 2935);

    // The finder with two criteria lists Rossi only (not Rossini, who lives elsewhere) and loads it.
    const QString rossiLine = fit(QStringLiteral("Rossi Mario"), 30) + QStringLiteral("  ") +
                              fit(QStringLiteral("Cellulare"), 20) + QStringLiteral("  Impianto: ") +
                              fit(QStringLiteral("Caldaie Umbre Eco 24"), 32) + QStringLiteral("  Matr. MX-778");
    // withDialog returns the class of each dialog shown, so the checks below also prove that only
    // one dialog opened.
    const auto finder = withDialog([&] { click(editor, QStringLiteral("cmdTrova")); },
                                   [&](QDialog &d) {
                                       EXPECT_EQ(shown(&d, QStringLiteral("lblMemory")), QStringLiteral("anagrafica"));
                                       type(&d, QStringLiteral("txtCognome"), QStringLiteral("ross"));
                                       // Lower-case parts of the surname and the town are enough
                                       // to find the card.
                                       type(&d, QStringLiteral("txtComune"), QStringLiteral("castello"));
                                       click(&d, QStringLiteral("btnCerca"));
                                       // After the search the list panel replaces the criteria
                                       // panel.
                                       EXPECT_TRUE(control(&d, QStringLiteral("panContainer"))->isVisible());
                                       EXPECT_FALSE(control(&d, QStringLiteral("panAvvio"))->isVisible());
                                       EXPECT_EQ(shown(&d, QStringLiteral("lblTrovate")),
                                                 QStringLiteral("Il presente elenco contiene 1 schede."));
                                       EXPECT_EQ(entries(&d), QStringList{rossiLine});
                                       // Double-clicking the entry closes the finder and loads its
                                       // card into the editor.
                                       doubleClickEntry(&d, rossiLine);
                                       EXPECT_FALSE(d.isVisible());
                                   });
    EXPECT_EQ(finder, QStringList{QStringLiteral("TfrmTrovaClienti")});
    expectCustomerShown(editor, first, QStringLiteral("1"));

    // The advertising list: the two customers who accept it, in order; printed twice; Bianchi picked.
    const QString bianchiLine = fit(QStringLiteral("Bianchi Luigi"), 30) + QStringLiteral("  ") +
                                fit(QStringLiteral("Casa"), 20) +
                                QStringLiteral("  Impianto: Termo Nord TN 30 Matr. TN-30-555");
    const QString rossiAdLine = fit(QStringLiteral("Rossi Mario"), 30) + QStringLiteral("  ") +
                                fit(QStringLiteral("Cellulare"), 20) +
                                QStringLiteral("  Impianto: Caldaie Umbre Eco 24 Matr. MX-778");
    const auto ads = withDialog(
        [&] { click(editor, QStringLiteral("cmdPubblicita")); },
        [&](QDialog &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral(" Clienti che accettano pubblicità"));
            // Only the two cards that tick chkPubblicita are listed. The duplicate, the blanked
            // card and the card without ticks are left out.
            EXPECT_EQ(entries(&d), (QStringList{bianchiLine, rossiAdLine}));
            // Scripted inside the dialog, right before its print button: yes, then two copies,
            // then a print dialog preset to 2.
            svc.expectQuestion(kStampaElenco, true).expectInput(kCopie, QStringLiteral("2")).expectPrintDialog(2);
            click(&d, QStringLiteral("btnStampa"));
            expectAllPromptsShown();
            doubleClickEntry(&d, bianchiLine);
        });
    EXPECT_EQ(ads, QStringList{QStringLiteral("TfrmPubblicita")});
    expectCustomerShown(editor, bianchi(), QStringLiteral("2"));
    // Two copies make two print jobs, one file each.
    ASSERT_EQ(svc.printedFiles().size(), 2);

    // The card on screen, three copies.
    svc.expectQuestion(kStampaScheda, true).expectInput(kCopie, QStringLiteral("3")).expectPrintDialog(3);
    click(editor, QStringLiteral("cmdStampa"));
    expectAllPromptsShown();
    // Both print dialogs so far, in order: the list's preset of 2, then the card's preset of 3.
    EXPECT_EQ(printDialogPresets(), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    const QStringList printed = svc.printedFiles();
    // Two jobs from the list plus three from the card make five.
    ASSERT_EQ(printed.size(), 5);
    // Each job is a file in the prints folder, so both counts must agree.
    EXPECT_EQ(QDir(prints.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 5);
    for (const QString &pdf : printed)
        EXPECT_EQ(pdfPages(pdf), 1) << pdf.toStdString();

    // The export: the grid shows the four cards, the file holds them as saved, and it is opened.
    const auto exported = withDialog([&] { click(editor, QStringLiteral("cmdEsporta")); },
                                     [&](QDialog &d) {
                                         // Four rows, the blanked card included.
                                         EXPECT_EQ(gridRows(&d), 4);
                                         for (int r = 0; r < 4; ++r)
                                             EXPECT_EQ(gridRow(&d, r).value(0), QString::number(r + 1));
                                         EXPECT_EQ(gridRow(&d, 2).value(1), QStringLiteral("SCHEDA VUOTA"));
                                         // Yes to both questions, so the file is written and then
                                         // opened.
                                         svc.expectQuestion(kDomandaEsporta, true).expectQuestion(kEsportate, true);
                                         click(&d, QStringLiteral("cmdEsporta"));
                                         expectAllPromptsShown();
                                         click(&d, QStringLiteral("cmdEsci"));
                                         EXPECT_FALSE(d.isVisible());
                                     });
    EXPECT_EQ(exported, QStringList{QStringLiteral("TfrmExpClienti")});
    // The export is written into the program folder under a fixed name.
    EXPECT_EQ(svc.opened(), QStringList{folder.file(QStringLiteral("Clienti.xls"))});

    const auto &columns = test::customerSheetColumns();
    // Builds the expected export row of a card from its shown texts. A box the card lacks reads as
    // "". title is passed in rather than derived from the ticks.
    auto row = [](const Card &c, const QString &title) {
        // Joins two parts with a blank and trims the result, so a missing part leaves no stray
        // blank. "Foligno" with no province gives "Foligno", and two empty parts give "".
        auto joined = [](const QString &a, const QString &b) { return (a + QLatin1Char(' ') + b).trimmed(); };
        return QStringList{c["txtCognome"],
                           c["txtNome"],
                           c["txtRagione"],
                           c["txtRecapito"],
                           joined(c["txtIndirizzo"], c["txtNum"]),
                           joined(c["txtComune"], c["txtProv"]),
                           c["txtCap"],
                           title,
                           c["txtTelCasa"],
                           c["txtTelUff"],
                           c["txtTelCel"],
                           c["txtFax"],
                           c["txtEmail"],
                           c["txtCodFisc"],
                           c["txtCarta"],
                           c["txtScadeCarta"],
                           c["txtPartitaIva"],
                           c["txtIban"],
                           c["txtImpianto"],
                           c["txtCatasto"],
                           c["txtMatricola"],
                           joined(c["txtFabbricante"], c["txtModello"]),
                           c["txtPotenzaMax"],
                           c["txtQuestioni"],
                           c["txtNote"]};
    };
    const QByteArray xls = folder.read(QStringLiteral("Clienti.xls"));
    EXPECT_TRUE(xls.startsWith("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""));
    EXPECT_TRUE(xls.contains("<x:Name>Anagrafica Clienti</x:Name>"));
    // The whole file is a single line, so the table at the end is compared as one byte string.
    EXPECT_FALSE(xls.contains('\n') || xls.contains('\r'));
    // Rows in archive order. The blanked card and the duplicate have an empty title column, since
    // neither has a ticked box.
    const QByteArray table = excelTableToEnd(columns, {row(first, QStringLiteral("Proprietario")),
                                                       row(bianchi(), QStringLiteral("Terzo Responsabile")),
                                                       row(blank, QString()), row(paola, QString())});
    // On failure, the part of the file from the table onwards is printed.
    EXPECT_TRUE(xls.endsWith(table)) << "the table differs:\n" << xls.mid(xls.indexOf("<table")).toStdString();

    // Leaving the editor shows the start menu again.
    click(editor, QStringLiteral("cmdEsci"));
    // cmdEsci on the editor returns to the start menu.
    EXPECT_TRUE(startMenu->isVisible());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(runsEnded, 0);
}

TEST_F(Journey, ControlReportOfTypeOne)
{
    logInToStartMenu();
    QWidget *startMenu = form("frmAvvio");
    QWidget *editor = openReportYear(QStringLiteral("2031"));
    // The editor opens on an empty card without a report number.
    EXPECT_EQ(shown(editor, QStringLiteral("txtNumRapporto")), QString());

    // A new report gets the next number and today's date; the year archive exists from now on.
    click(editor, QStringLiteral("cmdNuovo"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtNumRapporto")), QStringLiteral("1"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtData")), QStringLiteral("07/03/2031"));
    // The year's archive file exists as soon as cmdNuovo numbers a report, before anything is
    // saved.
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("2031.al2"))));

    fillReport(editor);
    EXPECT_EQ(tickedBoxes(editor), reportTicked());
    EXPECT_EQ(shown(editor, QStringLiteral("txtArrivo")), QStringLiteral("08:05"));
    svc.expectNotice(kInserita);
    click(editor, QStringLiteral("cmdSalva"));
    expectAllPromptsShown();
    EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QStringLiteral("1"));
    // One saved report gives an archive of this size, the same size the persistence journey
    // checks.
    EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("2031.al2"))).size(), 2627);
    // The section shown after saving is the one the technician left open.
    EXPECT_TRUE(control(editor, QStringLiteral("panSezioneF"))->isVisible());

    click(editor, QStringLiteral("cmdEsci"));
    EXPECT_TRUE(startMenu->isVisible());
    EXPECT_FALSE(editor->isVisible());
    // Leaving the editor goes straight to the start menu and leaves the work menu hidden.
    EXPECT_FALSE(form("frmLavoro")->isVisible());

    // Back through the work sheets: a fresh card that keeps the company; the arrow brings the report back.
    editor = openReportYear(QStringLiteral("2031"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtNumRapporto")), QString());
    EXPECT_EQ(shown(editor, QStringLiteral("txtCognomeResp")), QString());
    EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QString());
    // The fresh card carries over the maintenance company and its VAT number, while every other
    // box and every tick starts empty.
    EXPECT_EQ(shown(editor, QStringLiteral("txtRagioneMan")), QStringLiteral("Termoidraulica Neri Srl"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtIvaMan")), QStringLiteral("09876543210"));
    EXPECT_TRUE(tickedBoxes(editor).isEmpty());
    // The only report is both the last and the first, so cmdUltimo loads it.
    click(editor, QStringLiteral("cmdUltimo"));
    expectReportShown(editor);

    // A new card takes the next number; the finder, with one criterion, brings the report back.
    click(editor, QStringLiteral("cmdNuovo"));
    // The new card takes number 2 because report 1 is already in the archive.
    EXPECT_EQ(shown(editor, QStringLiteral("txtNumRapporto")), QStringLiteral("2"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtTecnico")), QString());
    // The finder's line pads the number and date to 25 characters, the customer to 35 and the
    // plant serial to 30. It ends with "Sì" because chkFunzionaSi is ticked.
    const QString line = QStringLiteral("Rapp. n. ") + fit(QStringLiteral("1 del 07/03/2031"), 25) +
                         QStringLiteral("  Cliente: ") + fit(QStringLiteral("Rossi Mario"), 35) +
                         QStringLiteral("  C.F. RSSMRA80A01H501U  Matr. impianto: ") +
                         fit(QStringLiteral("MX-778"), 30) + QStringLiteral("  Funziona: Sì");
    const auto finder = withDialog([&] { click(editor, QStringLiteral("cmdTrova")); },
                                   [&](QDialog &d) {
                                       EXPECT_EQ(d.windowTitle(), QStringLiteral(" Trova Allegati II in archivio"));
                                       // A lower-case part of the technician's name is the only
                                       // criterion.
                                       type(&d, QStringLiteral("txtTecnico"), QStringLiteral("neri"));
                                       click(&d, QStringLiteral("btnCerca"));
                                       EXPECT_EQ(shown(&d, QStringLiteral("lblTrovate")),
                                                 QStringLiteral("Il presente elenco contiene 1 schede."));
                                       EXPECT_EQ(entries(&d), QStringList{line});
                                       doubleClickEntry(&d, line);
                                       EXPECT_FALSE(d.isVisible());
                                   });
    EXPECT_EQ(finder, QStringList{QStringLiteral("TfrmTrovaAllegatoII")});
    // The picked report replaces the new, unsaved card on screen.
    expectReportShown(editor);

    // The year's export holds the report.
    const auto exported = withDialog([&] { click(editor, QStringLiteral("cmdEsporta")); },
                                     [&](QDialog &d) {
                                         EXPECT_EQ(gridRows(&d), 1);
                                         EXPECT_EQ(gridRow(&d, 0).value(0), QStringLiteral("1"));
                                         // Yes to the export, no to opening it, so svc.opened()
                                         // stays empty.
                                         svc.expectQuestion(kDomandaEsporta, true).expectQuestion(kEsportate, false);
                                         click(&d, QStringLiteral("cmdEsporta"));
                                         expectAllPromptsShown();
                                         click(&d, QStringLiteral("cmdEsci"));
                                     });
    EXPECT_EQ(exported, QStringList{QStringLiteral("TfrmExpAllegatiII")});
    EXPECT_TRUE(svc.opened().isEmpty());
    const auto &columns = test::reportSheetColumns();
    // The expected row in the column order of reportSheetColumns. "Terzo Responsabile" follows
    // from chkTerzo being the ticked box of the exclusive owner row.
    const QStringList reportRow = {reportValue("txtData"),
                                   reportValue("txtArrivo"),
                                   reportValue("txtPartenza"),
                                   reportValue("txtTecnico"),
                                   reportValue("txtCatasto"),
                                   reportValue("txtPotenzaMax"),
                                   reportValue("txtDurezza"),
                                   reportValue("txtComuneImp"),
                                   reportValue("txtIndirizzoImp"),
                                   reportValue("txtFabbricante"),
                                   reportValue("txtModello"),
                                   reportValue("txtMatricola"),
                                   reportValue("txtRagioneMan"),
                                   reportValue("txtIvaMan"),
                                   QStringLiteral("Rossi Mario"),
                                   QStringLiteral("Terzo Responsabile"),
                                   QString(),
                                   reportValue("txtCodFiscResp"),
                                   QString(),
                                   QString(),
                                   QString(),
                                   reportValue("txtOsservazioni"),
                                   QString(),
                                   reportValue("txtPrescrizioni"),
                                   QStringLiteral("Sì")};
    const QByteArray xls = folder.read(QStringLiteral("Allegati_II.xls"));
    EXPECT_TRUE(xls.contains("<x:Name>Riepilogo annuale Allegati II</x:Name>"));
    const QByteArray table = excelTableToEnd(columns, {reportRow});
    EXPECT_TRUE(xls.endsWith(table)) << "the table differs:\n" << xls.mid(xls.indexOf("<table")).toStdString();

    // The printed form, two copies: two jobs of one page whatever the print dialog says.
    const auto print =
        withDialog([&] { click(editor, QStringLiteral("cmdStampa")); },
                   [&](QDialog &d) {
                       EXPECT_EQ(shown(&d, QStringLiteral("lblTitolo")), QStringLiteral("Stampa Allegato II"));
                       // The copy count is typed into the print form itself, so the journey
                       // scripts no separate copies prompt here.
                       retype(&d, QStringLiteral("txtCopie"), QStringLiteral("2"));
                       // A single print dialog is expected, preset to the typed count, and yet two
                       // jobs follow.
                       svc.expectPrintDialog(1);
                       click(&d, QStringLiteral("btnStampa"));
                       expectAllPromptsShown();
                       EXPECT_FALSE(d.isVisible());
                   });
    EXPECT_EQ(print, QStringList{QStringLiteral("TfrmStampaAllegatoII")});
    EXPECT_EQ(printDialogPresets(), QStringList{QStringLiteral("2")});
    ASSERT_EQ(svc.printedFiles().size(), 2);
    for (const QString &pdf : svc.printedFiles())
        EXPECT_EQ(pdfPages(pdf), 1) << pdf.toStdString();
    // Copies the first job out only when the environment variable names a folder; otherwise it
    // does nothing.
    keepFirstPrint(QStringLiteral("journey-allegatoII.pdf"));

    // What that page carries: the typed values and one X per ticked box; the personal notes stay off.
    test::RecordingPrinter printer;
    // A recording device replaces the PDF output, so the drawn texts of the page can be searched.
    printOneCopy(editor, printer);
    ASSERT_EQ(printer.jobs().size(), 1u);
    const test::Recording &page = printer.job(0);
    EXPECT_EQ(page.pages, 1);
    for (const char *box : {"txtCognomeResp", "txtNomeResp", "txtCodFiscResp", "txtComuneImp", "txtMatricola",
                            "txtTecnico", "txtOsservazioni", "txtFumi", "txtRagioneMan", "txtData"})
        EXPECT_NE(page.find(reportValue(box)), nullptr) << box;
    // The annotations are saved with the report, as the persistence journey shows at their offset,
    // but they are not printed.
    EXPECT_EQ(page.find(reportValue("txtAnnotazioni")), nullptr);
    // One X for each of the fourteen boxes reportTicked lists, so a cleared box of an exclusive
    // row must print nothing.
    EXPECT_EQ(page.textList().count(QStringLiteral("X")), reportTicked().size());
    EXPECT_EQ(runsEnded, 0);
}

TEST_F(Journey, SavedCardsOutliveTheRun)
{
    logInToStartMenu();
    QWidget *editor = form("frmAnagrafica");
    click(form("frmAvvio"), QStringLiteral("imgClienti"));
    enterCustomer(editor, rossi());
    saveCustomer(editor, kInserita, QStringLiteral("1"));
    // Leaving the editor is needed, because openReportYear starts from the start menu.
    click(editor, QStringLiteral("cmdEsci"));

    QWidget *report = openReportYear(QStringLiteral("2031"));
    click(report, QStringLiteral("cmdNuovo"));
    fillReport(report);
    svc.expectNotice(kInserita);
    click(report, QStringLiteral("cmdSalva"));
    expectAllPromptsShown();
    click(report, QStringLiteral("cmdEsci"));

    // The files as the next run finds them: accents and flags in Windows-1252, byte for byte.
    const QByteArray customers = folder.read(QStringLiteral("Clienti.pro"));
    // One saved card, one card's worth of bytes.
    ASSERT_EQ(customers.size(), 2935);
    EXPECT_EQ(customers.mid(245, 18), QByteArray("\x11"
                                                 "Citt\xE0 di Castello"));
    // Three-byte flags at fixed offsets. The ticked owner box and the clear occupant box sit next
    // to each other.
    EXPECT_EQ(customers.mid(312, 3), QByteArray("\x02\x53\xEC"));  // Proprietario "Sì"
    EXPECT_EQ(customers.mid(315, 3), QByteArray("\x02No"));        // Occupante
    EXPECT_EQ(customers.mid(1387, 3), QByteArray("\x02No"));       // Ricontatta
    EXPECT_EQ(customers.mid(1408, 3), QByteArray("\x02\x53\xEC")); // Pubblicita
    const QByteArray reports = folder.read(QStringLiteral("2031.al2"));
    ASSERT_EQ(reports.size(), 2627);
    EXPECT_EQ(reports.mid(0, 2), QByteArray("\x01"
                                            "1"));
    EXPECT_EQ(reports.mid(31, 11), QByteArray("\x0a"
                                              "07/03/2031"));
    EXPECT_EQ(reports.mid(166, 18), QByteArray("\x11"
                                               "Citt\xE0 di Castello"));
    // The owner flag is stored clear and the third-party flag ticked, matching the last click on
    // that exclusive row.
    EXPECT_EQ(reports.mid(643, 3), QByteArray("\x02No"));        // Proprietario
    EXPECT_EQ(reports.mid(652, 3), QByteArray("\x02\x53\xEC"));  // Terzo
    // The same rule applies to the working row: "Sì" is ticked and "No" is clear.
    EXPECT_EQ(reports.mid(928, 3), QByteArray("\x02\x53\xEC"));  // FunzionaSi
    EXPECT_EQ(reports.mid(931, 3), QByteArray("\x02No"));        // FunzionaNo
    EXPECT_EQ(reports.mid(2364, 3), QByteArray("\x02\x53\xEC")); // Valvole
    // The annotations that the printed page leaves out are still saved in the archive.
    EXPECT_EQ(reports.mid(2376, 31), QByteArray("\x1e"
                                                "Cliente puntuale nei pagamenti"));

    // A new run on the same folder.
    restart();
    logInToStartMenu();
    // Fetched again, because the old editor was destroyed by restart().
    editor = form("frmAnagrafica");
    click(form("frmAvvio"), QStringLiteral("imgClienti"));
    // The editor opens on an empty card even when the archive holds cards. cmdPrimo then loads the
    // first.
    EXPECT_EQ(shown(editor, QStringLiteral("txtCognome")), QString());
    click(editor, QStringLiteral("cmdPrimo"));
    expectCustomerShown(editor, rossi(), QStringLiteral("1"));
    click(editor, QStringLiteral("cmdEsci"));

    report = openReportYear(QStringLiteral("2031"));
    // The company is carried over on opening, in the new run as well, from what was saved before.
    EXPECT_EQ(shown(report, QStringLiteral("txtRagioneMan")), QStringLiteral("Termoidraulica Neri Srl"));
    click(report, QStringLiteral("cmdPrimo"));
    expectReportShown(report);
    click(report, QStringLiteral("cmdEsci"));
    EXPECT_TRUE(form("frmAvvio")->isVisible());

    // Nothing was rewritten by reading.
    EXPECT_EQ(folder.read(QStringLiteral("Clienti.pro")), customers);
    EXPECT_EQ(folder.read(QStringLiteral("2031.al2")), reports);
}

} // namespace
