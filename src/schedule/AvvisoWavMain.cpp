// Writes the reminder sound shipped beside the program: three short rising tones, 16-bit mono PCM.
#include "common/WholeFile.h"
#include "schedule/AvvisoWav.h"
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: avviso_wav OUTPUT.wav\n");
        return 2;
    }
    return writeWholeFile(QString::fromLocal8Bit(argv[1]), schedule::reminderWav()) ? 0 : 1;
}
