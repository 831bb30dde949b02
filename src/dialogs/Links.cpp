/*
 * Turns build settings and the manual's file name into the texts and targets that the dialogs show
 * or hand to TMisc::Open. guidaTarget and mailTarget come in double quotes, which the opener
 * strips once.
 */
#include "dialogs/Links.h"
#include "BuildSettings.h"
#include "dialogs/GuidaPdf.h"
#include <QDir>

namespace links {

QString guidaTarget(const QString &folder)
{
    // For a folder "C:/Prog" this gives "\"C:/Prog/Guida.pdf\"", with QDir adding the separator.
    return QLatin1Char('"') + QDir(folder).filePath(guidapdf::kFileName) + QLatin1Char('"');
}

QString supportMail()
{
    return QString::fromUtf8(buildsettings::supportMail);
}

QString webSite()
{
    return QString::fromUtf8(buildsettings::webSite);
}

QString mailTarget()
{
    // Subject and body are appended as they stand, spaces included, without percent-encoding.
    return QStringLiteral("\"mailto:") + supportMail() + QStringLiteral("?subject=Software Orvantis Pro") +
           QStringLiteral("&body=Salve, desidererei avere le seguenti informazioni sul software in oggetto:\"");
}

QString version()
{
    return QStringLiteral(ORVANTIS_VERSION);
}

QString sitoTarget()
{
    return webSite();
}

} // namespace links
