/*
 * Builds the document summary dialog for one document type and one period (month, quarter or year)
 * and fills it from that type's year archive. The constructor lays out two panels: a selection
 * panel with the period choice, and a summary panel with the list, a find box, four total labels
 * and a count. Annual forms hide the selection panel and summarise as soon as the program shows
 * them. Monthly and quarterly forms wait for Visualizza, which swaps the panels. Searching and
 * printing use the list as btnVisualizzaClick last filled it, and closing clears it.
 */
#include "document_services/Riepiloghi.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/ListForms.h"
#include "common/Printing.h"
#include "common/Services.h"
#include "common/Text.h"
#include "document_services/RiepilogoPrint.h"
#include "document_services/Satellites.h"
#include "document_services/SummaryHelp.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmRiepMensile *frmRiepMensile = nullptr;
TfrmRiepTrimestrale *frmRiepTrimestrale = nullptr;
TfrmRiepAnnuale *frmRiepAnnuale = nullptr;
TfrmRiepMensileRic *frmRiepMensileRic = nullptr;
TfrmRiepTrimestraleRic *frmRiepTrimestraleRic = nullptr;
TfrmRiepAnnualeRic *frmRiepAnnualeRic = nullptr;

using namespace docservices;

namespace {

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Any period other than Month or Quarter takes the annual class name.
QString classOf(const ServiceKind &kind, Period period)
{
    const documents::DocumentKind &doc = documentKindOf(kind);
    return period == Period::Month     ? doc.monthlyClass
           : period == Period::Quarter ? doc.quarterlyClass
                                       : doc.annualClass;
}

} // namespace

TfrmRiepilogoDocumenti::TfrmRiepilogoDocumenti(documents::TTipoDocumento tipo, Period period, QWidget *owner)
    : QDialog(owner), kind_(serviceKind(tipo)), period_(period)
{
    const SummaryWords words = summaryWords(kind_, period);
    // The object name is the class name without its first character.
    setObjectName(classOf(kind_, period).mid(1));
    setWindowTitle(words.caption);
    auto *layout = new QVBoxLayout(this);

    panSelezione = new QWidget(this);
    panSelezione->setObjectName(QStringLiteral("panSelezione"));
    auto *choice = new QVBoxLayout(panSelezione);
    // Only Month gets the month prompt; the quarterly text is also the fallback, though the annual
    // form never shows this panel.
    choice->addWidget(new QLabel(period == Period::Month
                                     ? QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")
                                     : QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza."),
                                 panSelezione));
    auto *row = new QHBoxLayout;
    // For monthly and quarterly forms year() returns this label's trimmed text, so until something
    // replaces it the year handed to summarise is "ANNO".
    lblAnno = label(QStringLiteral("lblAnno"), QStringLiteral("ANNO"), panSelezione);
    QFont bold = lblAnno->font();
    bold.setBold(true);
    lblAnno->setFont(bold);
    cboSelezione = new QComboBox(panSelezione);
    cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
    cboSelezione->addItems(periodChoices(period));
    QPushButton *visualizza =
        formhelpers::pushButton(QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"), panSelezione);
    row->addWidget(lblAnno);
    cboSelezione->setMinimumWidth(320);
    row->addWidget(cboSelezione);
    row->addWidget(visualizza);
    row->addStretch(1);
    choice->addLayout(row);
    choice->addStretch(1);
    layout->addWidget(panSelezione);
    connect(visualizza, &QPushButton::clicked, this, &TfrmRiepilogoDocumenti::btnVisualizzaClick);

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    auto *panel = new QVBoxLayout(panContainer);
    titTipologia = label(QStringLiteral("titTipologia"), words.before, panContainer);
    titTipologia->setFont(bold);
    panel->addWidget(titTipologia);
    auto *findRow = new QHBoxLayout;
    txtTrova = new QLineEdit(panContainer);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    formhelpers::installFocusHighlight(txtTrova);
    QPushButton *trova = formhelpers::pushButton(QStringLiteral("btnTrova"), QStringLiteral("Trova"), panContainer);
    findRow->addWidget(txtTrova, 1);
    findRow->addWidget(trova);
    panel->addLayout(findRow);
    formhelpers::installReturnChain({txtTrova, trova}, false);
    lstRecords = new QListWidget(panContainer);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    listforms::setupList(lstRecords);
    QFont entries = lstRecords->font();
    entries.setPixelSize(12);
    lstRecords->setFont(entries);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panel->addWidget(lstRecords, 1);
    auto *sums = new QGridLayout;
    // Each entry ties a member label pointer to its object name and caption; the loop writes the
    // label it creates through that pointer.
    const struct {
        QLabel **target;
        const char *name;
        const char *caption;
    } sumLabels[] = {{&lblTotImponibile, "lblTotImponibile", "Imponibile:"},
                     {&lblTotImposta, "lblTotImposta", "Imposta:"},
                     {&lblTotEsente, "lblTotEsente", "Esente:"},
                     {&lblTotale, "lblTotale", "TOTALE:"}};
    int column = 0;
    for (const auto &s : sumLabels) {
        sums->addWidget(new QLabel(QString::fromUtf8(s.caption), panContainer), 0, column);
        *s.target = label(QLatin1String(s.name), QStringLiteral("0,00"), panContainer);
        (*s.target)->setFont(bold);
        sums->addWidget(*s.target, 0, column + 1);
        // Captions and values alternate in row 0: Imponibile at columns 0 and 1, Imposta at 2 and
        // 3, Esente at 4 and 5, TOTALE at 6 and 7.
        column += 2;
    }
    panel->addLayout(sums);
    panInfo = label(QStringLiteral("panInfo"), QString(), panContainer);
    panel->addWidget(panInfo);
    layout->addWidget(panContainer, 1);
    connect(trova, &QPushButton::clicked, this, &TfrmRiepilogoDocumenti::btnTrovaClick);

    auto *buttons = new QHBoxLayout;
    QPushButton *guida = formhelpers::pushButton(QStringLiteral("imgGuida"), QStringLiteral("Guida"), this);
    QPushButton *stampa =
        formhelpers::pushButton(QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"), this);
    QPushButton *esci = formhelpers::pushButton(QStringLiteral("btnEsci"), QStringLiteral("Esci"), this);
    guida->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(guida);
    buttons->addStretch(1);
    buttons->addWidget(stampa);
    buttons->addWidget(esci);
    layout->addLayout(buttons);
    connect(guida, &QPushButton::clicked, this, &TfrmRiepilogoDocumenti::imgGuidaClick);
    connect(stampa, &QPushButton::clicked, this, &TfrmRiepilogoDocumenti::btnStampaClick);
    connect(esci, &QPushButton::clicked, this, &TfrmRiepilogoDocumenti::btnEsciClick);
    // The print button belongs to the summary panel: it shows with it.
    stampa->setVisible(period == Period::Year);

    if (period == Period::Year)
        panSelezione->hide();
    else
        panContainer->hide();
    resize(1000, 600);
}

void TfrmRiepilogoDocumenti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Only a show requested by the program reruns FormShow, so restoring the window does
    // not redo the summary.
    if (!event->spontaneous())
        FormShow();
}

QString TfrmRiepilogoDocumenti::year() const
{
    // The monthly and quarterly forms get the year from their opener; the annual ones read the editor.
    if (period_ == Period::Year)
        return text::trim(forms::controlText(editorOf(kind_), QStringLiteral("txtAnno")));
    return text::trim(lblAnno->text());
}

void TfrmRiepilogoDocumenti::FormShow()
{
    // The choice returns to its first entry on each program show; the annual form then summarises
    // at once.
    cboSelezione->setCurrentIndex(0);
    if (period_ == Period::Year)
        btnVisualizzaClick();
    else
        cboSelezione->setFocus(Qt::OtherFocusReason);
}

void TfrmRiepilogoDocumenti::btnVisualizzaClick()
{
    // The find state and text are reset because the list they refer to is about to be replaced.
    find_.reset();
    txtTrova->clear();
    for (QLabel *l : {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale})
        l->setText(QStringLiteral("0,00"));
    const Summary s = summarise(archiveOf(kind_), kind_, period_, cboSelezione->currentText(), year());
    // The heading changes only when summarise returns one, and it changes even when the summary
    // then fails.
    if (s.heading)
        titTipologia->setText(*s.heading);
    // A summary that could not be told whole shows neither entries nor sums: a part of them is no total.
    if (!s.ok) {
        lstRecords->clear();
        panInfo->clear();
        for (QLabel *l : {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale})
            l->clear();
        // An empty failure text means no warning, only the cleared panel.
        if (const QString failure = summaryFailure(s); !failure.isEmpty())
            services().warning(failure);
        return;
    }
    listforms::fillList(lstRecords, s.lines);
    constexpr int kItemWidth = 1400;
    // Every row gets a width of 1400 pixels, so lines wider than the list can be scrolled to with
    // the always-on horizontal bar; all rows take the height of row 0.
    for (int i = 0; i < lstRecords->count(); ++i)
        lstRecords->item(i)->setSizeHint(QSize(kItemWidth, lstRecords->sizeHintForRow(0)));
    const QStringList labels = s.labels();
    QLabel *targets[] = {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale};
    for (int i = 0; i < 4; ++i)
        targets[i]->setText(labels.value(i));
    panInfo->setText(summaryCount(kind_, lstRecords->count()));
    panSelezione->hide();
    panContainer->show();
    // The button is found by name because it is a local of the constructor; the monthly and
    // quarterly forms keep it hidden until this point.
    if (QWidget *stampa = findChild<QWidget *>(QStringLiteral("btnStampa")))
        stampa->show();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmRiepilogoDocumenti::btnTrovaClick()
{
    if (lstRecords->count() == 0) {
        services().notice(lists::kListaVuotaRicerca);
        return;
    }
    // find_ keeps the search state between clicks and is reset only by btnVisualizzaClick.
    listforms::findNext(lstRecords, find_, txtTrova->text());
}

void TfrmRiepilogoDocumenti::btnStampaClick()
{
    const QStringList entries = listforms::entries(lstRecords);
    if (entries.isEmpty()) {
        services().notice(kListaVuotaStampa);
        return;
    }
    if (!services().question(kDomandaStampaRiepilogo))
        return;
    // The heading, entries and totals are taken as currently shown, not recomputed from the
    // archive.
    const QString heading = titTipologia->text();
    const QStringList labels = {lblTotImponibile->text(), lblTotImposta->text(), lblTotEsente->text(),
                                lblTotale->text()};
    askAndPrint(PageTurn::Landscape, [&](QPainter &p, QPagedPaintDevice &device) {
        // The drawing also receives the current time from services().
        drawRiepilogo(p, device, heading, entries, labels, services().now());
    });
}

void TfrmRiepilogoDocumenti::imgGuidaClick()
{
    const QString title = summaryHelpTitle(kind_.tipo);
    const QString text = summaryHelpText(kind_.tipo);
    // The help dialog is opened by class name; the title and text are copied into the lambda,
    // which sets the dialog's lblTitolo and txtGuida controls.
    forms::openDialog(QStringLiteral("TfrmGuida"), this, {}, [title, text](QDialog &guida) {
        forms::setControlText(&guida, QStringLiteral("lblTitolo"), title);
        forms::setControlText(&guida, QStringLiteral("txtGuida"), text);
    });
}

void TfrmRiepilogoDocumenti::btnEsciClick()
{
    reject();
}

void TfrmRiepilogoDocumenti::done(int result)
{
    // Every way of closing passes through done (Esci, Escape and the window's close button all
    // reject), so the list is always emptied on close.
    lstRecords->clear();
    QDialog::done(result);
}
