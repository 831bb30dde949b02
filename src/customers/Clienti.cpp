/*
 * Binds the shared browsing, finder, list and transfer helpers to the customer archive of a folder
 * and the TSchedaCliente record table. Browsing, blanking and touching the archive pass straight
 * through. The finder's search, the two flag lists and the pick build their list lines with
 * rigaCliente or rigaLista, and a pick has to use the same builder as the list it came from so
 * that a rebuilt line can equal the selected one. customerTransfer then maps a found record onto
 * the controls of the form named by a tag.
 */
#include "customers/Clienti.h"
#include "common/Archive.h"
#include "common/Lists.h"
#include "common/Text.h"
#include "customers/SchedaCliente.h"

namespace customers {

BrowseResult browse(const QString &folder, Move move, const QString &position)
{
    return browsing::browse(archivePath(folder), TSchedaCliente(), move, position);
}

SaveResult blankAt(const QString &folder, const QString &position)
{
    // The blank record overwrites the one at the position, so the numbers of the records after it
    // do not shift.
    return browsing::blankAt(archivePath(folder), blankRecord(), position);
}

bool touchArchive(const QString &folder)
{
    return browsing::touchArchive(archivePath(folder), TSchedaCliente());
}

namespace {
// The fields of the list lines, looked up once: a line is built for every record a list reads.
struct LineFields {
    // These are references into the table's field info, so the table behind TSchedaCliente() must
    // outlive every call.
    const FieldInfo &cognome, &nome, &recapito, &fabbricante, &modello, &matricola;
};
const LineFields &lineFields()
{
    // The names are looked up only on the first call, so building a line per record does no name
    // lookups.
    static const RecordTable &t = TSchedaCliente();
    static const LineFields fields = {t.field(QStringLiteral("Cognome")),  t.field(QStringLiteral("Nome")),
                                      t.field(QStringLiteral("Recapito")), t.field(QStringLiteral("Fabbricante")),
                                      t.field(QStringLiteral("Modello")),  t.field(QStringLiteral("Matricola"))};
    return fields;
}

// The start of both lines: name 30, contact 20 and the plant caption.
finder::LineWriter &personAndContact(finder::LineWriter &w, const LineFields &f)
{
    // Both names share one 30-character piece, then come two blanks, the contact in 20 characters
    // and the plant label.
    return w.piece(f.cognome, f.nome, 30)
        .text(QLatin1StringView("  "))
        .piece(f.recapito, 20)
        .text(QLatin1StringView("  Impianto: "));
}
} // namespace

QString rigaCliente(const Record &r)
{
    const LineFields &f = lineFields();
    finder::LineWriter w(r);
    // Maker and model share a 32-character piece so the finder's lines line up in columns; the
    // serial number comes last and is unpadded.
    personAndContact(w, f).piece(f.fabbricante, f.modello, 32).text(QLatin1StringView("  Matr. ")).field(f.matricola);
    return w.take();
}

QString rigaLista(const Record &r)
{
    const LineFields &f = lineFields();
    finder::LineWriter w(r);
    // Here maker and model are plain fields joined by single blanks, so lines are not
    // column-aligned; a pick from these lists has to rebuild with rigaLista to find the same text.
    personAndContact(w, f)
        .field(f.fabbricante)
        .text(QLatin1StringView(" "))
        .field(f.modello)
        .text(QLatin1StringView(" Matr. "))
        .field(f.matricola);
    return w.take();
}

const std::vector<CriterionBox> &criterionBoxes()
{
    // This order is also the order of the typed texts that search expects, so inserting a box
    // shifts which text is matched against which field.
    static const std::vector<CriterionBox> boxes = {
        {QStringLiteral("txtCognome"), QStringLiteral("Cognome Cliente:"), QStringLiteral("Cognome")},
        {QStringLiteral("txtNome"), QStringLiteral("Nome:"), QStringLiteral("Nome")},
        {QStringLiteral("txtComune"), QStringLiteral("Comune:"), QStringLiteral("Comune")},
        {QStringLiteral("txtRagione"), QStringLiteral("Ragione Sociale:"), QStringLiteral("Ragione")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), QStringLiteral("CodFisc")},
        {QStringLiteral("txtPartitaIva"), QStringLiteral("Partita IVA:"), QStringLiteral("PartitaIva")},
        {QStringLiteral("txtMatricola"), QStringLiteral("Matricola impianto:"), QStringLiteral("Matricola")},
        {QStringLiteral("txtCatasto"), QStringLiteral("Codice catasto:"), QStringLiteral("Catasto")},
        {QStringLiteral("txtQuestioni"), QStringLiteral("Questioni in sospeso:"), QStringLiteral("Questioni")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
    return boxes;
}

std::optional<QStringList> search(const QString &folder, const QStringList &typed, const scan::Progress &progress)
{
    return finder::search(archivePath(folder), TSchedaCliente(), criterionBoxes(), typed, rigaCliente, progress);
}

std::optional<QStringList> flaggedLines(const QString &folder, const QString &flagField)
{
    // The field is resolved once per call, outside the per-record test. A record is listed only
    // when its flag equals kSi, so a blank or any other value leaves it out.
    const FieldInfo &flag = TSchedaCliente().field(flagField);
    return finder::entries(
        archivePath(folder), TSchedaCliente(), [&flag](const Record &r) { return r.get(flag) == kSi; }, rigaLista);
}

std::optional<std::vector<finder::Picked>> pick(const QString &folder, const QString &selected, LineBuilder line)
{
    return finder::pick(archivePath(folder), TSchedaCliente(), selected, line);
}

namespace {

// Three states: ticked or cleared writes true or false, while an unchanged flag writes no
// transfer, so the target check box keeps its state.
void addFlag(Transfers &out, const QString &form, const QString &control, const Record &r, const QString &field)
{
    switch (r.flag(field)) {
    case FlagState::Ticked:
        out.push_back({form, control, true});
        break;
    case FlagState::Cleared:
        out.push_back({form, control, false});
        break;
    case FlagState::Unchanged:
        break;
    }
}

// Every card control gets one transfer: check boxes go through addFlag and the rest take the
// field's text. The position comes last as the text of lblPosizione; for example, record 7 writes
// "7".
Transfers intoEditor(const Record &r, int position)
{
    const QString form = QStringLiteral("frmAnagrafica");
    Transfers out;
    for (const CardControl &c : cardControls()) {
        if (c.kind == ControlKind::Check)
            addFlag(out, form, c.control, r, c.field);
        else
            out.push_back({form, c.control, r.get(c.field)});
    }
    out.push_back({form, QStringLiteral("lblPosizione"), QString::number(position)});
    return out;
}

Transfers intoDocument(const QString &form, const Record &r)
{
    const auto f = [&r](const char *field) { return r.get(QString::fromLatin1(field)); };
    const QString person = f("Cognome") + QStringLiteral(" ") + f("Nome");
    // With Ragione "Rossi Srl", Cognome "Rossi" and Nome "Mario", the result is "Rossi Srl di
    // Rossi Mario"; an empty Ragione gives just "Rossi Mario".
    const QString customer = f("Ragione").isEmpty() ? person : f("Ragione") + QStringLiteral(" di ") + person;
    return {
        {form, QStringLiteral("txtCliente"), customer},
        {form, QStringLiteral("txtViaCliente"), f("Indirizzo") + QStringLiteral(" ") + f("Num")},
        {form, QStringLiteral("txtCapCliente"), f("Cap")},
        {form, QStringLiteral("txtCittaCliente"), f("Comune")},
        {form, QStringLiteral("txtProvCliente"), f("Prov")},
        {form, QStringLiteral("txtCodFiscCliente"), f("CodFisc")},
        {form, QStringLiteral("txtIvaCliente"), f("PartitaIva")},
        {form, QStringLiteral("memImpianto"), f("Impianto")},
        {form, QStringLiteral("memCatasto"), f("Catasto")},
        {form, QStringLiteral("memMatricola"), f("Matricola")},
        {form, QStringLiteral("memFabbricante"), f("Fabbricante")},
        {form, QStringLiteral("memModello"), f("Modello")},
        {form, QStringLiteral("memPotenzaMax"), f("PotenzaMax")},
    };
}

Transfers intoSchedule(const Record &r)
{
    const QString form = QStringLiteral("frmScadenzario");
    const auto f = [&r](const char *field) { return r.get(QString::fromLatin1(field)); };
    // Fields are joined by single blanks, so an empty field such as Num leaves a double blank
    // inside the address.
    const QString sp = QStringLiteral(" ");
    return {
        {form, QStringLiteral("txtCliente"), f("Cognome") + sp + f("Nome")},
        {form, QStringLiteral("txtRagione"), f("Ragione")},
        {form, QStringLiteral("txtRecapito"), f("Recapito")},
        {form, QStringLiteral("txtImpianto"), f("Impianto")},
        {form, QStringLiteral("txtFabbricante"), f("Fabbricante") + sp + f("Modello")},
        {form, QStringLiteral("txtMatricola"), f("Matricola")},
        {form, QStringLiteral("txtIndirizzo"), f("Indirizzo") + sp + f("Num") + sp + f("Comune")},
    };
}

// The customer becomes the person responsible for the plant.
Transfers intoPlant(const QString &form, const Record &r)
{
    // Each pair is a target control and the source field; the plant-data controls keep their names
    // without the Resp suffix.
    static const std::pair<const char *, const char *> texts[] = {
        {"txtCognomeResp", "Cognome"}, {"txtNomeResp", "Nome"},
        {"txtCodFiscResp", "CodFisc"}, {"txtRagioneResp", "Ragione"},
        {"txtIvaResp", "PartitaIva"},  {"txtIndirizzoResp", "Indirizzo"},
        {"txtNumResp", "Num"},         {"txtComuneResp", "Comune"},
        {"txtProvResp", "Prov"},       {"txtFabbricante", "Fabbricante"},
        {"txtModello", "Modello"},     {"txtMatricola", "Matricola"},
    };
    Transfers out;
    for (const auto &[control, field] : texts)
        out.push_back({form, QString::fromLatin1(control), r.get(QString::fromLatin1(field))});
    // Each check box name is "chk" plus the field name; for example, field Terzo goes to chkTerzo.
    for (const char *flag : {"Proprietario", "Occupante", "Amministratore", "Terzo"})
        addFlag(out, form, QStringLiteral("chk") + QString::fromLatin1(flag), r, QString::fromLatin1(flag));
    return out;
}

} // namespace

Transfers customerTransfer(const QString &tag, const Record &r, int position)
{
    // The tag is trimmed before the comparisons, but case must match exactly: " fatture " works
    // and "Fatture" does not.
    const QString t = text::trim(tag);
    if (t == QStringLiteral("anagrafica"))
        return intoEditor(r, position);
    if (t == QStringLiteral("fatture"))
        return intoDocument(QStringLiteral("frmFatture"), r);
    if (t == QStringLiteral("ricevute"))
        return intoDocument(QStringLiteral("frmRicevute"), r);
    if (t == QStringLiteral("preventivi"))
        return intoDocument(QStringLiteral("frmPreventivi"), r);
    if (t == QStringLiteral("scadenzario"))
        return intoSchedule(r);
    // tipo1 to tipo4 go to frmTipo1 to frmTipo4, with the digit taken from the tag's last
    // character; for example, "tipo3" gives frmTipo3.
    for (const char *plant : {"tipo1", "tipo2", "tipo3", "tipo4"}) {
        if (t == QString::fromLatin1(plant))
            return intoPlant(QStringLiteral("frmTipo") + t.right(1), r);
    }
    return {};
}

} // namespace customers
