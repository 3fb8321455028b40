#include "ui/decks/wave/wavecmultiple.h"

#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavecpic.h"

void wavecmultiple::Clearb(bool value)
{
    if (const platform::Ref<wavec> view = wave.Get()) {
        for (const auto& picture : view->WavePocture)
            if (picture)
                picture->clearb = value;
    }
}

void wavecmultiple::setwhole(std::int64_t count)
{
    if (const platform::Ref<wavec> view = wave.Get()) {
        for (const auto& picture : view->WavePocture)
            if (picture)
                picture->Setwhole(count);
    }
}
