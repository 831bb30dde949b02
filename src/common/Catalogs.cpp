#include "common/Catalogs.h"
