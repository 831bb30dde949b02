#include "common/Lists.h"
