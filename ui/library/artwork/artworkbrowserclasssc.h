// The library panel's artwork strip: one row of square album covers above the
// library list, one cover per distinct stored artwork among the entries the
// list holds (after search and column browsers, before the album filter), in
// list order. Clicking a cover makes its artwork the album filter of the
// library list; the strip itself keeps showing every cover. Covers are
// collected incrementally: a rebuild collects only what the visible covers
// need and parks the remaining entry positions as pending, collected as the
// strip moves on.
//
// Pages turn by the arrows (setting "artpagemode": 0 none, 1 a page, other a
// cover), the wheel or the list keys; a page turn cross-fades from the old
// page over "art fade" seconds on the program's microsecond clock.
//
// Items and album filter: artworkbrowserclassitems.cpp; geometry and fade
// timing: artworkbrowserclassgeometry.cpp; paging and the mouse:
// artworkbrowserclassinput.cpp; pictures and drawing:
// artworkbrowserclassdraw.cpp. Main thread only.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QHash>
#include <QList>

#include <array>
#include <cstdint>
#include <vector>

class Pocture;
class plit;
class plitli;
class songListsc;
class zembrioartworkitem;

class ArtworkBrowserClasssc : public sc {
public:
    // ---- Handlers of the base control's events --------------------------
    // Whether the frame must be drawn again: size, page, item count, album
    // filter or a cross-fade step not drawn yet.
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseExit() override;
    void MouseMove(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;
    void skinChangedUpdatee() override { Opene(); }
    void Open() override { Opene(); }

    // ---- Items and the album filter (artworkbrowserclassitems.cpp) ------
    // Rebuilds the albums from the playlist's entries at the positions, in
    // that order, collecting only what the strip's start (or the remembered
    // position, or the filter's album) needs; the rest stays pending.
    // Positions outside the playlist and entries without a song are passed
    // over.
    void LoadItems(const platform::Ref<plitli>& playlist, const std::vector<std::int64_t>& positions);
    // Collects pending entries: with -1 until one album beyond the visible
    // covers exists; with k >= 0 the pending entries 0 .. k-1 at least.
    void LoadItemsContinue(std::int64_t limit);
    // Whether the rendered page is out of date.
    bool ContentNeedsUpdate() const;
    void Update();
    // The album filter of tlist's current view; none without list or view.
    platform::Ref<zembrioartworkitem> Albumfilter() const;
    // Makes the item the library list's album filter (none clears it), and
    // shows it in the large artwork window when that is open.
    void useAlbumFilter(const platform::Ref<zembrioartworkitem>& item);
    // Brings the cover of the entry's artwork to the front and makes it the
    // filter; an entry without artwork clears the filter.
    virtual void SelectItem(const platform::Ref<plit>& entry);

    // ---- Geometry and fade timing (artworkbrowserclassgeometry.cpp) -----
    std::int64_t pageMode() const;
    std::int64_t leftX() const;
    std::int64_t DrawAreaHeight() const;
    std::int64_t DrawAreaWidth() const;
    std::int64_t PerPage() const;
    std::int64_t MaxPages() const;
    std::int64_t MaxScroll() const;
    std::int64_t NavSpace() const;
    std::int64_t pageStepper() const;
    // The cover index at x (may be outside 0 .. Count-1).
    std::int64_t indexAt(std::int64_t x) const;
    double kFadeDuration() const;
    std::int64_t FadeInt() const;

    // ---- Paging and the mouse (artworkbrowserclassinput.cpp) ------------
    virtual void prevpage();
    virtual void nextpage();
    // The album step covers away from the filter's album becomes the filter.
    virtual void navi(std::int64_t step);
    void setVisible(std::int64_t index);
    void Mover(std::int64_t x, std::int64_t y);

    // ---- Pictures and drawing (artworkbrowserclassdraw.cpp) -------------
    void Opene();
    void DrawContent();
    platform::Ref<Pocture> SelectedhighlightPocture();
    void DrawClearIcon(const platform::Ref<GrophicsCustom>& g);
    void ArrowDownUpdate(double x);
    void SetOldBuffer();
    // Hover timeout of a keyboard step; the slow scheduler pass calls it.
    void timer();

    // ---- Fields --------------------------------------------------------
    // lastwidth and lastheight of the render record are the base control's.
    QList<platform::Ref<zembrioartworkitem>> AlbumItems;
    platform::Ref<Pocture> arrowdowntemp;
    QList<platform::Ref<zembrioartworkitem>> Art;
    platform::Ref<Pocture> CancelIcon;
    std::array<std::int64_t, 2> clearxy{0, 0};
    std::int64_t Count = 0;
    bool DragStarted = false;
    double FadeMics = 0;
    std::int64_t hoverflag = 0;
    std::int64_t hoverflagticks = 0;
    std::int64_t lastalbumfilter = 0;
    std::int64_t LastFadeInt = 0;
    std::int64_t lastforward = 0;
    std::int64_t lastmaxpages = -1;
    std::int64_t lastpage = 0;
    std::int64_t lastpagex = -1;
    platform::Ref<Pocture> leftArrow;
    platform::Ref<Pocture> LeftArrowDisabled;
    platform::Ref<Pocture> LeftArrowDown;
    QHash<std::int64_t, std::int64_t> MyAlbumDict;
    std::int64_t naviinit = -1;
    platform::Ref<Pocture> OldBuffer;
    platform::Ref<Pocture> RightArrow;
    platform::Ref<Pocture> RightArrowDisabled;
    platform::Ref<Pocture> RightArrowDown;
    std::int64_t scroll = 0;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    std::vector<std::int64_t> StoredNewItem;
    platform::Ref<Pocture> ThisBuffer;
    platform::Ref<songListsc> tlist;
    platform::Ref<Pocture> SelectedhighlightPocture_stored;
    platform::Ref<plitli> storedplitlip;

private:
    // Collects one entry; false when it has no artwork (no stop test then).
    bool collect(const platform::Ref<plit>& entry);
    // Whether collecting may stop, with the album threshold given.
    bool stopHolds(std::int64_t threshold) const;
};
