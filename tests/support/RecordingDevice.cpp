#include "support/RecordingDevice.h"
