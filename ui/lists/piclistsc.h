// The picture list: a list of pictures beside a song list, whose song list
// links to it through weblist. So far the link, the display mode and the
// entry its preview shows exist; the pictures come with the picture list.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class BrowserClass;
class PopupscRA;
class plit;
class songListsc;

class piclistsc : public sc {
public:
    // The display mode; in mode 2 the selected song's picture is shown.
    std::int64_t tmode = 0;
    // The song list it shows.
    platform::WeakRef<songListsc> list;
    // Its own column browser over that list; nothing until it builds one.
    platform::Ref<BrowserClass> brow;

    // Shows the first selected entry of the list in the preview; with no
    // list or no selected row the preview shows nothing.
    void updThumb();
    // The entry the preview shows, or nothing.
    platform::Ref<plit> previewed;

    // The image library panel's pop-up of the image lists: one row per
    // image list, in order, refilled after a list is added or removed.
    // Nothing until the panel builds it.
    void RefreshLibs();
    platform::Ref<PopupscRA> libpop;
};
