// Writes the reminder sound shipped beside the program: three short rising tones, 16-bit mono PCM.
#include "schedule/AvvisoWav.h"
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: avviso_wav OUTPUT.wav\n");
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes = schedule::reminderWav();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush())
        return 1;
    return 0;
}
