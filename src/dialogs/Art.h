#pragma once
// The pictures of the shared dialogs: icons drawn from the SVG resources and the larger pictures
// (headers, about box, splash) painted from them.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace art {

// "logo", "pdf", "email", "web", "delete", "warning": the icon at the given size.
QPixmap icon(const QString &name, QSize size);

// A header strip: the logo, "Orvantis Pro" and the subject of the dialog.
QPixmap banner(QSize size, const QString &argomento);
// The about box's pictures: the product with its version, and the notice on its use.
QPixmap aboutLogo(QSize size, const QString &version);
QPixmap aboutWarning(QSize size);
// The splash picture.
QPixmap splash(QSize size, const QString &version);

} // namespace art
