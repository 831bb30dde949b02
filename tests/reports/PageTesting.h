#pragma once
// The printed page of a report type drawn on a recording device, and the official squares of the form as
// a table of lines "y: x field, x field, ...".
#include "reports/ReportPage.h"
#include "reports/ReportTypes.h"
#include "support/RecordingDevice.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace pagetest {

struct Square {
    double x;
    double y;
    QString field;
};

inline std::vector<Square> parseSquares(const char *table)
{
    std::vector<Square> squares;
    for (const QString &line : QString::fromLatin1(table).split(QLatin1Char('\n'))) {
        const double y = line.section(QLatin1Char(':'), 0, 0).toDouble();
        for (const QString &item : line.section(QLatin1Char(':'), 1).split(QLatin1Char(','))) {
            const QStringList parts = item.trimmed().split(QLatin1Char(' '));
            squares.push_back({parts.at(0).toDouble(), y, parts.at(1)});
        }
    }
    return squares;
}

inline const double kDots = 9921; // A4 width at 1200 dpi
inline const double u = kDots / 200.5;

inline std::shared_ptr<test::Recording> drawPage(const reports::PageTable &page, const reports::CardSnapshot &card)
{
    auto recording = std::make_shared<test::Recording>();
    {
        test::RecordingDevice device(recording);
        reports::printReportPage(device, page, card);
    }
    return recording;
}

// The X marks drawn in the squares.
inline std::vector<test::DrawnText> marks(const test::Recording &r)
{
    std::vector<test::DrawnText> found;
    for (const test::DrawnText &t : r.texts)
        if (t.text == QStringLiteral("X"))
            found.push_back(t);
    return found;
}

// A card of the type with every text field holding "v" + its name.
inline reports::CardSnapshot filledCard(int type)
{
    reports::CardSnapshot card;
    for (const FieldInfo &field : reports::reportType(type).record->fields())
        if (!field.def.flag)
            card.texts.insert(field.def.name, QStringLiteral("v") + field.def.name);
    return card;
}

} // namespace pagetest
