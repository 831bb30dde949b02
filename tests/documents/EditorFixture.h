#pragma once
// A document editor on a temporary program folder, driven like a user.
#include "common/Record.h"
#include "documents/DocumentEditor.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

class DocumentEditorTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the editor of a kind (the invoice editor is made by SetUp), shows it as the start menu does
    // and opens the year 2025.
    void make(documents::TTipoDocumento tipo);
    void showEditor();
    void openYear(const QString &year = QStringLiteral("2025"));

    QWidget *control(const QString &name) const;
    QLineEdit *edit(const QString &name) const; // a line edit, or the edit of a province combo
    QCheckBox *check(const QString &name) const;
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &value) const; // as a dialog writes it
    QString position() const { return text(QStringLiteral("lblPosizione")); }
    void click(const QString &name) const;
    void type(const QString &name, const QString &text) const; // focuses the box and types
    void key(const QString &name, Qt::Key key) const;          // focuses the box and presses the key
    QString focused() const;                                   // the focused box (a combo, not its edit)
    bool visible(const QString &name) const;

    QString archiveName() const;
    QString archive() const { return folder.file(archiveName()); }
    QByteArray bytes() const { return folder.read(archiveName()); }
    Record record(int n) const;
    void writeArchive(const std::vector<Record> &records) const;
    Record document(std::initializer_list<std::pair<const char *, const char *>> values) const;
    void fillRequired(const QString &number = QStringLiteral("1"));

    test::TempFolder folder;
    test::FakeServices svc;
    std::unique_ptr<documents::DocumentEditor> editor;
    std::unique_ptr<QWidget> startMenu;
};
