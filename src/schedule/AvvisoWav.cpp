/*
 * Synthesizes a short reminder chime in memory as a complete 16-bit mono PCM WAV file at 22050
 * samples per second.
 */
#include "schedule/AvvisoWav.h"
#include <QtEndian>
#include <cmath>

namespace schedule {

namespace {

constexpr int kRate = 22050;

void append16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void append32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray reminderWav()
{
    struct Tone {
        double hertz;
        double seconds;
    };
    // Three rising notes (A5, C#6, E6) with short pauses between them.
    const Tone tones[] = {{880, 0.16}, {0, 0.06}, {1108.73, 0.16}, {0, 0.06}, {1318.51, 0.28}};
    QByteArray samples;
    for (const Tone &t : tones) {
        const int n = int(t.seconds * kRate);
        for (int i = 0; i < n; ++i) {
            double v = 0;
            if (t.hertz > 0) {
                // A soft start and end on each note keeps it from clicking.
                const double edge = std::min(1.0, std::min(i, n - i) / (0.01 * kRate));
                v = 0.5 * edge * std::sin(2 * M_PI * t.hertz * i / kRate);
            }
            append16(samples, quint16(qint16(std::lround(v * 32767))));
        }
    }
    QByteArray out("RIFF");
    // The RIFF size counts everything after this field. That is 4 bytes of "WAVE", 24 of the fmt
    // chunk and 8 of the data header, 36 in all, plus the samples.
    append32(out, quint32(36 + samples.size()));
    out.append("WAVEfmt ");
    append32(out, 16);
    append16(out, 1); // PCM
    append16(out, 1); // mono
    append32(out, kRate);
    // The byte rate is two bytes per second-sample for mono 16-bit audio. The block align of 2
    // below follows from the same sample size.
    append32(out, kRate * 2);
    append16(out, 2);
    append16(out, 16);
    out.append("data");
    append32(out, quint32(samples.size()));
    out.append(samples);
    return out;
}

} // namespace schedule
