#include "app/Startup.h"
#include "common/Forms.h"
#include "common/Memory.h"
#include "common/QtServices.h"
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    memory::heapInHugePages();
    // The GStreamer media backend crashes without extra plugins; ffmpeg plays the reminder sound.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication application(argc, argv);
    QtServices services;
    setServices(&services);

    app::createForms([] { QApplication::quit(); });
    // Running shows the main window, the login form.
    forms::module(QStringLiteral("frmPassword"))->show();
    const int code = application.exec();
    app::destroyForms();
    setServices(nullptr);
    return code;
}
