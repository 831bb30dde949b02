#include "common/Services.h"
