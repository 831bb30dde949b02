/*
 * Defines the customer card record and derives from it the tables the editor works from: one
 * control per field, the edit boxes with their key rules and lengths, and the check boxes. Each
 * table is a function-local static, built on its first call and reused after that. Other functions
 * work on a Card keyed by field name: toRecord copies it into a record, firstMissing and
 * hasUnstorableText check it before saving, and cardRows turns it into printed rows.
 */
#include "customers/SchedaCliente.h"
#include "common/Attachments.h"
#include "common/Text.h"
#include <QDir>

namespace customers {

namespace {
// The two boxes with a drop-down list: the provinces and the plant types.
bool isCombo(const QString &field)
{
    // Both cardControls and editBoxes use this test, so a field added here becomes a combo in both
    // tables.
    return field == QStringLiteral("Prov") || field == QStringLiteral("Impianto");
}
} // namespace

const RecordTable &TSchedaCliente()
{
    // Four groups of fields in record order; the last argument is the record size in bytes.
    static const RecordTable table(
        {
            {Text("Cognome", 30),    Text("Nome", 30),       Text("Ragione", 120),   Text("Indirizzo", 50),
             Text("Num", 10),        Text("Comune", 50),     Text("Prov", 2),        Text("Cap", 12),
             Flag("Proprietario"),   Flag("Occupante"),      Flag("Amministratore"), Flag("Terzo"),
             Text("TelCasa", 30),    Text("TelUff", 30),     Text("TelCel", 30),     Text("Fax", 30),
             Text("Email", 50),      Text("Recapito", 50),   Text("CodFisc", 16),    Text("Carta", 30),
             Text("ScadeCarta", 30), Text("PartitaIva", 11), Text("Iban", 27)},
            // TDatiImpianto
            {Text("Impianto", 50), Text("Catasto", 50), Text("Matricola", 30), Text("Fabbricante", 30),
             Text("Modello", 30), Text("PotenzaMax", 20)},
            {Text("Questioni", 250), Text("Note", 250), Flag("Ricontatta", 20), Flag("Pubblicita", 20)},
            // TFileAllegati
            {Text("File01", 250), Text("File02", 250), Text("File03", 250), Text("Desc01", 250), Text("Desc02", 250),
             Text("Desc03", 250)},
        },
        2935);
    return table;
}

QString archivePath(const QString &folder)
{
    return QDir(folder).filePath(kFileClienti);
}

Record blankRecord()
{
    // Starts from an empty record of the card table and sets only the surname, the note and the
    // flags; every other field stays as Record construction leaves it.
    Record r(TSchedaCliente());
    r.set(QStringLiteral("Cognome"), kSchedaVuota);
    r.set(QStringLiteral("Note"), kNotaSchedaVuota);
    // Each field marked as a flag gets kNo, so all six flags are reset: owner, occupant,
    // administrator, third party, call-back and advertising.
    for (const auto &field : TSchedaCliente().fields()) {
        if (field.def.flag)
            r.set(field, kNo);
    }
    return r;
}

const std::vector<CardControl> &cardControls()
{
    // Built once by a lambda that runs immediately. The first matching rule sets the kind: Terzo
    // gives chkTerzo (Check), File01 gives lblFile01 (Hidden), Prov gives txtProv (Combo), and
    // Cognome gives txtCognome (Edit).
    static const std::vector<CardControl> controls = [] {
        std::vector<CardControl> list;
        for (const auto &field : TSchedaCliente().fields()) {
            const QString &name = field.def.name;
            if (field.def.flag)
                list.push_back({QStringLiteral("chk") + name, name, ControlKind::Check});
            else if (name.startsWith(QStringLiteral("File")) || name.startsWith(QStringLiteral("Desc")))
                list.push_back({QStringLiteral("lbl") + name, name, ControlKind::Hidden});
            else if (isCombo(name))
                list.push_back({QStringLiteral("txt") + name, name, ControlKind::Combo});
            else
                list.push_back({QStringLiteral("txt") + name, name, ControlKind::Edit});
        }
        return list;
    }();
    return controls;
}

QString afterKeyRelease(KeyRule rule, const QString &shown)
{
    switch (rule) {
    case KeyRule::Province:
        // Trims, uppercases and keeps at most two characters: " mi " gives "MI", and "Roma" gives
        // "RO".
        return LeftStr(text::asciiUpper(text::trim(shown)), 2);
    case KeyRule::Trim:
        return text::trim(shown);
    case KeyRule::TrimUpper:
        return text::asciiUpper(text::trim(shown));
    case KeyRule::None:
    // Digits, like None, changes nothing here; the text comes back as it was typed.
    case KeyRule::Digits:
        break;
    }
    return shown;
}

QString afterLeave(KeyRule rule, const QString &shown)
{
    // On leaving, only the province is trimmed and uppercased again, without the two-character cut
    // applied on key release.
    if (rule == KeyRule::Province)
        return text::asciiUpper(text::trim(shown));
    return shown;
}

const std::vector<EditBox> &editBoxes()
{
    // Captions are read as UTF-8 and field names as Latin-1. Each box's maxLength is looked up in
    // the card table, so every name below must be a field of TSchedaCliente.
    static const std::vector<EditBox> boxes = [] {
        struct Row {
            const char *field;
            const char *caption;
            KeyRule rule;
        };
        // Follows record order, skipping the flag fields and the attachment fields.
        static const Row rows[] = {
            {"Cognome", "Cognome:", KeyRule::None},
            {"Nome", "Nome:", KeyRule::None},
            {"Ragione", "Ragione Sociale:", KeyRule::None},
            {"Indirizzo", "Indirizzo:", KeyRule::None},
            {"Num", "N.", KeyRule::None},
            {"Comune", "Comune:", KeyRule::None},
            {"Prov", "Prov.", KeyRule::Province},
            {"Cap", "CAP:", KeyRule::None},
            {"TelCasa", "Tel. casa:", KeyRule::None},
            {"TelUff", "Tel. ufficio:", KeyRule::None},
            {"TelCel", "Tel. cellulare:", KeyRule::None},
            {"Fax", "Fax:", KeyRule::None},
            {"Email", "E-mail:", KeyRule::Trim},
            {"Recapito", "Recapito preferenziale:", KeyRule::None},
            {"CodFisc", "Codice fiscale:", KeyRule::TrimUpper},
            {"Carta", "Carta di credito n.", KeyRule::Digits},
            {"ScadeCarta", "Scadenza:", KeyRule::None},
            {"PartitaIva", "Partita IVA:", KeyRule::Digits},
            {"Iban", "IBAN:", KeyRule::TrimUpper},
            {"Impianto", "Tipologia impianto:", KeyRule::None},
            {"Catasto", "Codice catasto:", KeyRule::None},
            {"Matricola", "Matricola:", KeyRule::None},
            {"Fabbricante", "Fabbricante:", KeyRule::None},
            {"Modello", "Modello:", KeyRule::None},
            {"PotenzaMax", "Pot. termica nom. tot. max (kW):", KeyRule::None},
            {"Questioni", "Questioni in sospeso:", KeyRule::None},
            {"Note", "Note:", KeyRule::None},
        };
        std::vector<EditBox> list;
        for (const Row &row : rows) {
            const QString field = QString::fromLatin1(row.field);
            // Prov and Impianto are marked as combos through isCombo, the same test cardControls
            // uses.
            list.push_back({QStringLiteral("txt") + field, QString::fromUtf8(row.caption), row.rule, isCombo(field),
                            TSchedaCliente().field(field).def.capacity});
        }
        return list;
    }();
    return boxes;
}

const std::vector<CheckBoxDef> &checkBoxes()
{
    // A caption can differ from its field: chkAmministratore reads "Amministratore Condominio".
    static const std::vector<CheckBoxDef> boxes = {
        {QStringLiteral("chkProprietario"), QStringLiteral("Proprietario")},
        {QStringLiteral("chkOccupante"), QStringLiteral("Occupante")},
        {QStringLiteral("chkAmministratore"), QStringLiteral("Amministratore Condominio")},
        {QStringLiteral("chkTerzo"), QStringLiteral("Terzo Responsabile")},
        {QStringLiteral("chkPubblicita"), QStringLiteral("S\u00EC pubblicit\u00E0")},
        {QStringLiteral("chkRicontatta"), QStringLiteral("Da ricontattare")},
    };
    return boxes;
}

Record toRecord(const Card &card)
{
    Record r(TSchedaCliente());
    // Each table field is copied from the Card by name. A name the card lacks yields QHash's
    // default value, an empty string.
    for (const auto &field : TSchedaCliente().fields())
        r.set(field, card.value(field.def.name));
    return r;
}

std::optional<MissingField> firstMissing(const Card &card)
{
    // When both names are blank, only the surname is reported. A name made only of spaces counts
    // as missing because of the trim.
    if (text::trim(card.value(QStringLiteral("Cognome"))).isEmpty())
        return MissingField{
            QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il cognome del Cliente."),
            QStringLiteral("txtCognome")};
    if (text::trim(card.value(QStringLiteral("Nome"))).isEmpty())
        return MissingField{
            QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il nome del Cliente."),
            QStringLiteral("txtNome")};
    return std::nullopt;
}

bool hasUnstorableText(const Card &card)
{
    for (const CardControl &c : cardControls()) {
        // Only Edit and Combo controls are tested. Check boxes hold Sì/No, and the hidden
        // attachment labels are left to attachments::hasUnstorableText.
        const bool typed = c.kind == ControlKind::Edit || c.kind == ControlKind::Combo;
        if (typed && !text::fitsWin1252(card.value(c.field)))
            return true;
    }
    return attachments::hasUnstorableText(card);
}

QString responsibilityTitle(bool owner, bool occupant, bool administrator, bool thirdParty, TitleWording wording)
{
    // Tested from the third party back to the owner, so the first match wins: owner and
    // administrator both ticked give the administrator title. With nothing ticked the result is an
    // empty string.
    if (thirdParty)
        return QStringLiteral("Terzo Responsabile");
    if (administrator)
        return wording == TitleWording::Card ? QStringLiteral("Amministratore di Condominio")
                                             : QStringLiteral("Amministratore Condominio");
    if (occupant)
        return QStringLiteral("Occupante");
    if (owner)
        return QStringLiteral("Proprietario");
    return {};
}

std::vector<CardRow> cardRows(const Card &card)
{
    // v trims every value, so a missing field prints as empty. ticked compares exactly with kSi,
    // so any other text counts as unticked.
    const auto v = [&card](const char *field) { return text::trim(card.value(QString::fromLatin1(field))); };
    const auto ticked = [&card](const char *field) { return card.value(QString::fromLatin1(field)) == kSi; };
    const QString sp = QStringLiteral(" ");
    // Separators are added even when the parts around them are empty, so a blank address still
    // prints its comma and dash.
    return {
        {QStringLiteral("Cognome e nome Cliente:"), v("Cognome") + sp + v("Nome")},
        {QStringLiteral("Ragione Sociale:"), v("Ragione")},
        {QStringLiteral("Recapito preferenziale:"), v("Recapito")},
        {QStringLiteral("Indirizzo:"), v("Indirizzo") + QStringLiteral(",  ") + v("Num") + QStringLiteral(" - ") +
                                           v("Cap") + sp + v("Comune") + sp + v("Prov")},
        {QStringLiteral("Titolo di responsabilit\u00E0:"),
         responsibilityTitle(ticked("Proprietario"), ticked("Occupante"), ticked("Amministratore"), ticked("Terzo"),
                             TitleWording::Card)},
        {QStringLiteral("Tel. casa:"), v("TelCasa")},
        {QStringLiteral("Tel. ufficio:"), v("TelUff")},
        {QStringLiteral("Tel. cellulare:"), v("TelCel")},
        {QStringLiteral("Fax:"), v("Fax")},
        {QStringLiteral("E-mail:"), v("Email")},
        {QStringLiteral("Codice fiscale:"), v("CodFisc")},
        {QStringLiteral("Carta di credito:"),
         QStringLiteral("N. ") + v("Carta") + QStringLiteral(" - Scadenza: ") + v("ScadeCarta")},
        {QStringLiteral("Partita IVA:"), v("PartitaIva")},
        {QStringLiteral("IBAN:"), v("Iban")},
        {QStringLiteral("Tipologia impianto:"), v("Impianto")},
        {QStringLiteral("Matricola:"), v("Matricola")},
        {QStringLiteral("Fabbricante e modello:"), v("Fabbricante") + sp + v("Modello")},
        {QStringLiteral("Questioni in sospeso:"), v("Questioni")},
        {QStringLiteral("Note:"), v("Note")},
    };
}

QString mailTarget(const QString &address)
{
    return QStringLiteral("\"mailto:") + text::trim(address) + QStringLiteral("\"");
}

} // namespace customers
