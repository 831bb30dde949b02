/*
 * Builds the window that takes an archive article into a document line. The finder's criteria and
 * search come from the warehouse operations, and under the list sit the chosen article's labels,
 * the quantity box and two import buttons. Each change of selection loads the article into the
 * labels through chosenArticle. The plain import writes the article's transfer into the caller's
 * line as stored. The other import refreshes the labels, asks unloadStock to take txtQuant from
 * the stock at lblPosizione, and fills the line from the record it returns. Either one closes the
 * window as accepted only when it succeeded; otherwise it warns and the window stays open.
 */
#include "warehouse/ImportaMagazzino.h"
#include "common/Archive.h"
#include "common/FormHelpers.h"
#include "common/FormatSettings.h"
#include "common/Forms.h"
#include "common/ListForms.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "warehouse/Articoli.h"
#include "warehouse/SchedaArticolo.h"
#include <QEvent>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

TfrmImportaMagazzino *frmImportaMagazzino = nullptr;

namespace {

ListDescription description()
{
    ListDescription d;
    d.objectName = QStringLiteral("frmImportaMagazzino");
    d.caption = QStringLiteral(" Importa articoli da magazzino");
    d.size = QSize(1000, 680);
    d.fixedCentred = true;
    d.focusHighlight = true;
    d.printTitle = QStringLiteral("Articoli in magazzino");
    // The criteria boxes come from warehouse::criterionBoxes, which the article finder shares.
    d.criteria = warehouse::criterionBoxes();
    d.archivePath = [] { return warehouse::archivePath(programFolder()); };
    // The program folder is read at each search, not when the window is built.
    d.search = [](const QStringList &typed, const scan::Progress &progress) {
        return warehouse::search(programFolder(), typed, progress);
    };
    return d;
}

// The quantity box when left: blank stays blank, a number keeps up to four decimals.
QString normalizeQuantity(const QString &s)
{
    // A blank box comes back exactly as typed, spaces included.
    if (text::trim(s).isEmpty())
        return s;
    const auto n = numbers::parse(s);
    // Text that is not a number becomes "0".
    if (!n)
        return QStringLiteral("0");
    QString t = numbers::text(Rounder(*n, 4));
    // These checks mend a bare comma left by numbers::text: "," becomes "0", ",5" becomes "0,5"
    // and "3," becomes "3,00".
    if (t == QStringLiteral(","))
        t = QStringLiteral("0");
    if (t.startsWith(QLatin1Char(',')))
        t.prepend(QLatin1Char('0'));
    if (t.endsWith(QLatin1Char(',')))
        t.append(QStringLiteral("00"));
    return t;
}

} // namespace

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *owner) : FinderForm(description(), owner)
{
    formatsettings::apply();

    // The labels and buttons share one widget, placed in panContainer's vertical layout just above
    // its last item.
    auto *box = new QWidget(panContainer);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto label = [box](const QString &name, bool hidden, const QString &design = {}) {
        auto *l = new QLabel(design, box);
        l->setObjectName(name);
        l->setVisible(!hidden);
        return l;
    };
    lblCodice = label(QStringLiteral("lblCodice"), false);
    lblDescrizione = label(QStringLiteral("lblDescrizione"), false);
    lblGiacenza = label(QStringLiteral("lblGiacenza"), false);
    // Hidden. It holds the chosen article's archive position as text, "0" until a selection loads
    // one; btnAggiornaClick reads it back for unloadStock.
    lblPosizione = label(QStringLiteral("lblPosizione"), true, QStringLiteral("0"));
    // Hidden, like lblValore. Both are filled on each selection, and lblValore also takes the
    // value left by an unload.
    lblCosto = label(QStringLiteral("lblCosto"), true);
    lblValore = label(QStringLiteral("lblValore"), true);
    grid->addWidget(new QLabel(QStringLiteral("Codice articolo:"), box), 0, 0);
    grid->addWidget(lblCodice, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Descrizione:"), box), 1, 0);
    grid->addWidget(lblDescrizione, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Giacenza:"), box), 0, 2);
    grid->addWidget(lblGiacenza, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Quantit\u00E0 da scaricare:"), box), 2, 0);
    txtQuant = new QLineEdit(QStringLiteral("0"), box);
    txtQuant->setObjectName(QStringLiteral("txtQuant"));
    // At most six characters, commas included. The text passes through normalizeQuantity, which
    // also runs when the box is left.
    txtQuant->setMaxLength(6);
    txtQuant->setMaximumWidth(100);
    formhelpers::digitsAndComma(txtQuant, normalizeQuantity);
    formhelpers::installFocusHighlight(txtQuant);
    txtQuant->installEventFilter(this);
    grid->addWidget(txtQuant, 2, 1);
    auto *nonAggiornare = new QPushButton(QStringLiteral("Importa articolo senza aggiornare giacenza"), box);
    nonAggiornare->setObjectName(QStringLiteral("btnNonAggiornare"));
    auto *aggiorna = new QPushButton(QStringLiteral("Importa articolo e aggiorna giacenza"), box);
    aggiorna->setObjectName(QStringLiteral("btnAggiorna"));
    for (QPushButton *b : {nonAggiornare, aggiorna}) {
        b->setAutoDefault(false);
        formhelpers::clickOnReturn(b);
    }
    grid->addWidget(nonAggiornare, 3, 0, 1, 2);
    grid->addWidget(aggiorna, 3, 2, 1, 2);
    grid->setColumnStretch(3, 1);
    auto *panel = static_cast<QVBoxLayout *>(panContainer->layout());
    panel->insertWidget(panel->count() - 1, box);
    // Only the quantity box and the unload button are in this Return chain; the plain import is
    // not.
    formhelpers::installReturnChain({txtQuant, aggiorna}, false);

    // Any change of selection, by mouse or by keys, reloads the labels.
    connect(lstRecords->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmImportaMagazzino::lstRecordsClick);
    connect(nonAggiornare, &QPushButton::clicked, this, &TfrmImportaMagazzino::btnNonAggiornareClick);
    connect(aggiorna, &QPushButton::clicked, this, &TfrmImportaMagazzino::btnAggiornaClick);
}

bool TfrmImportaMagazzino::eventFilter(QObject *watched, QEvent *event)
{
    // The import has no pick by double click: an article is taken only by its two buttons.
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick)
        return true;
    // Leaving the box rewrites it in normalizeQuantity's form, but only when that changes the
    // text.
    if (watched == txtQuant && formhelpers::isLeave(watched, event)) {
        const QString after = normalizeQuantity(txtQuant->text());
        if (after != txtQuant->text())
            formhelpers::setTextWhole(txtQuant, after);
    }
    return FinderForm::eventFilter(watched, event);
}

QString TfrmImportaMagazzino::callerTag() const
{
    return forms::controlText(const_cast<TfrmImportaMagazzino *>(this), QStringLiteral("lblMemory"));
}

QString TfrmImportaMagazzino::selected() const
{
    return listforms::selectedText(lstRecords);
}

void TfrmImportaMagazzino::lstRecordsClick()
{
    const QString entry = selected();
    if (entry.isEmpty())
        return;
    // A failure keeps what the labels had.
    const auto chosen = warehouse::chosenArticle(programFolder(), entry);
    if (!chosen)
        return;
    lblCodice->setText(chosen->record.get(QStringLiteral("Codice")));
    lblDescrizione->setText(chosen->record.get(QStringLiteral("Descrizione")));
    lblGiacenza->setText(chosen->record.get(QStringLiteral("Giacenza")));
    lblCosto->setText(chosen->record.get(QStringLiteral("Costo")));
    lblValore->setText(chosen->record.get(QStringLiteral("Valore")));
    // The position is kept as text; btnAggiornaClick reads it back with toInt.
    lblPosizione->setText(QString::number(chosen->position));
}

void TfrmImportaMagazzino::btnNonAggiornareClick()
{
    const QString entry = selected();
    if (entry.isEmpty()) {
        services().warning(warehouse::kSelezionareArticolo);
        return;
    }
    const auto chosen = warehouse::chosenArticle(programFolder(), entry);
    if (!chosen) {
        services().warning(msg::kAccessoArchivio);
        return;
    }
    // The line gets the record as stored, and the stock is not touched.
    forms::applyTransfers(warehouse::articleTransfer(callerTag(), chosen->record));
    accept();
}

void TfrmImportaMagazzino::btnAggiornaClick()
{
    const QString entry = selected();
    if (entry.isEmpty()) {
        services().warning(warehouse::kSelezionareArticolo);
        return;
    }
    // The unload acts on the entry selected now, whichever way it was selected: the labels are brought up to it.
    lstRecordsClick();
    // If the lookup in lstRecordsClick fails, lblPosizione keeps an older position or "0". In that
    // case, unloadStock's own check against entry is what keeps another record from being
    // unloaded. A blank or non-numeric position reads as 0.
    const warehouse::Unload unload =
        warehouse::unloadStock(programFolder(), text::trim(lblPosizione->text()).toInt(), entry, txtQuant->text());
    switch (unload.outcome) {
    // Every refusal leaves the quantity box's text as it is; only a bad quantity moves the focus
    // there.
    case warehouse::Unload::Outcome::TooMuch:
        services().warning(warehouse::kQuantitaEccessiva);
        return;
    case warehouse::Unload::Outcome::BadQuantity:
        services().warning(warehouse::kQuantitaNonValida);
        txtQuant->setFocus(Qt::OtherFocusReason);
        return;
    case warehouse::Unload::Outcome::TooLong:
        services().warning(unload.message);
        return;
    case warehouse::Unload::Outcome::Failed:
        // Nothing was written: the archive, and the document line, are as they were.
        services().warning(unload.message);
        return;
    case warehouse::Unload::Outcome::Done:
        // Done with a message: the unload was written, and the message is shown as a warning
        // before the window closes.
        if (!unload.message.isEmpty())
            services().warning(unload.message);
        break;
    }
    // The labels show the new stock and value, and the line takes the record as written.
    lblGiacenza->setText(unload.stock);
    lblValore->setText(unload.value);
    forms::applyTransfers(warehouse::articleTransfer(callerTag(), unload.record));
    accept();
}
