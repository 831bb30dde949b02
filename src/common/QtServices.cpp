#include "common/QtServices.h"
