#pragma once
// The program's pictures: SVG files in the resources, drawn at the size of the control that shows
// them. A picture that reacts to a click is a PictureButton: it takes no focus, so pressing it never
// triggers a field's leave rules.
#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

namespace pictures {

// The ":/shell/..." pictures (start menu, login, area menus); safe to call more than once.
void initResources();
// The picture drawn at size for the screen's pixel ratio; an empty pixmap when it does not exist.
QPixmap render(const QString &resource, const QSize &size);
// A fixed picture (a label) named name at geometry inside parent.
QLabel *addPicture(QWidget *parent, const QString &name, const QString &resource, const QRect &geometry);

// The look the start menu and the area menus share: a soft blue window and, on it, a rounded white
// panel "panMenu". styleMenu paints both; addMenuPanel also makes the panel, centred at a fixed size.
void styleMenu(QWidget *form, QWidget *panel);
QWidget *addMenuPanel(QWidget *form, const QSize &size);

} // namespace pictures

class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    PictureButton(QWidget *parent, const QString &name, const QString &resource, const QRect &geometry);
    QString resource() const { return resource_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString resource_;
    QPixmap cache_;
    bool hovered_ = false;
};
