#include "common/Record.h"
