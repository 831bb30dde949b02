/*
 * ChartForm is a single window class that serves both chart kinds: TfrmStatistiche and
 * TfrmStatisticheRic differ only in whether they pass the invoice or the receipt StatsKind. A year
 * panel and a chart panel share one grid cell, and only one of them is visible at a time. Apri
 * sums the chosen year's archive by month, fills the hidden month labels and the chart, and then
 * swaps the year panel for the chart panel. Each show started by the program brings the year panel
 * back with the current year and an empty chart. Closing always shows the start menu and then
 * hides the window.
 */
#include "statistics/Statistiche.h"
#include "common/FormHelpers.h"
#include "common/FormatSettings.h"
#include "common/Forms.h"
#include "common/Pictures.h"
#include "common/Printing.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "documents/DocumentCard.h"
#include "statistics/StatsHelp.h"
#include <QChartView>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>

// Assigned by statistics::registerForms.
TfrmStatistiche *frmStatistiche = nullptr;
TfrmStatisticheRic *frmStatisticheRic = nullptr;

namespace statistics {

namespace {

// Applied to both panels through the ID selectors set in the ChartForm constructor.
const QString kPanelStyle = QStringLiteral("background: #fbfcfe; border: 1px solid #b4c6da; border-radius: 16px;");
const QString kHeadingColour = QStringLiteral("color: #1f4e79;");

// An invisible label used only as a named holder for a value, read and written by name through
// forms::setControlText and controlText.
QLabel *hiddenLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

// Gives every button of the form the same font and minimum height.
QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
    b->setMinimumHeight(34);
    b->setAutoDefault(false);
    return b;
}

// Makes a centred, word-wrapped label in Tahoma at the given size.
QLabel *line(const QString &name, const QString &text, QWidget *parent, int points, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(QFont(QStringLiteral("Tahoma"), points, bold ? QFont::Bold : QFont::Normal));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // The rounded border of the panel is for the panel alone.
    label->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    return label;
}

} // namespace

// The gradient is aimed at the form's own object name, so it paints only the window background and
// not the children.
ChartForm::ChartForm(const StatsKind &kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    setObjectName(kind.formName);
    setWindowTitle(kind.caption);
    setWindowState(Qt::WindowMaximized);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dfe8f2, "
                                 "stop:1 #c3d3e4); } #panAvvio, #panContainer { %2 }")
                      .arg(kind.formName, kPanelStyle));
    auto *root = new QGridLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    // Both panels go into cell (0,0): the year panel is fixed-size and centred, while the chart
    // panel fills the cell. The constructor hides the chart panel, btnApriClick swaps to it and
    // FormShow swaps back.
    root->addWidget(buildYearPanel(), 0, 0, Qt::AlignCenter);
    root->addWidget(buildChartPanel(), 0, 0);
    panContainer->hide();
    FormCreate();
}

QWidget *ChartForm::buildYearPanel()
{
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setAttribute(Qt::WA_StyledBackground);
    panAvvio->setFixedSize(620, 330);

    // The picture follows the kind: the receipt picture for Ricevuta, the invoice picture for
    // everything else.
    pictures::addPicture(panAvvio, QStringLiteral("imgGrafico"),
                         kind_.tipo == documents::TTipoDocumento::Ricevuta
                             ? QStringLiteral(":/shell/statistiche/ricevute.svg")
                             : QStringLiteral(":/shell/statistiche/fatture.svg"),
                         QRect(24, 22, 96, 82))
        ->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    // Worked example: the caption " Orvantis Pro - Statistiche fatture emesse" is trimmed and then
    // loses its prefix, leaving "Statistiche fatture emesse".
    auto *title = line(QStringLiteral("titAvvio"), text::trim(kind_.caption).remove(QStringLiteral("Orvantis Pro - ")),
                       panAvvio, 16, true);
    title->setStyleSheet(title->styleSheet() + kHeadingColour);
    title->setGeometry(130, 30, 466, 66);

    auto *prompt =
        line(QStringLiteral("lblAnno"), QStringLiteral("Indicare l'anno solare e premere Apri."), panAvvio, 11, false);
    prompt->setGeometry(40, 130, 540, 30);
    txtAnno = new QLineEdit(panAvvio);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    // A length of 4 is the most that can be typed, but fewer digits are still possible, so
    // btnApriClick checks the exact length again.
    txtAnno->setMaxLength(4);
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->setFont(QFont(QStringLiteral("Tahoma"), 12, QFont::Bold));
    txtAnno->setStyleSheet(QStringLiteral("border: 1px solid #8fa9c4; border-radius: 0; background: white;"));
    txtAnno->setGeometry(210, 176, 90, 34);
    auto *apri = button(QStringLiteral("btnApri"), QStringLiteral("Apri"), panAvvio);
    apri->setGeometry(316, 176, 96, 34);
    connect(apri, &QPushButton::clicked, this, &ChartForm::btnApriClick);

    auto *help = new PictureButton(panAvvio, QStringLiteral("imgGuida"), QStringLiteral(":/shell/avvio/guida.svg"),
                                   QRect(20, 270, 40, 40));
    auto *exit = new PictureButton(panAvvio, QStringLiteral("imgEsci"), QStringLiteral(":/shell/avvio/esci.svg"),
                                   QRect(560, 270, 40, 40));
    connect(help, &PictureButton::clicked, this, &ChartForm::imgGuidaClick);
    connect(exit, &PictureButton::clicked, this, &ChartForm::btnEsciClick);

    // Holds the archive path of the last opening, and SommeMensili reads the path back from here.
    lblFile = hiddenLabel(QStringLiteral("lblFile"), {}, panAvvio);
    // Creates one label per month, named by Month::control (for example "memMarzo"), each starting
    // at "0".
    for (const Month &month : months())
        hiddenLabel(month.control, QStringLiteral("0"), panAvvio);

    formhelpers::wholeNumberOnly(txtAnno);
    formhelpers::installReturnChain({txtAnno, apri}, false);
    formhelpers::installFocusHighlight(txtAnno);
    return panAvvio;
}

QWidget *ChartForm::buildChartPanel()
{
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setAttribute(Qt::WA_StyledBackground);
    auto *v = new QVBoxLayout(panContainer);
    v->setContentsMargins(20, 14, 20, 10);
    v->setSpacing(4);

    // Left empty until Apri sets it through chartTitle, for example "Rappresentazione grafica
    // delle fatture emesse nell'anno 2030."
    lblTitolo = line(QStringLiteral("lblTitolo"), {}, panContainer, 14, true);
    lblTitolo->setStyleSheet(lblTitolo->styleSheet() + kHeadingColour);
    v->addWidget(lblTitolo);
    v->addWidget(line(QStringLiteral("lblSpiegazione1"), kind_.firstLine, panContainer, 10, false));
    v->addWidget(line(QStringLiteral("lblSpiegazione2"), kSecondLine, panContainer, 10, false));

    // The chart is created without a parent because the QChartView constructor takes ownership of
    // it.
    chart_ = new StatsChart;
    chartStats = new QChartView(chart_, panContainer);
    chartStats->setObjectName(QStringLiteral("ChartStats"));
    chartStats->setRenderHint(QPainter::Antialiasing);
    chartStats->setFocusPolicy(Qt::NoFocus);
    chartStats->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    // Stretch factor 1 lets the chart take all the height the labels and the button row leave
    // over.
    v->addWidget(chartStats, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    auto *help = new PictureButton(panContainer, QStringLiteral("cmdGuida"), QStringLiteral(":/shell/avvio/guida.svg"),
                                   QRect(0, 0, 36, 36));
    help->setFixedSize(36, 36);
    connect(help, &PictureButton::clicked, this, &ChartForm::imgGuidaClick);
    buttons->addWidget(help);
    buttons->addStretch(1);
    const struct {
        const char *name;
        const char *caption;
        void (ChartForm::*handler)();
    } rows[] = {
        {"btnBarre", "Visualizza grafico a barre", &ChartForm::btnBarreClick},
        {"btnTorta", "Visualizza grafico a torta", &ChartForm::btnTortaClick},
        {"btnStampa", "Stampa grafico", &ChartForm::btnStampaClick},
        {"btnEsci", "Esci", &ChartForm::btnEsciClick},
    };
    // Each entry pairs a widget with the hint text that installHints shows in panInfo.
    QList<QPair<QWidget *, QString>> hints;
    const char *hintTexts[] = {
        "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali.",
        "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale.",
        "Stampa il grafico corrente.",
        "Esci da questo ambiente di lavoro.",
    };
    // rows and hintTexts are matched by index; index 3 is Esci, which gets a narrower minimum
    // width.
    for (size_t i = 0; i < std::size(rows); ++i) {
        auto *b = button(QLatin1String(rows[i].name), QString::fromUtf8(rows[i].caption), panContainer);
        b->setMinimumWidth(i == 3 ? 90 : 220);
        connect(b, &QPushButton::clicked, this, rows[i].handler);
        buttons->addWidget(b);
        hints.append({b, QString::fromUtf8(hintTexts[i])});
    }
    hints.append({help, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")});
    // The closing stretch and the 36-pixel spacing mirror the 36-pixel help picture on the left,
    // so the four buttons stay centred.
    buttons->addStretch(1);
    buttons->addSpacing(36);
    v->addLayout(buttons);

    panInfo = line(QStringLiteral("panInfo"), QStringLiteral("Grafico statistico delle vendite annuali."), panContainer,
                   9, false);
    panInfo->setStyleSheet(panInfo->styleSheet() + QStringLiteral("color: #44546a;"));
    panInfo->setMinimumHeight(22);
    v->addWidget(panInfo);
    formhelpers::installHints(panInfo, hints, {this, panContainer});
    return panContainer;
}

void ChartForm::FormCreate()
{
    formatsettings::apply();
}

// Only a show started by the program resets the form. A spontaneous show from the window system,
// such as a restore, keeps the chart on screen.
void ChartForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void ChartForm::FormShow()
{
    // The year field defaults to the current year as the services clock gives it.
    txtAnno->setText(services().now().date().toString(QStringLiteral("yyyy")));
    // Clearing the points makes btnStampaClick refuse to print until a new opening succeeds.
    chart_->clearPoints();
    panContainer->hide();
    panAvvio->show();
    // The window comes back with the picture it had when it was hidden: the chart panel hidden here must be
    // drawn over (and again once the window is maximised, see resizeEvent).
    update();
    txtAnno->setFocus(Qt::OtherFocusReason);
}

void ChartForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Shown again, the window is first laid out at its normal size and then maximised back to the size of
    // the picture kept from its last showing, which the toolkit then takes as still valid: the whole
    // window is drawn anew, so nothing of the last chart stays on screen around the year panel.
    update();
}

void ChartForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

// Shows the start menu first and then hides this window, so closing a chart never returns to the
// statistics menu.
void ChartForm::FormClose()
{
    // Back to the start menu, not to the statistics menu.
    forms::showModule(QStringLiteral("frmAvvio"), this);
    hide();
}

void ChartForm::btnApriClick()
{
    const QString year = txtAnno->text();
    // A shorter entry such as "203" fails the length test, and four digits that IsYear rejects
    // fail too. Either way the warning appears and focus returns to the field.
    if (year.size() != 4 || !IsYear(year)) {
        services().warning(documents::msg::kAnnoQuattroCifre);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The same path is stored and then handed to SommeMensili.
    lblFile->setText(archivePath(programFolder(), kind_, year));
    lblTitolo->setText(chartTitle(kind_, year));
    // The month labels are reset before summing, so a failed opening leaves zeros there instead of
    // an earlier year's sums.
    for (const Month &month : months())
        forms::setControlText(this, month.control, QStringLiteral("0"));

    const MonthlySums sums = SommeMensili(lblFile->text(), year);
    if (sums.outcome != MonthlySums::Done) {
        // The year panel stays, so the year can be corrected or the archive mended and opened again.
        services().warning(failureMessage(sums));
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The labels receive the whole-euro texts: a month whose amounts total "300,70" shows "301".
    for (size_t i = 0; i < 12; ++i)
        forms::setControlText(this, months()[i].control, sums.texts[i]);
    chart_->setPoints(chartPoints(sums));
    panAvvio->hide();
    panContainer->show();
    // The notice comes after the chart is shown, and only when documents were left out of it.
    if (const QString notice = leftOutNotice(sums, year); !notice.isEmpty())
        services().warning(notice);
}

// Only the series type changes, and the chart keeps the same points.
void ChartForm::btnBarreClick()
{
    chart_->setSeriesType(SeriesType::Bars);
}

void ChartForm::btnTortaClick()
{
    chart_->setSeriesType(SeriesType::Pie);
}

void ChartForm::btnStampaClick()
{
    // Nothing is printed before a successful opening, or if the user answers no.
    if (!chart_->hasPoints() || !services().question(kDomandaStampaGrafico))
        return;
    // Heading, points and type are copied from the form, so the printed page matches what is on
    // screen.
    const QString heading = lblTitolo->text();
    const ChartPoints points = chart_->points();
    const SeriesType type = chart_->seriesType();
    askAndPrint(PageTurn::Landscape, [&](QPainter &painter, QPagedPaintDevice &device) {
        drawChartPage(painter, device, heading, points, type);
    });
}

// Going through close() routes Esci through closeEvent, and so through FormClose.
void ChartForm::btnEsciClick()
{
    close();
}

void ChartForm::imgGuidaClick()
{
    forms::openDialog(QStringLiteral("TfrmGuida"), this, {}, [](QDialog &help) {
        forms::setControlText(&help, QStringLiteral("lblTitolo"), helpTitle());
        forms::setControlText(&help, QStringLiteral("txtGuida"), helpText());
    });
}

} // namespace statistics

// The invoice chart is ChartForm with the Fattura kind.
TfrmStatistiche::TfrmStatistiche(QWidget *parent)
    : ChartForm(statistics::statsKind(documents::TTipoDocumento::Fattura), parent)
{
}

// The receipt chart is ChartForm with the Ricevuta kind.
TfrmStatisticheRic::TfrmStatisticheRic(QWidget *parent)
    : ChartForm(statistics::statsKind(documents::TTipoDocumento::Ricevuta), parent)
{
}
