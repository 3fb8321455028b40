// The transition sample panel's waveform view: the sample of the selected
// slot (and, faintly, the other slot's) on the transition view's time axis,
// so that it lines up under the hand-over, with its play line, a diamond for
// a length of 0 and the length-drag arrows. The sample's values live in the
// bound entry's smpPlay row, never in the view.
//
// Time axis: the transition view shows scroll = its ScrollPosition at its
// left edge and H seconds a pixel; this view's pixel x is its pixel x + m
// (m = Movedleft). The sample starts on that axis at T0 = D + N, D the bound
// entry's audio length, N the stored start (not set: adjust - D + OffsetA
// of the transition shown). Inside the sample one pixel covers S seconds of
// the view's own wave picture.
//
// Files: smpplaywave.cpp (model, mapping, reset, checks), smpplaywavedraw.cpp
// (drawing and the wave picture), smpplaywaveedit.cpp (mouse, menu, drop).
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <array>
#include <cstdint>

class Grophics;
class Pocture;
class pconv;
class plit;
class ppla;
class transViewsc;
class wavecpic;

namespace smpmod {

class smpPlayViewsc;

class smpPlayWavesc : public sc {
public:
    smpPlayWavesc();

    // ---- Handlers of the base's events --------------------------------
    bool ContentChanged() override { return true; }
    bool scalablecontrol() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t h, std::int64_t v) override;
    void MouseMove(std::int64_t x, std::int64_t y) override { length_arrows_visibility_set(x, y); }
    void MouseExit() override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    void DropObject(const platform::Ref<InternalDragItem>& item) override;

    // ---- Model and mapping (smpplaywave.cpp) ----------------------------
    std::int64_t Sind1() const { return sind1v != -1 ? sind1v : sind; }
    platform::Ref<ppla> templa() const;
    platform::Ref<plit> tem() const;
    platform::Ref<ppla> pla() const;
    std::int64_t Movedleft() const { return lef - 3; }
    double SecondsPerPixel() const;
    double Sampleoffset() const;
    double Samplelength() const;
    void Samplelength(double value);
    double Samplelengthwithfadeout() const;
    double SamplepositionToX(double position) const;
    double XtoSampleposition(double x) const;
    double PixelToPosition(std::int64_t x, std::int64_t mode) const;
    double ResampleAmount(std::int64_t mode) const;
    virtual void Reset();
    void HasStartChanged();
    void timer();

    // ---- Drawing (smpplaywavedraw.cpp) ----------------------------------
    // Make the background and the wave picture again for the view's size
    // and the skin's colours.
    virtual void CreateWaveBackground();
    virtual void CreateWavePocture();
    void DrawWC(std::int64_t index);
    // The transition's two tracks, faint, behind the content while the
    // main transition view is hidden.
    void drawTrackThumbnails();
    std::int64_t KwaveHeight() const { return hei; }

    // ---- Editing (smpplaywaveedit.cpp) -----------------------------------
    void BarDragAction(std::int64_t x, std::int64_t y);
    void length_arrows_visibility_set(std::int64_t x, std::int64_t y);

    // ---- Fields ---------------------------------------------------------
    std::int64_t sind = 0;
    std::int64_t sind1v = -1;
    platform::Ref<pconv> conv;
    platform::Ref<pconv> conv1;
    std::int64_t playpos = -1;
    double lastcf1 = 0;
    double lastinf1 = 0;
    double lasttime = 0;
    double lastresampleamount = 0;
    platform::Ref<Pocture> holdpic;
    platform::Ref<Grophics> HoldGrophics;
    platform::Ref<Pocture> mainpic;
    std::int64_t creathei = 0;
    std::int64_t creatwid = 0;
    std::int64_t startx = 0;
    std::int64_t shift1 = 0;
    double dragstartvalue = 0;
    double dragstartvalueb = 0;
    std::int64_t drag_adjustlengthmode = 0;
    double drag_adjustlength_startvalue = 0;
    std::int64_t arrows_appearat_x = 0;
    std::int64_t arrows_appearat_enabled = 0;
    // The transition view whose samples it shows; the view holds the panel,
    // so the waveform only looks back at it.
    platform::WeakRef<transViewsc> trv;
    platform::WeakRef<smpPlayViewsc> smpplayviewp;
    std::array<platform::Ref<wavecpic>, 2> wavePocture;

private:
    // The bound entry's row of the slot in use; nothing without an entry.
    platform::Ref<plit> entry() const;
    // The sample's start on the transition axis (T0) and the axis' values.
    struct Axis {
        double scroll = 0;
        double perPixel = 1;
        double start = 0;
    };
    Axis axis() const;
};

} // namespace smpmod
