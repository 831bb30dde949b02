#pragma once
// The type-1 report editor on a temporary program folder, driven like a user.
#include "common/Record.h"
#include "reports/AllegatoII.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the editor as the work-sheets menu does (its form-shown handler runs).
    void showEditor();

    QWidget *control(const QString &name) const;
    QLineEdit *edit(const QString &name) const; // a line edit, or the edit of a province combo
    QCheckBox *check(const QString &name) const;
    QString text(const QString &name) const;
    QString position() const;
    void click(const QString &name) const;
    void type(const QString &name, const QString &text) const; // focuses the box and types
    QString focused() const;                                   // object name of the focused control
    bool visible(const QString &name) const;

    // The archive of the fixture (2015.al2) and its records.
    QString archive() const { return folder.file(QStringLiteral("2015.al2")); }
    QByteArray bytes() const { return folder.read(QStringLiteral("2015.al2")); }
    Record record(int n) const; // from the file
    void writeArchive(const std::vector<Record> &records) const;
    Record card(std::initializer_list<std::pair<const char *, const char *>> values) const;

    // Fills the three required boxes so that the card can be saved.
    void fillRequired(const QString &number = QStringLiteral("1"));
    // Runs the editor's dialog openers: records class name and the dialog shown.
    void captureDialogs(const QStringList &classes, const std::function<void(const QString &, QDialog &)> &seen);

    test::TempFolder folder;
    test::FakeServices svc;
    std::unique_ptr<TfrmAllegatoII> editor;
    std::unique_ptr<QWidget> startMenu;
};
