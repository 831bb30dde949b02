/*
 * Implements the operations on the four plant archives. Each call resolves the kind's archive path
 * in the given folder and hands it, with the kind's record table, to the shared browse, save,
 * finder and export helpers. rigaImpianto builds the list line that search shows and pick matches
 * against. Transfers turn a record into control writes: editorTransfer fills the kind's editor and
 * its position label, reportTransfer fills the report editor with optional control renames, and
 * plantTransfer chooses between them by caller tag.
 */
#include "plants/Impianti.h"
#include "common/Text.h"
#include <array>
#include <stdexcept>

namespace plants {

namespace {

void addFlag(Transfers &out, const QString &form, const QString &control, const Record &r, const FieldInfo &field)
{
    // The stored text is classified into three states. Only Ticked and Cleared produce a write, so
    // Unchanged leaves the control as it is.
    switch (FlagSiNo(r.get(field))) {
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

void addField(Transfers &out, const QString &form, const QString &control, const Record &r, const FieldInfo &field)
{
    // Flag fields become boolean writes through addFlag; every other field writes its stored text.
    if (field.def.flag)
        addFlag(out, form, control, r, field);
    else
        out.push_back({form, control, r.get(field)});
}

} // namespace

BrowseResult browse(const QString &folder, const PlantKind &kind, Move move, const QString &position)
{
    return browsing::browse(archivePath(folder, kind), *kind.record, move, position);
}

SaveResult save(const QString &folder, const PlantKind &kind, const Card &card, const QString &position)
{
    return saveRecord(archivePath(folder, kind), toRecord(kind, card), position);
}

const std::vector<finder::CriterionBox> &criterionBoxes()
{
    // Built once on first use. Each entry pairs a box name with its caption and the record field
    // it searches, and the typed texts are matched to these entries by position.
    static const std::vector<finder::CriterionBox> boxes = {
        {QStringLiteral("txtCatasto"), QStringLiteral("Codice catasto:"), QStringLiteral("Catasto")},
        {QStringLiteral("txtComuneImp"), QStringLiteral("Comune ubicazione impianto:"), QStringLiteral("ComuneImp")},
        {QStringLiteral("txtIndirizzoImp"), QStringLiteral("Indirizzo impianto:"), QStringLiteral("IndirizzoImp")},
        {QStringLiteral("txtMatricola"), QStringLiteral("Matricola impianto:"), QStringLiteral("Matricola")},
        {QStringLiteral("txtFabbricante"), QStringLiteral("Fabbricante:"), QStringLiteral("Fabbricante")},
        {QStringLiteral("txtModello"), QStringLiteral("Modello:"), QStringLiteral("Modello")},
        {QStringLiteral("txtCognomeResp"), QStringLiteral("Cognome responsabile impianto:"),
         QStringLiteral("CognomeResp")},
        {QStringLiteral("txtCodFiscResp"), QStringLiteral("Codice fiscale responsabile impianto:"),
         QStringLiteral("CodFiscResp")},
        {QStringLiteral("txtRagioneResp"), QStringLiteral("Ragione Sociale responsabile impianto:"),
         QStringLiteral("RagioneResp")},
        {QStringLiteral("txtIndirizzoResp"), QStringLiteral("Indirizzo responsabile impianto:"),
         QStringLiteral("IndirizzoResp")},
    };
    return boxes;
}

namespace {
// The fields of the list line in each kind's record, looked up once: a line is built for every plant a
// finder lists or a pick reads.
struct LineFields {
    const FieldInfo &cognome, &nome, &codFisc, &fabbricante, &modello, &matricola;
};
const LineFields &lineFields(const RecordTable &table)
{
    // Filled on the first call by looking up the six line fields in each of the four kinds'
    // tables, so later lines do no name lookups.
    static const std::array<LineFields, 4> fields = [] {
        const auto of = [](int number) {
            const RecordTable &t = *plantKind(number).record;
            return LineFields{t.field(QStringLiteral("CognomeResp")), t.field(QStringLiteral("NomeResp")),
                              t.field(QStringLiteral("CodFiscResp")), t.field(QStringLiteral("Fabbricante")),
                              t.field(QStringLiteral("Modello")),     t.field(QStringLiteral("Matricola"))};
        };
        return std::array<LineFields, 4>{of(1), of(2), of(3), of(4)};
    }();
    // Tables are matched by address, so only the four kinds' own record tables are accepted; any
    // other throws out_of_range.
    for (int number = 1; number <= 4; ++number) {
        if (plantKind(number).record == &table)
            return fields[std::size_t(number - 1)];
    }
    throw std::out_of_range("not a plant record");
}
} // namespace

QString rigaImpianto(const Record &r)
{
    const LineFields &f = lineFields(r.table());
    finder::LineWriter w(r);
    // Pick rebuilds this same line for every record to find the selected one, so any change to
    // widths or labels changes what pick matches.
    w.piece(f.cognome, f.nome, 30)
        .text(QLatin1StringView("  C.F. "))
        .piece(f.codFisc, 16)
        .text(QLatin1StringView("  Impianto: "))
        .piece(f.fabbricante, f.modello, 35)
        .text(QLatin1StringView("  Matricola: "))
        .field(f.matricola);
    return w.take();
}

std::optional<QStringList> search(const QString &folder, const PlantKind &kind, const QStringList &typed,
                                  const scan::Progress &progress)
{
    return finder::search(archivePath(folder, kind), *kind.record, criterionBoxes(), typed, rigaImpianto, progress);
}

std::optional<std::vector<finder::Picked>> pick(const QString &folder, const PlantKind &kind, const QString &selected)
{
    return finder::pick(archivePath(folder, kind), *kind.record, selected, rigaImpianto);
}

Transfers editorTransfer(const PlantKind &kind, const Record &r, int position)
{
    Transfers out;
    // Every field goes, in table order, to the control that controlOf names for it.
    for (const FieldInfo &f : kind.record->fields())
        addField(out, kind.editorName, controlOf(kind, f.def.name), r, f);
    // The position is written last, as text, into the label that browse and save read as the shown
    // position.
    out.push_back({kind.editorName, QStringLiteral("lblPosizione"), QString::number(position)});
    return out;
}

Transfers reportTransfer(const PlantKind &kind, const Record &r)
{
    Transfers out;
    for (const FieldInfo &f : kind.record->fields()) {
        QString control = controlOf(kind, f.def.name);
        if (control.startsWith(QStringLiteral("lbl")))
            continue; // the attachments stay with the plant
        // A rename replaces the control name; when a field appears in several pairs, the last one
        // wins.
        for (const auto &[field, renamed] : kind.reportRenames)
            if (field == f.def.name)
                control = renamed;
        addField(out, kind.reportEditor, control, r, f);
    }
    return out;
}

Transfers plantTransfer(const PlantKind &kind, const QString &tag, const Record &r, int position)
{
    // The kind's caller tag is tested first, so a tag equal to both tags fills the editor.
    const QString t = text::trim(tag);
    if (t == kind.callerTag)
        return editorTransfer(kind, r, position);
    if (t == kind.reportTag)
        return reportTransfer(kind, r);
    return {};
}

exports::Source exportSource(const QString &folder, const PlantKind &kind)
{
    return {archivePath(folder, kind), kind.record, exportCells(kind)};
}

} // namespace plants
