#pragma once
// The plant card editor, one class for the four kinds (TfrmTipo1 .. TfrmTipo4): the content of a kind (its
// own controls, captions, Return chain and printed rows) comes from its PlantKind; the card <-> record
// binding runs over the kind's record table by field name.
#include "plants/Impianti.h"
#include "plants/SchedaImpianto.h"
#include <QHash>
#include <QWidget>

class QLabel;

namespace plants {

class PlantEditor : public QWidget
{
    Q_OBJECT
public:
    explicit PlantEditor(const PlantKind &kind, QWidget *parent = nullptr);

    const PlantKind &kind() const { return kind_; }
    Card readCard();

public slots:
    void FormCreate();
    void FormShow();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void impClienteClick();
    void btnCodFiscRespClick();
    void btnIvaRespClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildToolbar();
    QWidget *buildPlantSection();
    QWidget *buildPersonSection();
    QWidget *makeControl(const QString &name, QWidget *parent);
    void installInput();
    void installHints(const QList<QWidget *> &clearers);
    void showRecord(const Record &record, int position);
    void browse(Move move);
    void focusControl(const QString &name);

    const PlantKind &kind_;
    QLabel *lblPosizione = nullptr;
    QLabel *panInfo = nullptr;
    QHash<QObject *, KeyRule> rules_;
};

} // namespace plants

class TfrmTipo1 : public plants::PlantEditor
{
    Q_OBJECT
public:
    explicit TfrmTipo1(QWidget *parent = nullptr);
};

class TfrmTipo2 : public plants::PlantEditor
{
    Q_OBJECT
public:
    explicit TfrmTipo2(QWidget *parent = nullptr);
};

class TfrmTipo3 : public plants::PlantEditor
{
    Q_OBJECT
public:
    explicit TfrmTipo3(QWidget *parent = nullptr);
};

class TfrmTipo4 : public plants::PlantEditor
{
    Q_OBJECT
public:
    explicit TfrmTipo4(QWidget *parent = nullptr);
};

extern TfrmTipo1 *frmTipo1;
extern TfrmTipo2 *frmTipo2;
extern TfrmTipo3 *frmTipo3;
extern TfrmTipo4 *frmTipo4;
