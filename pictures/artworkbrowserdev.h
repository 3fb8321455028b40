// The main window's artwork browser panel, as far as the program has one
// yet: an empty container whose bottom edge is the canvas's height grip,
// with the inner view that follows a song list. The covers it shows come
// with the artwork browser itself.
#pragma once

#include "app/globals/globalobjects.h"
#include "platform/checked.h"
#include "platform/numbers.h"
#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/library/tabs/tabclass.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class plitli;
class songListsc;

// The browser's inner view: the song list whose artwork it shows.
class artworkbrowserviewdev : public scContainer {
public:
    // The periodic refresh of the covers shown; nothing to refresh yet.
    virtual void timed() {}
    // Takes the playlist and the indexes of its entries whose covers it is
    // to show; the covers themselves come with the artwork browser.
    virtual void LoadItems(const platform::Ref<plitli>& playlist, const std::vector<std::int64_t>& items)
    {
        shownPlaylist = playlist;
        shownItems = items;
    }
    platform::Ref<songListsc> tlist;
    platform::WeakRef<plitli> shownPlaylist;
    std::vector<std::int64_t> shownItems;
};

class artworkbrowserdev : public scContainer {
public:
    // The panel's bottom edge is a height grip reaching 1006 unzoomed pixels
    // from its left edge once it stands on a canvas.
    artworkbrowserdev()
    {
        resizableheight = true;
        resizableheightresizingwidthvalid = 1006;
    }

    // The panel's height becomes h, never below 32; h is kept as the current
    // tab's stored height of the panel, and the panel is laid out again.
    virtual void setheiart(std::int64_t h)
    {
        sethei(std::max<std::int64_t>(32, h));
        platform::At(Globals::ctab->deviceheightval, 0) = h;
        updatewidthheightif();
    }
    // Shrinks the panel to the limit (given at the interface zoom) when the
    // limit is below its height; a taller limit changes nothing.
    virtual void setheilimit(std::int64_t limit)
    {
        if (limit < hei)
            setheiart(platform::Trunc(ProGrophics::WithoutGUIZoom(double(limit))));
    }

    platform::Ref<artworkbrowserviewdev> view = platform::New<artworkbrowserviewdev>();
};

namespace ArtworkModule {

// The main window's artwork browser panel; nothing until the window's
// registry builds it.
inline platform::Ref<artworkbrowserdev> artworkbrowserdevp;

} // namespace ArtworkModule
