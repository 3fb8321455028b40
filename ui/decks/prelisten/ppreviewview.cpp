/*
 * Shows a prelisten player as one strip and turns clicks and drags on it into play, cue and seek
 * calls. Update copies the player's state into form, form_durat, posint and label; DrawContent
 * paints these and then stores them in the matching last fields, which ContentChanged compares.
 * The layout runs the other way: DrawContent sets lastlabelwidnn, and Update, MouseDown and
 * Dragger work with the width left by the previous drawing. The strips of the main window also
 * share mawra::SwitchDeckKeysv, which tells whose player has the deck keys.
 */
#include "ui/decks/prelisten/ppreviewview.h"

#include "base/common/timetext.h"
#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "model/decks/ppla.h"
#include "platform/numbers.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::Color;
using platform::Ref;
using platform::Trunc;

namespace {

// A picture's own size, for DrawPicture.
constexpr std::int64_t own = -10000;
// A right click right of this x on a main-window strip switches the deck
// keys, whatever the width of the label area.
constexpr std::int64_t kKeysClickX = 71;
// The narrowest label area.
constexpr std::int64_t kLabelMin = 62;

} // namespace

void ppreviewView::Constructor() { helpWheret = QStringLiteral("Prelisten Player"); }

// The 4 is a gap of 2 pixels on each side of the track, so the frame ends at wid - 2.
std::int64_t ppreviewView::janaWid() const { return wid - lastlabelwidnn - 4; }

// The target is shared, so when one strip takes the keys the other sees the difference at its next
// Update and redraws without its bar.
bool ppreviewView::keysMoved() const { return mawprel >= 0 && mawra::SwitchDeckKeysv != lastsw; }

void ppreviewView::Update()
{
    if (!player)
        return;
    ppla& deck = *player;
    const double p = deck.Position(0);
    label = deck.title();
    const bool playing = deck.IsPlaying();
    bool redraw = keysMoved();
    // The position test catches a seek made while the player stands still.
    if (playing || p != lastdp) {
        const double duration = deck.Duration();
        form = Globals::FormTimeH(p, 2);
        form_durat = Globals::FormTimeH(duration, 2);
        // With wid 300 and lastlabelwidnn 62 the track is 234 wide; second 30 of 120 gives 58.5,
        // cut to 58. A duration of 0 gives 0 instead of a division by 0.
        posint = duration > 0 ? Trunc(p / duration * double(janaWid())) : 0;
        redraw = true;
    }
    // A pause changes the icon even where the position stays the same, so it needs its own test.
    if (deck.IsPaused() != lastpaused)
        redraw = true;
    lastdp = p;
    if (redraw)
        Draw(nullptr, false, false);
}

bool ppreviewView::ContentChanged()
{
    if (form != lastform || form_durat != lastform_durat || posint != lastposint || label != oldLabel)
        return true;
    if (player && player->IsPaused() != lastpaused)
        return true;
    return keysMoved();
}

// The title is painted in two colours by way of tempb: the colour layer holds the background
// colour over the played part and the icon colour elsewhere, and the mask lets it through at the
// glyphs alone. The title therefore stays readable where the bar runs beneath it.
void ppreviewView::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const Color back = Colormods::getbackcolor;
    const Color iconColour = MoreGlobals::ListColors[15];
    const Color frame = Colormods::JoinColors(Colormods::gettextcolor, back);
    g->ForeColor(back);
    g->fillEntire();
    g->ForeColor(iconColour);
    if (!previewplayicon) {
        previewplayicon = imageModul::giffe(QStringLiteral("dplaytriangle"), QString(), 0, QString(), false);
        previewpauseicon = imageModul::giffe(QStringLiteral("dpauserects"), QString(), 0, QString(), false);
    }
    // The picture is kept between drawings while the size stays the same, so both layers must be
    // filled entirely each time, or old glyphs would remain.
    if (!tempb || tempb->width() != wid || tempb->height() != hei)
        tempb = Globals::DNewPocture(wid, hei);
    auto colourLayer = platform::New<GrophicsCustom>(tempb);
    auto maskLayer = platform::New<GrophicsCustom>(tempb->mask());

    const bool paused = !player || player->IsPaused();
    if (player && player->HasContent()) {
        ppla& deck = *player;
        g->TextFont(Globals::ListTextFont);
        g->TextSize(12);
        const std::int64_t playWidth = previewplayicon->width();
        std::int64_t q = lastlabelwidnn;
        // Measured from the duration, which does not change as the song runs, so the track does
        // not shift during play. An icon 12 wide and a text 40 wide give 59, raised to 62; a text
        // 50 wide gives 69. During a drag the old width stays, as a new one would move the track
        // under the pointer.
        if (!labelwidnn_fixed)
            q = std::max(kLabelMin, Trunc(double(playWidth) + 4 + g->strWid(form_durat, 0) + 3));
        lastlabelwidnn = q;

        const Ref<giffext>& icon = paused ? previewpauseicon : previewplayicon;
        g->DrawPicture(icon->Colorized(iconColour), 2, (hei - icon->height()) / 2, own, own, 1.0, 0, 0, own, own,
                       false, true);
        lastpaused = paused;
        g->DrawStrTC(form, 0, playWidth + 4, g->TextHYC(hei, false, 1.0));

        const std::int64_t x0 = q + 2;
        if (x0 < wid) {
            g->ForeColor(frame);
            g->DrawRect(x0, 2, janaWid(), hei - 4);
            colourLayer->ForeColor(iconColour);
            colourLayer->fillEntire();
            if (deck.Duration() > 0) {
                g->ForeColor(iconColour);
                g->FillRect(x0, 3, posint, hei - 6);
                colourLayer->ForeColor(back);
                // The same rectangle as the bar just drawn; the two must stay equal, or the title
                // would change colour beside the bar's edge.
                colourLayer->FillRect(x0, 3, posint, hei - 6);
            }
            maskLayer->TextFont(Globals::ListTextFont);
            maskLayer->TextSize(Globals::ListTextSize);
            maskLayer->ForeColor(Color{0xFF, 0xFF, 0xFF});
            maskLayer->fillEntire();
            const std::int64_t textY = Globals::textHYCD(maskLayer, hei);
            maskLayer->ForeColor(Color{0, 0, 0});
            maskLayer->DrawStrTC(label, 0, q + 4, textY);
            const double d = maskLayer->strWid(form_durat, 0);
            const double t = maskLayer->strWid(label, 0);
            // The duration needs room beside the title, of which at most 150 pixels count. With
            // wid 300, q 62, d 40 and a title 200 wide, 234 - 150 = 84 is enough, and the duration
            // starts at 255.
            if (double(wid - q - 4) - std::min(150.0, t) >= d) {
                const std::int64_t xd = Trunc(double(wid) - d - 5);
                maskLayer->ForeColor(Color{0xFF, 0xFF, 0xFF});
                // White closes the mask again, which cuts off a long title before the duration is
                // written there.
                maskLayer->FillRect(xd, 0, wid - xd, hei);
                maskLayer->ForeColor(Color{0, 0, 0});
                maskLayer->DrawStrTC(form_durat, 0, xd, textY);
            }
            maskLayer->ForeColor(Color{0xFF, 0xFF, 0xFF});
            // These two columns lie right of the frame; closing them keeps a long title inside it.
            maskLayer->FillRect(wid - 2, 0, 2, hei);

            if (mawprel >= 0) {
                lastsw = mawra::SwitchDeckKeysv;
                // 3 and 4 are the values MouseDown writes as 3 + mawprel.
                const bool first = lastsw == 3 && mawra::previewview[0].get() == this;
                const bool second = lastsw == 4 && mawra::previewview[1].get() == this;
                if (first || second) {
                    g->ForeColor(iconColour);
                    g->FillRect(2, hei - 3, 38, 3);
                }
            }
            g->DrawPicture(tempb, 0, 0, own, own, 1.0, 0, 0, own, own, false, true);
        }
    }
    lastpaused = paused;
    lastposint = posint;
    lastform = form;
    lastform_durat = form_durat;
    oldLabel = label;
}

bool ppreviewView::MouseDown(std::int64_t x, std::int64_t, bool)
{
    // Tested before the content check, so a strip with nothing loaded can take the keys too.
    if (mawprel >= 0 && RightClick() && x > kKeysClickX) {
        mawra::SwitchDeckKeysv = 3 + mawprel;
        Draw(nullptr, false, false);
        return false;
    }
    lastx1 = -1;
    if (!player || !player->HasContent())
        return false;
    if (x > lastlabelwidnn + 2) {
        // Set before Dragger, whose drawing must already keep the width.
        labelwidnn_fixed = true;
        Dragger(x);
        return true;
    }
    if (RightClick())
        player->Cue(false, 0, 0);
    else
        player->playPause(false, 0);
    Draw(nullptr, false, false);
    return false;
}

void ppreviewView::MouseDrag(std::int64_t x, std::int64_t) { Dragger(x); }

void ppreviewView::MouseUp(std::int64_t, std::int64_t)
{
    labelwidnn_fixed = false;
    Draw(nullptr, false, false);
}

void ppreviewView::Dragger(std::int64_t x)
{
    // Repeated events at one pixel would otherwise seek again and again to the same place.
    if (x == lastx1 || !player)
        return;
    lastx1 = x;
    ppla& deck = *player;
    // A track of no width counts as one pixel wide.
    const double track = double(std::max<std::int64_t>(1, janaWid()));
    // With lastlabelwidnn 62, a track 234 wide and a duration of 120, x 181 is 117 pixels in and
    // gives second 60. A pointer left of the track gives 0.
    const double target = std::max(0.0, double(x - lastlabelwidnn - 2) / track * deck.Duration());
    deck.Position(deck.IsPaused(), false, 0, target);
    Draw(nullptr, false, false);
}
