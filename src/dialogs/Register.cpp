#include "dialogs/Register.h"

namespace dialogs {
void registerForms()
{
}
} // namespace dialogs
