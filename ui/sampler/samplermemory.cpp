// A sampler's slots emptied, its audio moved between memory and its own
// data set, a clip loaded into the selected slot, and the panel's refresh of
// the positions that play.
#include "ui/kit/values/buttons/modebuttonra.h"
#include "ui/registry/mawra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/kit/widgets/smalldisplays/pocturedisplaysc.h"
#include "ui/sampler/samplerprogressbar.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplereditorsc.h"

using platform::Ref;

QString SamplerClass::CacheName(std::int64_t slot) const
{
    // The second sampler (ind 1) and slot 7 give mainsample2_7.zirw.
    return QStringLiteral("mainsample%1_%2.zirw").arg(ind + 1).arg(slot);
}

void SamplerClass::Clear()
{
    // bns turns a panel position, 0 to 4, into the slot's index among the forty; the cache name
    // needs that index, the display the position.
    const std::int64_t k = bns(SelectedSampleVal);
    Item(k)->Clear(CacheName(k));
    if (display)
        redraw(platform::At(display->name, SelectedSampleVal));
}

void SamplerClass::MClear(std::int64_t count)
{
    if (const Ref<samplereditorsc>& editor = mawra::samplereditor) {
        if (editor->samplersource)
            editor->samplersource->ClearSample(false, false, QString());
        redraw(editor->samplertimeline);
    }
    // 40 empties every slot and 5 only those at the panel's positions; another count leaves the
    // slots alone. Playing slots are waited for one after another, so the fade-out waits add up.
    if (count == 40) {
        for (std::int64_t k = 0; k < 40; ++k)
            Item(k)->Clear(CacheName(k));
    } else if (count == 5) {
        for (std::int64_t p = 0; p < 5; ++p)
            Item(bns(p))->Clear(CacheName(bns(p)));
    }
    if (display)
        for (std::int64_t p = 0; p < 5; ++p)
            redraw(display->name[std::size_t(p)]);
}

void SamplerClass::MLoad()
{
    // Written out first, because MClear drops the audio and deletes the cache files. Read then
    // fills the emptied slots again.
    Write(nullptr, 40, false);
    MClear(40);
    Read(nullptr, 40, 1);
}

void SamplerClass::MUnload()
{
    // With the flag down, the next Load goes through MLoad before it touches a slot.
    mLoaded = false;
    Write(nullptr, 40, true);
    MClear(40);
    Read(nullptr, 40, 0);
}

void SamplerClass::Load(const Ref<SamplerClipClass>& clip)
{
    // Must come before the clip goes in: MLoad empties all forty slots and would take the new clip
    // with them.
    if (!mLoaded) {
        MLoad();
        if (display)
            display->DrawAllControls2();
    }
    CurrentSample()->Load(clip);
    if (display) {
        redraw(platform::At(display->name, SelectedSampleVal));
        redraw(platform::At(display->loopicon, SelectedSampleVal));
    }
    Refresh();
}

void SamplerClass::Refresh()
{
    if (!display)
        return;
    const std::int64_t p = SelectedSampleVal;
    redraw(platform::At(display->play, p));
    redraw(platform::At(display->progress, p));
    redraw(platform::At(display->elapsed, p));
    redraw(platform::At(display->remaining, p));
}

void SamplerClass::UpdateDisplay()
{
    for (std::int64_t p = 0; p < 5; ++p) {
        const bool playing = Item(bns(p))->IsPlaying(-1);
        // Remembers the last pass for each bank and position. When a slot stops, playing is false
        // but last is still true, so it is redrawn once more to show the stopped state; from the
        // next pass on it is skipped.
        bool& last = platform::At(platform::At(lastisplaying, bankval), p);
        if (!playing && !last)
            continue;
        if (display) {
            redraw(display->progress[std::size_t(p)]);
            redraw(display->elapsed[std::size_t(p)]);
            redraw(display->remaining[std::size_t(p)]);
            redraw(display->play[std::size_t(p)]);
        }
        last = playing;
    }
}
