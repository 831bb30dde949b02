#include "common/Printing.h"
