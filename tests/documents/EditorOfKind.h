#pragma once
// The document editor of a kind, registered as the start menu registers it.
#include "common/Forms.h"
#include "documents/Editors.h"
#include <memory>

namespace documents_test {

inline std::unique_ptr<documents::DocumentEditor> editorOfKind(documents::TTipoDocumento tipo)
{
    std::unique_ptr<documents::DocumentEditor> editor;
    switch (tipo) {
    case documents::TTipoDocumento::Fattura:
        editor = std::make_unique<TfrmFatture>();
        break;
    case documents::TTipoDocumento::Ricevuta:
        editor = std::make_unique<TfrmRicevute>();
        break;
    case documents::TTipoDocumento::Preventivo:
        editor = std::make_unique<TfrmPreventivi>();
        break;
    }
    forms::registerModule(editor->kind().editorName, editor.get());
    return editor;
}

} // namespace documents_test
