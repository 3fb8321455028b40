// The fade editor's curve display: one fade template on a common time axis,
// the outgoing track's lane on top (y 1), the incoming track's below (y 71),
// each a fixed skin wave picture whose mask is cut to the track's level
// curve, and between them (y 54) a strip with a bar where the template's
// transition sample plays. The bar can be dragged sideways to move the
// sample's start (SampleOffset, a fraction of the 554-pixel drawing width);
// the release reports the new value through OffsetUpdated. The template
// shown is the window's working copy, never a template of the list.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class Pocture;
class fadtem;

class FadeDisplay : public sc {
public:
    // Drawing width of the time axis, the smallest left margin, lane height.
    static constexpr std::int64_t kDrawWidth = 554;
    static constexpr std::int64_t kMargin = 16;
    static constexpr std::int64_t kLaneHeight = 50;

    // The columns of a template's fades: margin L, the outgoing fade from
    // outStart to outEnd, the incoming fade from inStart to inEnd.
    struct Columns {
        std::int64_t margin = kMargin;
        std::int64_t outStart = 0;
        std::int64_t outEnd = 0;
        std::int64_t inStart = 0;
        std::int64_t inEnd = 0;
    };
    // A template whose fades and offset are all 0 spans no time; every
    // position is then taken as 0, so both steps sit at the middle column.
    static Columns ColumnsOf(const fadtem& templ);

    // ---- Handlers of the base's events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations ---------------------------------------------------
    void DrawFade() { Draw(nullptr, false, false); }
    void DrawNill();

    // ---- Events for the owner -----------------------------------------
    virtual void OffsetUpdated(double) {}

    // ---- Properties ---------------------------------------------------
    platform::Ref<Pocture> inp;
    double mousedownstartvalue = 0;
    std::int64_t mousedownstartx = 0;
    platform::Ref<Pocture> outp;
    // The bar's width and its start from the fixed 16-pixel margin, as
    // the last drawing with a sample computed them.
    double samplelength = 0;
    platform::Ref<Pocture> samplep;
    double samplestart = 0;
    platform::Ref<fadtem> transition;

private:
    void makePictures();
};
