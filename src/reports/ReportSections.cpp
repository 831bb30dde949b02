/*
 * Turns a Section description into a Qt panel. buildSectionPanel puts the section's lines on one
 * QGridLayout, one grid row per line, with captions in column 0, answer boxes in columns 1 to 3
 * and a stretching column 4. makePiece creates each control from its Piece kind and looks up the
 * field's capacity in the RecordTable to cap the input length. rowOf packs the remaining pieces of
 * a line into a horizontal layout that spans columns 1 to 4. A piece that names a field missing
 * from the record throws std::logic_error while the panel is built.
 */
#include "reports/ReportSections.h"
#include "common/Catalogs.h"
#include "common/EditWidth.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace reports {

namespace {
// Column 0 holds captions and columns 1 to 3 hold up to three answer boxes; column 4 is stretched
// in buildSectionPanel and takes the spare width, so the first four keep their natural size.
constexpr int kCaptionColumn = 0;
constexpr int kFirstAnswerColumn = 1;
constexpr int kAnswerColumns = 3;
constexpr int kSpan = kAnswerColumns + 2; // caption, answers, and the stretching tail

// The field suffix stays "Si" while the box shows the accented "Sì"; any other answer shows as it
// is.
QString answerCaption(const QString &answer)
{
    if (answer == QLatin1String("Si"))
        return QStringLiteral("S\u00EC");
    return answer;
}

// The usual length of a box's content: the content's own figure, or the field's capacity (4 to 40).
int usualChars(const Piece &piece, int capacity)
{
    // A capacity of 120 with no figure of its own gives 40 characters; a capacity of 2 gives 4.
    if (piece.chars != 0)
        return piece.chars;
    return qBound(4, capacity, 40);
}

int capacityOf(const RecordTable &record, const QString &field)
{
    // Throws at build time for a piece whose name is no field of the record, so a wrong name shows
    // up as soon as the panel is made.
    const FieldInfo *info = record.find(field);
    if (!info)
        throw std::logic_error(("report editor: no record field " + field).toStdString());
    return info->def.capacity;
}

QWidget *makePiece(const Piece &piece, const RecordTable &record, QWidget *panel)
{
    switch (piece.kind) {
    case Piece::Kind::Label:
    case Piece::Kind::Unit:
        return new QLabel(piece.text, panel);
    case Piece::Kind::Edit: {
        auto *box = new QLineEdit(panel);
        box->setObjectName(QStringLiteral("txt") + piece.name);
        const int capacity = capacityOf(record, piece.name);
        box->setMaxLength(capacity);
        // A negative figure makes the box grow with its row, never narrower than 60 average
        // characters; otherwise the box has the fixed width of usualChars.
        if (piece.chars < 0) {
            box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 60);
        } else {
            box->setFixedWidth(editwidth::forChars(box, usualChars(piece, capacity)));
        }
        return box;
    }
    case Piece::Kind::Province: {
        auto *combo = new QComboBox(panel);
        combo->setObjectName(QStringLiteral("txt") + piece.name);
        // Editable so that any code can be typed; NoInsert keeps typed text out of the list, and
        // index -1 makes the box open empty.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr); // no inline completion: a typed "M" stays "M"
        combo->addItems(ElencoProvince());
        combo->setCurrentIndex(-1);
        combo->lineEdit()->setMaxLength(capacityOf(record, piece.name));
        combo->setFixedWidth(combo->fontMetrics().averageCharWidth() * 4 + 40);
        return combo;
    }
    case Piece::Kind::Check: {
        capacityOf(record, piece.name); // a box without its record field is a content fault: stop at start-up
        auto *box = new QCheckBox(piece.text, panel);
        box->setObjectName(QStringLiteral("chk") + piece.name);
        return box;
    }
    case Piece::Kind::Button: {
        auto *button = new QPushButton(piece.text, panel);
        button->setObjectName(piece.name);
        // The button never becomes the dialog's default button, so Enter in a box does not press
        // it.
        button->setAutoDefault(false);
        // As the buttons beside the fields of every editor, it takes no focus: pressing it (a check dialog
        // coming up) leaves the box the user was in as it was, with the focus, and runs no leave rule.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(piece.text) + 24);
        return button;
    }
    }
    // Reached only for a kind outside those handled above.
    return nullptr;
}

QHBoxLayout *rowOf(const std::vector<Piece> &list, std::size_t from, const RecordTable &record, QWidget *panel)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    bool stretches = false;
    // Starts at from: buildSectionPanel passes 1 when the first piece has already gone to the
    // caption column.
    for (std::size_t i = from; i < list.size(); ++i) {
        QWidget *w = makePiece(list[i], record, panel);
        // A label after the first piece starts a new group: in the Arrivo line of section B, 8
        // extra pixels come before the "/" between the two time boxes.
        if (list[i].kind == Piece::Kind::Label && i > from)
            row->addSpacing(8);
        row->addWidget(w);
        stretches = stretches || (list[i].kind == Piece::Kind::Edit && list[i].chars < 0);
    }
    // A line without an expanding box gets a trailing stretch, so its pieces stay packed to the
    // left.
    if (!stretches)
        row->addStretch(1);
    return row;
}
} // namespace

QWidget *buildSectionPanel(const Section &section, const RecordTable &record, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("panSezione") + section.letter);
    auto *grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(kSpan - 1, 1);

    int r = 0;
    for (const Line &line : section.lines) {
        switch (line.kind) {
        case Line::Kind::Title: {
            auto *t = new QLabel(line.text, panel);
            QFont f = t->font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 1.25);
            t->setFont(f);
            t->setStyleSheet(QStringLiteral("color: #8b0000;"));
            // The title spans all five columns.
            grid->addWidget(t, r, 0, 1, kSpan);
            break;
        }
        case Line::Kind::SubTitle: {
            auto *row = new QHBoxLayout;
            auto *t = new QLabel(line.text, panel);
            QFont f = t->font();
            f.setBold(true);
            t->setFont(f);
            t->setStyleSheet(QStringLiteral("color: #00008b;"));
            row->addWidget(t);
            if (!line.pieces.empty())
                row->addSpacing(16);
            for (const Piece &p : line.pieces)
                row->addWidget(makePiece(p, record, panel));
            row->addStretch(1);
            grid->addLayout(row, r, 0, 1, kSpan);
            grid->setRowMinimumHeight(r, 30);
            break;
        }
        case Line::Kind::Answers: {
            grid->addWidget(new QLabel(line.text, panel), r, kCaptionColumn);
            // Each answer becomes the field row + answer, for example "Camino" + "Nc", in column 1
            // + i; makePiece returns a QCheckBox for a check piece, so the cast holds.
            for (int i = 0; i < line.answers.size(); ++i) {
                const QString field = line.row + line.answers[i];
                auto *box =
                    qobject_cast<QCheckBox *>(makePiece(check(field, answerCaption(line.answers[i])), record, panel));
                grid->addWidget(box, r, kFirstAnswerColumn + i);
            }
            break;
        }
        case Line::Kind::Pieces: {
            // A leading label goes into column 0 so that it lines up with the captions of the
            // answer rows; without one, the line starts at column 1 and column 0 stays empty, as
            // for the check boxes and the annotation box of section F.
            const bool leadingCaption = !line.pieces.empty() && line.pieces.front().kind == Piece::Kind::Label;
            if (leadingCaption) {
                grid->addWidget(makePiece(line.pieces.front(), record, panel), r, kCaptionColumn);
                grid->addLayout(rowOf(line.pieces, 1, record, panel), r, kFirstAnswerColumn, 1, kSpan - 1);
            } else {
                grid->addLayout(rowOf(line.pieces, 0, record, panel), r, kFirstAnswerColumn, 1, kSpan - 1);
            }
            break;
        }
        }
        ++r;
    }
    // The stretch row after the last line keeps all the lines at the top of the panel.
    grid->setRowStretch(r, 1);
    return panel;
}

} // namespace reports
