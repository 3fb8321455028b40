// Layout of the main playlist panel: one column from the top down (save
// options, tool row, cue player, prelisten, cue/split strip, tab strip),
// then the column heading and the list host, which takes the height left;
// the status bar sits at the very bottom. Each pass recomputes everything
// from the rectangle, the panel's visibility and the tab's flags.
#include "ui/library/playlistcontainer.h"

#include "ui/decks/panel/editorcontainer.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/playlistsaveoptionssc.h"
#include "base/values/tabclass.h"
#include "ui/lists/headings/listheadings.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/controls/genbutra.h"

namespace {

// The flags of the tab's ShowPlaylistSub that this panel reads.
enum Flag : std::size_t {
    CueStrip = 0,
    Prelisten = 1,
    TabStrip = 2,
    ToolRow = 3,
    StatusBar = 4,
    CueSplit = 5,
    SaveOptions = 6,
};

void showPlaylistPart(const platform::Ref<sc>& child, bool value)
{
    if (child)
        child->s_visible(false, value);
}

} // namespace

std::int64_t PlaylistContainer::eMinWidth()
{
    if (!tab)
        return 174;
    if (tab->ShowPlaylistSub[CueStrip])
        return 250;
    if (tab->ShowPlaylistSub[TabStrip] || tab->ShowPlaylistSub[ToolRow])
        return 210;
    return 174;
}

void PlaylistContainer::eSetPositions()
{
    if (!tab)
        return;
    const auto& flags = tab->ShowPlaylistSub;
    const bool shown = isVisible;
    const std::int64_t L = left, T = top, W = width, H = height;
    std::int64_t y = 0;
    std::int64_t room = 0;

    for (const auto& button : ToolButton)
        showPlaylistPart(button, flags[ToolRow] && shown);

    // Placed only while the panel shows: hidden, it takes no room.
    if (saveOptions) {
        if (flags[SaveOptions] && shown) {
            saveOptions->lef = L;
            saveOptions->topp = T;
            saveOptions->wid = W;
            y = saveOptions->hei + 4;
            showPlaylistPart(saveOptions, true);
        } else {
            showPlaylistPart(saveOptions, false);
        }
    }

    if (flags[ToolRow]) {
        // The buttons keep their size and abut from the left edge.
        std::int64_t x = L;
        for (const auto& button : ToolButton) {
            if (!button)
                continue;
            button->lef = x;
            button->topp = T + y;
            x += button->wid;
        }
        y += 24;
    }

    const auto stack = [&](const platform::Ref<sc>& child, bool on) {
        if (!child)
            return;
        showPlaylistPart(child, on && shown);
        if (!on)
            return;
        child->lef = L;
        child->topp = T + y;
        child->wid = W;
        y += child->hei;
    };
    stack(CuePlayer, flags[CueStrip]);
    stack(MiniPlayer, flags[Prelisten]);

    if (splitteri) {
        showPlaylistPart(splitteri, flags[CueSplit] && shown);
        if (flags[CueSplit]) {
            splitteri->lef = L;
            splitteri->topp = T + y;
            splitteri->wid = W;
            // Inside the strip, in its own coordinates: plus flush right,
            // minus left of it, the caption up to the minus button.
            const std::int64_t w = splitteri->wid;
            if (splitteri->plusb && splitteri->minusb) {
                splitteri->plusb->lef = w - splitteri->plusb->wid;
                splitteri->minusb->lef = w - splitteri->plusb->wid - splitteri->minusb->wid - 2;
                if (splitteri->labeli)
                    splitteri->labeli->wid = splitteri->minusb->lef - splitteri->labeli->lef - 2;
            }
            showPlaylistPart(splitteri->splitbutton, W > 280);
            showPlaylistPart(splitteri->minusb, W > 394);
            showPlaylistPart(splitteri->plusb, W > 394);
            y += splitteri->hei;
        }
    }

    stack(playlistrequeststabbackground, flags[TabStrip]);

    if (statusbar) {
        showPlaylistPart(statusbar, flags[StatusBar] && shown);
        if (flags[StatusBar]) {
            statusbar->lef = L;
            statusbar->topp = T + H - 18;
            statusbar->wid = W;
            statusbar->hei = 18;
            room = 20;
        }
    }

    const platform::Ref<sc> heading = subListHeading;
    if (heading) {
        heading->topp = T + y;
        heading->lef = L;
        heading->wid = W;
        y += heading->hei;
    }

    showPlaylistPart(subListHScrollbar, tab->autolisthorizontalscroll && shown);
    if (sublistviewp) {
        sublistviewp->UseHorizontalScrollbar = tab->autolisthorizontalscroll;
        sublistviewp->ActualLeft(L);
        sublistviewp->ActualTop(T + y);
        sublistviewp->ActualWidth(W);
        sublistviewp->ActualHeight(H - y - room);
    }

    showPlaylistPart(heading, shown);
    showPlaylistPart(sublistviewp, shown);
    showPlaylistPart(subListScrollbar, shown);
}
