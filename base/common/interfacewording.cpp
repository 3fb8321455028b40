/*
 * Routes texts through one replaceable function that the whole program shares.
 */
#include "base/common/interfacewording.h"

#include <utility>

namespace Globals {

namespace {

InterfaceWordingHook& wordingHook()
{
    // Built at the first call, so a hook can be installed while other files are still being
    // initialized.
    static InterfaceWordingHook hook;
    return hook;
}

} // namespace

void setInterfaceWordingHook(InterfaceWordingHook hook) { wordingHook() = std::move(hook); }

QString interfaceWording(const QString& text)
{
    const InterfaceWordingHook& hook = wordingHook();
    return hook ? hook(text) : text;
}

} // namespace Globals
