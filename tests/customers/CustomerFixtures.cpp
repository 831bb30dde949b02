/*
 * Runs a scope under another effective user id when the process is root, and restores root only if
 * that switch succeeded.
 */
#include "CustomerFixtures.h"
#include <unistd.h>

namespace test {

OrdinaryUser::OrdinaryUser()
{
    if (geteuid() == 0)
        switched_ = seteuid(65534) == 0;
}

OrdinaryUser::~OrdinaryUser()
{
    if (switched_)
        (void)seteuid(0);
}

} // namespace test
