/*
 * Builds the slider strip and the browser below it, passes slider events to the browser and lays
 * both out. Construct leads to adders, which makes the children and ends with a first Resized;
 * later size changes run Resized again. The values live in the browser, and interfacEvents fetches
 * or stores them there. In mode 1 the second and third sliders change their meaning while a movie
 * is loaded, so each event checks for one first.
 */
#include "ui/pictures/picaltcont.h"

#include "base/settings/prefs.h"
#include "model/library/picmod.h"
#include "ui/decks/prelisten/ppreviewviewmp.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/pictures/picaltsc.h"

#include <algorithm>
#include <cmath>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t sliderWidth = 230;
constexpr std::int64_t sliderHeight = 22;
constexpr std::int64_t stripGap = 5;
// Leaves the strip its slider height of 22 and a gap of 6 above the browser.
constexpr std::int64_t viewTop = 28;
// The width-to-height ratio of an A4 page, which a stored paper ratio close
// to it snaps to.
constexpr double a4Ratio = 70.0 / 99.0;

Ref<HorizontalSliderRA> contSlider(const QString& name)
{
    auto slider = New<HorizontalSliderRA>();
    slider->Constructor();
    slider->wid = sliderWidth;
    slider->hei = sliderHeight;
    slider->nohighlight = 1;
    slider->s_name = name;
    return slider;
}

void placeAt(const Ref<sc>& control, std::int64_t left, std::int64_t top)
{
    control->lef = left;
    control->topp = top;
}

} // namespace

void picaltcont::Construct(std::int64_t newMode)
{
    // Set before the container's construction, because adders chooses the children by it.
    mode = newMode;
    AccepMouseWheel = true;
    scContainer::Construct();
}

bool picaltcont::movieLoaded() const { return view && view->movie; }

bool picaltcont::adders()
{
    // Once added1 is 1 the children are not made again, which would replace those already in the
    // fields.
    if (added1 == 1)
        return false;
    // Made first, since interfacEvents answers with an empty value as long as there is no browser.
    view = New<picaltsc>(mode);
    view->AccepMouseWheel = true;
    view->NoBackgroundDrawing2 = 1;
    scaleslide = contSlider(QStringLiteral("size"));
    if (mode == 1) {
        scaleslideu = contSlider(QStringLiteral("size u"));
        conts = contSlider(QStringLiteral("cont"));
        timeline = New<ppreviewViewmp>();
        timeline->Constructor();
        timeline->wid = 200;
        timeline->hei = sliderHeight;
        timeline->s_name = QStringLiteral("tl");
        // The zeros here and below are placeholders; Resized, called at the end, sets the real
        // positions.
        adder(0, timeline, 0, 0, false);
        timeline->s_Visibleget(false);
    }
    lab = New<labelsc>();
    lab->wid = 180;
    lab->hei = 16;
    lab->TextSize = 11;
    lab->TextFont(QStringLiteral("Geneva"));
    lab->IconColorb = true;
    adder(0, lab, 0, 0, false);
    adder(0, scaleslide, 0, 0, false);
    if (mode == 1) {
        adder(0, scaleslideu, 0, 0, false);
        adder(0, conts, 0, 0, false);
    }
    adder(0, view, 0, 0, false);
    Resized();
    return false;
}

// For each slider, kind 0 asks for the current value, 2 stores a new one, 33 applies it to the
// picture and 31 asks for a short text. A control that is none of the three sliders gets an empty
// answer.
Variant picaltcont::interfacEvents(const QString&, const Variant& value, std::int64_t kind, std::int64_t,
                                   const Ref<sc>& control, bool, bool)
{
    if (!view || !control)
        return {};
    const bool movie = movieLoaded();
    if (control == Ref<sc>(scaleslide)) {
        switch (kind) {
        case 0:
            return Variant(view->Scalev());
        case 2:
            // The lower bound keeps the scale above zero, also when the slider is at its very
            // start.
            view->Scale(std::max(0.01, value.DoubleValue()));
            return {};
        case 33:
            view->ScaleResetDraw();
            return {};
        case 31:
            return Variant(QStringLiteral("dsc"));
        default:
            return {};
        }
    }
    // Null in mode 0, where only the scale slider is made.
    if (scaleslideu && control == Ref<sc>(scaleslideu)) {
        switch (kind) {
        case 0:
            return Variant(movie ? view->Mrate() : view->Scalevu());
        case 2:
            if (movie)
                view->Mrate(value.DoubleValue());
            else
                view->Scalevu(value.DoubleValue());
            return {};
        case 33:
            // A movie's rate already reaches the player in Mrate, so there are no thumbnails to
            // rebuild.
            if (!movie)
                view->ScaleResetDraw();
            return {};
        case 31:
            return Variant(movie ? QStringLiteral("rate") : QStringLiteral("usc"));
        default:
            return {};
        }
    }
    if (conts && control == Ref<sc>(conts)) {
        switch (kind) {
        case 0:
            return Variant(movie ? view->Mvolume() : view->Contrast());
        case 2:
            if (movie)
                view->Mvolume(value.DoubleValue());
            else
                view->Contrast(value.DoubleValue());
            return {};
        case 33:
            if (!movie)
                view->ContrastApply();
            return {};
        case 31:
            return Variant(movie ? QStringLiteral("vol") : QStringLiteral("cont"));
        default:
            return {};
        }
    }
    return {};
}

void picaltcont::Resized()
{
    // A size change may arrive before adders has made the children.
    if (!view || !scaleslide || !lab)
        return;
    placeAt(scaleslide, 0, 0);
    // w is the left edge of the next free place in the strip. The label ends up at 235 in mode 0,
    // at 3 * 235 = 705 in mode 1, and at 910 when the 200 wide movie strip comes before it.
    std::int64_t w = scaleslide->wid + stripGap;
    if (mode == 1) {
        placeAt(scaleslideu, w, 0);
        placeAt(conts, w + scaleslideu->wid + stripGap, 0);
        w += scaleslideu->wid + conts->wid + 2 * stripGap;
        if (timeline) {
            if (movieLoaded()) {
                timeline->s_Visibleget(true);
                placeAt(timeline, w, 0);
                w += timeline->wid + stripGap;
            } else {
                timeline->s_Visibleget(false);
            }
        }
    }
    placeAt(lab, w, scaleslide->topp);
    bool fullSize = false;
    if (mode == 1) {
        // Full size hides the sliders and lets the browser start at the top. This has to follow
        // the movie branch above, which may just have shown the movie strip; the label stays
        // visible.
        fullSize = Globals::Prefs->Int(QStringLiteral("pic fullsize"), 0) == 1;
        scaleslideu->s_Visibleget(!fullSize);
        scaleslide->s_Visibleget(!fullSize);
        conts->s_Visibleget(!fullSize);
        if (timeline && fullSize)
            timeline->s_Visibleget(false);
    }
    view->topp = fullSize ? 0 : viewTop;
    // A container not yet given its size leaves the browser empty, not
    // negative.
    const std::int64_t height = std::max<std::int64_t>(hei - view->topp, 0);
    if (picmod::papersize() == 1) {
        // A stored 0.75 lies within 0.08 of the A4 ratio and snaps to it, while 0.8 is kept. The
        // clamp then stops an extreme setting from giving a page of almost no width or an enormous
        // one.
        double ratio = Globals::Prefs->Float(QStringLiteral("papersize"), 0.707);
        if (std::abs(ratio - a4Ratio) < 0.08)
            ratio = a4Ratio;
        ratio = std::clamp(ratio, 0.05, 10.0);
        view->hei = height;
        // The height is fixed and the width follows: a height of 1000 with the A4 ratio gives 707,
        // and in a container 1000 wide the page starts at 146.
        view->wid = std::int64_t(double(height) * ratio);
        view->lef = std::int64_t(double(wid - view->wid) / 2.0);
    } else {
        view->lef = 0;
        view->wid = wid;
        view->hei = height;
    }
}

void picaltcont::Drawslides()
{
    // In mode 0 conts and scaleslideu are null and are passed over; scaleslide is still drawn.
    for (const Ref<HorizontalSliderRA>& slider : {conts, scaleslide, scaleslideu})
        if (slider)
            slider->Draw(nullptr, false, false);
}

void picaltcont::timer()
{
    if (!view)
        return;
    // Read before the browser's own step, so the label shows the state left by the previous tick.
    lab->Text(view->CompleteStr());
    view->timer();
    if (timeline)
        timeline->Update();
}
