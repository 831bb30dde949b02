#include "reports/Register.h"

namespace reports {
void registerForms()
{
}
} // namespace reports
