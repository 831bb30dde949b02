/*
 * Declares the change-password window. It has three entries: the old password, the new one and its
 * confirmation. Each entry has its own change, key-up, key-down, focus-in and focus-out slots and
 * a frame, and the window also has OK and exit buttons.
 */
#pragma once
// TfrmCambiaPassword: the change of the access password, reached from the login form and returning
// to it (with an empty entry) when it closes.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class TfrmCambiaPassword : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

public slots:
    void FormShow();
    void FormClose();
    void cmdOKClick();
    void cmdEsciClick();

    void txtPasswordOldChange();
    void txtPasswordOldKeyUp();
    void txtPasswordOldKeyDown(int key);
    void txtPasswordOldEnter();
    void txtPasswordOldExit();
    void txtPasswordNewChange();
    void txtPasswordNewKeyUp();
    void txtPasswordNewKeyDown(int key);
    void txtPasswordNewEnter();
    void txtPasswordNewExit();
    void txtConfermaChange();
    void txtConfermaKeyUp();
    void txtConfermaKeyDown(int key);
    void txtConfermaEnter();
    void txtConfermaExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Private helper that updates the OK button from the entries' state, kept out of the slot
    // list.
    void updateOK();
    QLineEdit *txtPasswordOld;
    QLineEdit *txtPasswordNew;
    QLineEdit *txtConferma;
    QFrame *effPasswordOld;
    QFrame *effPasswordNew;
    QFrame *effConferma;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QLabel *lblMemory;
};

// The single instance: registerChangePasswordForm creates it and registers it as
// "frmCambiaPassword", and it stays null until then.
extern TfrmCambiaPassword *frmCambiaPassword;
