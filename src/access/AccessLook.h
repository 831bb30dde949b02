#pragma once
// What the login and change-password windows share: their frame, header and fonts.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

namespace accesslook {

// Fixed window of the given client size, with no window buttons, centred on the screen when shown.
void setupWindow(QWidget *form, const QString &caption, int width, int height);
void centreOnScreen(QWidget *form);
// Header band with the logo and title pictures, and the picture on the left of the entries.
void addHeader(QWidget *form, const QString &sidePictureName, const QString &sidePicture, const QRect &sideGeometry);
QLabel *addText(QWidget *form, const QString &name, const QString &text, int y, bool crimson = false);
// A masked entry in Verdana 14 bold with its yellow focus rectangle behind it (hidden at rest).
QLineEdit *addEntry(QWidget *form, const QString &name, const QString &highlightName, const QRect &geometry);
QPushButton *addButton(QWidget *form, const QString &name, const QString &caption, const QRect &geometry);

} // namespace accesslook
