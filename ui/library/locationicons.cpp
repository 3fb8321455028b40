/*
 * Makes a tinted icon by filling a fresh picture with one text colour and drawing the stencil into
 * its mask, so the colour supplies the tint and the stencil the shape.
 */
#include "ui/library/locationicons.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"

namespace FileBrowserModule {

platform::Ref<Pocture> CreateIcon(bool selected, const platform::Ref<Pocture>& stencil, bool listColours)
{
    platform::Color colour;
    if (listColours)
        colour = selected ? imageModul::Listcolor_textSelected() : imageModul::ListColor_Text();
    else
        colour = selected ? Colormods::selectedtextcolor : Colormods::gettextcolor;
    const platform::Ref<Pocture> icon = Globals::DNewPocture(8, 16);
    icon->Grophics()->ForeColor(colour);
    icon->Grophics()->FillRect(0, 0, icon->width(), icon->height());
    // With no stencil the new picture's mask is left as it was made; the filled picture is still
    // returned.
    if (stencil)
        icon->mask()->Grophics()->DrawPicture(stencil, 0, 0, stencil->width(), stencil->height(), 0, 0,
                                             stencil->width(), stencil->height());
    return icon;
}

} // namespace FileBrowserModule
