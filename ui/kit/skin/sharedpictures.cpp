/*
 * Rebuilds the shared pictures from the current skin, mostly by one recipe: make a blank picture,
 * fill it with a skin colour, then let a skin picture cut its shape through maskWith.
 * CreateGrophics runs the steps in sequence and writes the results to globals, so a step that
 * throws leaves the later globals as they were. It ends by calling the builders of the coloured
 * sets, the scroll-bar pieces and the source list icons. Colormods::LoadColors has to run first,
 * because some fills use its cached colours.
 */
#include "ui/kit/skin/sharedpictures.h"

#include "base/globals/globalobjects.h"
#include "base/globals/skincolors.h"
#include "platform/gui/colorhsv.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/plaincolours.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/colorize.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturemasks.h"
#include "ui/kit/skin/picturerecipes.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skin/scrollbarpictures.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skinlookup.h"

using imageModul::giff;
using imageModul::giffe;
using platform::Color;
using platform::Ref;
using namespace ProGrophics::recipes;

namespace imageModul {

Ref<giffext> DPStarPic;
Ref<giffext> DPStarPicSelected;
Ref<giffext> DPStarEmptyPic;

} // namespace imageModul

namespace Globals {

namespace {

// The picture whose size is needed: missing-object failure without one.
Ref<Pocture> sized(const Ref<Pocture>& picture)
{
    if (!picture)
        platform::throwMissingObject();
    return picture;
}

// A new picture of the shape's size, in the colour, shaped by it.
template <class Make> Ref<Pocture> solid(const Ref<Pocture>& size, Color colour, const Ref<giffext>& shape, Make make)
{
    const Ref<Pocture> picture = make(sized(size)->width(), size->height());
    // The whole rectangle is coloured; the outline comes from the mask alone.
    fill(picture, colour);
    maskWith(picture, shape);
    return picture;
}

// Fixes the depth at 32 so that newPocturev fits the two-argument make parameter of solid.
Ref<Pocture> new32(std::int64_t w, std::int64_t h) { return newPocturev(w, h, 32); }

// The source list's icons: art above, its mask below, recoloured to the
// list text colour's hue and saturation (grey for a text colour nearly
// black).
void sourceListIcons()
{
    const Color text = MoreGlobals::ListColors[6];
    const double hue = platform::Hue(text);
    // Very dark colours can still have full saturation: red 10, green 0, blue 0 has a value of
    // about 0.04 but a saturation of 1, which would tint the icons strongly. Below 0.05 the
    // saturation is therefore taken as 0.
    const double saturation = platform::Value(text) < 0.05 ? 0 : platform::Saturation(text);
    auto icon = [&](const Ref<Pocture>& skinPicture) {
        // The same skin picture is passed twice, once recoloured as the art and once as it is for
        // the mask.
        return Maskpic2(Colorize(skinPicture, hue, saturation), skinPicture);
    };
    libraryicon = icon(giff(QStringLiteral("dlibicon")));
    playlisticon = icon(giff(QStringLiteral("dplaylisticon")));
    iTunesFolderIcon = icon(giff(QStringLiteral("ifoldericon")));
    playlogicon = icon(giff(QStringLiteral("dclockicon")));
    ipodicon = icon(giff(QStringLiteral("dipodicon")));
}

} // namespace

void CreateGrophics()
{
    // This fill uses the copy LoadColors made of skin colour 6, while the alert below reads the
    // list directly; the two markers match only if LoadColors ran after the list last changed.
    PreviewActive = solid(giff(QStringLiteral("previewactivemask")), Colormods::gettextcolor,
                          giffe(QStringLiteral("previewactivemask")), new32);
    AlertActive = solid(giff(QStringLiteral("alertmask")), MoreGlobals::ListColors[6], giffe(QStringLiteral("alertmask")),
                        new32);
    {
        const Ref<Pocture> shape = sized(giff(QStringLiteral("drepeatonemask")));
        const Ref<Pocture> icon = DNewPocture(shape->width(), shape->height());
        fill(icon, Colormods::getdisplaycolorselect);
        const Ref<Grophics> mask = icon->mask()->Grophics();
        // The mask is painted white all over first, so maskWith starts from an even mask.
        mask->ForeColor(opaqueWhite);
        mask->FillRect(0, 0, icon->width(), icon->height());
        maskWith(icon, giffe(QStringLiteral("drepeatonemask")));
        // Assigned last, so a failure in the steps above leaves the previous icon in place.
        dprepeatoneicon = icon;
    }

    // The size is fixed, so no skin picture has to be present to supply it, unlike for the markers
    // above.
    imageModul::DPStarPic = imageModul::dnewPocturege(14, 14);
    fill(imageModul::DPStarPic, MoreGlobals::ListColors[6]);
    maskWith(imageModul::DPStarPic, giffe(QStringLiteral("dyouareastar")));
    imageModul::DPStarPicSelected = imageModul::dnewPocturege(14, 14);
    fill(imageModul::DPStarPicSelected, MoreGlobals::ListColors[8]);
    maskWith(imageModul::DPStarPicSelected, giffe(QStringLiteral("dyouareastar")));
    {
        // A skin picture without a picture has no size to copy.
        const Ref<giffext> empty = giffe(QStringLiteral("dyouareastarwaiting"));
        // Without a picture the global becomes empty here, and the fill on it then ends the
        // rebuild with the missing-object failure; the previous star is gone by then.
        imageModul::DPStarEmptyPic = empty && empty->pv() ? imageModul::dnewPocturege(empty) : nullptr;
        fill(imageModul::DPStarEmptyPic, MoreGlobals::ListColors[8]);
        maskWith(imageModul::DPStarEmptyPic, giffe(QStringLiteral("dyouareastarwaiting")));
    }

    {
        // Both sizes are fetched before either global is replaced, so one missing bevel picture
        // leaves the old pair together.
        const Ref<Pocture> top = sized(giff(QStringLiteral("dbeveltop")));
        const Ref<Pocture> bottom = sized(giff(QStringLiteral("dbevelbot")));
        topf = DNewPocture(top->width(), top->height());
        botf = DNewPocture(bottom->width(), bottom->height());
        fill(topf, opaqueWhite);
        maskWith(topf, giffe(QStringLiteral("dbeveltop")));
        fill(botf, opaqueBlack);
        maskWith(botf, giffe(QStringLiteral("dbevelbot")));
    }

    volumesliderpic = DNewPocture(62, 32);
    drawOver(volumesliderpic->Grophics(), giffe(QStringLiteral("dvolumeslider")));
    maskWith(volumesliderpic, giffe(QStringLiteral("dvolumeslidermask")));

    ProGrophics::LoadColored();
    CreateGrophics2();
    sourceListIcons();
    // Being the last step, this drops entries cached under the earlier skin only once everything
    // above has succeeded; a dictionary that does not exist yet is skipped.
    if (BevelCacheDict)
        BevelCacheDict->Clear();
}

} // namespace Globals
