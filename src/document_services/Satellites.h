#pragma once
// What the windows around a document editor read of it: its start-up instance and the year archive
// open in it.
#include "document_services/ServiceKinds.h"
#include <QString>
#include <functional>

class QWidget;

namespace docservices {
QWidget *editorOf(const ServiceKind &kind);
QString archiveOf(const ServiceKind &kind); // the editor's lblFile, trimmed
// Runs action each time w is left for another control of its window (formhelpers::isLeave).
void onLeave(QWidget *w, std::function<void()> action);
} // namespace docservices
