// The song lists' two prelisten loads, as far as the prelisten players go
// yet: what was asked is recorded.
#include "ui/main/maw.h"

#include "ui/lists/songlistsc.h"
#include "ui/main/mawra.h"

using platform::Ref;

void maw::LoadTrackPreview(const Ref<plit>& entry, bool) { mawra::PreviewItem = entry; }

void maw::LoadTrackPreviewSub(const Ref<plit>& entry, bool)
{
    subPreviewItem = entry;
    if (mawra::editorplayer)
        mawra::editorplayer->TheItem = entry;
}

void maw::PlaySubPreview()
{
    mawra::pLastPreview = mawra::editorplayer;
    mawra::LastPreviewWasSubValue = true;
    ++PlaySubPreviewCount;
}
