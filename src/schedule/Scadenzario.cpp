/*
 * Maintenance schedule window with two panels: a start panel, where a year is chosen and imminent
 * due dates are checked, and an editor that works on one card of that year's archive at a time.
 * Only one panel is visible at a time. FormShow and closeEvent return to the start panel, and
 * btnApriClick switches to the editor after storing the archive path in the hidden lblFile. The
 * card's controls are built from cardControls and are always reached by object name through
 * forms:: lookups. Save, browse and duplicate use lblPosizione as the card's position in the
 * archive, and an empty position marks a card not yet stored.
 */
#include "schedule/Scadenzario.h"
#include "common/Archive.h"
#include "common/CardEditor.h"
#include "common/Catalogs.h"
#include "common/FormHelpers.h"
#include "common/FormatSettings.h"
#include "common/Forms.h"
#include "common/Printing.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "dialogs/Apri.h"
#include "schedule/ScheduleHelp.h"
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TfrmScadenzario *frmScadenzario = nullptr;

using namespace schedule;

namespace {

// FormShow and closeEvent restore this caption after btnApriClick has added the year to it.
const QString kCaption = QStringLiteral(" Orvantis Pro - Scadenzario Manutenzioni");
const QString kPronto = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString kAnnoQuattroCifre = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString kDuplicaSoloInArchivio =
    QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 "
                   "stata inserita in archivio.");
const QString kDuplicata =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere "
                   "Salva per inserire la scheda in archivio.");
const QString kControlloScadenze = QStringLiteral("Controllo delle scadenze in corso...");

const QString kIstruzioniAnno[] = {
    QStringLiteral("Indicare l'anno solare e premere Apri."),
    QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."),
};
const QString kIstruzioniCalendario[] = {
    QStringLiteral("Selezionare una data dal calendario"),
    QStringLiteral("e fare clic sui pulsanti in calce per"),
    QStringLiteral("visualizzare le scadenze relative a"),
    QStringLiteral("un giorno o a un mese dell'anno."),
};

using ToolDef = cardeditor::ImageButtonDef;

// One table gives both the toolbar and its hover hints through addHints, so a button added here
// gets both.
const ToolDef kToolbar[] = {
    {"cmdNuovo", QStyle::SP_FileIcon, "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdSalva", QStyle::SP_DialogSaveButton, "Salva", "Salva la scheda corrente in archivio."},
    {"cmdDuplica", QStyle::SP_FileLinkIcon, "Duplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdTrova", QStyle::SP_FileDialogContentsView, "Trova", "Trova una scheda in archivio."},
    {"cmdStampa", QStyle::SP_FileDialogDetailedView, "Stampa", "Stampa la scheda corrente."},
    {"cmdEsporta", QStyle::SP_FileDialogToParent, "Esporta",
     "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdImporta", QStyle::SP_ArrowDown, "Importa", "Importa i dati del Cliente dall'archivio anagrafico."},
    {"cmdConfermati", QStyle::SP_DialogApplyButton, "Confermati",
     "Visualizza il riepilogo degli appuntamenti confermati."},
    {"cmdNonConfermati", QStyle::SP_DialogCancelButton, "Non confermati",
     "Visualizza il riepilogo degli appuntamenti non confermati."},
    {"cmdRicontatta", QStyle::SP_MessageBoxInformation, "Ricontatta",
     "Visualizza l'elenco dei Clienti da ricontattare."},
    {"cmdGuida", QStyle::SP_MessageBoxQuestion, "Guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", QStyle::SP_DialogCloseButton, "Esci", "Esci da questa schermata di lavoro."},
};
// Used for the start panel's two image buttons, at 32 pixels.
QToolButton *toolImage(const ToolDef &def, QWidget *parent)
{
    return cardeditor::imageButton(def, parent, 32);
}

// The captions beside the card's boxes, by control.
QString captionOf(const QString &control)
{
    // txtGiornoRicontatta maps to an empty caption, so addBox adds no label before it and the
    // check box beside it serves as its caption. Any name missing from the table also gives an
    // empty caption.
    static const QHash<QString, QString> captions = {
        {QStringLiteral("txtGiorno"), QStringLiteral("Giorno:")},
        {QStringLiteral("txtMese"), QStringLiteral("Mese:")},
        {QStringLiteral("txtOreApp"), QStringLiteral("Ore:")},
        {QStringLiteral("txtMinutiApp"), QStringLiteral("Minuti:")},
        {QStringLiteral("txtAvviso"), QStringLiteral("Avvisa n.")},
        {QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome Cliente:")},
        {QStringLiteral("txtRagione"), QStringLiteral("Ragione Sociale:")},
        {QStringLiteral("txtRecapito"), QStringLiteral("Recapito preferenziale:")},
        {QStringLiteral("txtImpianto"), QStringLiteral("Tipologia impianto:")},
        {QStringLiteral("txtFabbricante"), QStringLiteral("Fabbricante e modello:")},
        {QStringLiteral("txtMatricola"), QStringLiteral("Matricola:")},
        {QStringLiteral("txtIntervento"), QStringLiteral("Intervento da effettuare:")},
        {QStringLiteral("txtIndirizzo"), QStringLiteral("Indirizzo e Comune ubicazione impianto:")},
        {QStringLiteral("txtGiornoRicontatta"), QString()},
        {QStringLiteral("txtFascia"), QStringLiteral("nella fascia oraria:")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:")},
    };
    return captions.value(control);
}

QWidget *makeBox(const CardControl &c, QWidget *parent)
{
    // List controls get their fixed items from itemsOf, and Combo controls get the plant types.
    // Both are editable so any text can be shown. NoInsert keeps typed text out of the items, no
    // completer is offered, and index -1 makes the box start empty.
    if (c.kind == ControlKind::List || c.kind == ControlKind::Combo) {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(c.kind == ControlKind::List ? itemsOf(c.control) : ElencoTipologieImpianto());
        combo->setCurrentIndex(-1);
        combo->setCompleter(nullptr);
        combo->setMaxVisibleItems(12);
        // The limit sits on the inner line edit, because that is where text is typed.
        combo->lineEdit()->setMaxLength(c.maxLength);
        combo->setObjectName(c.control);
        return combo;
    }
    auto *edit = new QLineEdit(parent);
    edit->setMaxLength(c.maxLength);
    edit->setObjectName(c.control);
    return edit;
}

// Linear search by object name. An unknown name returns one shared default-constructed CardControl
// instead of failing.
const CardControl &cardControl(const QString &name)
{
    for (const CardControl &c : cardControls()) {
        if (c.control == name)
            return c;
    }
    static const CardControl none{};
    return none;
}

} // namespace

TfrmScadenzario::TfrmScadenzario(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmScadenzario"));
    setWindowTitle(kCaption);
    resize(1100, 760);
    formatsettings::apply();

    auto *layout = new QVBoxLayout(this);
    // Both panels share the layout with equal stretch. The editor starts hidden and each later
    // switch hides one panel and shows the other.
    panAvvio = buildStartPanel();
    panScheda = buildEditorPanel();
    layout->addWidget(panAvvio, 1);
    layout->addWidget(panScheda, 1);
    panScheda->hide();

    // Hidden labels hold state under object names: lblFile holds the archive path, and lblData and
    // lblOra hold the date and time texts that prepareSave returns.
    lblFile = formhelpers::hiddenLabel(QStringLiteral("lblFile"), this);
    lblData = formhelpers::hiddenLabel(QStringLiteral("lblData"), this);
    lblOra = formhelpers::hiddenLabel(QStringLiteral("lblOra"), this);

    // installInput looks controls up by name, so it has to run after both panels exist.
    installInput();
    cardeditor::connectHandlers(this);
}

QWidget *TfrmScadenzario::buildStartPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAvvio"));
    auto *grid = new QGridLayout(panel);

    auto *year = new QGroupBox(panel);
    auto *yearLayout = new QVBoxLayout(year);
    for (const QString &line : kIstruzioniAnno)
        yearLayout->addWidget(new QLabel(line, year));
    auto *yearRow = new QHBoxLayout;
    txtAnno = new QLineEdit(year);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    // Four characters, which is the length btnApriClick requires.
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(80);
    auto *btnApri = new QPushButton(QStringLiteral("Apri"), year);
    btnApri->setObjectName(QStringLiteral("btnApri"));
    yearRow->addWidget(txtAnno);
    yearRow->addWidget(btnApri);
    yearRow->addStretch(1);
    yearLayout->addLayout(yearRow);
    yearLayout->addStretch(1);
    grid->addWidget(year, 0, 0);

    auto *imminent = new QGroupBox(panel);
    auto *imminentLayout = new QVBoxLayout(imminent);
    imgAssenti = new QLabel(QStringLiteral("Nessuna scadenza imminente"), imminent);
    imgAssenti->setObjectName(QStringLiteral("imgAssenti"));
    imgPresenti = new QLabel(QStringLiteral("ATTENZIONE: ci sono scadenze imminenti!"), imminent);
    imgPresenti->setObjectName(QStringLiteral("imgPresenti"));
    // Both banners are laid out together. imgPresenti starts hidden, and runReminder later chooses
    // which one to show, or hides both.
    for (QLabel *banner : {imgAssenti, imgPresenti}) {
        banner->setAlignment(Qt::AlignCenter);
        banner->setMinimumHeight(60);
        QFont font = banner->font();
        font.setPointSize(14);
        font.setBold(true);
        banner->setFont(font);
        imminentLayout->addWidget(banner);
    }
    imgAssenti->setStyleSheet(QStringLiteral("background:#dff0d8;color:#2b542c;border:1px solid #9c9;"));
    imgPresenti->setStyleSheet(QStringLiteral("background:#f2dede;color:#a94442;border:2px solid #c33;"));
    imgPresenti->hide();
    // Hidden until runReminder's progress callback first runs during a scan.
    lblAvanzamento = new QLabel(kControlloScadenze, imminent);
    lblAvanzamento->setObjectName(QStringLiteral("lblAvanzamento"));
    lblAvanzamento->hide();
    imminentLayout->addWidget(lblAvanzamento);
    imminentLayout->addWidget(new QLabel(QStringLiteral("Visualizza le scadenze imminenti."), imminent));
    auto *okRow = new QHBoxLayout;
    okRow->addWidget(new QLabel(QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."), imminent));
    btnOK = new QPushButton(QStringLiteral("OK"), imminent);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    okRow->addWidget(btnOK);
    imminentLayout->addLayout(okRow);
    imminentLayout->addStretch(1);
    grid->addWidget(imminent, 1, 0);

    auto *calendar = new QGroupBox(panel);
    auto *calendarLayout = new QVBoxLayout(calendar);
    for (const QString &line : kIstruzioniCalendario)
        calendarLayout->addWidget(new QLabel(line, calendar));
    calAppuntamenti = new QCalendarWidget(calendar);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setGridVisible(true);
    // The Italian locale gives Italian month and day names on the calendar.
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calendarLayout->addWidget(calAppuntamenti);
    auto *calendarButtons = new QHBoxLayout;
    auto *btnGiorno = new QPushButton(QStringLiteral("Giorno"), calendar);
    btnGiorno->setObjectName(QStringLiteral("btnGiorno"));
    auto *btnMese = new QPushButton(QStringLiteral("Mese"), calendar);
    btnMese->setObjectName(QStringLiteral("btnMese"));
    calendarButtons->addWidget(btnGiorno);
    calendarButtons->addWidget(btnMese);
    calendarLayout->addLayout(calendarButtons);
    // The calendar spans both rows of the right column.
    grid->addWidget(calendar, 0, 1, 2, 1);

    auto *images = new QHBoxLayout;
    images->addStretch(1);
    images->addWidget(toolImage({"imgGuida", QStyle::SP_MessageBoxQuestion, "Guida", ""}, panel));
    images->addWidget(toolImage({"imgEsci", QStyle::SP_DialogCloseButton, "Esci", ""}, panel));
    grid->addLayout(images, 2, 0, 1, 2);
    return panel;
}

QWidget *TfrmScadenzario::buildEditorPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panScheda"));
    auto *layout = new QVBoxLayout(panel);
    QWidget *toolbar = cardeditor::buildToolbar(panel, kToolbar);
    layout->addWidget(toolbar);

    QScrollArea *scroll = cardeditor::cardScrollArea(panel);
    auto *card = new QWidget(scroll);
    card->setObjectName(QStringLiteral("bkgScheda"));
    auto *cardLayout = new QVBoxLayout(card);

    // The date group: day, month and the year shown large; time; the warning days.
    auto *date = new QGroupBox(QStringLiteral("Scadenza e appuntamento"), card);
    auto *dateRow = new QHBoxLayout(date);
    // Adds the caption label only when there is one, then the box. A width above zero fixes the
    // box's width, and zero leaves the size to the layout.
    const auto addBox = [this](QBoxLayout *to, QWidget *parent, const QString &name, int width) {
        const QString caption = captionOf(name);
        if (!caption.isEmpty())
            to->addWidget(new QLabel(caption, parent));
        QWidget *box = makeBox(cardControl(name), parent);
        if (width > 0)
            box->setFixedWidth(width);
        to->addWidget(box);
        return box;
    };
    addBox(dateRow, date, QStringLiteral("txtGiorno"), 70);
    addBox(dateRow, date, QStringLiteral("txtMese"), 130);
    lblAnno = new QLabel(date);
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    QFont big = lblAnno->font();
    big.setPointSize(18);
    big.setBold(true);
    lblAnno->setFont(big);
    lblAnno->setMinimumWidth(80);
    dateRow->addWidget(lblAnno);
    dateRow->addSpacing(20);
    addBox(dateRow, date, QStringLiteral("txtOreApp"), 70);
    addBox(dateRow, date, QStringLiteral("txtMinutiApp"), 70);
    dateRow->addSpacing(20);
    addBox(dateRow, date, QStringLiteral("txtAvviso"), 50);
    dateRow->addWidget(new QLabel(QStringLiteral("giorni prima della scadenza."), date));
    dateRow->addStretch(1);
    cardLayout->addWidget(date);

    auto *customer = new QGroupBox(QStringLiteral("Cliente e impianto"), card);
    auto *form = new QGridLayout(customer);
    int row = 0;
    // Eight boxes in a two-column grid, caption on the left and box on the right, one row each in
    // this order.
    for (const char *name : {"txtCliente", "txtRagione", "txtRecapito", "txtImpianto", "txtFabbricante", "txtMatricola",
                             "txtIntervento", "txtIndirizzo"}) {
        const QString control = QString::fromLatin1(name);
        form->addWidget(new QLabel(captionOf(control), customer), row, 0);
        form->addWidget(makeBox(cardControl(control), customer), row, 1);
        ++row;
    }
    cardLayout->addWidget(customer);

    auto *status = new QGroupBox(QStringLiteral("Conferma e ricontatto"), card);
    auto *statusLayout = new QVBoxLayout(status);
    auto *chkConfermato = new QCheckBox(QStringLiteral("Appuntamento confermato"), status);
    chkConfermato->setObjectName(QStringLiteral("chkConfermato"));
    statusLayout->addWidget(chkConfermato);
    auto *callBack = new QHBoxLayout;
    auto *chkRicontatta = new QCheckBox(QStringLiteral("Cliente da ricontattare il giorno:"), status);
    chkRicontatta->setObjectName(QStringLiteral("chkRicontatta"));
    callBack->addWidget(chkRicontatta);
    addBox(callBack, status, QStringLiteral("txtGiornoRicontatta"), 0);
    addBox(callBack, status, QStringLiteral("txtFascia"), 0);
    statusLayout->addLayout(callBack);
    auto *notes = new QHBoxLayout;
    addBox(notes, status, QStringLiteral("txtNote"), 0);
    statusLayout->addLayout(notes);
    cardLayout->addWidget(status);
    cardLayout->addStretch(1);
    scroll->setWidget(card);
    layout->addWidget(scroll, 1);

    auto *statusBar = new QHBoxLayout;
    // Shows kPronto until a hover hint installed below replaces it.
    panInfo = new QLabel(kPronto, panel);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    statusBar->addWidget(panInfo, 1);
    statusBar->addWidget(new QLabel(QStringLiteral("Scheda n."), panel));
    lblPosizione = new QLabel(panel);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setMinimumWidth(60);
    statusBar->addWidget(lblPosizione);
    layout->addLayout(statusBar);

    QList<QPair<QWidget *, QString>> hints;
    cardeditor::addHints(hints, toolbar, kToolbar);
    cardeditor::addHints(hints, toolbar, cardeditor::arrowButtons());
    // Hints are collected for the kToolbar buttons and the arrow buttons, and panInfo is the label
    // installHints uses to show them.
    formhelpers::installHints(panInfo, hints, {this, panel, toolbar, card, date, customer, status});
    return panel;
}

void TfrmScadenzario::installInput()
{
    // Walks the Enter chain in its own order and gives each box a focus highlight. The same list
    // then sets the Return chain and the Tab order, so Return and Tab move through the card the
    // same way.
    QList<QWidget *> chain;
    for (const QString &name : enterChain()) {
        QWidget *box = forms::control(this, name);
        chain << box;
        formhelpers::installFocusHighlight(box);
        if (!itemsOf(name).isEmpty()) {
            // Values come from the list: typed characters are swallowed; the editing keys and the keys that
            // step through or open the list pass.
            box->installEventFilter(this);
            // Inside a combo box the key presses reach the inner line edit, so the filter goes on
            // both the combo and the edit.
            QLineEdit *edit = formhelpers::lineEditOf(box);
            edit->installEventFilter(this);
            // With no context menu and no drops, pasting and dragging cannot put text into a list
            // box without a key press.
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            edit->setAcceptDrops(false);
        }
    }
    formhelpers::wholeNumberOnly(forms::control(this, QStringLiteral("txtAvviso")));
    formhelpers::installReturnChain(chain);
    // Pairs each box with the next, so Tab follows the Enter chain.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    formhelpers::wholeNumberOnly(txtAnno);
    formhelpers::installFocusHighlight(txtAnno);
    // Return in the year box leads to btnApri. This chain is kept apart from the card's chain.
    formhelpers::installReturnChain({txtAnno, forms::control(this, QStringLiteral("btnApri"))}, false);
}

bool TfrmScadenzario::eventFilter(QObject *watched, QEvent *event)
{
    // An event from a combo's inner line edit is treated as the combo's, so the itemsOf check uses
    // the combo's object name.
    QWidget *box = qobject_cast<QWidget *>(watched);
    if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && qobject_cast<QComboBox *>(edit->parentWidget()))
        box = edit->parentWidget();
    // Boxes without list values pass through unfiltered.
    if (!box || itemsOf(box->objectName()).isEmpty())
        return QWidget::eventFilter(watched, event);
    // Any key not listed is consumed by returning true. For example, typing a letter in txtMese is
    // dropped, while Down or F4 still step through or open the list.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_F4:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            break;
        default:
            return true;
        }
    } else if (watched == box && formhelpers::isLeave(watched, event)) {
        QLineEdit *edit = formhelpers::lineEditOf(box);
        const QString after = afterLeave(box->objectName(), edit->text());
        if (after != edit->text())
            formhelpers::setTextWhole(edit, after);
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmScadenzario::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows, which come from the window system, do not reset the window. Only shows
    // the program asks for run FormShow.
    if (!event->spontaneous())
        FormShow();
}

void TfrmScadenzario::closeEvent(QCloseEvent *event)
{
    // Closing puts the start panel back and hands over to the frmAvvio module. The event is
    // accepted, so the window does close.
    setWindowTitle(kCaption);
    panScheda->hide();
    panAvvio->show();
    forms::showModule(QStringLiteral("frmAvvio"), this);
    event->accept();
}

QDate TfrmScadenzario::calendarDate() const
{
    // Satellites' calendarDate reads the date through this method.
    return calAppuntamenti->selectedDate();
}

QString TfrmScadenzario::archiveFile() const
{
    // Holds the path btnApriClick stored; the lists, finder and export read it through
    // openArchive.
    return lblFile->text();
}

void TfrmScadenzario::FormShow()
{
    // The calendar starts on today the first time the window is shown and keeps the user's date after.
    if (!calendarSet_) {
        calAppuntamenti->setSelectedDate(services().now().date());
        calendarSet_ = true;
    }
    setWindowTitle(kCaption);
    panScheda->hide();
    panAvvio->show();
    // Proposes the current year, taking four characters from position 7 of today's date text.
    txtAnno->setText(MidStr(DateText(services().now().date()), 7, 4));
    txtAnno->setFocus(Qt::OtherFocusReason);
    // The reminder check runs on every show the program asks for, not only on the first one.
    runReminder();
}

void TfrmScadenzario::runReminder()
{
    const QDate today = services().now().date();
    // The reminder always scans the current year's archive, whatever year is typed in txtAnno.
    const QString path = archivePath(programFolder(), MidStr(DateText(today), 7, 4));
    // A long year keeps the window painting while it is read, and says what it is doing.
    const auto progress = [this](int, int) {
        if (!lblAvanzamento->isVisible())
            lblAvanzamento->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const ReminderScan scan = scanReminder(path, today, progress);
    lblAvanzamento->hide();
    // When the scan failed but the archive exists, a warning is shown and the enabled state of
    // btnOK is left as it was.
    if (!scan.ok && archiveThere(path)) {
        // Neither banner: "no imminent due dates" would be read as the answer of an archive that was read.
        imgAssenti->hide();
        imgPresenti->hide();
        services().warning(msg::archiveUnreadable(path));
        return;
    }
    // A missing year that could not be created counts as the empty archive it would have been.
    const bool some = scan.ok && scan.imminent > 0;
    imgAssenti->setVisible(!some);
    imgPresenti->setVisible(some);
    // btnOK is enabled only when there are imminent due dates, so the imminent list is never
    // opened empty from here. The sound also plays only in that case.
    btnOK->setEnabled(some);
    if (some)
        services().playSound(reminderSound(programFolder()));
}

void TfrmScadenzario::btnApriClick()
{
    // The raw text must be exactly four characters. The trimmed year then names the archive
    // through archivePath and is shown large in lblAnno.
    if (txtAnno->text().size() != 4) {
        services().warning(kAnnoQuattroCifre);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString year = text::trim(txtAnno->text());
    lblFile->setText(archivePath(programFolder(), year));
    lblAnno->setText(year);
    setWindowTitle(QStringLiteral(" Orvantis Pro - Scadenzario Manutenzioni anno ") + year);
    panAvvio->hide();
    panScheda->show();
    // The editor always opens on a blank new card.
    cmdNuovoClick();
}

void TfrmScadenzario::btnGiornoClick()
{
    forms::openDialog(QStringLiteral("TfrmExpGiornaliere"), this);
}

void TfrmScadenzario::btnMeseClick()
{
    forms::openDialog(QStringLiteral("TfrmExpMensili"), this);
}

void TfrmScadenzario::btnOKClick()
{
    forms::openDialog(QStringLiteral("TfrmExpImminenti"), this);
}

// The start panel's image buttons reuse the editor's handlers. Esci goes through close(), and so
// through closeEvent.
void TfrmScadenzario::imgGuidaClick()
{
    cmdGuidaClick();
}

void TfrmScadenzario::imgEsciClick()
{
    close();
}

Card TfrmScadenzario::readCard()
{
    // One entry per card control, keyed by its field. Check boxes give FlagText of their state,
    // and every other control gives its text.
    Card card;
    for (const CardControl &c : cardControls()) {
        card.insert(c.field, c.kind == ControlKind::Check ? FlagText(forms::controlChecked(this, c.control))
                                                          : forms::controlText(this, c.control));
    }
    return card;
}

void TfrmScadenzario::showCard(const Transfers &values)
{
    // A Bool value sets a check box, and any other value is set as text.
    for (const Transfer &t : values) {
        if (t.value.typeId() == QMetaType::Bool)
            forms::setControlChecked(this, t.control, t.value.toBool());
        else
            forms::setControlText(this, t.control, t.value.toString());
    }
}

// Each combo keeps the text it shows but is left with no current item, so afterwards the text is
// read as it stands rather than tied to a list entry.
void TfrmScadenzario::releaseSelections()
{
    for (const CardControl &c : cardControls()) {
        if (auto *combo = qobject_cast<QComboBox *>(forms::control(this, c.control))) {
            const QString shown = combo->currentText();
            combo->setCurrentIndex(-1);
            combo->setEditText(shown);
        }
    }
}

void TfrmScadenzario::focusControl(const QString &name)
{
    if (QWidget *w = forms::control(this, name))
        w->setFocus(Qt::OtherFocusReason);
}

void TfrmScadenzario::cmdNuovoClick()
{
    for (const CardControl &c : cardControls()) {
        switch (c.kind) {
        case ControlKind::Check:
            forms::setControlChecked(this, c.control, false);
            break;
        case ControlKind::Label:
            break; // year, date and time stay
        default:
            // Clears the combo's selection first, so clearing the edit below leaves no list item
            // behind.
            if (auto *combo = qobject_cast<QComboBox *>(forms::control(this, c.control)))
                combo->setCurrentIndex(-1);
            // A transfer may have widened a box to show a long value whole; a new card starts from the fields.
            if (QLineEdit *edit = formhelpers::lineEditOf(forms::control(this, c.control))) {
                edit->setMaxLength(c.maxLength);
                edit->clear();
            }
        }
    }
    // The time boxes start at "00", not empty.
    forms::setControlText(this, QStringLiteral("txtOreApp"), QStringLiteral("00"));
    forms::setControlText(this, QStringLiteral("txtMinutiApp"), QStringLiteral("00"));
    // An empty position makes the next save append a new record.
    lblPosizione->clear();
    focusControl(QStringLiteral("txtGiorno"));
}

void TfrmScadenzario::cmdSalvaClick()
{
    // Selections are released before the card is read, so the save works on the shown texts.
    releaseSelections();
    // prepareSave can return time and date texts even when it also reports a problem. They are
    // stored in the hidden labels before the problem is checked.
    const SavePrepared prepared = prepareSave(readCard());
    if (!prepared.ora.isEmpty())
        lblOra->setText(prepared.ora);
    if (!prepared.data.isEmpty())
        lblData->setText(prepared.data);
    if (prepared.problem) {
        // A plain problem gets an OK message, and any other problem gets a warning. In both cases
        // focus moves to the control named, and nothing is saved.
        if (prepared.problem->plain)
            services().message(prepared.problem->message);
        else
            services().warning(prepared.problem->message);
        focusControl(prepared.problem->control);
        return;
    }
    // Read again after lblOra and lblData may have changed above, so the record is built from the
    // current card.
    const Card card = readCard();
    // A notice with OK only: the save goes on, with "?" in place of what the archive cannot hold.
    if (hasUnstorableText(card))
        services().message(msg::kCaratteriNonArchiviabili);
    const Record record = toRecord(card);
    // The current position decides the record: empty appends, and a number rewrites that card.
    const SaveResult saved = saveRecord(lblFile->text(), record, lblPosizione->text());
    if (!saved.ok) {
        // A failed write leaves the card and its position as they were.
        cardeditor::reportWriteFailure(saved.message, &Services::error);
        return;
    }
    // Worked out before showCard, which shows the saved position and would make the card look
    // stored already.
    const bool appended = text::trim(lblPosizione->text()).isEmpty();
    // The card shows what the archive now holds ("?" in place of what it cannot store, values trimmed and cut
    // to their fields), as a browsed card does, so a list or a print made at once matches the stored one.
    showCard(cardTransfer(record, saved.position));
    // A pending message from the save takes priority. Otherwise the notice says whether a new card
    // was added or an existing one was saved.
    services().notice(saved.pending ? saved.message : appended ? kSchedaSalvataNuova : msg::kSchedaSalvata);
}

void TfrmScadenzario::browse(Move move)
{
    // Moves from the current position. showBrowseOutcome updates lblPosizione and, when a record
    // is reached, shows it through cardTransfer as a save does.
    cardeditor::showBrowseOutcome(schedule::browse(lblFile->text(), move, lblPosizione->text()), lblPosizione,
                                  [this](const Record &r, int position) { showCard(cardTransfer(r, position)); });
}

void TfrmScadenzario::cmdPrimoClick()
{
    browse(Move::First);
}

void TfrmScadenzario::cmdIndietroClick()
{
    browse(Move::Previous);
}

void TfrmScadenzario::cmdAvantiClick()
{
    browse(Move::Next);
}

void TfrmScadenzario::cmdUltimoClick()
{
    browse(Move::Last);
}

void TfrmScadenzario::cmdDuplicaClick()
{
    // Duplicating needs a stored card, which means a non-empty position.
    if (text::trim(lblPosizione->text()).isEmpty()) {
        services().warning(kDuplicaSoloInArchivio);
        return;
    }
    // Clearing the position makes the next save append the copy instead of overwriting the
    // original.
    lblPosizione->clear();
    // Checks that the archive can be reached before the card is turned into a copy.
    if (!touchArchive(lblFile->text())) {
        services().error(msg::kAccessoArchivio);
        return;
    }
    // Day and month are emptied so the copy needs a new due date. The time goes back to "00" and
    // every other value stays.
    for (const char *name : {"txtGiorno", "txtMese"}) {
        auto *combo = qobject_cast<QComboBox *>(forms::control(this, QString::fromLatin1(name)));
        combo->setCurrentIndex(-1);
        combo->setEditText({});
    }
    forms::setControlText(this, QStringLiteral("txtOreApp"), QStringLiteral("00"));
    forms::setControlText(this, QStringLiteral("txtMinutiApp"), QStringLiteral("00"));
    releaseSelections();
    focusControl(QStringLiteral("txtGiorno"));
    services().notice(kDuplicata);
}

void TfrmScadenzario::cmdTrovaClick()
{
    // The kTagScadenzario tag is passed along with the finder dialog.
    forms::openDialog(QStringLiteral("TfrmTrovaScadenzario"), this, kTagScadenzario);
}

void TfrmScadenzario::cmdStampaClick()
{
    // Prints what the card shows now, saved or not.
    StampaScheda(kTitoloScheda, cardRows(readCard()));
}

void TfrmScadenzario::cmdEsportaClick()
{
    forms::openDialog(QStringLiteral("TfrmExpScadenzario"), this);
}

void TfrmScadenzario::cmdImportaClick()
{
    // Opens the customer finder with the "scadenzario" tag, to import a customer's data into this
    // card.
    forms::openDialog(QStringLiteral("TfrmTrovaClienti"), this, QStringLiteral("scadenzario"));
}

void TfrmScadenzario::cmdConfermatiClick()
{
    forms::openDialog(QStringLiteral("TfrmConfermati"), this);
}

void TfrmScadenzario::cmdNonConfermatiClick()
{
    forms::openDialog(QStringLiteral("TfrmNonConfermati"), this);
}

void TfrmScadenzario::cmdRicontattaClick()
{
    forms::openDialog(QStringLiteral("TfrmRichiama"), this);
}

void TfrmScadenzario::cmdGuidaClick()
{
    dialogs::ApriGuida(this, schedule::helpTitle(), schedule::helpText());
}

void TfrmScadenzario::cmdEsciClick()
{
    close();
}
