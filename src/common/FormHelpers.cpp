#include "common/FormHelpers.h"
#include "common/Text.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>

namespace formhelpers {

namespace {

bool isReturn(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

QLineEdit *editOf(QWidget *w)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->lineEdit();
    return nullptr;
}

class ReturnChain : public QObject
{
public:
    ReturnChain(const QList<QWidget *> &chain, bool wrap) : QObject(chain.first()), wrap_(wrap)
    {
        for (QWidget *w : chain) {
            chain_.append(w);
            w->installEventFilter(this);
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

class KeyFilter : public QObject
{
public:
    KeyFilter(QWidget *edit, QString allowed) : QObject(edit), allowed_(std::move(allowed))
    {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false; // copy, paste, undo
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

private:
    QString allowed_;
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
        QLineEdit *edit = editOf(qobject_cast<QWidget *>(watched));
        if (!edit)
            return false;
        const QString before = edit->text();
        QString after = text::asciiUpper(before);
        int cursor = edit->cursorPosition();
        if (trim_) {
            const QString trimmed = text::trim(after);
            if (!trimmed.isEmpty())
                cursor -= int(after.indexOf(trimmed));
            else
                cursor = 0;
            after = trimmed;
        }
        if (after == before)
            return false;
        edit->setText(after);
        edit->setCursorPosition(std::clamp(cursor, 0, int(after.size())));
        return false;
    }

private:
    bool trim_;
};

} // namespace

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

void digitsOnly(QWidget *edit)
{
    if (edit)
        new KeyFilter(edit, QStringLiteral("0123456789"));
}

void digitsAndComma(QWidget *edit)
{
    if (edit)
        new KeyFilter(edit, QStringLiteral("0123456789,"));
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

} // namespace formhelpers
