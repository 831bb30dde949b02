#pragma once
// The document editor, one class for the three kinds: what differs comes from its DocumentKind row; the
// card <-> record binding runs over the record table by field name.
#include "common/Record.h"
#include "documents/DocumentCard.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentTotals.h"
#include <QWidget>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace documents {

class DocumentEditor : public QWidget
{
    Q_OBJECT
public:
    explicit DocumentEditor(const DocumentKind &kind, QWidget *parent = nullptr);

    const DocumentKind &kind() const { return kind_; }

    // The card on screen as a record (texts trimmed and cut to each field, flags "Sì"/"No"), and a record
    // shown on the card (a flag holding neither "Sì" nor "No" leaves its box as it was).
    Record readCard() const;
    void showCard(const Record &record);
    CardTexts cardTexts() const;
    int shownPage() const; // 1..6

public slots:
    void FormCreate();
    void btnApriClick();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdCalcolaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdTrovaClick();
    void cmdSospeseClick();
    void cmdImportaClick();
    void cmdEsportaClick();
    void cmdStampaClick();
    void cmdRiepMensileClick();
    void cmdRiepTrimestraleClick();
    void cmdRiepAnnualeClick();
    void cmdNumerazioneClick();
    void cmdDatiImpiantoClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnLogoClick();
    void btnCancDittaClick();
    void btnCodFiscDittaClick();
    void btnCodFiscClienteClick();
    void btnIvaDittaClick();
    void btnIvaClienteClick();
    void impClienteClick();
    void impMagClick(int line); // impMag01Click .. impMag30Click
    void impOggiClick();
    void showPage(int page); // the page images: 1..6, focus on the page's first quantity

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Binding {
        const FieldInfo *field = nullptr;
        QWidget *control = nullptr; // an edit, a combo edit, a label or a check box
    };

    void buildYearPanel();
    void buildCard();
    QWidget *buildToolbar();
    QWidget *buildIssuer();
    QWidget *buildCustomer();
    QWidget *buildNumberBlock();
    QWidget *buildPage(int page);
    QWidget *buildTotals();
    void bindRecord();
    void installRules();
    void installHintTable();

    void formShow();
    void formClose();
    void subNuovoRecord();
    void setPage(int page);
    std::optional<FailedCheck> computeTotals(); // the box to correct when a value is not a number
    void showFailure(const FailedCheck &failure);
    void move(Move move);
    void wipe(int line); // a key in a line's number box (line 1..30) or in the VAT rate (0)
    QString folder() const;
    QString archive() const;
    QString text(const QString &control) const;
    void setText(const QString &control, const QString &value);
    void focusControl(const QString &control);

    const DocumentKind &kind_;
    std::vector<Binding> bindings_;
    std::vector<QWidget *> pages_;
    QList<QWidget *> clearers_;
    QWidget *panAvvio = nullptr;
    QWidget *panContainer = nullptr;
    QLabel *lblFile = nullptr;
    QLabel *lblPosizione = nullptr;
    QLabel *lblInizio = nullptr;
    QLabel *lblSolare = nullptr;
    QLabel *panInfo = nullptr;
};

} // namespace documents
