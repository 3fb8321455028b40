/*
 * Passes one setting on to all wave pictures of a view. Each method takes a strong reference to
 * the view first, because the loop walks an array inside it that must not disappear meanwhile.
 */
#include "ui/decks/wave/wavecmultiple.h"

#include "platform/exceptions.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavecpic.h"

using platform::Ref;

void wavecmultiple::Clearb(bool value)
{
    const Ref<wavec> view = wave.Get();
    for (const auto& picture : platform::need(view, "waveform view of the picture group").WavePocture)
        if (picture)
            picture->clearb = value;
}

void wavecmultiple::setwhole(std::int64_t count)
{
    const Ref<wavec> view = wave.Get();
    for (const auto& picture : platform::need(view, "waveform view of the picture group").WavePocture)
        if (picture)
            picture->Setwhole(count);
}
