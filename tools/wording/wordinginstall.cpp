#include "tools/wording/wordinginstall.h"

#include "base/common/interfacewording.h"
#include "ui/kit/wording/textreplace.h"

void installInterfaceWording()
{
    // An interface text (mode 0), for no particular purpose (0).
    Globals::setInterfaceWordingHook([](const QString& text) { return textReplace::replace(text, 0, 0); });
}
