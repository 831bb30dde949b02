/*
 * Creates the plants menu and, for each of the four kinds, its editor, export and finder forms,
 * storing each in its global pointer. The menu and the editors are registered as modules under
 * their names. The exports and finders are registered as dialog classes under the kind's class
 * names.
 */
#include "plants/Register.h"
#include "common/Forms.h"
#include "plants/ExpTipo.h"
#include "plants/MenuImpianti.h"
#include "plants/Tipo.h"
#include "plants/TrovaTipo.h"

namespace plants {

namespace {

template <typename Form> void createDialog(Form *&global, const QString &className)
{
    // The instance is kept in its global, while registration goes by type and class name.
    global = new Form;
    forms::registerDialog<Form>(className);
}

// One plant archive: its editor, export and finder, created in that order.
template <class Editor, class Exporter, class Finder>
void createKind(Editor *&editor, Exporter *&exporter, Finder *&finder)
{
    editor = new Editor;
    // The editor is created first because the kind it reports supplies the names under which all
    // three forms are registered.
    const PlantKind &kind = editor->kind();
    forms::registerModule(kind.editorName, editor);
    createDialog(exporter, kind.exportClass);
    createDialog(finder, kind.finderClass);
}

} // namespace

void registerForms()
{
    // The menu is created and registered before any plant form.
    frmMenuImpianti = new TfrmMenuImpianti;
    forms::registerModule(QStringLiteral("frmMenuImpianti"), frmMenuImpianti);
    createKind(frmTipo1, frmExpTipo1, frmTrovaTipo1);
    createKind(frmTipo2, frmExpTipo2, frmTrovaTipo2);
    createKind(frmTipo3, frmExpTipo3, frmTrovaTipo3);
    createKind(frmTipo4, frmExpTipo4, frmTrovaTipo4);
}

} // namespace plants
