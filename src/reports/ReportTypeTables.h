#pragma once
// The editor content and the printed page of the four report types (Annex II, III, IV, V), one pair of
// tables per type, and the pieces the four types share on screen and on paper.
#include "reports/ReportContent.h"
#include "reports/ReportPage.h"

namespace reports {

const EditorContent &contentAllegatoII();
const EditorContent &contentAllegatoIII();
const EditorContent &contentAllegatoIV();
const EditorContent &contentAllegatoV();

const PageTable &pageAllegatoII();
const PageTable &pageAllegatoIII();
const PageTable &pageAllegatoIV();
const PageTable &pageAllegatoV();

namespace shared {

// Editor: section B (documents and the visit), the five water treatments after a caption, the notes of
// section F followed by the four check-list boxes and the personal notes, and the Return chain of F.
Section sectionB(const QString &annex);
std::vector<Piece> treatment(const QString &caption, const QString &prefix, const QString &lastCaption);
// Section C: the water hardness, then one line per treatment row.
Section sectionC(const QString &annex, std::initializer_list<std::vector<Piece>> treatments);
// Section D: its title, then one Sì / No / Nc row per caption (row names in the same order).
Section sectionD(const QString &annex, const QString &heading, const QStringList &captions, const QStringList &rows);
Section sectionF(const QString &annex, const std::vector<Piece> &checks);
ReturnChain chainF();

// Measurements side by side on one line: caption, box (8 characters wide) and unit (none when empty).
struct Measure {
    const char *caption; // UTF-8
    const char *field;
    const char *unit; // UTF-8
};
std::vector<Piece> measures(std::initializer_list<Measure> list);

// The key rules of types 2 to 4: the plant province too is upper-cased when the box is left.
void keyRules(EditorContent &content);
// Hints: the common ones with the import hint, then one per section button.
void hints(EditorContent &content, const QString &importHint);

// Page: squares of a Sì / No (/ Nc) row 6 units apart, starting at x.
std::vector<PageSquare> squaresSiNo(double y, double x, const QString &row);
std::vector<PageSquare> squaresSiNoNc(double y, double x, const QString &row);
std::vector<PageSquare> joined(std::initializer_list<std::vector<PageSquare>> rows);
// Column heads "Sì", "No" (, "Nc") at y from x, 6 units apart.
std::vector<PageText> heads(double y, double x, int count, const QString &first = QStringLiteral("S\u00EC"));

// The parts of the page every type prints alike: the heading (annex and title), section A, section B,
// the check-list introduction, items and note boxes of section F, the closing block; the three note
// boxes and the two signature rules.
PageSection heading(const QString &annex, const QString &title);
PageSection sectionA();
PageSection sectionB();
// Section C with one treatment row ("Trattamento:", types 2 and 4) or with the heating and hot-water
// rows (type 3, as type 1).
PageSection sectionCOneRow();
PageSection sectionCTwoRows();
struct CheckItem {
    QString field;
    QString text;
};
PageSection sectionF(const std::vector<CheckItem> &items, const QString &observations);
PageSection closing();
void noteBoxesAndRules(PageTable &page);

} // namespace shared

} // namespace reports
