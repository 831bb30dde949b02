/*
 * Creates each access form into its global variable and registers it in the form registry under
 * its object name; registerForms runs both, login first.
 */
#include "access/Register.h"
#include "access/CambiaPassword.h"
#include "access/Password.h"
#include "common/Forms.h"

namespace accesslock {

void registerLoginForm()
{
    frmPassword = new TfrmPassword;
    forms::registerModule(QStringLiteral("frmPassword"), frmPassword);
}

void registerChangePasswordForm()
{
    frmCambiaPassword = new TfrmCambiaPassword;
    forms::registerModule(QStringLiteral("frmCambiaPassword"), frmCambiaPassword);
}

void registerForms()
{
    registerLoginForm();
    registerChangePasswordForm();
}

} // namespace accesslock
