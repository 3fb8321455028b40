// A sampler's slots played, stopped and reported by position of the current
// bank or by slot; the panel's controls of that position are redrawn.
#include "ui/kit/controls/sc.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/values/buttons/modebuttonra.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/widgets/smalldisplays/pocturedisplaysc.h"
#include "ui/sampler/samplerprogressbar.h"
#include "ui/sampler/samplerclass.h"

#include <cmath>

using platform::Ref;

void SamplerClass::redraw(const Ref<sc>& control) const
{
    if (control)
        control->Draw(nullptr, false, false);
}

void SamplerClass::Play(std::int64_t position, std::int64_t mode)
{
    // bns turns the position in the current bank into a slot number. The slot starts first, so the
    // button is redrawn with its new state.
    PlayL(bns(position), mode);
    redraw(platform::At(platform::need(display, "SamplerDisplayClass").play, position));
}

// Takes a slot number instead of a position and leaves the drawing to the caller.
void SamplerClass::PlayL(std::int64_t slot, std::int64_t mode) { Item(slot)->Play(mode); }

void SamplerClass::play5()
{
    // Starts all five slots of the current bank, each with mode 5.
    for (std::int64_t p = 0; p < 5; ++p)
        Item(bns(p))->Play(5);
}

// Stops the slot first, then redraws the four controls that depend on playback, so they read the
// state after the stop.
void SamplerClass::Stop(std::int64_t position)
{
    Item(bns(position))->Stop(0);
    const SamplerDisplayClass& panel = platform::need(display, "SamplerDisplayClass");
    redraw(platform::At(panel.play, position));
    redraw(platform::At(panel.progress, position));
    redraw(platform::At(panel.elapsed, position));
    redraw(platform::At(panel.remaining, position));
}

void SamplerClass::StopL(std::int64_t slot) { Item(slot)->Stop(0); }

bool SamplerClass::isplayingPage(std::int64_t bank) const
{
    // A bank is five slots in a row: bank 2 covers slots 10 to 14.
    for (std::int64_t p = 0; p < 5; ++p)
        if (Item(bank * 5 + p)->IsPlaying(-1))
            return true;
    return false;
}

bool SamplerClass::IsPlayingAny() const
{
    for (const Ref<SamplerItemClass>& slot : items)
        if (slot->IsPlaying(-1))
            return true;
    return false;
}

bool SamplerClass::IsLoop(std::int64_t position) const
{
    const Ref<SamplerItemClass> slot = Item(bns(position));
    // A loop needs both audio in the slot and a loop fade other than 0; an empty slot never counts
    // as one.
    return slot->bytes() != 0 && slot->loopfadeval != 0;
}

void SamplerClass::Progress(double index, double value)
{
    // The position arrives as a double and the sum is cut to a whole slot number: bank 2 and
    // position 3 give slot 13.
    Item(std::int64_t(std::trunc(double(bankval * 5) + index)))->Progress(value);
}

void SamplerClass::Gain(std::int64_t position, double value)
{
    Item(bns(position))->Gain(value);
    // Unlike Play and Stop, the setters for gain and name also work while the sampler has no
    // panel.
    if (display)
        redraw(platform::At(display->gain, position));
}

void SamplerClass::Name(std::int64_t position, const QString& text)
{
    Item(bns(position))->Name = text;
    if (display)
        redraw(platform::At(display->name, position));
}
