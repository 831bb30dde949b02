#pragma once
// The schedule window of the program (with the customer forms it calls), working on a temporary program
// folder.
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "customers/Register.h"
#include "schedule/Register.h"
#include "schedule/Scadenzario.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace test {

class ScheduleWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setProgramFolder(folder.path());
        customers::registerForms();
        schedule::registerForms();
        form = frmScadenzario;
    }
    void TearDown() override
    {
        forms::setDialogRunner({});
        form->hide();
        forms::clearModules();
        setProgramFolder({});
    }

    void show()
    {
        form->show();
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    // The year typed into the start panel and opened with its button.
    void openYear(const QString &year = QStringLiteral("2026"))
    {
        show();
        auto *anno = child<QLineEdit>(form, "txtAnno");
        anno->selectAll();
        QTest::keyClicks(anno, year);
        test::click(form, "btnApri");
    }

    TempFolder folder;
    FakeServices svc;
    TfrmScadenzario *form = nullptr;
};

} // namespace test
