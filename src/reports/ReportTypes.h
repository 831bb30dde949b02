#pragma once
// The four report types (Annex II to V): everything that differs between the four archives, editors
// and satellites is a row of this table; the editor's screen content is described in ReportContent.h.
#include "common/Record.h"
#include <QString>
#include <QStringList>

namespace reports {

struct EditorContent;
struct PageTable;

struct ReportType {
    int number = 0;               // 1..4
    QString annex;                // "II"
    QString extension;            // ".al2"
    QString callerTag;            // "AllegatoII": TagChiamante and TagProssimaForm
    QString editorName;           // "frmAllegatoII": global name of the editor's start-up instance
    QString editorClass;          // "TfrmAllegatoII"
    QString settingsSection;      // "Numerazione Allegati II"
    const RecordTable *record;    // TSchedaAllegatoII ...
    const EditorContent *content; // sections, groups and chains of the editor
    const PageTable *page;        // the printed form

    QString kindText;          // lblTipo: "TIPO 1 (gruppi termici)"
    QString designCaption;     // " Orvantis Pro - Allegato II"
    QString yearCaptionPrefix; // " Orvantis Pro - Emissione Allegato II - Anno " + year
    QString menuHeading;       // work-sheets menu: "RAPPORTO DI CONTROLLO ... TIPO 1 (gruppi termici):"
    QString menuTitle;         // "ALLEGATO II"

    QString plantFinderClass; // "TfrmTrovaTipo1"
    QString finderClass;      // "TfrmTrovaAllegatoII"
    QString exportClass;      // "TfrmExpAllegatiII"
    QString printClass;       // "TfrmStampaAllegatoII"
    QString numberingCaption; // "Impostazione inizio numerazione Allegati II"
    QString finderCaption;    // " Trova Allegati II in archivio"
    QString summaryTitle;     // "Riepilogo Allegati II" (the finder's printout)
    QString exportCaption;    // " Esporta archivio Allegati II in Microsoft Excel"
    QString exportFile;       // "Allegati_II.xls"
    QString exportSheet;      // "Riepilogo annuale Allegati II"
    QString exportHelpTitle;  // "Esportazione archivio Allegati II in Microsoft Excel."
    QString printTitle;       // "Stampa Allegato II"
};

const ReportType &reportType(int number);                    // 1..4; throws std::out_of_range otherwise
const ReportType *reportTypeByTag(const QString &callerTag); // exact tag after trimming; nullptr if unknown

// The control that shows a record field: "chk" + name for a flag, "txt" + name for a text field.
QString controlName(const FieldInfo &field);

// The archive path the work-sheets menu writes into the editor's lblFile: folder + "/" + year + extension.
QString archivePath(const QString &folder, const ReportType &type, const QString &year);

} // namespace reports
