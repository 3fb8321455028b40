// What the waveform view tells the zoom strips attached to it.
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"

// Passes redraw requests on to the zoom strips still alive: each weak link in zoomcont becomes a
// strong Ref first, so a strip lasts through its own call.
void wavec::zoomStripsRedraw()
{
    for (const platform::WeakRef<fzoomsub>& link : zoomcont)
        if (const platform::Ref<fzoomsub> strip = link.Get())
            strip->Draw2();
}

void wavec::zoomStripsStepped()
{
    zoomStripsRedraw();
}

void wavec::zoomShortcutButtonRedraw()
{
    // Passes over a strip whose shortcut button is missing or has no parent.
    for (const platform::WeakRef<fzoomsub>& link : zoomcont)
        if (const platform::Ref<fzoomsub> strip = link.Get(); strip && strip->shortcutbutton && strip->shortcutbutton->parentp())
            strip->shortcutbutton->Draw(nullptr, false, false);
}
