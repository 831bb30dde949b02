#pragma once
// Builds one section panel of a report editor from its description: every control named after its
// field ("txt"/"chk" + field), edit boxes limited to the field's capacity.
#include "common/Record.h"
#include "reports/ReportContent.h"
#include <QWidget>

namespace reports {

// panSezione + letter, with its lines laid out on one grid so that captions and answers line up.
QWidget *buildSectionPanel(const Section &section, const RecordTable &record, QWidget *parent);

} // namespace reports
