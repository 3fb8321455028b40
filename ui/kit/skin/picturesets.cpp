/*
 * Colours the skin's pictures in advance and keeps them in globals, so that drawing a control
 * needs no recolouring. LoadColored runs the digit sets, then firstGroup, then secondGroup; these
 * look skin files up by name through giffe, and small helpers make a coloured picture by filling a
 * blank copy and drawing the shape into its mask. The globals are assigned one by one with no way
 * back, so a failure midway leaves new pictures beside earlier ones. Colours are read during the
 * load; a changed skin colour shows only after another run.
 */
#include "ui/kit/skin/picturesets.h"

#include "base/globals/skincolors.h"
#include "platform/gui/colorhsv.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grapfuncs.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/colorize.h"
#include "ui/kit/skin/picturemasks.h"
#include "ui/kit/skin/picturerecipes.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/focuspics.h"

using imageModul::giffe;
using platform::Color;
using platform::Ref;
using namespace ProGrophics::recipes;

namespace ProGrophics {

std::array<Ref<giffext>, 14> digits;
std::array<Ref<giffext>, 15> smalldigits;
std::array<Ref<giffext>, 15> smalldigitsIC;
std::array<Ref<giffext>, 3> DPDeckLetter;
Ref<Pocture> DPFadeSelectionDisplay;

Ref<giffext> lrarrows, lrarrows_l, lrarrows_r;
Ref<giffext> DPDeckRail, DPProgress, DPProgressa, DPProgressOff, dploopicon;
Ref<giffext> DPTransitionFilterBackground, DPWavep;
Ref<giffext> DPFilterDiamond, dpfilterdiamondg, DPPlayerDiamond;
Ref<giffext> DPfzoomfront, DPfzoomfrontv;
Ref<giffext> dpsamplerwavePocture, DPsamplertimelineWavePocture, dpsamplertimelinewavePoctureSelected,
    dptransitionwavePocture, DPTransitionSmallWavePocture;
Ref<giffext> DP22Button, DPVUHorizontal, DPLimiterVU, DPSampleSelectionLed, dpvucliphorizontal, dpSpectrumBar,
    dppitchslider, DPSamplerProgress;
Ref<giffext> dp38knobdark, dp38knoblight, dp38knobmask;
Ref<giffext> dp28knobdark, dp28knoblight, dp28knobmask, dp28knobdarkin, dp28knoblightin, dp28knobmaskin;
Ref<giffext> dpcuebutton, dpejectbutton, dpmixercuebutton, dpplaybutton, dpplaybuttonsmall, DPGrooveBoxPlayButton;
Ref<giffext> dpfilterwheelplayer, dpfilterholeplayer;
Ref<giffext> DPCheckMarkOn, DPCheckMarkOff, dpPoint, DPPlayPoint;
Ref<giffext> DPDragPocture, DPDragPoctureMask, DPSingleDragPocture, DPSingleDragPoctureMask;

namespace {

Color skin(int index) { return MoreGlobals::ListColors[index]; }

// The hue of the display colour with the saturation and value of the
// display text colour.
Color letterColour()
{
    return platform::HSV(MoreGlobals::hueval(), MoreGlobals::textsaturationval(), MoreGlobals::textvalueval());
}

// Colour in the shape of a skin picture, of the size of another: the global
// takes the blank copy at once (a missing size picture fails there or at the
// fill), then the fill, then the shape into its mask.
using Copy = Ref<giffext> (*)(const Ref<giffext>&);
Ref<giffext> blankDefault(const Ref<giffext>& s) { return imageModul::newgiffext(s); }
// A size picture that exists but has no pv() gives no copy, so the fill in stencil raises the
// missing-object failure; a missing size picture is passed on to dnewPocture.
Ref<giffext> blank32(const Ref<giffext>& s) { return s && !s->pv() ? nullptr : imageModul::dnewPocture(s); }
Ref<giffext> blankOrNone(const Ref<giffext>& s) { return grapfuncs::ufo(s); }

void stencil(Ref<giffext>& global, Color colour, const Ref<giffext>& size, const Ref<giffext>& shape,
             Copy copy = blankDefault)
{
    // Assigned before the fill, so when there is no copy to fill, the global ends up empty and
    // does not keep its earlier picture.
    global = copy(size);
    fill(global, colour);
    // Size and shape may be different pictures: the colour fills the extent of the first, and the
    // second, drawn unstretched at (0, 0), decides what shows of it.
    maskWith(global, shape);
}

// A rectangle of the ground colour carrying the shape in the other colour;
// opaque everywhere.
void twoTone(Ref<giffext>& global, Color ground, Color shapeColour, const Ref<giffext>& shape)
{
    global = imageModul::newgiffext(shape);
    fill(global, ground);
    // The second colour needs a picture of its own because a mask governs a whole picture: masking
    // the global itself would cut away the ground too. Drawn through its mask, this one colours
    // the shape alone and the ground stays around it.
    const Ref<giffext> over = imageModul::newgiffext(shape);
    fill(over, shapeColour);
    maskWith(over, shape);
    drawOver(global->Grophics(), over);
}

// A blank copy of the picture with the picture drawn over it and masked by
// the mask (the mask not cleared first); nothing when the picture is
// missing.
void copyWithMask(Ref<giffext>& global, const Ref<giffext>& picture, const Ref<giffext>& mask)
{
    global = grapfuncs::ufo(picture);
    if (!global)
        return;
    drawOver(global->Grophics(), picture);
    // A missing mask picture is no failure: nothing is drawn, and the mask stays as the blank copy
    // had it.
    maskWith(global, mask);
}

// The drawn picture of a recoloured ring, made and kept now: missing-object
// failure when there is none.
void check(const Ref<giffext>& global)
{
    if (!global || !global->p())
        platform::throwMissingObject();
}

void firstGroup()
{
    const Color select = Colormods::getdisplaycolorselect;
    lrarrows = grapfuncs::PicAsMask(select, giffe(QStringLiteral("lrarr")));
    lrarrows_l = grapfuncs::PicAsMask(select, giffe(QStringLiteral("lrarr_l")));
    lrarrows_r = grapfuncs::PicAsMask(select, giffe(QStringLiteral("lrarr_r")));
    focuspics::CreateFocusPics();
    {
        const Ref<giffext> rail = giffe(QStringLiteral("cdeckdisplayrail"));
        // The one stencil made with blank32: a rail without a pv() ends the load here, with the
        // arrows and focus pictures already renewed and the progress bars not yet.
        stencil(DPDeckRail, skin(1), rail, rail, blank32);
    }
    stencil(DPProgress, skin(1), giffe(QStringLiteral("crprogress")), giffe(QStringLiteral("crprogress")));
    stencil(DPProgressa, skin(1), giffe(QStringLiteral("crprogressa")), giffe(QStringLiteral("crprogressa")));
    // Takes its size from crprogress and only its shape from crprogressoff, so DPProgress and
    // DPProgressOff have equal extents whatever the size of the second file.
    stencil(DPProgressOff, skin(1), giffe(QStringLiteral("crprogress")), giffe(QStringLiteral("crprogressoff")));
    stencil(dploopicon, skin(1), giffe(QStringLiteral("sampler_loopicon")), giffe(QStringLiteral("sampler_loopicon")));
    stencil(DPTransitionFilterBackground, skin(0), giffe(QStringLiteral("crtransitionfilterbk")),
            giffe(QStringLiteral("crtransitionfilterbk")));
    // Unlike the stencils around it, this tile hides what lies behind it: colour 1 covers the
    // whole of it and colour 0 takes the shape of cwave.
    twoTone(DPWavep, skin(1), skin(0), giffe(QStringLiteral("cwave")));
    stencil(DPDeckLetter[0], letterColour(), giffe(QStringLiteral("cdecklettera")), giffe(QStringLiteral("cdecklettera")));
    stencil(DPDeckLetter[1], letterColour(), giffe(QStringLiteral("cdeckletterb")), giffe(QStringLiteral("cdeckletterb")));
    stencil(DPDeckLetter[2], letterColour(), giffe(QStringLiteral("cdeckletterh")), giffe(QStringLiteral("cdeckletterh")));
    stencil(DPFilterDiamond, select, giffe(QStringLiteral("filter_diamond")), giffe(QStringLiteral("filter_diamond")));
    stencil(dpfilterdiamondg, Colormods::gettextcolor, giffe(QStringLiteral("filter_diamond")),
            giffe(QStringLiteral("filter_diamond")));
    stencil(DPPlayerDiamond, skin(1), giffe(QStringLiteral("filter_diamond")), giffe(QStringLiteral("filter_diamond")));
    DPfzoomfront = giffe(QStringLiteral("pfzoomfront"));
    DPfzoomfrontv = giffe(QStringLiteral("pfzoomfrontv"));
    twoTone(dpsamplerwavePocture, skin(1), skin(0), giffe(QStringLiteral("csamplerwave")));
    twoTone(DPsamplertimelineWavePocture, skin(1), skin(0), giffe(QStringLiteral("csamplertimelinewave")));
    twoTone(dptransitionwavePocture, skin(1), skin(0), giffe(QStringLiteral("ctranseditorwave")));
    twoTone(DPTransitionSmallWavePocture, skin(1), skin(0), giffe(QStringLiteral("ctranseditorsamplesmallwave")));
    // Made from the same file as DPsamplertimelineWavePocture with ground and shape colours
    // exchanged, so the selected tile has the same size and shape in reversed colours.
    twoTone(dpsamplertimelinewavePoctureSelected, skin(0), skin(1), giffe(QStringLiteral("csamplertimelinewave")));
}

void secondGroup()
{
    DP22Button = giffe(QStringLiteral("d22button"));
    stencil(DPVUHorizontal, skin(18), giffe(QStringLiteral("cvuhorizontal")), giffe(QStringLiteral("cvuhorizontal")));
    stencil(DPLimiterVU, skin(18), giffe(QStringLiteral("climitervu")), giffe(QStringLiteral("climitervu")),
            blankOrNone);
    stencil(DPSampleSelectionLed, skin(18), giffe(QStringLiteral("csampleselectionled")),
            giffe(QStringLiteral("csampleselectionled")), blankOrNone);
    stencil(dpvucliphorizontal, skin(18), giffe(QStringLiteral("vucliphorizontal")),
            giffe(QStringLiteral("vucliphorizontal")), blankOrNone);
    stencil(dpSpectrumBar, skin(18), giffe(QStringLiteral("cspectrumbarmask")), giffe(QStringLiteral("cspectrumbarmask")),
            blankOrNone);
    dppitchslider = giffe(QStringLiteral("ctemposlider"), QStringLiteral("ctemposlidermask"));
    stencil(DPSamplerProgress, letterColour(), giffe(QStringLiteral("samp_progressmask")),
            giffe(QStringLiteral("samp_progressmask")), blankOrNone);

    // The knob rings take the hue and saturation of the meters' colour.
    const double h18 = platform::Hue(skin(18));
    // Read once and shared by the three recoloured rings, which thus match each other and the
    // meters above, filled with the same colour 18.
    const double s18 = platform::Saturation(skin(18));
    dp38knobdark = Globals::maskpic(giffe(QStringLiteral("dknobamountdark")), giffe(QStringLiteral("dknobamountmask")));
    dp38knoblight = Globals::SetHueSaturation(giffe(QStringLiteral("dknobamountlight")), h18, s18);
    // Ends the load when the ring is missing; dp38knoblight has been replaced by then, while
    // dp28knoblight and what follows it still hold their earlier pictures.
    check(dp38knoblight);
    dp28knoblight = Globals::SetHueSaturation(giffe(QStringLiteral("dknobamountlight28")), h18, s18);
    check(dp28knoblight);
    dp38knobmask = giffe(QStringLiteral("dknobamountmask"));
    dp28knobdark = giffe(QStringLiteral("dknobamountdark28"));
    dp28knobmask = giffe(QStringLiteral("dknobamountmask28"));
    // The global held the unmasked picture for a moment and now takes a masked one. maskpic draws
    // into a new picture, so the one looked up from the skin is not altered; dp28knobdarkin is
    // made the same way.
    dp28knobdark = Globals::maskpic(dp28knobdark, giffe(QStringLiteral("dknobamountmask28")));
    dp28knobdarkin = giffe(QStringLiteral("dknobamountdarkin28"));
    dp28knoblightin = giffe(QStringLiteral("dknobamountlightin28"));
    dp28knobmaskin = giffe(QStringLiteral("dknobamountmaskin28"));
    dp28knobdarkin = Globals::maskpic(dp28knobdarkin, giffe(QStringLiteral("dknobamountmaskin28")));
    // Here the mask is applied before the recolouring; the two light rings above are recoloured
    // unmasked, and their masks are kept apart in dp38knobmask and dp28knobmask.
    dp28knoblightin =
        Globals::SetHueSaturation(Globals::maskpic(dp28knoblightin, giffe(QStringLiteral("dknobamountmaskin28"))), h18, s18);

    dpcuebutton = giffe(QStringLiteral("dplaybutton"));
    dpejectbutton = giffe(QStringLiteral("dejectbutton"));
    dpmixercuebutton = giffe(QStringLiteral("dmixercuebutton"));
    // A skin without the wheel leaves this global empty and the load goes on, whereas a stencil
    // without its size picture ends it.
    copyWithMask(dpfilterwheelplayer, giffe(QStringLiteral("dfilterwheelpl2")), giffe(QStringLiteral("dfilterwheelmaskpl")));
    copyWithMask(dpfilterholeplayer, giffe(QStringLiteral("dfilterholepl")), giffe(QStringLiteral("dfilterholemaskpl")));
    dpplaybutton = giffe(QStringLiteral("dplaybutton"));
    dpplaybuttonsmall = giffe(QStringLiteral("dplaybuttonsmall"));
    DPGrooveBoxPlayButton = giffe(QStringLiteral("dgrooveboxplaybutton"));
}

} // namespace

void LoadColored()
{
    LoadDigits();
    firstGroup();
    secondGroup();
}

} // namespace ProGrophics
