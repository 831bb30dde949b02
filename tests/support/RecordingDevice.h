#pragma once
// A paged paint device that records what is drawn on it (texts with their boxes and fonts, rectangles,
// lines, ellipses, paths, pictures, new pages), so printing tests compare positions in dots.
//
// Everything is recorded in device coordinates (the painter's transform applied) into a Recording
// that outlives the device, since a print job ends by destroying its device:
//
//     test::RecordingPrinter printer;                 // A4 at 1200 dpi unless told otherwise
//     svc.setDeviceFactory(printer.factory());
//     ... print ...
//     ASSERT_EQ(printer.jobs().size(), 2u);
//     const test::DrawnText *t = printer.job(0).find("Stampa eseguita");
//     EXPECT_EQ(t->top(), 42);
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPdfWriter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;

namespace test {

// Pages are numbered from 1.
struct DrawnText {
    int page = 1;
    QRectF rect;   // the line's box: from (x, baseline - ascent), advance width x (ascent + descent)
    QPointF pos;   // the baseline origin
    QString text;  // one line (a text drawn over several lines gives one item per line)
    QFont font;    // as drawn: font.pixelSize(), font.bold(), font.underline(), font.family()
    int flags = 0; // QTextItem::RenderFlags (Underline, Overline, StrikeOut, RightToLeft)
    QColor color;  // the pen's colour
    int pixelSize() const { return font.pixelSize(); }
    bool bold() const { return font.bold(); }
    bool underline() const { return font.underline(); }
    double x() const { return rect.left(); }
    double top() const { return rect.top(); }
};

struct DrawnShape {
    int page = 1;
    QRectF rect; // rectangles, ellipses, paths and polygons: the bounding box
    QPen pen;
    QBrush brush;
};

struct DrawnLine {
    int page = 1;
    QLineF line;
    QPen pen;
};

struct DrawnPicture {
    int page = 1;
    QRectF target; // where it lands on the page
    QRectF source; // the part of the picture drawn
    QImage image;
};

// What one device received, page by page.
struct Recording {
    QSize size;         // page size in dots
    int resolution = 0; // dots per inch
    bool landscape = false;
    int pages = 0; // 0 before painting begins; each begin and newPage adds one
    std::vector<DrawnText> texts;
    std::vector<DrawnShape> rects;
    std::vector<DrawnShape> ellipses;
    std::vector<DrawnShape> paths; // paths and polygons
    std::vector<DrawnLine> lines;
    std::vector<DrawnPicture> pictures;

    // The first text that contains part (nullptr when none).
    const DrawnText *find(const QString &part) const;
    // The text that equals text exactly (nullptr when none or when drawn more than once).
    const DrawnText *exact(const QString &text) const;
    QStringList textList(int page = 0) const; // every text in drawing order; page 0: all pages
    std::vector<DrawnText> textsOn(int page) const;
    // Each pair of texts on one page whose boxes overlap by more than a dot, as "first | second".
    QStringList overlapping() const;
};

// The device itself: a QPagedPaintDevice whose paint engine records instead of drawing. width(),
// height() and the resolution are exact; pageLayout() gives the same page to the nearest point.
// Underlined text also leaves its underline in lines (QPainter draws it apart from the text).
class RecordingDevice : public QPdfWriter
{
public:
    // A4 at the resolution, in whole dots (9921 x 14031 at 1200 dpi).
    static QSize a4(int resolution = 1200);

    // size: the page size in dots (width x height as the page is printed, landscape already applied).
    explicit RecordingDevice(std::shared_ptr<Recording> recording, QSize size = a4(), int resolution = 1200);
    ~RecordingDevice() override;

    bool newPage() override;
    const Recording &recording() const { return *recording_; }
    std::shared_ptr<Recording> shared() const { return recording_; }

protected:
    QPaintEngine *paintEngine() const override;
    int metric(PaintDeviceMetric id) const override;

private:
    class Engine;
    std::shared_ptr<Recording> recording_;
    std::unique_ptr<Engine> engine_;
};

// A printer for the fake services: every print job gets a fresh RecordingDevice and its recording
// is kept here in job order. Landscape jobs get the page turned (width and height swapped).
class RecordingPrinter
{
public:
    explicit RecordingPrinter(QSize portrait = RecordingDevice::a4(), int resolution = 1200);
    std::function<std::unique_ptr<QPagedPaintDevice>(bool landscape)> factory();
    const std::vector<std::shared_ptr<Recording>> &jobs() const { return jobs_; }
    const Recording &job(size_t i) const { return *jobs_.at(i); }

private:
    QSize portrait_;
    int resolution_;
    std::vector<std::shared_ptr<Recording>> jobs_;
};

} // namespace test
