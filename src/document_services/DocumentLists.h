#pragma once
// The rules of the document finders, the lists of open documents, the quote import and the summaries:
// the list line of a document, the search, the pick and what it writes into an editor. Every call opens
// the archive (creating it empty when missing), reads it a block at a time and closes it.
#include "common/Finder.h"
#include "common/Transfers.h"
#include "document_services/ServiceKinds.h"
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace docservices {

// RigaDocumento: prefix, number and date (25), customer (35), VAT number (11), references (40), total.
QString RigaDocumento(const ServiceKind &kind, const Record &r);

// The ten criterion boxes of a finder and of the quote import, in the order of the Return chain.
std::vector<finder::CriterionBox> criterionBoxes(const ServiceKind &kind);

// The lines of every document that meets every criterion not blank after trimming, sorted; nullopt when
// the archive cannot be read or the progress asked to stop.
std::optional<QStringList> search(const QString &archive, const ServiceKind &kind, const QStringList &typed,
                                  const scan::Progress &progress = {});

// The lines of the open documents (trimmed Saldata equal to the kind's value), in archive order; nullopt
// when the archive could not be opened or read.
std::optional<QStringList> openDocuments(const QString &archive, const ServiceKind &kind);

// Every document whose rebuilt line equals the selected entry, in file order.
std::optional<std::vector<finder::Picked>> pick(const QString &archive, const ServiceKind &kind,
                                                const QString &selected);

// A picked document loaded into the editor of its kind: every field into the control of its name (a flag
// only when it reads "Sì" or "No"), and the record's number into lblPosizione.
Transfers loadTransfers(const ServiceKind &kind, const Record &r, int position);

// TrasferimentoPreventivo: a quote copied into the receipt or invoice editor the tag names ("ricevute",
// "fatture", exact after trimming): every field but the number, the date and the paid flag; nothing
// for any other tag.
Transfers quoteTransfers(const QString &tag, const Record &quote);

// The quote archive of a year, in the program folder.
QString quoteArchive(const QString &folder, const QString &year);

// ---------------------------------------------------------------------------------------------------
// Summaries

enum class Period { Month, Quarter, Year };

// The choices of the period combo: twelve months or four quarters (none for the year).
QStringList periodChoices(Period period);
// The name of a record's month characters in a monthly or quarterly summary ("" when they are not a month).
QString periodName(Period period, const QString &monthChars);

struct SummaryWords {
    QString before; // the heading before a choice: "Fatture emesse nel mese."
    QString prefix; // the heading's prefix after it: "Fatture emesse nel mese di "
    QString caption;
};
SummaryWords summaryWords(const ServiceKind &kind, Period period);
// "Il presente riepilogo contiene N fatture."
QString summaryCount(const ServiceKind &kind, int n);

// A listed document whose amount is blank or not a number: the sums cannot be told.
struct BadAmount {
    int position = 0; // 1-based, in the archive
    QString number;   // NumFatt
    QString date;     // Data, as stored
    QString field;    // "TotImponibile", "TotImposta", "TotEsente" or "TotFattura"
    QString text;     // the amount as stored
};

struct Summary {
    bool ok = true;                 // false: the archive could not be read or a listed amount was not a number
    bool archiveFailed = false;     // the archive is there but could not be opened or read
    QString archive;                // archiveFailed: its path
    std::optional<BadAmount> bad;   // the amount that stopped it
    std::optional<QString> heading; // set once a dated record was met
    QStringList lines;
    // Imponibile, imposta, esente, totale: the running sums (as far as they got on a failure).
    std::array<double, 4> sums{};
    // The four labels: "€ " + the sum rounded to four decimals and completed; four empty texts on a
    // failure, since a part of the sums is no total.
    QStringList labels() const;
};

// choice: the chosen combo entry (ignored for the year); year: the summary's year, trimmed.
Summary summarise(const QString &archive, const ServiceKind &kind, Period period, const QString &choice,
                  const QString &year, const scan::Progress &progress = {});

// What the screen tells of a summary that could not be made: the archive that could not be read, or the
// document and record whose amount is not a number; empty when it was made (or stopped by the user).
QString summaryFailure(const Summary &s);

} // namespace docservices
