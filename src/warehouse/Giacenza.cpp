/*
 * Builds the stock dialog and keeps its two number boxes in shape. The current stock and the
 * quantity take whole digits only, are rewritten by NormalizzaQuantita when left, and are emptied
 * by the next key once they are longer than fifteen characters. Both "Calcola totale" and "Applica
 * e chiudi" go through calculate. It hands the label's text (the add or take-away mode set by the
 * opener), both boxes and the shown total to warehouse::stockTotal, then shows the three texts it
 * returns. Only a total that could be computed is written, trimmed, into txtGiacenza of
 * frmMagazzino, and only then is the dialog accepted.
 */
#include "warehouse/Giacenza.h"
#include "common/FormHelpers.h"
#include "common/FormatSettings.h"
#include "common/Forms.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/WindowPlacement.h"
#include "warehouse/SchedaArticolo.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmGiacenza *frmGiacenza = nullptr;

namespace {
// The longest text the two boxes keep: a key pressed in a longer one empties it first.
constexpr int kLongestText = 15;
} // namespace

TfrmGiacenza::TfrmGiacenza(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGiacenza"));
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));
    formatsettings::apply();

    auto *grid = new QGridLayout(this);
    const auto edit = [this](const QString &name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    txtGiacenza = edit(QStringLiteral("txtGiacenza"));
    txtAggiunta = edit(QStringLiteral("txtAggiunta"));
    txtTotale = edit(QStringLiteral("txtTotale"));
    // The total is written only by calculate and is never typed.
    txtTotale->setReadOnly(true);
    txtTotale->setStyleSheet(QStringLiteral("color: crimson;"));
    lblAggiunta = new QLabel(this);
    lblAggiunta->setObjectName(QStringLiteral("lblAggiunta"));
    const auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Not auto-default, so no button becomes the dialog's default; Return reaches a button
        // only through clickOnReturn.
        b->setAutoDefault(false);
        formhelpers::clickOnReturn(b);
        return b;
    };
    QPushButton *btnTotale = button(QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"));
    QPushButton *btnAggiorna = button(QStringLiteral("btnAggiorna"), QStringLiteral("Applica e chiudi"));
    QPushButton *btnChiudi = button(QStringLiteral("btnChiudi"), QStringLiteral("Annulla"));

    grid->addWidget(new QLabel(QStringLiteral("Giacenza attuale:"), this), 0, 0);
    grid->addWidget(txtGiacenza, 0, 1);
    grid->addWidget(lblAggiunta, 1, 0);
    grid->addWidget(txtAggiunta, 1, 1);
    grid->addWidget(btnTotale, 2, 0);
    grid->addWidget(txtTotale, 2, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(btnAggiorna);
    row->addWidget(btnChiudi);
    grid->addLayout(row, 3, 0, 1, 2);

    setTabOrder(txtGiacenza, txtAggiunta);
    setTabOrder(txtAggiunta, btnTotale);
    setTabOrder(btnTotale, txtTotale);
    setTabOrder(txtTotale, btnAggiorna);
    setTabOrder(btnAggiorna, btnChiudi);
    formhelpers::installReturnChain({txtGiacenza, txtAggiunta, btnTotale}, false);
    for (QLineEdit *e : {txtGiacenza, txtAggiunta}) {
        formhelpers::wholeNumberOnly(e, NormalizzaQuantita);
        // As many digits as the stock field keeps: sixteen 9s would be read as 10^16.
        formhelpers::limitWholeDigits(e, warehouse::kCifreGiacenza);
        formhelpers::refuseLongerPastes(e, kLongestText);
        // Their key presses and leaves go to eventFilter below.
        e->installEventFilter(this);
    }
    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
    // The frame is fixed at the layout's size, and at least 420 by 170.
    windowplacement::fixedFrame(this, sizeHint().expandedTo(QSize(420, 170)));
}

void TfrmGiacenza::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asked for centres the dialog; a spontaneous one from the window
    // system leaves it where it is.
    if (!event->spontaneous())
        windowplacement::centreOnScreen(this);
}

bool TfrmGiacenza::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && event->type() == QEvent::KeyPress) {
        // A box already longer than kLongestText characters starts again from empty with the next key. A paste
        // by the keys is judged whole by the box's filter instead: one the box cannot take leaves it as it was;
        // the modifier that begins the chord (Ctrl, Shift) is no key of its own.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool modifier = key->key() == Qt::Key_Control || key->key() == Qt::Key_Shift ||
                              key->key() == Qt::Key_Alt || key->key() == Qt::Key_AltGr || key->key() == Qt::Key_Meta;
        const bool paste = key->matches(QKeySequence::Paste);
        // A box holding only spaces is never cleared. Example: if the opener writes a 17-character
        // stock, the first digit typed empties the box. The filter then passes that key on, so the
        // digit lands in the empty box.
        if (!modifier && !paste && edit->text().size() > kLongestText && !text::trim(edit->text()).isEmpty())
            edit->clear();
    } else if (edit && formhelpers::isLeave(watched, event)) {
        // Leaving a box rewrites it in NormalizzaQuantita's form, but only when that changes the
        // text.
        const QString after = NormalizzaQuantita(edit->text());
        if (after != edit->text())
            formhelpers::setTextWhole(edit, after);
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmGiacenza::btnTotaleClick()
{
    calculate();
}

bool TfrmGiacenza::calculate()
{
    const warehouse::StockTotal t =
        warehouse::stockTotal(lblAggiunta->text(), txtGiacenza->text(), txtAggiunta->text(), txtTotale->text());
    // The boxes take stockTotal's texts whether or not it succeeded.
    txtGiacenza->setText(t.giacenza);
    txtAggiunta->setText(t.aggiunta);
    txtTotale->setText(t.totale);
    return t.ok;
}

void TfrmGiacenza::btnAggiornaClick()
{
    // A total that cannot be computed writes nothing into the editor.
    if (!calculate()) {
        // The dialog closes as cancelled, and the editor's stock box stays as it was.
        reject();
        return;
    }
    // If no frmMagazzino is found, the total goes nowhere, yet the dialog still closes as
    // accepted.
    if (QWidget *editor = forms::module(QStringLiteral("frmMagazzino")))
        forms::setControlText(editor, QStringLiteral("txtGiacenza"), text::trim(txtTotale->text()));
    accept();
}

void TfrmGiacenza::btnChiudiClick()
{
    reject();
}
