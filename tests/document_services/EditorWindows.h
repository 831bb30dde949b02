#pragma once
// The windows around a document editor, on a temporary program folder: a start menu to come back to, the
// dialogs a test registers, the clock fixed on 10/06/2025, and the editor a test opens.
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "documents/DocumentEditor.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QDateTime>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

template <typename Form> void registerDialog(const char *className)
{
    forms::registerDialog(QLatin1String(className), [](QWidget *owner) { return new Form(owner); });
}

class EditorWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setProgramFolder(folder.path());
        forms::clearModules();
        startMenu = std::make_unique<QWidget>();
        forms::registerModule(QStringLiteral("frmAvvio"), startMenu.get());
        svc.setNow(QDateTime(QDate(2025, 6, 10), QTime(9, 0)));
    }
    void TearDown() override
    {
        forms::setDialogRunner({});
        forms::clearModules();
        editor.reset();
        startMenu.reset();
        setProgramFolder({});
    }

    test::TempFolder folder;
    test::FakeServices svc;
    std::unique_ptr<QWidget> startMenu;
    std::unique_ptr<documents::DocumentEditor> editor;
};
