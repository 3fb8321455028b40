// The main window's list key handler, as far as the lists go yet: the
// action handed over is recorded.
#include "ui/main/maw.h"

void maw::MlistKeyb(const QString& name, const platform::Ref<KeyShortcutContainer>& key)
{
    MlistKeybName = name;
    MlistKeybKey = key;
}
