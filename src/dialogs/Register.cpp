#include "dialogs/Register.h"
#include "common/Forms.h"
#include "dialogs/AllegaCartella.h"
#include "dialogs/Carta.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Guida.h"
#include "dialogs/Iban.h"
#include "dialogs/Info.h"
#include "dialogs/PartitaIva.h"
#include "dialogs/Splash.h"

namespace dialogs {

namespace {
// The start-up instance of a dialog class: created once, never shown; every use makes a fresh one.
template <typename T> void startUp(T *&global, const QString &className)
{
    delete global;
    global = new T(nullptr);
    // The program's windows may go without us (app::destroyForms): the global must not dangle then.
    QObject::connect(global, &QObject::destroyed, [slot = &global] { *slot = nullptr; });
    forms::registerDialog<T>(className);
}
} // namespace

void registerForms()
{
    startUp(frmCarta, QStringLiteral("TfrmCarta"));
    startUp(frmCodFisc, QStringLiteral("TfrmCodFisc"));
    startUp(frmGuida, QStringLiteral("TfrmGuida"));
    startUp(frmIban, QStringLiteral("TfrmIban"));
    startUp(frmInfo, QStringLiteral("TfrmInfo"));
    startUp(frmPartitaIva, QStringLiteral("TfrmPartitaIva"));
    startUp(frmSplash, QStringLiteral("TfrmSplash"));
    startUp(frmAllegaCartella, QStringLiteral("TfrmAllegaCartella"));
}

} // namespace dialogs
