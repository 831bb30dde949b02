#pragma once
// What a report editor shows, as data: the six section panels line by line, the exclusive check
// groups, the Return chains, the key rules and the hints. One editor class builds any type from it.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

namespace reports {

// One piece of a section line. Edits, province combos and check boxes name their record field;
// the control is "txt"/"chk" + field. Buttons name their control.
struct Piece {
    enum class Kind { Label, Edit, Province, Check, Unit, Button };
    Kind kind = Kind::Label;
    QString name;
    QString text;  // caption of a label, unit, check box or button
    int chars = 0; // edit width in average characters; 0: from the field's capacity; -1: stretches
};
inline Piece label(const QString &t)
{
    return {Piece::Kind::Label, {}, t};
}
inline Piece unit(const QString &t)
{
    return {Piece::Kind::Unit, {}, t};
}
inline Piece edit(const QString &field, int chars = 0)
{
    return {Piece::Kind::Edit, field, {}, chars};
}
inline Piece province(const QString &field)
{
    return {Piece::Kind::Province, field, {}};
}
inline Piece check(const QString &field, const QString &caption)
{
    return {Piece::Kind::Check, field, caption};
}
inline Piece button(const QString &control, const QString &caption)
{
    return {Piece::Kind::Button, control, caption};
}

// A line of a section panel. Lines share one column of leading captions so that rows line up:
// Pieces puts a leading Label in that column and the rest beside it; Answers puts its caption there
// and one check box per answer ("Sì", "No", "Nc") in the answer columns.
struct Line {
    enum class Kind { Title, SubTitle, Pieces, Answers };
    Kind kind = Kind::Pieces;
    QString text;              // title, sub-title or the caption of an Answers row
    std::vector<Piece> pieces; // Pieces, and buttons beside a sub-title
    QString row;               // Answers: the row name; the boxes are chk + row + Si / No / Nc
    QStringList answers;       // {"Si", "No"} or {"Si", "No", "Nc"}
};
inline Line title(const QString &t)
{
    return {Line::Kind::Title, t, {}, {}, {}};
}
inline Line subTitle(const QString &t, std::vector<Piece> pieces = {})
{
    return {Line::Kind::SubTitle, t, std::move(pieces), {}, {}};
}
inline Line pieces(std::vector<Piece> p)
{
    return {Line::Kind::Pieces, {}, std::move(p), {}, {}};
}
inline Line siNo(const QString &caption, const QString &row)
{
    return {Line::Kind::Answers, caption, {}, row, {QStringLiteral("Si"), QStringLiteral("No")}};
}
inline Line siNoNc(const QString &caption, const QString &row)
{
    return {Line::Kind::Answers, caption, {}, row, {QStringLiteral("Si"), QStringLiteral("No"), QStringLiteral("Nc")}};
}

struct Section {
    QString letter;     // "A" .. "F": panSezioneA, cmdSezioneA, tmpSezioneA
    QString button;     // caption of the section button
    QString hint;       // hint of the section button
    QString firstFocus; // control focused when the section is shown; empty: none
    std::vector<Line> lines;
};

// Return in a box moves to the next one; the last goes back to backTo (empty: nowhere).
struct ReturnChain {
    QStringList controls;
    QString backTo;
};

struct EditorContent {
    std::vector<Section> sections;      // A..F
    std::vector<QStringList> exclusive; // a click on a box clears the others of its group
    std::vector<ReturnChain> chains;
    QStringList upperOnKey;               // trimmed and ASCII upper-cased at every key release
    QStringList upperOnLeave;             // the same when the box loses the focus
    QStringList digitsOnly;               // digits and the editing keys only
    QList<QPair<QString, QString>> hints; // control -> hint shown in panInfo
};

// A section without its lines: the hint of its button reads "Visualizza la sezione dell'Allegato " + annex +
// " relativa " + topic + ".".
Section sectionHead(const QString &letter, const QString &button, const QString &topic, const QString &annex,
                    const QString &firstFocus = {});

// Section A and the parts every type shares.
Section sectionA(const QString &annex);
QList<QPair<QString, QString>> commonHints(const QString &importHint);
std::vector<QStringList> commonExclusive(); // responsibility boxes and the five Si/No pairs
ReturnChain chainA();
ReturnChain chainB();
QStringList answerBoxes(const QString &row, const QStringList &answers); // chk + row + answer

// The settings keys of the company block, in the order of its six boxes.
struct CompanyKey {
    QString control;
    QString key;
};
const std::vector<CompanyKey> &companyKeys();
inline QString companySection()
{
    return QStringLiteral("Impresa Manutentrice");
}

// The work-sheets help: six paragraphs joined by CR LF CR LF; the editors show the first five.
QString helpTitle();
QString helpText(bool withDocuments);

} // namespace reports
