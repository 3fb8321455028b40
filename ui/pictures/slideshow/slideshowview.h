// The slideshow's control, filling the slideshow window: two single-picture
// panes, slot 0 the picture on screen and slot 1 the next one, opened ahead
// so that it can cross-fade in at once. The image list's selection is the
// place of the show: slot 0 shows the first selected row, slot 1 the row
// after it. Drawn from the bottom up: the background (only while fading
// out), the current picture (at opacity outf while it fades), the next
// picture (at opacity crossf while it cross-fades in) and, when the list's
// settings ask for it, a band naming the track on the deck that plays now.
// An opacity is applied by filling a picture's whole mask with one grey.
//
// Its clock (`timer`, slideshowtiming.cpp) runs on every tick of the
// window: timed, each picture for its length, or following the two main
// decks ("Audio x1" to "Audio x4").
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <array>
#include <cstdint>

class GrophicsCustom;
class Pocture;
class picaltsc;
class piclistsc;
class plit;
class slideshowwin;

class slideShowView : public sc {
public:
    // The height of the song band at the bottom.
    static constexpr std::int64_t bandHeight = 23;
    // Failed pictures retried per slot, after the first attempt.
    static constexpr std::int64_t retries = 20;

    // 1024 x 768, two single-picture panes.
    slideShowView();

    // ---- Handlers of the control's events -----------------------------
    bool ContentChanged() override { return true; }
    bool doubleClick(std::int64_t x, std::int64_t y) override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void resized() override { Resized(); }

    // ---- Operations ----------------------------------------------------
    // Lets go of the panes and the window.
    void Closer();
    // The song text's brightness on a background of brightness v.
    static double hsvvrev(double v);
    // Opens the list's entries in the slots: which -1 both, 0 or 1 one slot
    // (any other value none); tries counts failed pictures (0 from outside).
    void Load(std::int64_t which, std::int64_t tries);
    // Restarts the timing of the current picture.
    void Reset();
    // Fits the panes and the off-screen pictures to the view's size.
    void Resized();
    // One tick of the slideshow's clock.
    void timer();

    // ---- Properties ------------------------------------------------------
    std::int64_t axNf = 0;
    std::int64_t axNpos = 0;
    std::int64_t axNSwitN = 0;
    platform::Ref<plit> axSwitPl;
    double crossf = 0;
    std::array<platform::Ref<GrophicsCustom>, 2> dgt;
    double outf = -1;
    double Pos_set = 0;
    std::array<platform::Ref<Pocture>, 2> pt;
    std::int64_t reachedEnd = 0;
    std::array<platform::Ref<picaltsc>, 2> view;
    platform::WeakRef<piclistsc> weblist;
    platform::WeakRef<slideshowwin> win;

    // The entry a slot shows, or nothing.
    platform::Ref<plit> slotEntry(std::size_t slot) const;

private:
    // Draws the slot's pane over g at the opacity.
    void drawFaded(const platform::Ref<GrophicsCustom>& g, std::size_t slot, double opacity);
    void drawSongBand(const platform::Ref<GrophicsCustom>& g);
    void redraw() { Draw(nullptr, false, false); }
};
