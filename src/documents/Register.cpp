/*
 * Creates each document editor once and registers it as a module under its kind's editor name.
 */
#include "documents/Register.h"
#include "common/Forms.h"
#include "documents/Editors.h"

namespace documents {

namespace {
template <typename Form> void createEditor(Form *&global)
{
    // The global is set before registration and keeps the editor for the rest of the program.
    global = new Form;
    forms::registerModule(global->kind().editorName, global);
}
} // namespace

void registerForms()
{
    createEditor(frmFatture);
    createEditor(frmRicevute);
    createEditor(frmPreventivi);
}

} // namespace documents
