// The editors of report types 2 to 4 driven like a user: every field walked through save and reload at its
// offset, the exclusive and independent check groups on clicks, the Return chains, the new card, the province
// box, the section buttons and hints, and the plant transfer landing in controls of the names it writes.
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "reports/AllegatoIII.h"
#include "reports/AllegatoIV.h"
#include "reports/AllegatoV.h"
#include "reports/ReportTypes.h"
#include "reports/SatelliteFixture.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace reports;

namespace {

// Splits on spaces and drops empty parts, so the names lists in this file can hold repeated or
// trailing spaces without giving empty names.
QStringList words(const char *list)
{
    return QString::fromUtf8(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A chain lists the controls that Return walks through in order; back names the control that
// Return in the last one must reach.
struct Chain {
    const char *controls; // in order; Return in the last goes to back
    const char *back;     // "" when the last has no Return rule of its own
};

// One report type's expectations; the counts are checked against the type's record fields, and the
// names drive the check-group, Return, section and plant-transfer tests.
struct EditorCase {
    int type;
    int texts;                             // edit boxes of the record
    int flags;                             // check boxes of the record
    std::vector<const char *> exclusive;   // each a group of boxes; "Row*" for RowSi RowNo RowNc
    std::vector<const char *> independent; // each a group of boxes
    std::vector<Chain> chains;
    // Six space-separated words, one per section A to F, each the control the section button must
    // focus.
    const char *firstFocus; // per section A..F, "-" for none
    const char *sectionEHint;
    const char *importHint;
    const char *plantTexts;  // the plant card's text fields, each written into txt + name
    const char *plantFlags;  // its flags, each into chk + name, but for the renamed one below
    const char *renamedFlag; // "Field>control" or ""
};

// Test names and failures show the type, not the bytes of the case.
void PrintTo(const EditorCase &c, std::ostream *os)
{
    *os << "type " << c.type;
}

// Groups every type shares, tested before each type's own: the four roles by name, then Sì/No
// pairs, so "Conforme/" stands for chkConformeSi and chkConformeNo.
const char *kCommonExclusive[] = {"chkProprietario chkOccupante chkAmministratore chkTerzo",
                                  "Conforme/",
                                  "LibImpianto/",
                                  "LibUso/",
                                  "LibCompilato/",
                                  "Funziona/"};

// Section A's walk; every case sets its back to txtPagina, so Return in txtProvMan goes to
// txtPagina rather than to txtNumRapporto.
const char *kChainA = "txtNumRapporto txtData txtPagina txtPagTot txtCatasto txtPotenzaMax txtComuneImp txtProvImp "
                      "txtIndirizzoImp txtNumImp txtPalImp txtScaImp txtIntImp txtCognomeResp txtNomeResp "
                      "txtCodFiscResp txtRagioneResp txtIvaResp txtIndirizzoResp txtNumResp txtComuneResp "
                      "txtProvResp txtRagioneMan txtIvaMan txtIndirizzoMan txtNumMan txtComuneMan txtProvMan";
const char *kChainB = "txtRaccomanda txtArrivo txtPartenza txtTecnico";
const char *kChainF = "txtOsservazioni txtRaccomandazioni txtPrescrizioni txtAnnotazioni";
// Plant text fields every type receives, each written into txt plus its name; the type's own
// plantTexts follow them.
const char *kPlantHead = "Catasto PotenzaMax ComuneImp ProvImp IndirizzoImp NumImp PalImp ScaImp IntImp Fabbricante "
                         "Modello Matricola Durezza CognomeResp NomeResp CodFiscResp RagioneResp IvaResp "
                         "IndirizzoResp NumResp ComuneResp ProvResp";
// The role flags the plant transfer writes, each into chk plus its name, ahead of the type's own
// plantFlags.
const char *kRoles = "Proprietario Occupante Amministratore Terzo";

// A function-local static is built once on first call and returned by reference, so ValuesIn
// copies the three cases, for types 2, 3 and 4, from data that stays in place.
const std::vector<EditorCase> &cases()
{
    // A chain whose back is "" ends on a check box; the case for type 3 sends its plant field
    // Invernale into chkClimatizzazione.
    static const std::vector<EditorCase> all = {
        {2,
         54,
         55,
         {"Locale*", "Dimensioni*", "Ostruzioni*", "Linee*", "Coibentazioni*", "GasRef*", "Leak*", "Parametri*",
          "Incrostazioni*"},
         {"chkRecupero chkFiamma chkCompressione", "chkRaffrescamento chkRiscaldamento",
          "chkTrattamentoNR chkTrattamentoAS chkTrattamentoFI chkTrattamentoAD chkTrattamentoCC",
          "chkGradini chkTemperature chkRete chkCanali"},
         {{kChainA, "txtPagina"},
          {kChainB, "txtRaccomanda"},
          {"txtDurezza chkTrattamentoNR", ""},
          {"txtGruppo txtCircuiti txtFabbricante txtModello txtMatricola txtFiammaComb txtPotFrigorifera "
           "txtPotTermica txtSurriscalda txtRaffredda txtCondens txtEvapor txtIngEst txtUscEst txtIngUte txtUscUte "
           "txtCircuito",
           "txtGruppo"},
          {kChainF, "txtOsservazioni"}},
         "txtNumRapporto txtRaccomanda txtDurezza - txtGruppo txtOsservazioni",
         "Visualizza la sezione dell'Allegato III relativa al controllo e alla verifica energetica del Gruppo Frigo "
         "GF.",
         "Compila il Rapporto di Controllo importando i dati dall'archivio Gruppi Frigo.",
         "Gruppo Circuiti FiammaComb PotFrigorifera PotTermica",
         "Recupero Fiamma Compressione Raffrescamento Riscaldamento",
         ""},
        {3,
         51,
         61,
         {"LuogoInst*", "LineeElet*", "StatoCoib*", "AssenzePerd*", "Potenza*", "Stato*", "Dispositivi*", "Assenza*"},
         {"chkRiscaldaNR chkRiscaldaAS chkRiscaldaFI chkRiscaldaAD chkRiscaldaCC",
          "chkAcsNR chkAcsAS chkAcsFI chkAcsAD chkAcsCC", "chkClimatizzazione chkAcs",
          "chkCaldaAli chkSurriscaldaAli chkVaporeAli chkAltroAli", "chkCaldaFlu chkVaporeFlu chkAltroFlu",
          "chkValvole chkIsolamento chkTrattamento chkSostituzione"},
         {{kChainA, "txtPagina"},
          {kChainB, "txtRaccomanda"},
          {"txtDurezza chkRiscaldaNR", ""},
          {"txtEsterna txtMandataPri txtRitornoPri txtPotTermica txtFluidoPri txtMandataSec txtRitornoSec",
           "txtEsterna"},
          {"txtScambiatore txtFabbricante txtModello txtMatricola txtPotTermicaNom txtAltroAlimentazione "
           "txtAltroFluido",
           "txtScambiatore"},
          {kChainF, "txtOsservazioni"}},
         "txtNumRapporto txtRaccomanda txtDurezza - txtScambiatore txtOsservazioni",
         "Visualizza la sezione dell'Allegato IV relativa al controllo e alla verifica energetica dello Scambiatore "
         "SC.",
         "Compila il Rapporto di Controllo importando i dati dall'archivio Scambiatori.",
         "Scambiatore PotTermicaNom AltroAlimentazione AltroFluido",
         "Acs CaldaAli VaporeAli SurriscaldaAli AltroAli CaldaFlu VaporeFlu AltroFlu",
         "Invernale>chkClimatizzazione"},
        {4,
         56,
         60,
         {"LuogoInst*", "DimensioniVent*", "OstruzVent*", "LineeElet*", "Camino*", "Capsula*", "CircuitoIdra*",
          "CircuitoOlio*", "AlimentaComb*", "ScambioCal*"},
         {"chkGas chkGasolio chkGPL chkAltroAli", "chkAcquaFlu chkVaporeFlu chkAltroFlu",
          "chkTrattamentoNR chkTrattamentoAS chkTrattamentoFI chkTrattamentoAD chkTrattamentoCC",
          "chkValvole chkIsolamento chkTrattamento chkSostituzione"},
         {{kChainA, "txtPagina"},
          {kChainB, "txtRaccomanda"},
          {"txtDurezza chkTrattamentoNR", ""},
          {"txtCogeneratore txtTipologia txtFabbricante txtModello txtMatricola txtAltroAlimentazione "
           "txtAltroFluido txtMorsElet txtAssorbita txtMaxRecupero txtBypass txtMonossido txtTempComb txtAcquaUsc "
           "txtAcquaIng txtMorsGene txtAcquaMotore txtFumiValle txtFumiMonte",
           "txtCogeneratore"},
          {kChainF, "txtOsservazioni"}},
         "txtNumRapporto txtRaccomanda txtDurezza - txtCogeneratore txtOsservazioni",
         "Visualizza la sezione dell'Allegato V relativa al controllo e alla verifica energetica del Cogeneratore "
         "CG.",
         "Compila il Rapporto di Controllo importando i dati dall'archivio Cogeneratori.",
         "Cogeneratore Tipologia AltroAlimentazione AltroFluido",
         "Gas GPL Gasolio AltroAli AcquaFlu VaporeFlu AltroFlu",
         ""},
    };
    return all;
}

// A group's boxes: "Row*" is a Sì/No/Nc row, "Row/" a Sì/No pair, otherwise the names as listed.
QStringList groupBoxes(const char *group)
{
    // Trace: "Locale*" gives chkLocaleSi, chkLocaleNo and chkLocaleNc; "Conforme/" stops before Nc
    // and gives chkConformeSi and chkConformeNo; any other group is split into names as written.
    const QString g = QString::fromUtf8(group);
    if (g.endsWith(QLatin1Char('*')) || g.endsWith(QLatin1Char('/'))) {
        QStringList boxes;
        for (const char *answer : {"Si", "No", "Nc"}) {
            if (g.endsWith(QLatin1Char('/')) && QLatin1String(answer) == QLatin1String("Nc"))
                break;
            boxes << QStringLiteral("chk") + g.chopped(1) + QLatin1String(answer);
        }
        return boxes;
    }
    return words(group);
}

// A distinct value for each text field, as long as the field allows (the date a real one, for the save).
QString valueFor(int index, const FieldInfo &field)
{
    // The date field gets day 10 plus index modulo 10, so index 23 gives "13/03/2015", a valid
    // date the save accepts.
    if (field.def.name == QStringLiteral("Data"))
        return QStringLiteral("%1/03/2015").arg(10 + index % 10);
    // The index in front of the field name keeps values distinct across fields and rounds: index 5
    // of Tecnico starts from "5Tecnico" before LeftStr cuts it to the capacity.
    return LeftStr(QString::number(index) + field.def.name, field.def.capacity);
}

QString storedText(const QByteArray &record, const FieldInfo &field)
{
    // The byte at the field's offset is the stored length and the text follows it; the length is
    // read unsigned and capped at the capacity, so a length byte of 200 in a 30-character field
    // reads 30 bytes.
    const int length = std::min<int>(quint8(record.at(field.offset)), field.def.capacity);
    return QString::fromLatin1(record.mid(field.offset + 1, length));
}

// Each test runs one report type's editor, made active so focus and Return can be tested, inside a
// temporary program folder holding its archive.
class TypeEditor : public ::testing::TestWithParam<EditorCase>
{
protected:
    void SetUp() override
    {
        // The program folder and a start form registered as frmAvvio are set before the editor is
        // built; the editor is registered under the type's own editor name so transfers addressed
        // by that name reach it.
        setProgramFolder(folder.path());
        forms::clearModules();
        start = std::make_unique<QWidget>();
        forms::registerModule(QStringLiteral("frmAvvio"), start.get());
        editor = test::typeEditor(GetParam().type);
        forms::registerModule(type().editorName, editor.get());
        // lblFile holds the archive the editor saves to and reads from, the year file with the
        // type's extension in the temporary folder.
        forms::setControlText(editor.get(), QStringLiteral("lblFile"), folder.file(archiveName()));
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }
    void TearDown() override
    {
        // The registry is emptied before the widgets it holds are destroyed, and the program
        // folder is reset last.
        forms::clearModules();
        editor.reset();
        start.reset();
        setProgramFolder({});
    }

    const ReportType &type() const { return reportType(GetParam().type); }
    QString archiveName() const { return QStringLiteral("2015") + type().extension; }
    QWidget *control(const QString &name) const
    {
        QWidget *w = editor->findChild<QWidget *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // A combo box yields its inner line edit, so text and max length are read the same way for
    // edit and combo controls.
    QLineEdit *edit(const QString &name) const
    {
        QWidget *w = control(name);
        if (auto *combo = qobject_cast<QComboBox *>(w))
            return combo->lineEdit();
        return qobject_cast<QLineEdit *>(w);
    }
    QCheckBox *box(const QString &name) const { return qobject_cast<QCheckBox *>(control(name)); }
    QString text(const QString &name) const { return forms::controlText(editor.get(), name); }
    // Focus inside a combo sits on its inner line edit; climbing to the combo lets the result
    // match the control names the cases list.
    QString focused() const
    {
        QWidget *w = QApplication::focusWidget();
        if (w && w->parentWidget() && qobject_cast<QComboBox *>(w->parentWidget()))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    }
    // Shows the section whose panel holds the control, as a user would before clicking in it.
    void reveal(const QString &name) const
    {
        QWidget *w = control(name);
        for (const char *letter : {"A", "B", "C", "D", "E", "F"})
            if (QWidget *panel = control(QStringLiteral("panSezione") + QLatin1String(letter));
                panel && panel->isAncestorOf(w)) {
                QTest::mouseClick(control(QStringLiteral("cmdSezione") + QLatin1String(letter)), Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << name.toStdString() << " lies in no section";
    }
    // The box is clicked half its height in from its top-left corner, at the box's left end
    // instead of its centre, after its section is shown and the box checked to be visible.
    void click(const QString &name) const
    {
        reveal(name);
        QCheckBox *b = box(name);
        ASSERT_TRUE(b->isVisible()) << name.toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->height() / 2, b->height() / 2));
    }

    test::TempFolder folder;
    test::FakeServices svc;
    std::unique_ptr<QWidget> start;
    std::unique_ptr<ReportEditor> editor;
};

} // namespace

// Walks the record's fields: each flag needs a check box of its control name, each text field an
// edit whose max length equals the field's capacity; the totals must match the case's counts.
TEST_P(TypeEditor, RecordControlsAndTheirCaptionCounts)
{
    int texts = 0;
    int flags = 0;
    for (const FieldInfo &f : type().record->fields()) {
        const QString name = controlName(f);
        if (f.def.flag) {
            ++flags;
            EXPECT_NE(editor->findChild<QCheckBox *>(name), nullptr) << name.toStdString();
        } else {
            ++texts;
            QLineEdit *e = edit(name);
            ASSERT_NE(e, nullptr) << name.toStdString();
            EXPECT_EQ(e->maxLength(), f.def.capacity) << name.toStdString();
        }
    }
    EXPECT_EQ(texts, GetParam().texts);
    EXPECT_EQ(flags, GetParam().flags);
    EXPECT_EQ(text(QStringLiteral("lblTipo")), type().kindText);
}

// Every field set on the card, saved, found at its offset in the file and read back into its control;
// flags in two rounds (every other one, then the rest) so that two swapped flags cannot pass.
TEST_P(TypeEditor, FieldWalkSavesEveryControlAtItsOffsetAndReadsItBack)
{
    const RecordTable &table = *type().record;
    const auto &fields = table.fields();
    // Round 0 ticks flags at even indexes and round 1 those at odd ones, and text values shift by
    // the round, so both saves write different bytes in every field.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < int(fields.size()); ++i) {
            const QString name = controlName(fields[i]);
            if (fields[i].def.flag)
                box(name)->setChecked(i % 2 == round);
            else
                edit(name)->setText(valueFor(i + round, fields[i]));
        }
        // The first save inserts the card and the second overwrites it with changes, each with its
        // own notice, registered before the click.
        svc.expectNotice(round == 0 ? QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.")
                                    : QStringLiteral("Le modifiche apportate alla scheda corrente sono state "
                                                     "salvate in archivio."));
        QTest::mouseClick(control(QStringLiteral("cmdSalva")), Qt::LeftButton);
        const QByteArray bytes = folder.read(archiveName());
        // After both saves the file holds exactly one record of the table's size.
        ASSERT_EQ(bytes.size(), table.size()); // the second save overwrites
        for (int i = 0; i < int(fields.size()); ++i) {
            const FieldInfo &f = fields[i];
            if (f.def.flag)
                EXPECT_EQ(bytes.mid(f.offset, 3), i % 2 == round ? QByteArray("\x02S\xEC") : QByteArray("\x02No"))
                    << f.def.name.toStdString();
            else
                EXPECT_EQ(storedText(bytes, f), valueFor(i + round, f)) << f.def.name.toStdString();
        }

        // Reload: a new card empties the boxes, the first record fills them again.
        QTest::mouseClick(control(QStringLiteral("cmdNuovo")), Qt::LeftButton);
        QTest::mouseClick(control(QStringLiteral("cmdPrimo")), Qt::LeftButton);
        EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
        // The new card empties the controls first, so each value seen here was read back from the
        // first record, at position 1.
        for (int i = 0; i < int(fields.size()); ++i) {
            const QString name = controlName(fields[i]);
            if (fields[i].def.flag)
                EXPECT_EQ(box(name)->isChecked(), i % 2 == round) << name.toStdString();
            else
                EXPECT_EQ(edit(name)->text(), valueFor(i + round, fields[i])) << name.toStdString();
        }
    }
}

// A click on a box of an exclusive group clears the others, whatever the clicked box becomes; the boxes
// of an independent group stay ticked together. Every check box belongs to exactly one listed group.
TEST_P(TypeEditor, CheckGroupsOnClicks)
{
    // Every box of a group is ticked first; clicking the first then clears the whole group, itself
    // included, since it was ticked.
    QStringList grouped;
    std::vector<QStringList> exclusive;
    for (const char *g : kCommonExclusive)
        exclusive.push_back(groupBoxes(g));
    for (const char *g : GetParam().exclusive)
        exclusive.push_back(groupBoxes(g));
    for (const QStringList &group : exclusive) {
        SCOPED_TRACE(group.join(QLatin1Char(' ')).toStdString());
        for (const QString &name : group)
            box(name)->setChecked(true); // as an imported or damaged card may show them
        click(group.first());
        for (const QString &name : group)
            EXPECT_FALSE(box(name)->isChecked()) << name.toStdString();
        // Clicking each box in turn must leave only that box ticked in the group.
        for (const QString &name : group) {
            click(name);
            for (const QString &other : group)
                EXPECT_EQ(box(other)->isChecked(), other == name) << other.toStdString();
        }
        grouped << group;
    }
    // Independent boxes are clicked in order and must all end ticked.
    for (const char *g : GetParam().independent) {
        const QStringList group = groupBoxes(g);
        for (const QString &name : group)
            click(name);
        for (const QString &name : group)
            EXPECT_TRUE(box(name)->isChecked()) << name.toStdString();
        grouped << group;
    }
    QStringList all;
    for (const FieldInfo &f : type().record->fields())
        if (f.def.flag)
            all << controlName(f);
    // Both sides are sorted, so the check fails if any flag control is in no group, or in two, or
    // if a group names a box outside the record.
    std::sort(all.begin(), all.end());
    std::sort(grouped.begin(), grouped.end());
    EXPECT_EQ(grouped, all);
}

TEST_P(TypeEditor, ReturnMovesAlongEachChain)
{
    for (const Chain &chain : GetParam().chains) {
        const QStringList list = words(chain.controls);
        SCOPED_TRACE(list.first().toStdString());
        reveal(list.first());
        // Focus is set directly on each control before Return, so one wrong step does not spoil
        // the next; a chain with an empty back stops before its last control.
        for (int i = 0; i < list.size(); ++i) {
            const QString from = list.at(i);
            if (i + 1 == list.size() && !*chain.back)
                break; // a check box ends the chain: Return there does nothing of ours
            control(from)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            const QString to = i + 1 < list.size() ? list.at(i + 1) : QString::fromLatin1(chain.back);
            EXPECT_EQ(focused(), to) << "Return in " << from.toStdString();
        }
    }
}

// Every control is filled, the position set and section E shown, so the new card has something to
// clear in each.
TEST_P(TypeEditor, NewCardKeepsTheCompanyAndClearsEverythingElse)
{
    for (const FieldInfo &f : type().record->fields()) {
        if (f.def.flag)
            box(controlName(f))->setChecked(true);
        else
            edit(controlName(f))->setText(QStringLiteral("x"));
    }
    forms::setControlText(editor.get(), QStringLiteral("lblPosizione"), QStringLiteral("4"));
    QTest::mouseClick(control(QStringLiteral("cmdSezioneE")), Qt::LeftButton);
    QTest::mouseClick(control(QStringLiteral("cmdNuovo")), Qt::LeftButton);
    // Only the maintenance company's fields keep their text; the report number and date get their
    // new-card values and every other text and every flag is cleared.
    const QStringList company = words("txtRagioneMan txtIvaMan txtIndirizzoMan txtNumMan txtComuneMan txtProvMan");
    for (const FieldInfo &f : type().record->fields()) {
        const QString name = controlName(f);
        if (f.def.flag)
            EXPECT_FALSE(box(name)->isChecked()) << name.toStdString();
        else if (company.contains(name))
            EXPECT_EQ(edit(name)->text(), QStringLiteral("x")) << name.toStdString();
        else if (name == QStringLiteral("txtNumRapporto"))
            EXPECT_EQ(edit(name)->text(), QStringLiteral("1"));
        else if (name == QStringLiteral("txtData"))
            EXPECT_EQ(edit(name)->text(), QStringLiteral("12/12/2026"));
        else
            EXPECT_EQ(edit(name)->text(), QString()) << name.toStdString();
    }
    // The position is blank and section A is shown again in place of E.
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
    EXPECT_TRUE(control(QStringLiteral("panSezioneA"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("panSezioneE"))->isVisible());
}

// Unlike type 1, leaving the plant's province box also turns it to upper case.
TEST_P(TypeEditor, ProvinceBoxesAreUpperCasedOnLeaving)
{
    for (const char *name : {"txtProvImp", "txtProvResp", "txtProvMan"}) {
        SCOPED_TRACE(name);
        // setText fires no key events, so upper case here can only come from moving focus in and
        // then out to txtCatasto.
        edit(QLatin1String(name))->setText(QStringLiteral("na")); // as a dialog may write it
        control(QLatin1String(name))->setFocus();
        control(QStringLiteral("txtCatasto"))->setFocus();
        EXPECT_EQ(text(QLatin1String(name)), QStringLiteral("NA"));
    }
    // The fiscal code is upper-cased while typed, with no focus change.
    control(QStringLiteral("txtCodFiscResp"))->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("rssmra"));
    EXPECT_EQ(text(QStringLiteral("txtCodFiscResp")), QStringLiteral("RSSMRA"));
}

TEST_P(TypeEditor, SectionButtonsFocusTheirFirstBoxAndShowTheirHints)
{
    const QStringList focus = words(GetParam().firstFocus);
    const char *letters[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(letters[i]);
        // Focus starts on txtNumRapporto before each button, so the focus check shows where the
        // button sent it; section D has no expected focus.
        control(QStringLiteral("txtNumRapporto"))->setFocus();
        QTest::mouseClick(control(QStringLiteral("cmdSezione") + QLatin1String(letters[i])), Qt::LeftButton);
        EXPECT_TRUE(control(QStringLiteral("panSezione") + QLatin1String(letters[i]))->isVisible());
        if (focus.at(i) != QStringLiteral("-"))
            EXPECT_EQ(focused(), focus.at(i));
    }
    // Hovering a button writes its hint into panInfo; section A's hint carries the type's annex.
    QTest::mouseMove(control(QStringLiteral("cmdSezioneE")));
    EXPECT_EQ(text(QStringLiteral("panInfo")), QString::fromUtf8(GetParam().sectionEHint));
    QTest::mouseMove(control(QStringLiteral("cmdImporta")));
    EXPECT_EQ(text(QStringLiteral("panInfo")), QString::fromUtf8(GetParam().importHint));
    QTest::mouseMove(control(QStringLiteral("cmdSezioneA")));
    EXPECT_EQ(
        text(QStringLiteral("panInfo")),
        QStringLiteral("Visualizza la sezione dell'Allegato %1 relativa ai dati identificativi.").arg(type().annex));
}

// The plant finder writes its card by control name into this editor: every field it transfers finds a
// control of its kind here, and nothing else of the card changes.
TEST_P(TypeEditor, PlantTransferLandsInTheControlsOfItsNames)
{
    // Targets pair each plant field with its control: kPlantHead and the type's texts into txt
    // plus name, roles and the type's flags into chk plus name, then the renamed flag as written
    // after '>'.
    const EditorCase &c = GetParam();
    QStringList texts = words(kPlantHead) + words(c.plantTexts);
    QStringList flags = words(kRoles) + words(c.plantFlags);
    std::vector<std::pair<QString, QString>> targets; // plant field -> control
    for (const QString &f : texts)
        targets.push_back({f, QStringLiteral("txt") + f});
    for (const QString &f : flags)
        targets.push_back({f, QStringLiteral("chk") + f});
    if (*c.renamedFlag) {
        const QString r = QString::fromLatin1(c.renamedFlag);
        targets.push_back({r.section(QLatin1Char('>'), 0, 0), r.section(QLatin1Char('>'), 1)});
    }
    // Indexed by type, so index 0 and type 1 go unused; for type 3: 22 head texts plus 4 of its
    // own, 4 roles plus 8 flags, plus Invernale, gives 39.
    const int expectedCount[] = {0, 44, 36, 39, 37};
    ASSERT_EQ(int(targets.size()), expectedCount[c.type]);

    // Untargeted text fields are prefilled with "own" and the position with 3 so the checks below
    // see whether the transfer touched them.
    for (const FieldInfo &f : type().record->fields())
        if (!f.def.flag)
            edit(controlName(f))->setText(QStringLiteral("own"));
    forms::setControlText(editor.get(), QStringLiteral("lblPosizione"), QStringLiteral("3"));

    Transfers transfers;
    for (const auto &[field, target] : targets) {
        QWidget *w = control(target);
        ASSERT_NE(w, nullptr) << target.toStdString();
        if (target.startsWith(QStringLiteral("chk"))) {
            ASSERT_NE(qobject_cast<QCheckBox *>(w), nullptr) << target.toStdString();
            // Check-box targets receive true and text targets the field name plus "-p", each
            // addressed to this type's editor by name.
            transfers.push_back({type().editorName, target, true});
        } else {
            transfers.push_back({type().editorName, target, field + QStringLiteral("-p")});
        }
    }
    forms::applyTransfers(transfers);

    QStringList written;
    for (const auto &[field, target] : targets)
        written << target;
    // A flag must end ticked exactly when it was a target; a written text must show the record
    // field name plus "-p", so plant and record names agree; any other text keeps "own" cut to
    // capacity.
    for (const FieldInfo &f : type().record->fields()) {
        const QString name = controlName(f);
        if (f.def.flag)
            EXPECT_EQ(box(name)->isChecked(), written.contains(name)) << name.toStdString();
        else if (written.contains(name))
            EXPECT_EQ(edit(name)->text(), f.def.name + QStringLiteral("-p")) << name.toStdString(); // shown whole
        else
            EXPECT_EQ(edit(name)->text(), LeftStr(QStringLiteral("own"), f.def.capacity)) << name.toStdString();
    }
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
}

// Test names end in Type2, Type3 or Type4 after the case's type.
INSTANTIATE_TEST_SUITE_P(Types, TypeEditor, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<EditorCase> &info) {
                             return "Type" + std::to_string(info.param.type);
                         });
