/*
 * Holds the one shared set of interface steps, built on first use.
 */
#include "app/lifecycle/interfacesteps.h"

namespace lifecycle {

InterfaceSteps& interfacesteps()
{
    static InterfaceSteps steps;
    return steps;
}

} // namespace lifecycle
