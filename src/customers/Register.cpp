#include "customers/Register.h"

namespace customers {
void registerForms()
{
}
} // namespace customers
