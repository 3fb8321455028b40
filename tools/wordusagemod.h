// The interface wording in use.
#pragma once

#include "platform/ref.h"
#include "tools/wordreplacements.h"
#include "ui/kit/lists/brainwashisbeauty.h"

#include <QString>

namespace wordUsageMod {

// The user's word and phrase replacements; nothing until the settings are
// read, which always leave a set (empty when none was stored).
inline platform::Ref<wordReplacements> WordReplacementsp;

// A new string holder of the text.
inline platform::Ref<brainwashISBEAUTY> brainwashish(const QString& text)
{
    return platform::New<brainwashISBEAUTY>(text);
}

} // namespace wordUsageMod
