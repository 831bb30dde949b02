#pragma once
// The reminder sound the program ships: a few short tones as a WAV file (16-bit mono PCM, 22050 Hz).
#include <QByteArray>

namespace schedule {
QByteArray reminderWav();
} // namespace schedule
