#include "common/ListForms.h"
