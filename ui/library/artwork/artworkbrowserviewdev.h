// The artwork browser's view: one square cell per distinct artwork among the
// library track list's entries, in the order the artworks first appear
// there, scrolling vertically. Its album filter is the track list's: the
// filtered cover carries a highlight frame and, while the pointer rests on
// it, a cancel icon; choosing a cover makes it the filter. A play mode
// scrolls the grid upward endlessly; wheel scrolling and the play mode
// advance in timed, which the main window's fast timer calls on every pass.
//
// Metrics (cell, border, cover sizes) are pixels; the settings "artwork
// browser size", "artwork browser border size" and "artworks play speed"
// are read at every use.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <vector>

class Pocture;
class ZembrioScrollbarsc;
class plitli;
class songListsc;
class zembrioartworkitem;

class artworkbrowserviewdev : public sc {
public:
    artworkbrowserviewdev();

    // ---- Handlers of the base events -----------------------------------
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // Coordinates come unzoomed, and every draw request redraws.
    bool scalablecontrol() override { return true; }
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;
    bool ContentChanged() override { return true; }
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void skinChangedUpdatee() override { Opene(); }
    void Open() override { Opene(); }
    void MouseMove(std::int64_t x, std::int64_t y) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Loading and the album filter ----------------------------------
    // The album filter of tlist's current view; missing-object failure
    // without the list or its view.
    platform::Ref<zembrioartworkitem> Albumfilter() const;
    // Rebuilds the cells from the playlist's entries at the rows (indexes
    // into its entries), then scrolls to the album filter and redraws.
    void LoadItems(const platform::Ref<plitli>& pl, const std::vector<std::int64_t>& rows);
    // Makes the item the list's album filter (none clears it) and shows it
    // in the large artwork window when that is open.
    void useAlbumFilter(const platform::Ref<zembrioartworkitem>& item);
    void scrolltoalbumfilter();
    void SelectItem(const platform::Ref<plit>& entry);

    // ---- Grid metrics --------------------------------------------------
    std::int64_t Artworkrectsize() const;
    std::int64_t numitemsperrow() const;
    std::int64_t Artworkbordersize() const;
    std::int64_t Artworkcontentsize() const;
    std::int64_t numvisiblerows() const;
    double zoom() const;
    std::int64_t CountArt() const { return std::int64_t(Art.size()); }
    std::int64_t Maxscrollposition() const;
    std::int64_t scrollposition() const;
    // Clamped to 0 and Maxscrollposition, then the scroll bar and a redraw.
    void scrollposition(std::int64_t v);
    void updatescrollbar();
    std::int64_t Sizeidx() const;
    void Sizeidx(std::int64_t n);
    std::int64_t borderSizeidx() const;
    void borderSizeidx(std::int64_t n);

    // ---- Drawing and play mode -----------------------------------------
    // The highlight for the current cover size, built when needed.
    platform::Ref<Pocture> SelectedhighlightPocture();
    // Builds the cancel icon in the skin's colours and drops the highlight.
    void Opene();
    // One timer step: the gathered wheel movement, then the play mode.
    void timed();
    void playpause();

    // ---- Input ---------------------------------------------------------
    // The cover drawn by the last pass that contains the point, edges
    // included; the first one in drawing order.
    platform::Ref<zembrioartworkitem> xytoart(std::int64_t x, std::int64_t y) const;

    // ---- Properties ----------------------------------------------------
    platform::Ref<songListsc> tlist;
    QHash<std::int64_t, std::int64_t> MyAlbumDict;
    QList<platform::Ref<zembrioartworkitem>> Art;
    std::int64_t Count = 0;
    std::int64_t scrollpositionv = 0;
    QList<platform::Ref<zembrioartworkitem>> visibleitem;
    platform::Ref<Pocture> SelectedhighlightPocture_stored;
    platform::Ref<Pocture> cancelicon;
    platform::Ref<ZembrioScrollbarsc> scrollbarp;
    std::int64_t mousewheeltotal = 0;
    std::int64_t songcount = 0;
    bool dragstarted = false;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    bool isplaying = false;
    double playback_lastmics = 0;
    bool cancelicon_visible = false;

private:
    // Whether the point lies in a press's hit-tested area: above the
    // bottom strip of 13 pixels.
    bool aboveBottomStrip(std::int64_t y) const { return y <= hei - 13; }
    void openMenu();
};
