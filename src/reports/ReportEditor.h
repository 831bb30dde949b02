#pragma once
// The control-report editor, one class for the four types: the content of a type (its sections,
// check groups and Return chains) comes from its ReportType; the card <-> record binding runs over
// the type's record table by field name.
#include "common/Record.h"
#include "reports/ReportCard.h"
#include "reports/ReportTypes.h"
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace reports {

class ReportEditor : public QWidget
{
    Q_OBJECT
public:
    explicit ReportEditor(const ReportType &type, QWidget *parent = nullptr);

    const ReportType &type() const { return type_; }

    // The card on screen as a record (text trimmed and cut to each field, flags "Sì"/"No"), and a
    // record shown on the card (flags holding neither "Sì" nor "No" leave their box as it was).
    Record readCard() const;
    void showCard(const Record &record);

public slots:
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdTrovaClick();
    void cmdImportaClick();
    void cmdEsportaClick();
    void cmdStampaClick();
    void cmdNumerazioneClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnCodFiscRespClick();
    void btnIvaRespClick();
    void btnIvaManClick();
    void btnCancDittaClick();
    void btnArrivoClick();
    void btnPartenzaClick();
    void showSection(int index); // cmdSezioneA .. cmdSezioneF

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Binding {
        const FieldInfo *field = nullptr;
        QLineEdit *edit = nullptr;
        QComboBox *combo = nullptr;
        QCheckBox *check = nullptr;
        QLineEdit *lineEdit() const; // of the edit or the combo
        QString text() const;
    };

    void buildPage();
    QWidget *buildToolbar();
    QWidget *buildSectionColumn();
    void bindRecord();
    void installRules();

    void formShow();
    void formClose();
    void clearCard();
    void move(Move move);
    QString folder() const;
    QString archive() const;
    QString text(const QString &control);
    void setText(const QString &control, const QString &value);
    void focusControl(const QString &control);
    void normaliseUpper(QWidget *box);

    const ReportType &type_;
    std::vector<Binding> bindings_;
    std::vector<QWidget *> panels_;
    std::vector<QLabel *> indicators_;
    QLabel *lblFile = nullptr;
    QLabel *lblPosizione = nullptr;
    QLabel *lblInizio = nullptr;
    QLabel *lblTipo = nullptr;
    QLabel *panInfo = nullptr;
};

} // namespace reports
