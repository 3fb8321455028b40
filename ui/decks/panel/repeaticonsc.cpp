#include "ui/decks/panel/repeaticonsc.h"

#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "ui/kit/gfx/grophicscustom.h"

bool RepeatIconSC::ContentChanged()
{
    // A deck taken away while its picture showed still needs the picture
    // cleared.
    if (!pla)
        return lastrepeat;
    return pla->IsRepeatOne() != lastrepeat;
}

void RepeatIconSC::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const bool repeat = pla && pla->IsRepeatOne();
    if (repeat)
        g->DrawPicturesc1(Globals::dprepeatoneicon, 0, 0, 1.0);
    lastrepeat = repeat;
}
