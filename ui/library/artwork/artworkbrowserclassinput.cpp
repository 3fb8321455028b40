// The artwork strip's paging and mouse: wheel and arrow page turns, the list
// keys' album steps, hover marking, choosing an album on release, the clear
// icon, the context click that opens the large artwork window, and dragging
// an album's entries out of the strip.
#include "ui/library/artwork/artworkbrowserclasssc.h"

#include "model/library/zembrioartworkitem.h"
#include "platform/clock.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/library/artwork/largeartworkwin.h"

#include <algorithm>
#include <cstdlib>

using platform::New;
using platform::Ref;

// Moves by deltaY covers whatever the page mode, and makes no SetOldBuffer call as the page turns
// do. The clamp holds the ends: with 10 covers and arrows on, MaxScroll is 9, so 8 plus 3 gives 9.
bool ArtworkBrowserClasssc::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t deltaY)
{
    scroll = std::clamp<std::int64_t>(scroll + deltaY, 0, MaxScroll());
    Draw(nullptr, false, false);
    return false;
}

void ArtworkBrowserClasssc::nextpage()
{
    // Keeps the index the turn started from; navi counts from it when no collected album matches
    // the filter.
    naviinit = scroll;
    scroll = std::max<std::int64_t>(0, std::min(MaxScroll(), scroll + pageStepper()));
    // Runs after scroll has moved, because LoadItemsContinue derives its stop threshold from
    // scroll. The new position was limited by the Count from before this call.
    LoadItemsContinue(-1);
    SetOldBuffer();
    lastforward = 1;
    Draw(nullptr, false, false);
}

void ArtworkBrowserClasssc::prevpage()
{
    naviinit = scroll;
    SetOldBuffer();
    scroll = std::max<std::int64_t>(0, scroll - pageStepper());
    lastforward = 0;
    Draw(nullptr, false, false);
}

void ArtworkBrowserClasssc::navi(std::int64_t step)
{
    // Stays -1 both when there is no filter and when the filter's album has not been collected
    // yet.
    std::int64_t i = -1;
    if (const Ref<zembrioartworkitem> filter = Albumfilter()) {
        for (std::int64_t k = 0; k < AlbumItems.size(); ++k) {
            // Compared by Code, since the filter may be a copy and not the object held in
            // AlbumItems.
            if (AlbumItems[qsizetype(k)]->Code() == filter->Code()) {
                i = k;
                break;
            }
        }
    }
    if (i == -1)
        i = naviinit == -1 ? 0 : naviinit;
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs a bound not
    // below the lower one. With 5 albums, index 4 and step 3 stay at 4.
    const std::int64_t target = std::clamp<std::int64_t>(i + step, 0, std::max<std::int64_t>(0, AlbumItems.size() - 1));
    if (!AlbumItems.isEmpty())
        useAlbumFilter(AlbumItems[qsizetype(target)]);
    // Sets the same mark Mover sets when the pointer is over the filter's cover, with a tick count
    // 40 ahead for its timeout.
    hoverflag = 1;
    hoverflagticks = platform::Ticks() + 40;
    setVisible(target);
}

void ArtworkBrowserClasssc::setVisible(std::int64_t index)
{
    const std::int64_t perPage = std::max<std::int64_t>(1, PerPage());
    // Going back lands on a multiple of the page size: index 5 with 4 covers a page gives 4. Going
    // forward puts the album itself first. An index already in view leaves scroll alone.
    if (index < scroll)
        scroll = (index / perPage) * perPage;
    else if (index > scroll + perPage - 1)
        scroll = index;
    scroll = std::clamp<std::int64_t>(scroll, 0, MaxScroll());
    Draw(nullptr, false, false);
}

void ArtworkBrowserClasssc::Mover(std::int64_t x, std::int64_t)
{
    const std::int64_t i = indexAt(x);
    std::int64_t mark = 0;
    // The mark is set only over the cover that is the current filter; other covers and the empty
    // area give 0.
    if (i >= 0 && i < Count) {
        const Ref<zembrioartworkitem> filter = Albumfilter();
        if (filter && i < AlbumItems.size() && AlbumItems[qsizetype(i)]->Code() == filter->Code())
            mark = 1;
    }
    if (hoverflag != mark) {
        hoverflag = mark;
        DrawDirt();
    }
}

bool ArtworkBrowserClasssc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (RightClick()) {
        const std::int64_t i = indexAt(x);
        if (i >= 0 && i < Count) {
            Draw(nullptr, false, false);
            largeartworkwin& window = largeartworkwin::instance();
            window.Start(AlbumItems[qsizetype(i)]);
            useAlbumFilter(AlbumItems[qsizetype(i)]);
            window.show();
        }
    }
    if (pageMode() != 0) {
        if (x <= leftX()) {
            prevpage();
            return false;
        }
        // The right arrow's zone starts 6 pixels after the last whole cover, not at the panel's
        // edge. With hei 108 and wid 500 a cover is 100 wide, 4 fit into 444, and the zone begins
        // at 434.
        if (x >= PerPage() * DrawAreaHeight() + leftX() + 6) {
            nextpage();
            return false;
        }
    }
    // A clearxy[0] of -1 turns this hit test off. The vertical range comes from the heights, not
    // from clearxy[1].
    if (Albumfilter() && clearxy[0] != -1 && CancelIcon && clearxy[0] <= x && x <= clearxy[0] + CancelIcon->width()
        && DrawAreaHeight() - CancelIcon->height() - 6 <= y && y <= hei - 10) {
        // Must be stored before the filter is cleared: clearing reloads the list, and LoadItems
        // resets scroll to 0 before it goes back to lastpagex.
        lastpagex = scroll;
        useAlbumFilter(nullptr);
        return false;
    }
    startx = x;
    starty = y;
    DragStarted = false;
    return true;
}

void ArtworkBrowserClasssc::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (DragStarted)
        return;
    // A press becomes a drag only after moving 8 pixels or more on at least one axis; less still
    // counts as a click.
    if (std::llabs(x - startx) < 8 && std::llabs(y - starty) < 8)
        return;
    // Uses the press position, so the album dragged is the one pressed even if the pointer is over
    // its neighbour by now.
    const std::int64_t i = indexAt(startx);
    if (i < 0 || i >= Count)
        return;
    const Ref<zembrioartworkitem>& album = AlbumItems[qsizetype(i)];
    if (album->Count() <= 0)
        return;
    auto payload = New<InternalDragItem>(s_name);
    for (const Ref<plit>& entry : album->item)
        payload->AddItems(entry);
    Draw(nullptr, false, false);
    payload->ShowPoctureAlways = true;
    payload->Origin = s_name;
    if (payload->Count() > 0) {
        // Set only when the payload holds entries, so an empty one leaves the release to act as a
        // click.
        DragStarted = true;
        StartDrag(payload, x, y);
    }
}

void ArtworkBrowserClasssc::MouseUp(std::int64_t x, std::int64_t y)
{
    // A release that ends a drag must not change the filter.
    if (DragStarted)
        return;
    const std::int64_t i = indexAt(x);
    if (i < 0 || i >= Count)
        return;
    useAlbumFilter(AlbumItems[qsizetype(i)]);
    Draw(nullptr, false, false);
    // Comes after the filter change because the mark depends on which album is the filter.
    Mover(x, y);
}

void ArtworkBrowserClasssc::MouseMove(std::int64_t x, std::int64_t y) { Mover(x, y); }

void ArtworkBrowserClasssc::MouseExit()
{
    if (hoverflag != 0) {
        hoverflag = 0;
        DrawDirt();
    }
}
