/*
 * Draws the program's pictures from resource files at a widget's size, and builds the menu look
 * that the start menu and the area menus share. render is the one drawing path: addPicture draws
 * into a label once, while PictureButton calls render from paintEvent and keeps the pixmap until
 * the button's size changes. render registers the shell resources itself through initResources, so
 * callers need no set-up step first. styleMenu and addMenuPanel only set style sheets and a
 * layout; they draw no pictures.
 */
#include "common/Pictures.h"
#include <QGridLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initShellResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace pictures {

void initResources()
{
    // The static is initialised only on the first call, so the resources are registered once
    // however many renders call this.
    static const bool done = (initShellResources(), true);
    Q_UNUSED(done);
}

QPixmap render(const QString &resource, const QSize &size)
{
    initResources();
    // The pixmap has size times the screen ratio in pixels and is marked with that ratio, so it
    // still measures size: 32x32 at ratio 2 is 64x64 pixels. Without an application object the
    // ratio is 1.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    if (resource.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(resource);
        if (!svg.isValid())
            return {};
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        return pixmap;
    }
    QPixmap image(resource);
    if (image.isNull())
        return {};
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), size), image);
    return pixmap;
}

void styleMenu(QWidget *form, QWidget *panel)
{
    form->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the gradient on the form itself instead of spreading it to every child
    // widget.
    form->setStyleSheet(QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                       "stop:0 #dfe8f2, stop:1 #c3d3e4); }")
                            .arg(form->objectName()));
    panel->setObjectName(QStringLiteral("panMenu"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#panMenu { background: #fbfcfe; border: 1px solid #b4c6da; "
                                        "border-radius: 16px; }"));
}

QWidget *addMenuPanel(QWidget *form, const QSize &size)
{
    auto *panel = new QWidget(form);
    panel->setFixedSize(size);
    styleMenu(form, panel);
    auto *layout = new QGridLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel, 0, 0, Qt::AlignCenter);
    return panel;
}

QLabel *addPicture(QWidget *parent, const QString &name, const QString &resource, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setPixmap(render(resource, geometry.size()));
    return label;
}

} // namespace pictures

PictureButton::PictureButton(QWidget *parent, const QString &name, const QString &resource, const QRect &geometry)
    : QAbstractButton(parent), resource_(resource)
{
    setObjectName(name);
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pressed: the picture sinks by one pixel; hovered: a soft light over it.
    if (cache_.isNull() || cache_.deviceIndependentSize().toSize() != size())
        cache_ = pictures::render(resource_, size());
    const QPoint offset = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    painter.drawPixmap(offset, cache_);
    if (hovered_ && !isDown()) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        painter.fillPath(path, QColor(255, 255, 255, 40));
    }
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}
