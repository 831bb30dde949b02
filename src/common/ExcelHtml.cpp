#include "common/ExcelHtml.h"
