#include "ui/decks/display/deckart.h"

#include "platform/gui/colorhsv.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/library/artwork/largeartworkwin.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t fadeSteps = 20;

Ref<giffext> blankArtwork() { return imageModul::giffe(QStringLiteral("cdeckartblank")); }

// The skin picture stretched from its full size over the whole picture.
void fillWith(const Ref<Pocture>& target, const Ref<giffext>& art)
{
    target->Grophics()->DrawPicture(art, 0, 0, target->width(), target->height(), 0, 0, -10000, -10000);
}

} // namespace

bool DeckArt::ContentChanged() { return Fade < noFade; }

void DeckArt::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    Checkpics(false);
    DrawFaded(g);
}

// The redraws mark the view dirty: its pictures changed even where no fade
// runs and ContentChanged answers false, so the buffered drawing must not
// be reused.
void DeckArt::Open()
{
    Fade = noFade;
    DrawDirt();
}

bool DeckArt::MouseDown(std::int64_t, std::int64_t, bool)
{
    if (RightClick() && theitem)
        largeartworkwin::instance().Setitem(theitem);
    return false;
}

void DeckArt::Checkpics(bool keep)
{
    // The pictures are never narrower than one pixel, so the width they are
    // compared with is held to that too: a view narrower than a pixel makes
    // its pictures once, not again at every call.
    const std::int64_t w = std::max<std::int64_t>(wid, 1);
    if (!CurrentPic || CurrentPic->width() != w) {
        CurrentPic = Globals::DNewPocture(w, hei);
        fillWith(CurrentPic, blankArtwork());
    }
    if (!NewPic || NewPic->width() != w) {
        NewPic = Globals::DNewPocture(w, hei);
        if (!keep)
            SetNewPic(lastsetnewpic, lastsetnewitem, fadeSteps);
    }
}

void DeckArt::DrawFaded(const Ref<GrophicsCustom>& g)
{
    g->DrawPicture(CurrentPic, 0, 0, -10000, -10000, 1, 0, 0, -10000, -10000, false, false);
    if (Fade > fadeSteps || !NewPic)
        return;
    maskAt(Fade);
    g->DrawPicture(NewPic, 0, 0, -10000, -10000, 1, 0, 0, -10000, -10000, false, false);
}

void DeckArt::IncreaseFade()
{
    if (!s_Visibleget() || Fade > fadeSteps)
        return;
    ++Fade;
    if (Fade == noFade) {
        maskAt(fadeSteps);
        settle();
    }
    DrawDirt();
}

void DeckArt::SetNewPic(const Ref<Pocture>& picture, const Ref<zembrioartworkitem>& item, std::int64_t mode)
{
    if (!s_Visibleget())
        return;
    Checkpics(false);
    // A fade in progress: the blend on screen becomes the start of the next.
    if (Fade < noFade) {
        maskAt(Fade);
        settle();
    }
    lastsetnewpic = picture;
    lastsetnewitem = item;
    // Not cleared first: transparent parts of the picture keep what the
    // buffer held.
    if (picture)
        NewPic->Grophics()->DrawPicture(picture, 0, 0, NewPic->width(), NewPic->height(), 0, 0, -10000, -10000);
    else
        fillWith(NewPic, blankArtwork());
    theitem = item;
    if (mode == -1) {
        Fade = 0;
    } else {
        Fade = fadeSteps;
        IncreaseFade();
    }
    DrawDirt();
}

void DeckArt::maskAt(std::int64_t step)
{
    const double value = double(fadeSteps - step) / double(fadeSteps);
    Globals::FillEntire(NewPic->mask()->Grophics(), platform::HSV(0, 0, value));
}

void DeckArt::settle()
{
    CurrentPic->Grophics()->DrawPicture(NewPic, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
}
