#pragma once
// TfrmPassword: the login lock, the program's main window. A right password shows the start menu;
// "Cambia Password" shows the change-password form; "Esci" ends the run.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class TfrmPassword : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);

signals:
    // The login form was closed: as the main window, its closing ends the run.
    void runEnded();

public slots:
    void FormShow();
    void txtPasswordChange();
    void txtPasswordKeyUp();
    void txtPasswordKeyDown(int key);
    void txtPasswordEnter();
    void txtPasswordExit();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *txtPassword;
    QFrame *effPassword;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;
    QLabel *lblMemory;
};

extern TfrmPassword *frmPassword;
