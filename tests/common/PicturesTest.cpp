/*
 * Renders each SVG under the :/shell resources at 64×64 with pictures::render. Each must have more
 * than 40 pixels with any opacity, and at least one SVG must be found, so an empty resource tree
 * fails too.
 */
#include "common/Pictures.h"
#include <QDirIterator>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Every picture of the shell draws something at its size (a broken SVG draws nothing).
TEST(Pictures, EveryPictureDraws)
{
    // Registers the pictures' resources before :/shell is walked.
    pictures::initResources();
    int count = 0;
    for (QDirIterator it(QStringLiteral(":/shell"), QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".svg")))
            continue;
        ++count;
        const QImage image = pictures::render(path, QSize(64, 64)).toImage();
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(painted, 40) << path.toStdString();
    }
    EXPECT_GT(count, 0);
}

} // namespace
