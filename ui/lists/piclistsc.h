// The picture list: a list of pictures beside a song list, whose song list
// links to it through weblist. So far the link, the display mode and the
// entry its preview shows exist; the pictures come with the picture list.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class BrowserClass;
class imgListSetup;
class slideshowwin;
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

    // ---- The slideshow (ui/pictures/slideshow/) ------------------------
    // The list control whose order and selection the slideshow follows.
    platform::Ref<songListsc> plist;
    // The slideshow settings of the shown image list, made with their
    // defaults when the list has none.
    platform::Ref<imgListSetup> Setup();
    // The slideshow window, made on demand; nothing while there is none.
    platform::Ref<slideshowwin> runWin;
    // Whether a slideshow runs.
    std::int64_t running = 0;
    // Makes the slideshow window when there is none.
    void RunWinCreateIf();
    // The start/stop toggle: stops a running slideshow, else starts it and
    // shows its window. A stopped show's window stays open as a background
    // when its settings keep it (keepBKa), else it closes.
    void StartStop(std::int64_t mode);
};
