#include "common/QtServices.h"
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    // The GStreamer media backend crashes without extra plugins; ffmpeg plays the reminder sound.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    QtServices services;
    setServices(&services);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral(" Orvantis Pro"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
