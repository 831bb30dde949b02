#include "support/FakeServices.h"
