#include "common/FormHelpers.h"
