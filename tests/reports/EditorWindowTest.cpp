// The report editors on a 1280 x 1024 screen: each opens maximised like the other editors, and no section
// needs more room than the screen gives, so no control ends up past the right or bottom edge.
#include "reports/AllegatoII.h"
#include "reports/AllegatoIII.h"
#include "reports/AllegatoIV.h"
#include "reports/AllegatoV.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QSize>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<reports::ReportEditor> makeEditor(int type)
{
    switch (type) {
    case 1:
        return std::make_unique<TfrmAllegatoII>();
    case 2:
        return std::make_unique<TfrmAllegatoIII>();
    case 3:
        return std::make_unique<TfrmAllegatoIV>();
    default:
        return std::make_unique<TfrmAllegatoV>();
    }
}

class ReportEditorWindow : public ::testing::TestWithParam<int>
{
protected:
    test::FakeServices svc;
};

} // namespace

TEST_P(ReportEditorWindow, OpensMaximisedAndEverySectionFitsTheScreen)
{
    const QSize screen(1280, 1024);
    auto editor = makeEditor(GetParam());
    EXPECT_TRUE(editor->windowState() & Qt::WindowMaximized);
    for (const char *letter : {"A", "B", "C", "D", "E", "F"}) {
        auto *button = editor->findChild<QAbstractButton *>(QStringLiteral("cmdSezione") + QLatin1String(letter));
        ASSERT_NE(button, nullptr) << letter;
        button->click();
        const QSize needed = editor->minimumSizeHint();
        EXPECT_LE(needed.width(), screen.width()) << "section " << letter;
        EXPECT_LE(needed.height(), screen.height()) << "section " << letter;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ReportEditorWindow, ::testing::Values(1, 2, 3, 4));
