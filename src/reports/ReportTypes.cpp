/*
 * Holds the fixed table of the four report types and the lookups over it. makeType derives every
 * per-type name and caption from the type number, the annex numeral and a kind word. types()
 * builds the four rows once and pairs each with its record, editor content and page tables.
 * reportType and reportTypeByTag pick a row by number or by caller tag, and controlName and
 * archivePath build the names other forms use to reach an editor control or a year archive.
 */
#include "reports/ReportTypes.h"
#include "common/Text.h"
#include "reports/ReportContent.h"
#include "reports/ReportPage.h"
#include "reports/ReportRecords.h"
#include "reports/ReportTypeTables.h"
#include <array>
#include <stdexcept>

namespace reports {

namespace {
ReportType makeType(int number, const QString &annex, const QString &kind, const RecordTable *record,
                    const EditorContent *content, const PageTable *page)
{
    ReportType t;
    t.number = number;
    t.annex = annex;
    // The extension follows the annex numeral, not the type number: type 1 (annex II) gets ".al2"
    // and type 4 (annex V) gets ".al5".
    t.extension = QStringLiteral(".al%1").arg(number + 1);
    t.callerTag = QStringLiteral("Allegato") + annex;
    t.editorName = QStringLiteral("frmAllegato") + annex;
    t.editorClass = QStringLiteral("TfrmAllegato") + annex;
    t.settingsSection = QStringLiteral("Numerazione Allegati ") + annex;
    t.record = record;
    t.content = content;
    t.page = page;
    t.kindText = QStringLiteral("TIPO %1 (%2)").arg(number).arg(kind);
    t.designCaption = QStringLiteral(" Orvantis Pro - Allegato ") + annex;
    t.yearCaptionPrefix = QStringLiteral(" Orvantis Pro - Emissione Allegato %1 - Anno ").arg(annex);
    t.menuHeading =
        QStringLiteral("RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO %1 (%2):").arg(number).arg(kind);
    t.menuTitle = QStringLiteral("ALLEGATO ") + annex;
    t.plantFinderClass = QStringLiteral("TfrmTrovaTipo%1").arg(number);
    t.finderClass = QStringLiteral("TfrmTrovaAllegato") + annex;
    t.exportClass = QStringLiteral("TfrmExpAllegati") + annex;
    t.printClass = QStringLiteral("TfrmStampaAllegato") + annex;
    t.numberingCaption = QStringLiteral("Impostazione inizio numerazione Allegati ") + annex;
    t.finderCaption = QStringLiteral(" Trova Allegati %1 in archivio").arg(annex);
    t.summaryTitle = QStringLiteral("Riepilogo Allegati ") + annex;
    t.exportCaption = QStringLiteral(" Esporta archivio Allegati %1 in Microsoft Excel").arg(annex);
    t.exportFile = QStringLiteral("Allegati_%1.xls").arg(annex);
    t.exportSheet = QStringLiteral("Riepilogo annuale Allegati ") + annex;
    t.exportHelpTitle = QStringLiteral("Esportazione archivio Allegati %1 in Microsoft Excel.").arg(annex);
    t.printTitle = QStringLiteral("Stampa Allegato ") + annex;
    return t;
}

const std::array<ReportType, 4> &types()
{
    // A function-local static, built on the first call and then shared. Row order is the type
    // number, so row i holds type i + 1, which reportType relies on.
    static const std::array<ReportType, 4> table = {
        makeType(1, QStringLiteral("II"), QStringLiteral("gruppi termici"), &schedaAllegatoII(), &contentAllegatoII(),
                 &pageAllegatoII()),
        makeType(2, QStringLiteral("III"), QStringLiteral("gruppi frigo"), &schedaAllegatoIII(), &contentAllegatoIII(),
                 &pageAllegatoIII()),
        makeType(3, QStringLiteral("IV"), QStringLiteral("scambiatori"), &schedaAllegatoIV(), &contentAllegatoIV(),
                 &pageAllegatoIV()),
        makeType(4, QStringLiteral("V"), QStringLiteral("cogeneratori"), &schedaAllegatoV(), &contentAllegatoV(),
                 &pageAllegatoV()),
    };
    return table;
}
} // namespace

const ReportType &reportType(int number)
{
    // Checked before indexing because std::array's operator[] does no bounds check of its own.
    if (number < 1 || number > 4)
        throw std::out_of_range("report type out of range");
    return types()[number - 1];
}

const ReportType *reportTypeByTag(const QString &callerTag)
{
    // Only the argument is trimmed. The comparison is exact and case-sensitive, so "allegatoII"
    // finds nothing. The returned pointer points into the static table.
    const QString tag = text::trim(callerTag);
    for (const ReportType &t : types())
        if (t.callerTag == tag)
            return &t;
    return nullptr;
}

QString controlName(const FieldInfo &field)
{
    return (field.def.flag ? QStringLiteral("chk") : QStringLiteral("txt")) + field.def.name;
}

QString archivePath(const QString &folder, const ReportType &type, const QString &year)
{
    // The folder is used as given and only the year is trimmed. For type 2, folder F and year " Y
    // " give "F/Y.al3".
    return folder + QLatin1Char('/') + text::trim(year) + type.extension;
}

} // namespace reports
