#pragma once
// The rules of the document editor that need no screen: the save checks, the automatic number of a new
// document, the issuer block in the settings file and the help page.
#include "common/Browse.h"
#include "common/FileWritten.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentTotals.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace documents {

namespace msg {
inline const QString kAnnoQuattroCifre =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
inline const QString kClienteMancante = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare il nome o la ragione sociale del cliente.");
inline const QString kDataInesistente =
    QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda \u00E8 necessario "
                   "indicare una data valida nel formato gg/mm/anno.");
} // namespace msg

struct FailedCheck {
    QString message;
    QString control; // the box that takes the focus
};

// The checks before a save, in their order: customer, number, date present, date valid.
std::optional<FailedCheck> firstFailedCheck(const DocumentKind &kind, const QString &cliente, const QString &numFatt,
                                            const QString &data);

// A computation that stopped on a value that is not a number: the warning and the box to correct.
FailedCheck totalsFailure(const Totals &totals);

// A number on the card (quantity, price, discount, amount, total, VAT rate) longer than its field: stored cut
// when only decimals after the second are lost (numbers::fitField), else the save refuses it with a message
// naming the field and its line. fields: (field name, trimmed text), in the card's order.
std::optional<FailedCheck> firstNumberTooLong(const DocumentKind &kind,
                                              const std::vector<std::pair<QString, QString>> &values);
bool isNumberField(const QString &fieldName);

using Move = browsing::Move;

// Orvantis.ini in folder.
QString settingsPath(const QString &folder);

struct NewNumber {
    enum Failure { None, Settings, Archive, Start };
    Failure failure = None;
    QString start;                     // "Inizio" as read; blank reads as "1"
    QString solare;                    // "Indicazione Anno Solare" as read
    QString number;                    // start + documents stored, with "/" + the current year when solare is "Sì"
    FileWritten settings{true, false}; // the settings file written back, as every routine that opens it does
};
// The number of a new document: the kind's settings section, the count of the archive (created empty
// when missing) and today.
NewNumber ProssimoNumeroDocumento(const QString &folder, const DocumentKind &kind, const QString &archive,
                                  const QDate &today);

// [Ditta Emittente]: 13 keys and the controls that show them, in the file's order.
struct IssuerKey {
    QString key;
    QString control;
};
const std::vector<IssuerKey> &issuerKeys();
// As read, in issuerKeys() order; saved tells whether the settings file could be written back.
QStringList readIssuer(const QString &folder, FileWritten *saved = nullptr);
FileWritten writeIssuer(const QString &folder, const QStringList &values); // trimmed

QString helpTitle();
QString helpText();

} // namespace documents
