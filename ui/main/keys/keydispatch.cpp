// The key poller's named actions reach the main window here, from the
// keyboard and from MIDI buttons alike. The actions themselves are not
// carried out yet: each press and release is recorded in order.
#include "ui/main/maw.h"

using platform::Ref;

void maw::KeyInput_DeckKeyDown(const Ref<ZembrioKeyCodeClass>&, const QString& name, bool held,
                               const Ref<KeyShortcutContainer>&)
{
    keyActions.push_back({name, true, held});
}

void maw::KeyInput_DeckKeyUp(const Ref<ZembrioKeyCodeClass>&, const QString& name, const Ref<KeyShortcutContainer>&)
{
    keyActions.push_back({name, false, false});
}
