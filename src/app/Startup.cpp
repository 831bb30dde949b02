#include "app/Startup.h"
#include "access/Password.h"
#include "access/Register.h"
#include "app/Avvio.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "customers/Register.h"
#include "dialogs/Register.h"
#include "document_services/Register.h"
#include "documents/Register.h"
#include "plants/Register.h"
#include "reports/Register.h"
#include "schedule/Register.h"
#include "statistics/Register.h"
#include "warehouse/Register.h"
#include <QApplication>
#include <QPointer>

namespace app {

void createForms(const std::function<void()> &endRun)
{
    // One keyboard rule for every window of the program, the ones made later on demand included.
    formhelpers::returnPressesFocusedButtons();
    // The creation order, area by area: where the order interleaves the forms of several areas,
    // each area creates its forms in their relative order.
    accesslock::registerLoginForm();
    frmAvvio = new TfrmAvvio;
    forms::registerModule(QStringLiteral("frmAvvio"), frmAvvio);
    accesslock::registerChangePasswordForm();
    dialogs::registerForms();
    warehouse::registerForms();
    reports::registerForms();
    customers::registerForms();
    documents::registerForms();
    document_services::registerForms();
    statistics::registerForms();
    schedule::registerForms();
    plants::registerForms();

    QObject::connect(frmPassword, &TfrmPassword::runEnded, frmPassword, endRun);
    QObject::connect(frmAvvio, &TfrmAvvio::runEnded, frmAvvio, endRun);
}

void destroyForms()
{
    forms::clearModules();
    // Windows owned by another window go with their owner.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget())
            windows.append(window);
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

} // namespace app
