#include "common/Archive.h"
