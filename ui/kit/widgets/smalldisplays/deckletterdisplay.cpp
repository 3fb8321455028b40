/*
 * Paints the picture GetLetter selects from ProGrophics::DPDeckLetter, then records that index,
 * which ContentChanged compares with the next answer to tell whether a redraw is due.
 */
#include "ui/kit/widgets/smalldisplays/deckletterdisplay.h"

#include "platform/checked.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"

void deckletterdisplay::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t letter = GetLetter();
    g->DrawPicture(platform::At(ProGrophics::DPDeckLetter, letter), 0, 0, -10000, -10000, 1, 0, 0, -10000, -10000,
                   false);
    LastLetter = letter;
}
