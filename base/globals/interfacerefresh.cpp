/*
 * Holds the single refresh hook in a function-local static, so it exists whenever first asked for,
 * even during static initialisation.
 */
#include "base/globals/interfacerefresh.h"

#include <utility>

namespace Globals {

namespace {

InterfaceRefreshHook& hook()
{
    static InterfaceRefreshHook installed;
    return installed;
}

} // namespace

void setInterfaceRefreshHook(InterfaceRefreshHook installed) { hook() = std::move(installed); }

void refreshInterface(InterfaceRefresh what)
{
    if (hook())
        hook()(what);
}

} // namespace Globals
