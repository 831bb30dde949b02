#include "common/Forms.h"
