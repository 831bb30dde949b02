/*
 * Records what QPainter sends to a paged device instead of drawing it. A RecordingDevice owns a
 * paint engine that writes each primitive, in device coordinates and tagged with its page, into a
 * Recording held through a shared_ptr, so the recording stays readable after the print job
 * destroys the device. The engine follows the painter's transform, pen and brush through
 * updateState and applies them as each primitive arrives, while the device's newPage moves the
 * page number the engine reads. RecordingPrinter hands out a factory that makes one device per job
 * and keeps each job's recording in job order.
 */
#include "support/RecordingDevice.h"
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <climits>

namespace test {

// Searches in drawing order, so when the part appears in several texts the earliest drawn one is
// returned.
const DrawnText *Recording::find(const QString &part) const
{
    for (const DrawnText &t : texts) {
        if (t.text.contains(part))
            return &t;
    }
    return nullptr;
}

// Keeps scanning after a match so that a second equal text turns the result into nullptr; one
// equal text on each of two pages thus also gives nullptr.
const DrawnText *Recording::exact(const QString &text) const
{
    const DrawnText *found = nullptr;
    for (const DrawnText &t : texts) {
        if (t.text != text)
            continue;
        if (found)
            return nullptr;
        found = &t;
    }
    return found;
}

QStringList Recording::textList(int page) const
{
    QStringList all;
    for (const DrawnText &t : texts) {
        if (page == 0 || t.page == page)
            all << t.text;
    }
    return all;
}

std::vector<DrawnText> Recording::textsOn(int page) const
{
    std::vector<DrawnText> on;
    for (const DrawnText &t : texts) {
        if (t.page == page)
            on.push_back(t);
    }
    return on;
}

// Each pair is reported once, the earlier-drawn text first. The first box is shrunk by one dot on
// every side before the test, so boxes that only touch are not reported: a box spanning x 0 to 100
// and one starting at 99 give no pair, since the shrunk box ends at 99.
QStringList Recording::overlapping() const
{
    QStringList pairs;
    for (size_t i = 0; i < texts.size(); ++i) {
        const QRectF inner = texts[i].rect.adjusted(1, 1, -1, -1);
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[j].page == texts[i].page && inner.intersects(texts[j].rect))
                pairs << texts[i].text + QStringLiteral(" | ") + texts[j].text;
        }
    }
    return pairs;
}

// Records every primitive in device coordinates on the current page.
class RecordingDevice::Engine : public QPaintEngine
{
public:
    // Claiming every feature makes QPainter hand primitives, transforms and pens straight to this
    // engine instead of breaking them down first.
    explicit Engine(Recording &recording) : QPaintEngine(QPaintEngine::AllFeatures), rec_(recording) {}

    // Only the first begin opens page 1; a later begin on the same recording leaves the page count
    // as it is.
    bool begin(QPaintDevice *) override
    {
        if (rec_.pages == 0)
            rec_.pages = 1;
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts marked dirty are copied; the others keep the last value received, and every
    // draw call below applies these three.
    void updateState(const QPaintEngineState &state) override
    {
        const auto dirty = state.state();
        if (dirty & DirtyTransform)
            transform_ = state.transform();
        if (dirty & DirtyPen)
            pen_ = state.pen();
        if (dirty & DirtyBrush)
            brush_ = state.brush();
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        DrawnText t;
        t.page = page();
        t.pos = transform_.map(p);
        // The box starts ascent above the baseline origin: an item at (100, 500) with ascent 30,
        // descent 8 and width 200 gives a box at (100, 470) of 200 x 38 before the transform maps
        // it.
        t.rect = transform_.mapRect(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        t.text = item.text();
        t.font = item.font();
        t.flags = int(item.renderFlags());
        t.color = pen_.color();
        rec_.texts.push_back(t);
    }

    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            rec_.rects.push_back({page(), transform_.mapRect(rects[i]), pen_, brush_});
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            rec_.rects.push_back({page(), transform_.mapRect(QRectF(rects[i])), pen_, brush_});
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            rec_.lines.push_back({page(), transform_.map(lines[i]), pen_});
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            rec_.lines.push_back({page(), transform_.map(QLineF(lines[i])), pen_});
    }
    void drawEllipse(const QRectF &r) override
    {
        rec_.ellipses.push_back({page(), transform_.mapRect(r), pen_, brush_});
    }
    void drawEllipse(const QRect &r) override { drawEllipse(QRectF(r)); }
    // Only the bounding box of the mapped path is kept, not its shape.
    void drawPath(const QPainterPath &path) override
    {
        rec_.paths.push_back({page(), transform_.map(path).boundingRect(), pen_, brush_});
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        rec_.paths.push_back({page(), transform_.map(polygon).boundingRect(), pen_, brush_});
    }
    // Converts to floating points and reuses the QPointF overload, so both record the polygon's
    // bounding box in paths.
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << QPointF(points[i]);
        drawPolygon(polygon.constData(), int(polygon.size()), mode);
    }
    // Pixmaps are stored as images, so every picture in the recording has one type whichever call
    // drew it.
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        rec_.pictures.push_back({page(), transform_.mapRect(r), sr, pm.toImage()});
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags) override
    {
        rec_.pictures.push_back({page(), transform_.mapRect(r), sr, image});
    }
    // A tiled fill is recorded once, with the whole pixmap as its source; the tiling offset is not
    // kept.
    void drawTiledPixmap(const QRectF &r, const QPixmap &pm, const QPointF &) override
    {
        rec_.pictures.push_back({page(), transform_.mapRect(r), QRectF(QPointF(0, 0), pm.size()), pm.toImage()});
    }

private:
    // Anything drawn before begin has opened a page counts as page 1.
    int page() const { return std::max(rec_.pages, 1); }

    Recording &rec_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
};

// Members are initialised in declaration order and recording_ is declared before engine_, so the
// pointer is already set when the engine takes a reference to its Recording.
RecordingDevice::RecordingDevice(std::shared_ptr<Recording> recording, QSize size, int resolution)
    : QPdfWriter(QString()), recording_(std::move(recording)), engine_(std::make_unique<Engine>(*recording_))
{
    recording_->size = size;
    recording_->resolution = resolution;
    recording_->landscape = size.width() > size.height();
    // The layout says the same page in inches, so code that asks pageLayout() finds it too.
    const QSize portrait = recording_->landscape ? size.transposed() : size;
    setResolution(resolution);
    // At 1200 dpi a landscape size of 14031 x 9921 is turned back to 9921 x 14031 for the page
    // size, 8.2675 x 11.6925 inches, and the layout is marked Landscape.
    setPageLayout(
        QPageLayout(QPageSize(QSizeF(double(portrait.width()) / resolution, double(portrait.height()) / resolution),
                              QPageSize::Inch, QString(), QPageSize::ExactMatch),
                    recording_->landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// Defined here, where Engine is a complete type, since the unique_ptr must see the full type to
// delete it.
RecordingDevice::~RecordingDevice() = default;

// Truncates to whole dots: at 1200 dpi 210 mm is 9921.26 dots and becomes 9921.
QSize RecordingDevice::a4(int resolution)
{
    return QSize(int(210.0 / 25.4 * resolution), int(297.0 / 25.4 * resolution));
}

// A newPage before any begin also counts from page 1, giving 2.
bool RecordingDevice::newPage()
{
    recording_->pages = std::max(recording_->pages, 1) + 1;
    return true;
}

QPaintEngine *RecordingDevice::paintEngine() const
{
    return engine_.get();
}

// Sizes come from the recording rather than the page layout, so they stay exact in dots;
// millimetres are truncated, 9921 dots at 1200 dpi giving 209 mm.
int RecordingDevice::metric(PaintDeviceMetric id) const
{
    const QSize size = recording_->size;
    const int res = recording_->resolution;
    switch (id) {
    case PdmWidth:
        return size.width();
    case PdmHeight:
        return size.height();
    case PdmWidthMM:
        return int(size.width() * 25.4 / res);
    case PdmHeightMM:
        return int(size.height() * 25.4 / res);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return res;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        // Every other metric is left to the PDF writer.
        return QPdfWriter::metric(id);
    }
}

RecordingPrinter::RecordingPrinter(QSize portrait, int resolution) : portrait_(portrait), resolution_(resolution)
{
}

std::function<std::unique_ptr<QPagedPaintDevice>(bool landscape)> RecordingPrinter::factory()
{
    // The returned function captures this printer, so the printer must outlive every job made with
    // it. Each call adds its recording to jobs_ before the device exists, so a job is listed even
    // if nothing is drawn on it.
    return [this](bool landscape) -> std::unique_ptr<QPagedPaintDevice> {
        auto recording = std::make_shared<Recording>();
        jobs_.push_back(recording);
        return std::make_unique<RecordingDevice>(recording, landscape ? portrait_.transposed() : portrait_,
                                                 resolution_);
    };
}

} // namespace test
