#pragma once
// The targets that the help viewer, the about box and the splash window hand to the opener.
#include <QString>

namespace links {

// The manual in the program folder, in double quotes: "\"<folder>/Guida.pdf\"".
QString guidaTarget(const QString &folder);
// The support mail, in double quotes, with its subject and body as they are (not percent-encoded).
QString mailTarget();
// The product's web address, without quotes.
QString sitoTarget();

QString supportMail(); // shown by the about box
QString webSite();     // shown by the splash window
QString version();     // the program's version, "1.0"

} // namespace links
