#include "plants/Impianti.h"
#include "common/Lists.h"
#include "common/Text.h"

namespace plants {

namespace {

// The shown position as a number: blank is 0, anything that is not a whole number is nullopt.
std::optional<int> positionNumber(const QString &position)
{
    const QString t = text::trim(position);
    if (t.isEmpty())
        return 0;
    if (!IsStrANumber(t) || t.size() > 9)
        return std::nullopt;
    return t.toInt();
}

BrowseResult failed()
{
    return {BrowseResult::Outcome::Failed, std::nullopt, 0, false};
}

BrowseResult shown(Archive &archive, int n)
{
    auto record = archive.read(n);
    if (!archive.close() || !record)
        return failed();
    return {BrowseResult::Outcome::Show, std::move(record), n, false};
}

BrowseResult ended(Archive &archive, BrowseResult::Outcome outcome, bool clearPosition = false)
{
    if (!archive.close())
        return failed();
    return {outcome, std::nullopt, 0, clearPosition};
}

void addFlag(Transfers &out, const QString &form, const QString &control, const Record &r, const FieldInfo &field)
{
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
    if (field.def.flag)
        addFlag(out, form, control, r, field);
    else
        out.push_back({form, control, r.get(field)});
}

} // namespace

BrowseResult browse(const QString &folder, const PlantKind &kind, Move move, const QString &position)
{
    // The first and last card do not depend on the card shown; the neighbours need a number.
    const auto n = positionNumber(position);
    if (!n && (move == Move::Next || move == Move::Previous))
        return failed();
    Archive archive(archivePath(folder, kind), *kind.record);
    if (!archive.ok())
        return failed();
    const int count = archive.count();
    using O = BrowseResult::Outcome;
    switch (move) {
    case Move::First:
        return count == 0 ? ended(archive, O::Empty) : shown(archive, 1);
    case Move::Last:
        return count == 0 ? ended(archive, O::Empty) : shown(archive, count);
    case Move::Next:
        if (count == 0)
            return ended(archive, O::Empty, true);
        if (*n >= count)
            return ended(archive, O::Nothing);
        return shown(archive, *n + 1);
    case Move::Previous:
        if (*n == 1)
            return ended(archive, O::Nothing);
        if (count == 0)
            return ended(archive, O::Empty);
        return shown(archive, *n == 0 ? 1 : *n - 1);
    }
    return failed();
}

SaveResult save(const QString &folder, const PlantKind &kind, const Card &card, const QString &position)
{
    return saveRecord(archivePath(folder, kind), toRecord(kind, card), position);
}

const std::vector<finder::CriterionBox> &criterionBoxes()
{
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

QString rigaImpianto(const Record &r)
{
    const auto f = [&r](const char *field) { return r.get(QString::fromLatin1(field)); };
    return lists::piece(f("CognomeResp"), f("NomeResp"), 30) + QStringLiteral("  C.F. ") +
           lists::piece(f("CodFiscResp"), 16) + QStringLiteral("  Impianto: ") +
           lists::piece(f("Fabbricante"), f("Modello"), 35) + QStringLiteral("  Matricola: ") + f("Matricola");
}

std::optional<QStringList> search(const QString &folder, const PlantKind &kind, const QStringList &typed)
{
    return finder::search(archivePath(folder, kind), *kind.record, criterionBoxes(), typed, rigaImpianto);
}

std::optional<std::vector<finder::Picked>> pick(const QString &folder, const PlantKind &kind, const QString &selected)
{
    return finder::pick(archivePath(folder, kind), *kind.record, selected, rigaImpianto);
}

Transfers editorTransfer(const PlantKind &kind, const Record &r, int position)
{
    Transfers out;
    for (const FieldInfo &f : kind.record->fields())
        addField(out, kind.editorName, controlOf(kind, f.def.name), r, f);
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
        for (const auto &[field, renamed] : kind.reportRenames)
            if (field == f.def.name)
                control = renamed;
        addField(out, kind.reportEditor, control, r, f);
    }
    return out;
}

Transfers plantTransfer(const PlantKind &kind, const QString &tag, const Record &r, int position)
{
    const QString t = text::trim(tag);
    if (t == kind.callerTag)
        return editorTransfer(kind, r, position);
    if (t == kind.reportTag)
        return reportTransfer(kind, r);
    return {};
}

exports::Rows exportRows(const QString &folder, const PlantKind &kind)
{
    return exports::readRows(archivePath(folder, kind), *kind.record,
                             [&kind](const Record &r) { return exportRow(kind, r); });
}

} // namespace plants
