#pragma once
// The check dialogs' rules as plain functions of the text: Italian tax code, VAT number with the
// issuing VAT office, payment-card number (Luhn) and IBAN (mod 97). No screen here.
#include <QString>
#include <optional>
#include <vector>

// Tax code: the control character (16th) against the official odd/even conversion tables.
// Any character outside "0".."Z" in the first 15 positions makes the code not valid.
bool CheckCF(const QString &text);

// VAT number: 11 digits, the 11th the check digit of the first ten.
bool CheckPIVA(const QString &text);

// Card number: 0 when not valid, else the first digit minus 2 (3 -> 1, 4 -> 2, 5 -> 3, 6 -> 4).
int Vc(const QString &text);

// IBAN (ISO 13616, mod 97-10): valid when the remainder of the rearranged digit string is 1.
bool CheckIBAN(const QString &text);
// Letters "A".."Z" become 10..35 written in decimal; every other character stays.
QString ChangeAlpha(const QString &text);
// Remainder mod 97 of a digit string, nine digits at a time; 0 when a character is not a digit.
int CalculateDigits(const QString &digits);

namespace checks {

struct UfficioIva {
    QString code; // the 8th to 10th digit of a VAT number
    QString office;
};
// TabellaUfficiIva: 104 rows, codes unique and ascending.
const std::vector<UfficioIva> &TabellaUfficiIva();
// The office of a three-digit code; "" when the code is not in the table.
QString ufficioIva(const QString &code);

// The card type named after a valid check (Vc result 1..4): nullopt when there is no message
// (first digit 3 with an unlisted second character) or the result names no type.
std::optional<QString> tipoCarta(int vc, const QString &trimmedText);

// What "Controlla" answers. A form test that fails keeps the dialog open with the focus in the edit;
// every other answer closes it.
struct Answer {
    enum class Kind { None, Warning, Notice };
    Kind kind = Kind::None;
    QString text;
    bool close = true;
};
Answer controllaCodFisc(const QString &editText);
Answer controllaPartitaIva(const QString &editText);
Answer controllaCarta(const QString &editText);
Answer controllaIban(const QString &editText);

// The text of each edit after a key release and after leaving it.
QString codFiscKeyUp(const QString &editText);  // trimmed, A-Z upper-cased, first 16 characters
QString codFiscExit(const QString &editText);   // first 16 characters
QString partitaIvaCut(const QString &editText); // first 11 characters, nothing else (key release and exit)
QString cartaKeyUp(const QString &editText);    // trimmed, upper-cased, first 30 characters
QString cartaExit(const QString &editText);     // first 30 characters
QString ibanKeyUp(const QString &editText);     // trimmed, upper-cased, first 27 characters
QString ibanExit(const QString &editText);      // first 27 characters

// ApriControlloCodFisc: the dialog class that a tax-code button opens and the text it puts in it.
// Empty or holding any non-digit: "TfrmCodFisc"; digits only: "TfrmPartitaIva".
struct CheckTarget {
    QString className;
    QString editName; // the dialog's edit that receives the text
    QString text;
};
CheckTarget controlloCodFiscPer(const QString &fieldText);

inline const QString kCodFiscLunghezza =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
inline const QString kCodFiscValido = QStringLiteral("Il codice fiscale digitato \u00E8 VALIDO.");
inline const QString kCodFiscErrato = QStringLiteral("Attenzione: il codice fiscale digitato \u00E8 ERRATO.");
inline const QString kPartitaIvaLunghezza =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
inline const QString kPartitaIvaValida = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                                        "E' stato rilasciato dall'Ufficio IVA del Comune di ");
inline const QString kPartitaIvaErrata =
    QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                   "Non \u00E8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
inline const QString kCartaVuota =
    QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
inline const QString kCartaErrata =
    QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                   "Non \u00E8 quindi possibile fornire informazioni relative al tipo di carta di credito.");
inline const QString kIbanLunghezza =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
inline const QString kIbanValido = QStringLiteral("L'IBAN digitato \u00E8 VALIDO.");
inline const QString kIbanErrato = QStringLiteral("Attenzione: l'IBAN digitato \u00E8 ERRATO!");

} // namespace checks
