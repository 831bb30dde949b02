#include "customers/ClientiExcel.h"
#include "common/Text.h"
#include "customers/SchedaCliente.h"

namespace customers {

const std::vector<exports::Column> &exportColumns()
{
    static const std::vector<exports::Column> columns = {
        {QStringLiteral("Cognome Cliente"), 200, QStringLiteral("Cognome Cliente"), 200},
        {QStringLiteral("Nome"), 200, QStringLiteral("Nome"), 200},
        {QStringLiteral("Ragione Sociale"), 250, QStringLiteral("Ragione Sociale"), 250},
        {QStringLiteral("Recapito preferenziale"), 180, QStringLiteral("Recapito preferenziale"), 200},
        {QStringLiteral("Indirizzo"), 250, QStringLiteral("Indirizzo e numero civico"), 250},
        {QStringLiteral("Citt\u00E0"), 250, QStringLiteral("Comune"), 250},
        {QStringLiteral("CAP"), 80, QStringLiteral("CAP"), 80},
        {QStringLiteral("Titolo di responsabilit\u00E0"), 250, QStringLiteral("Titolo di responsabilit\u00E0"), 250},
        {QStringLiteral("Tel. casa"), 150, QStringLiteral("Tel. casa"), 200},
        {QStringLiteral("Tel. ufficio"), 150, QStringLiteral("Tel. ufficio"), 200},
        {QStringLiteral("Tel. cellulare"), 150, QStringLiteral("Tel. cellulare"), 200},
        {QStringLiteral("Fax"), 150, QStringLiteral("Fax"), 200},
        {QStringLiteral("E-mail"), 250, QStringLiteral("E-mail"), 250},
        {QStringLiteral("Codice fiscale"), 200, QStringLiteral("Codice fiscale"), 250},
        {QStringLiteral("Carta di credito n."), 250, QStringLiteral("Carta di credito n."), 250},
        {QStringLiteral("Data scadenza"), 150, QStringLiteral("Data scadenza"), 250},
        {QStringLiteral("Partita IVA"), 150, QStringLiteral("Partita IVA"), 250},
        {QStringLiteral("IBAN"), 250, QStringLiteral("IBAN"), 300},
        {QStringLiteral("Tipologia impianto"), 250, QStringLiteral("Tipologia impianto"), 250},
        {QStringLiteral("Codice catasto"), 250, QStringLiteral("Codice catasto"), 250},
        {QStringLiteral("Matricola"), 180, QStringLiteral("Matricola"), 200},
        {QStringLiteral("Fabbricante e modello"), 250, QStringLiteral("Fabbricante e modello"), 250},
        {QStringLiteral("Potenza termica nominale totale max"), 250,
         QStringLiteral("Potenza termica nominale totale max"), 280},
        {QStringLiteral("Questioni in sospeso"), 350, QStringLiteral("Questioni in sospeso"), 350},
        {QStringLiteral("Note"), 350, QStringLiteral("Note"), 350},
    };
    return columns;
}

QStringList exportRow(const Record &r)
{
    const auto f = [&r](const char *field) { return r.get(QString::fromLatin1(field)); };
    const auto yes = [&r](const char *field) { return r.get(QString::fromLatin1(field)) == kSi; };
    const QString sp = QStringLiteral(" ");
    QStringList row = {
        f("Cognome"),
        f("Nome"),
        f("Ragione"),
        f("Recapito"),
        f("Indirizzo") + sp + f("Num"),
        f("Comune") + sp + f("Prov"),
        f("Cap"),
        responsibilityTitle(yes("Proprietario"), yes("Occupante"), yes("Amministratore"), yes("Terzo"),
                            TitleWording::Export),
        f("TelCasa"),
        f("TelUff"),
        f("TelCel"),
        f("Fax"),
        f("Email"),
        f("CodFisc"),
        f("Carta"),
        f("ScadeCarta"),
        f("PartitaIva"),
        f("Iban"),
        f("Impianto"),
        f("Catasto"),
        f("Matricola"),
        f("Fabbricante") + sp + f("Modello"),
        f("PotenzaMax"),
        f("Questioni"),
        f("Note"),
    };
    for (QString &value : row)
        value = text::trim(value);
    return row;
}

exports::Rows exportRows(const QString &folder)
{
    return exports::readRows(archivePath(folder), TSchedaCliente(), exportRow);
}

} // namespace customers
