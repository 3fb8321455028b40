// The song lists' menu request and the two prelisten loads, as far as the
// menu and the prelisten players go yet: what was asked is recorded.
#include "ui/main/maw.h"

#include "ui/lists/songlistsc.h"
#include "ui/main/mawra.h"

using platform::Ref;

void maw::songlistMenu(std::int64_t x, std::int64_t y, std::int64_t row, const Ref<songListsc>& list, std::int64_t,
                       std::int64_t, std::int64_t, const QString& text)
{
    songlistMenuText = text;
    songlistMenuX = x;
    songlistMenuY = y;
    songlistMenuRow = row;
    songlistMenuList = list;
}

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
