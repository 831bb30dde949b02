#include "common/FormHelpers.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QValidator>
#include <algorithm>
#include <utility>

namespace formhelpers {

QLineEdit *lineEditOf(QObject *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    return nullptr;
}

QPushButton *pushButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    clickOnReturn(b);
    return b;
}

QLabel *hiddenLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

namespace {

constexpr const char *kReturnMoves = "formhelpersReturnMoves";

bool isReturn(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

class ReturnChain : public QObject
{
public:
    ReturnChain(const QList<QWidget *> &chain, bool wrap) : QObject(chain.first()), wrap_(wrap)
    {
        for (qsizetype i = 0; i < chain.size(); ++i) {
            QWidget *w = chain.at(i);
            chain_.append(w);
            w->installEventFilter(this);
            if (wrap || i + 1 < chain.size())
                w->setProperty(kReturnMoves, true); // Return on it moves on instead of pressing it
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease)
            swallow_ = nullptr; // a press the control kept never reached the window
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (!isReturn(key))
            return false;
        // The control ignores Return after handling it and the key would climb to the window, where a
        // dialog presses its default button: the window's copy of this very event is dropped.
        if (watched == window_ && event == swallow_) {
            swallow_ = nullptr;
            return true;
        }
        const int i = int(chain_.indexOf(qobject_cast<QWidget *>(watched)));
        if (i < 0)
            return false;
        int next = i + 1;
        if (next >= chain_.size()) {
            if (!wrap_)
                return false;
            next = 0;
        }
        if (QWidget *target = chain_.at(next))
            target->setFocus(Qt::TabFocusReason);
        QWidget *window = chain_.at(i)->window();
        if (window != window_) {
            if (window_)
                window_->removeEventFilter(this);
            window_ = window;
            window_->installEventFilter(this);
        }
        swallow_ = event;
        return false; // the control still receives the key
    }

private:
    QList<QPointer<QWidget>> chain_;
    bool wrap_;
    QPointer<QWidget> window_;
    QEvent *swallow_ = nullptr;
};

QString keepAllowed(const QString &text, const QString &allowed)
{
    QString kept;
    for (QChar c : text)
        if (allowed.contains(c))
            kept += c;
    return kept;
}

// A new maximum length makes QLineEdit set its text again, which moves the cursor to the end and drops the
// selection: both are put back, so an edit in the middle goes on in the middle.
void setMaxLengthKeepingCursor(QLineEdit *edit, int length)
{
    const int cursor = edit->cursorPosition();
    const bool selected = edit->hasSelectedText();
    const int start = edit->selectionStart();
    const int end = edit->selectionEnd();
    edit->setMaxLength(length);
    if (selected && cursor == start)
        edit->setSelection(end, start - end);
    else if (selected)
        edit->setSelection(start, end - start);
    else
        edit->setCursorPosition(cursor);
}

// The box's own maximum length while a longer text widens it (text the program writes, a paste waiting for
// its rounding); the limit comes back as soon as the box's text fits it again.
class OwnLimit : public QObject
{
public:
    static OwnLimit *of(QLineEdit *edit)
    {
        // Not findChild: without a meta-object of its own, any child would pass for one.
        for (QObject *child : edit->children())
            if (auto *own = dynamic_cast<OwnLimit *>(child))
                return own;
        return nullptr;
    }

    // The length the box keeps for typed text, widened or not.
    static int limitOf(QLineEdit *edit)
    {
        const OwnLimit *own = of(edit);
        return own && own->own_ >= 0 ? own->own_ : edit->maxLength();
    }

    static void widen(QLineEdit *edit, qsizetype length)
    {
        if (length <= edit->maxLength())
            return;
        OwnLimit *own = of(edit);
        if (!own)
            own = new OwnLimit(edit);
        if (own->own_ < 0)
            own->own_ = edit->maxLength();
        setMaxLengthKeepingCursor(edit, int(length));
    }

private:
    explicit OwnLimit(QLineEdit *edit) : QObject(edit)
    {
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString &text) {
            if (own_ < 0 || text.size() > own_)
                return;
            const int own = std::exchange(own_, -1);
            if (edit->maxLength() > own)
                setMaxLengthKeepingCursor(edit, own);
        });
    }

    int own_ = -1;
};

// Typed keys pass only when their character is allowed. Text that arrives any other way (paste by keys or
// by the context menu, a drop, the mouse's middle button) goes in whole or not at all: the paste is checked
// and judged before it goes in, against the box's own maximum length and validator, or against what the box's
// leave rule makes of it. A code keeps only the allowed characters of a paste; a number takes a paste only
// when all of it is allowed. Anything else is mended after the edit, around the part that was inserted (a
// number box puts back what it had). Text the program writes is left alone.
class KeyFilter : public QObject
{
public:
    enum class Holds { Code, Number };

    KeyFilter(QWidget *widget, QLineEdit *edit, QString allowed, Holds holds, LeaveRule leave = {})
        : QObject(widget), edit_(edit), editObject_(edit), allowed_(std::move(allowed)), holds_(holds),
          leave_(std::move(leave))
    {
        widget->installEventFilter(this);
        if (edit && edit != widget)
            edit->installEventFilter(this);
        if (edit) {
            shown_ = edit->text();
            connect(edit, &QLineEdit::textChanged, this, &KeyFilter::changed);
            connect(edit, &QLineEdit::textEdited, this, &KeyFilter::edited);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu && edit_)
            return contextMenu(static_cast<QContextMenuEvent *>(event));
        if (watched == editObject_ && event->type() == QEvent::Drop)
            return drop(static_cast<QDropEvent *>(event));
        if (watched == editObject_ && event->type() == QEvent::MouseButtonRelease)
            return middleButtonPaste(static_cast<QMouseEvent *>(event));
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste) && edit_) {
            paste();
            return true;
        }
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false; // copy, cut, undo, select all
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            break;
        }
        const QString typed = key->text();
        return !(typed.size() == 1 && allowed_.contains(typed.at(0)));
    }

    // The filter installed on a box (the line edit or the combo it was installed on); nullptr when none is.
    static KeyFilter *of(QWidget *box)
    {
        // Not findChild: without a meta-object of its own, any child would pass for one.
        for (QObject *child : box->children())
            if (auto *filter = dynamic_cast<KeyFilter *>(child))
                return filter;
        return nullptr;
    }

    void setLongestPaste(int longest) { longestPaste_ = longest; }

private:
    void paste() { insertWhole(QGuiApplication::clipboard()->text()); }

    bool middleButtonPaste(QMouseEvent *event)
    {
        if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        if (!edit_->isReadOnly()) {
            edit_->deselect();
            insertWhole(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        return true;
    }

    bool drop(QDropEvent *event)
    {
        if (edit_->isReadOnly() || event->source() == edit_ || !event->mimeData()->hasText())
            return false;
        edit_->deselect();
        edit_->setCursorPosition(edit_->cursorPositionAt(event->position().toPoint()));
        insertWhole(event->mimeData()->text());
        event->acceptProposedAction();
        edit_->setFocus(Qt::MouseFocusReason);
        return true;
    }

    // What of a paste goes into the box: a code's allowed characters, a number whole and without the blanks
    // around it; empty when nothing of it can.
    QString accepted(const QString &clipboard) const
    {
        if (holds_ == Holds::Code)
            return keepAllowed(clipboard, allowed_);
        const QString number = text::trim(clipboard);
        return keepAllowed(number, allowed_) == number ? number : QString();
    }

    // The paste goes in whole, or the box keeps its text, cursor and selection.
    void insertWhole(const QString &clipboard)
    {
        if (edit_->isReadOnly())
            return;
        const QString kept = accepted(clipboard);
        if (kept.isEmpty()) { // nothing of it can go in: a selection stays as it was
            if (!clipboard.isEmpty())
                QApplication::beep();
            return;
        }
        const int start = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
        const qsizetype removed = edit_->hasSelectedText() ? edit_->selectedText().size() : 0;
        const QString before = edit_->text();
        const QString after = before.left(start) + kept + before.mid(start + removed);
        if (!takes(after) || (longestPaste_ > 0 && after.size() > longestPaste_)) {
            QApplication::beep();
            return;
        }
        // A paste that fits once rounded waits for the leave rule in a box widened to hold it whole.
        OwnLimit::widen(edit_, after.size());
        edit_->insert(kept);
    }

    bool fits(const QString &text) const
    {
        if (text.size() > OwnLimit::limitOf(edit_))
            return false;
        return validates(text);
    }

    bool validates(const QString &text) const
    {
        const QValidator *validator = edit_->validator();
        QString copy = text;
        int position = int(copy.size());
        return !validator || validator->validate(copy, position) != QValidator::Invalid;
    }

    // A number is judged by what the leave rule makes of it; whatever else the box holds is left to the rule.
    bool takes(const QString &after) const
    {
        if (!leave_ || !numbers::parse(after))
            return fits(after);
        return validates(after) && fits(leave_(after));
    }

    bool contextMenu(QContextMenuEvent *event)
    {
        QMenu *menu = edit_->createStandardContextMenu();
        // The menu's own paste goes through the filter instead (the menu wires it by the slot's name).
        for (QAction *action : menu->actions()) {
            if (disconnect(action, SIGNAL(triggered()), edit_, SLOT(paste())) ||
                disconnect(action, &QAction::triggered, edit_, &QLineEdit::paste))
                connect(action, &QAction::triggered, this, &KeyFilter::paste);
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }

    void changed(const QString &text)
    {
        before_ = shown_;
        shown_ = text;
    }

    // Whichever of the two signals comes first, before_ ends up as the text ahead of this edit.
    void edited(const QString &text)
    {
        const QString old = shown_ == text ? before_ : shown_;
        qsizetype head = 0;
        while (head < old.size() && head < text.size() && old.at(head) == text.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < old.size() - head && tail < text.size() - head &&
               old.at(old.size() - 1 - tail) == text.at(text.size() - 1 - tail))
            ++tail;
        const QString inserted = text.mid(head, text.size() - head - tail);
        const QString kept = keepAllowed(inserted, allowed_);
        if (kept == inserted)
            return;
        if (holds_ == Holds::Number) { // never a number made of what is left
            QApplication::beep();
            edit_->setText(old);
            edit_->setCursorPosition(int(old.size() - tail));
            return;
        }
        edit_->setText(text.left(head) + kept + text.right(tail));
        edit_->setCursorPosition(int(head + kept.size()));
    }

    QPointer<QLineEdit> edit_;
    // The box as the events name it: compared without reading the pointer as a box, which it no longer is
    // while the box is being destroyed and its last events still come through.
    const QObject *editObject_ = nullptr;
    QString allowed_;
    Holds holds_;
    QString shown_;
    QString before_;
    LeaveRule leave_;
    int longestPaste_ = 0; // 0: as long as the box takes
};

QString highlightName(const QWidget *field)
{
    const QString name = field->objectName();
    qsizetype i = 0;
    while (i < name.size() && name.at(i).isLower())
        ++i;
    return QStringLiteral("eff") + name.mid(i);
}

class ReturnClicks : public QObject
{
public:
    explicit ReturnClicks(QAbstractButton *button) : QObject(button), button_(button)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !isReturn(static_cast<QKeyEvent *>(event)))
            return false;
        button_->click();
        return true;
    }

private:
    QAbstractButton *button_;
};

class FocusHighlight : public QObject
{
public:
    FocusHighlight(QWidget *field, QWidget *frame, bool follow)
        : QObject(field), field_(field), frame_(frame), follow_(follow)
    {
        frame_->hide();
        field->installEventFilter(this);
        place();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            place();
            frame_->show();
            frame_->stackUnder(field_);
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            frame_->hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void place()
    {
        if (follow_ && field_ && frame_)
            frame_->setGeometry(field_->geometry().adjusted(-3, -3, 3, 3));
    }

    QPointer<QWidget> field_;
    QPointer<QWidget> frame_;
    bool follow_;
};

class Hints : public QObject
{
public:
    Hints(QLabel *status, const QList<QPair<QWidget *, QString>> &hints, const QList<QWidget *> &clearers)
        : QObject(status), status_(status)
    {
        for (const auto &[w, hint] : hints) {
            if (!w)
                continue;
            hints_.insert(w, hint);
            w->installEventFilter(this);
        }
        for (QWidget *w : clearers) {
            if (!w)
                continue;
            clearers_.insert(w);
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || !status_)
            return false;
        if (event->type() == QEvent::Enter && hints_.contains(w)) {
            status_->setText(hints_.value(w));
        } else if (event->type() == QEvent::MouseMove && clearers_.contains(w)) {
            // Only the clearer's own background: a move over one of its controls is that control's.
            const auto *move = static_cast<QMouseEvent *>(event);
            if (!w->childAt(move->position().toPoint()))
                status_->clear();
        }
        return false;
    }

private:
    QPointer<QLabel> status_;
    QHash<QWidget *, QString> hints_;
    QSet<QWidget *> clearers_;
};

class UpperOnKey : public QObject
{
public:
    UpperOnKey(QWidget *edit, bool trim) : QObject(edit), trim_(trim) { edit->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyRelease)
            return false;
        if (QLineEdit *edit = lineEditOf(qobject_cast<QWidget *>(watched))) {
            const QString upper = text::asciiUpper(edit->text());
            rewriteText(edit, trim_ ? text::trim(upper) : upper);
        }
        return false;
    }

private:
    bool trim_;
};

// Where the text kept by a rewrite starts in the old text: a rewrite that changes the case of A-Z,
// drops characters at either end or cuts the tail keeps a stretch of the old text, found here ignoring
// the case of A-Z. 0 when the new text is no such stretch.
qsizetype keptFrom(const QString &before, const QString &after)
{
    const QString upperAfter = text::asciiUpper(after);
    for (qsizetype from = 0; from + after.size() <= before.size(); ++from)
        if (text::asciiUpper(before.mid(from, after.size())) == upperAfter)
            return from;
    return 0;
}

class ReturnPressesButtons : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !isReturn(static_cast<QKeyEvent *>(event)))
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled() || button->property(kReturnMoves).toBool())
            return false;
        button->click();
        return true;
    }
};

// The boxes that had the focus when their window lost it to another window (a message, a dialog, a pop-up).
// Such a box is left once the focus lands on another control of its window. The program may move the focus
// while the window is still inactive (right after a message, before the window manager gives the activation
// back): the box then gets no focus-out at all, so it gets one here, just before the other control gets the
// focus, and its rule runs as for any move.
class ParkedBoxes : public QObject
{
public:
    static ParkedBoxes *instance()
    {
        static QPointer<ParkedBoxes> installed;
        if (!installed && QCoreApplication::instance()) {
            installed = new ParkedBoxes(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(installed);
        }
        return installed;
    }

    void park(QWidget *box) { parked_.insert(box->window(), box); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (parked_.isEmpty() || (event->type() != QEvent::FocusIn && event->type() != QEvent::Hide))
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        if (event->type() == QEvent::Hide) {
            if (widget->isWindow()) // a window put away starts afresh when shown again
                parked_.remove(widget);
            return false;
        }
        const QPointer<QWidget> box = parked_.take(widget->window());
        if (box && box != widget && !box->isAncestorOf(widget) && box->window() == widget->window()) {
            QFocusEvent left(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(box, &left);
        }
        return false;
    }

private:
    using QObject::QObject;
    QHash<QWidget *, QPointer<QWidget>> parked_; // window -> its box
};

} // namespace

bool isLeave(QObject *box, const QEvent *event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    auto *widget = qobject_cast<QWidget *>(box);
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    // The application already names the control that takes the focus: one of another window means a
    // window came up, whatever reason the platform gave.
    const QWidget *next = QApplication::focusWidget();
    const bool otherWindow = widget && next && next->window() != widget->window();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !otherWindow)
        return true;
    if (widget)
        if (ParkedBoxes *parked = ParkedBoxes::instance())
            parked->park(widget);
    return false;
}

void installReturnChain(const QList<QWidget *> &chain, bool wrap)
{
    QList<QWidget *> members = chain;
    members.removeAll(nullptr);
    if (!members.isEmpty())
        new ReturnChain(members, wrap);
}

void clickOnReturn(QAbstractButton *button)
{
    if (!button)
        return;
    if (auto *push = qobject_cast<QPushButton *>(button)) {
        push->setAutoDefault(false);
        push->setDefault(false);
    }
    new ReturnClicks(button);
}

void allowOnly(QWidget *edit, const QString &allowed)
{
    if (edit)
        new KeyFilter(edit, lineEditOf(edit), allowed, KeyFilter::Holds::Code);
}

void digitsOnly(QWidget *edit)
{
    allowOnly(edit, QStringLiteral("0123456789"));
}

void wholeNumberOnly(QWidget *edit, const LeaveRule &leave)
{
    if (edit)
        new KeyFilter(edit, lineEditOf(edit), QStringLiteral("0123456789"), KeyFilter::Holds::Number, leave);
}

void digitsAndComma(QWidget *edit, const LeaveRule &leave)
{
    if (edit)
        new KeyFilter(edit, lineEditOf(edit), QStringLiteral("0123456789,"), KeyFilter::Holds::Number, leave);
}

void refuseLongerPastes(QWidget *edit, int longest)
{
    if (KeyFilter *filter = edit ? KeyFilter::of(edit) : nullptr)
        filter->setLongestPaste(longest);
}

QWidget *installFocusHighlight(QWidget *field)
{
    QWidget *parent = field ? field->parentWidget() : nullptr;
    if (!parent)
        return nullptr;
    const QString name = highlightName(field);
    QWidget *frame = parent->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    const bool existing = frame != nullptr;
    if (!existing) {
        auto *rect = new QFrame(parent);
        rect->setObjectName(name);
        rect->setAttribute(Qt::WA_TransparentForMouseEvents);
        rect->setFocusPolicy(Qt::NoFocus);
        QPalette palette = rect->palette();
        palette.setColor(QPalette::Window, Qt::yellow);
        rect->setPalette(palette);
        rect->setAutoFillBackground(true);
        frame = rect;
    }
    new FocusHighlight(field, frame, !existing);
    if (field->hasFocus())
        frame->show();
    return frame;
}

void installHints(QLabel *status, const QList<QPair<QWidget *, QString>> &hints, const QList<QWidget *> &clearers)
{
    if (status)
        new Hints(status, hints, clearers);
}

void asciiUpperOnKey(QWidget *edit, bool trim)
{
    if (edit)
        new UpperOnKey(edit, trim);
}

void setTextWhole(QWidget *box, const QString &text)
{
    QLineEdit *edit = lineEditOf(box);
    if (!edit)
        return;
    OwnLimit::widen(edit, text.size());
    edit->setText(text);
}

void rewriteText(QWidget *box, const QString &after)
{
    QLineEdit *edit = lineEditOf(box);
    if (!edit)
        return;
    const QString before = edit->text();
    if (after == before)
        return;
    const qsizetype from = keptFrom(before, after);
    const auto map = [&](int position) { return int(std::clamp<qsizetype>(position - from, 0, after.size())); };
    const int cursor = edit->cursorPosition();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : cursor;
    const int end = edit->hasSelectedText() ? edit->selectionEnd() : cursor;
    edit->setText(after);
    const int newStart = map(start);
    const int newEnd = map(end);
    if (newEnd > newStart && cursor == start)
        edit->setSelection(newEnd, newStart - newEnd); // the cursor stays at the selection's start
    else if (newEnd > newStart)
        edit->setSelection(newStart, newEnd - newStart);
    else
        edit->setCursorPosition(map(cursor));
}

void returnPressesFocusedButtons()
{
    static QPointer<ReturnPressesButtons> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new ReturnPressesButtons(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

namespace {

// Acceptable while the digits before the first comma are at most the limit; a user's edit that would make
// more is undone by the box (setText is never validated, so text the program writes stays whole).
class WholeDigitsValidator : public QValidator
{
public:
    WholeDigitsValidator(int digits, QObject *parent) : QValidator(parent), digits_(digits) {}

    State validate(QString &input, int &) const override
    {
        const qsizetype comma = input.indexOf(QLatin1Char(','));
        const QStringView whole = QStringView(input).left(comma < 0 ? input.size() : comma);
        const auto count = std::count_if(whole.begin(), whole.end(), [](QChar c) { return c.isDigit(); });
        return count > digits_ ? Invalid : Acceptable;
    }

private:
    int digits_;
};

} // namespace

void limitWholeDigits(QWidget *edit, int digits)
{
    if (QLineEdit *e = lineEditOf(edit))
        e->setValidator(new WholeDigitsValidator(digits, e));
}

} // namespace formhelpers
