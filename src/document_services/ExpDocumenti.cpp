/*
 * Defines the three export-form globals and builds each export form from its document type: the
 * type's ServiceKind supplies the captions, file and sheet names, help and columns, and ExportForm
 * receives the finished description.
 */
#include "document_services/ExpDocumenti.h"
#include "document_services/DocumentSettings.h"
#include "document_services/Satellites.h"
#include "documents/DocumentKinds.h"

TfrmExpFatture *frmExpFatture = nullptr;
TfrmExpRicevute *frmExpRicevute = nullptr;
TfrmExpPreventivi *frmExpPreventivi = nullptr;

using namespace docservices;

namespace {
ExportDescription description(const ServiceKind &kind)
{
    ExportDescription d;
    d.objectName = documentKindOf(kind).exportClass.mid(1);
    d.caption = kind.exportCaption;
    d.size = QSize(1100, 650);
    d.columns = exportColumns(kind);
    d.fileName = kind.exportFile;
    d.sheetName = kind.exportSheet;
    // The archive path is requested from archiveOf each time it is needed, not fixed when the form
    // is built.
    d.archivePath = [&kind] { return archiveOf(kind); };
    d.table = &documents::schedaDocumento();
    d.cells = exportCells();
    d.helpTitle = kind.exportHelpTitle;
    d.helpText = exportHelp(kind);
    return d;
}
} // namespace

TfrmExpDocumenti::TfrmExpDocumenti(documents::TTipoDocumento tipo, QWidget *owner)
    : ExportForm(description(serviceKind(tipo)), owner)
{
}
