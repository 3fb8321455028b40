// The deck transport strip's construction, the layout of its children, its
// binding to deck objects, its refresh operations, its key entry point and
// the adding of a split marker.
#include "ui/kit/widgets/panels/splitterviewsc.h"

#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wave/wavecmultiple.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t ButtonWidth = 47;
constexpr std::int64_t ButtonHeight = 23;
constexpr std::int64_t ChildTop = 2;

} // namespace

// adders reads both complayerMode and nooptionsnoheadphones to choose the children, so they have
// to be set before it runs.
void splitterViewsc::Constructor(std::int64_t complayer, std::int64_t device, bool noOptionsNoHeadphones)
{
    complayerMode = complayer;
    nooptionsnoheadphones = noOptionsNoHeadphones;
    if (device != 111)
        isUIDevice(0, true);
    nodevplacement = 1;
}

// The name given here is the one cuePointEvent tests to choose its action, so the two must change
// together.
platform::Ref<fourmodebuttonRA> splitterViewsc::iconButton(const QString& name, const QString& icon,
                                                            std::int64_t width)
{
    auto button = platform::New<fourmodebuttonRA>();
    button->wid = width;
    button->hei = ButtonHeight;
    // A button whose icon picture is missing shows its face alone.
    if (const platform::Ref<Pocture> picture = imageModul::giff(icon, QString(), 0, QString(), false))
        button->icon(picture);
    button->s_name = name;
    return button;
}

// Sets no size, unlike iconButton; adders places the next child by whatever width the button has.
platform::Ref<fourmodebuttonRA> splitterViewsc::captionButton(const QString& caption, const QString& name)
{
    auto button = platform::New<fourmodebuttonRA>(caption, QString(), false, 0);
    button->s_name = name;
    return button;
}

// Builds the row from left to right. Each call of place puts a child at x and moves x on by its
// width and the gap, so the order of the calls is the order on screen. ttmode decides whether the
// "set" and "split" buttons are there, and what follows them moves left when they are not.
bool splitterViewsc::adders()
{
    std::int64_t x = 2;
    const auto place = [&](const platform::Ref<sc>& child, std::int64_t gap) {
        adder(0, child, x, ChildTop, false);
        x += child->wid + gap;
    };
    place(iconButton(QStringLiteral("l"), QStringLiteral("icon_left"), ButtonWidth), 2);
    place(iconButton(QStringLiteral("r"), QStringLiteral("icon_right"), ButtonWidth), 8);
    cueb = iconButton(QStringLiteral("cue"), QStringLiteral("icon_cue"), ButtonWidth);
    place(cueb, 2);
    playp = iconButton(QStringLiteral("pp"), QStringLiteral("icon_playpause"), ButtonWidth);
    place(playp, 2);
    if (ttmode == 0 || ttmode == 1)
        place(iconButton(QStringLiteral("set"), QStringLiteral("icon_set"), ButtonWidth), 5);
    if (ttmode == 0) {
        splitbutton = iconButton(QStringLiteral("split"), QStringLiteral("icon_split"), 55);
        place(splitbutton, 5);
    }
    auto label = platform::New<labelscRA>();
    label->wid = 147;
    label->hei = ButtonHeight;
    label->DefaultColor = true;
    label->addBK = true;
    label->TextAlign = 0;
    label->UseSystemFont = true;
    label->TextSize = 10;
    label->s_name = QStringLiteral("labeli");
    labeli = label;
    place(label, 5);
    minusb = iconButton(QStringLiteral("m"), QStringLiteral("icon_minus"), ButtonWidth);
    place(minusb, 2);
    plusb = iconButton(QStringLiteral("p"), QStringLiteral("icon_plus"), ButtonWidth);
    place(plusb, 0);

    // Done before the early return below, so that strips without the options and sliders are
    // entered in this shared list too.
    Globals::bookmarker.append(platform::Self(this));

    if (altmode != 1 || complayerMode != 0)
        return false;
    // A fixed start for the second group: with ttmode 1 the row before it ends at 504, which
    // leaves 8 pixels.
    x = 512;
    if (!nooptionsnoheadphones) {
        const platform::Ref<fourmodebuttonRA> opts = captionButton(QStringLiteral("..."), QStringLiteral("options"));
        options = opts;
        place(opts, 4);
        hdbtn = captionButton(QStringLiteral("hdph"), QStringLiteral("headphones"));
        // Both fields refer to the same button.
        phonesbtn = hdbtn;
        place(hdbtn, 4);
    }
    // A strip narrower than x + 8 leaves no room: the sliders get width 0
    // and are not shown, rather than a negative width.
    const auto w = std::max<std::int64_t>(0, std::int64_t(std::trunc(double(wid - x - 8) / 2)));
    // Without the two buttons a strip 820 wide gives (820 - 512 - 8) / 2 = 150 for each slider,
    // placed at 512 and 666. A slider of width 0 is still made and stored, so slid has no empty
    // entry.
    for (std::size_t i = 0; i < slid.size(); ++i) {
        auto slider = platform::New<HorizontalSliderRA>();
        slider->Constructor();
        slider->wid = w;
        slider->hei = 22;
        // sliderEvent takes "s1" for the crossfader or the fade-in and "s2" for the headphone
        // level or the fade-out.
        slider->s_name = i == 0 ? QStringLiteral("s1") : QStringLiteral("s2");
        slid[i] = slider;
        adder(0, slider, x, ChildTop, false);
        if (w == 0)
            slider->s_visibleT(false);
        x += w + 4;
    }
    return false;
}

// Links strip and deck in both directions. A kind other than 0 enters the strip as the deck's lpp;
// kind 0 enters it as bm, on the second deck as well. A null deck clears p, and the methods below
// that need a deck then return early.
void splitterViewsc::pset(const platform::Ref<ppla>& deck, std::int64_t kind, const platform::Ref<ppla>& second)
{
    p = deck;
    pcue = second;
    if (!deck)
        return;
    const platform::Ref<splitterViewsc> self = platform::Self(this);
    if (kind != 0) {
        deck->lpp = self;
        return;
    }
    deck->bm = self;
    if (second)
        second->bm = self;
}

// Sends the event a press on the child of that name would give: 2 is the kind cuePointEvent treats
// as a press.
void splitterViewsc::Key(const QString& name) { interfaceEventsme(name, platform::Variant(std::int64_t(0)), 2); }

void splitterViewsc::update()
{
    // The child fields are empty until adders has run, hence the tests here and in timer.
    if (labeli)
        labeli->Draw(nullptr, false, false);
}

void splitterViewsc::timer()
{
    if (playp)
        playp->Draw(nullptr, false, false);
    if (cueb)
        cueb->Draw(nullptr, false, false);
}

// The label is redrawn in every case; the wave follows when Mode is not 2, a deck is bound and its
// view has both pictures.
void splitterViewsc::labelwaveupd()
{
    update();
    if (Mode() == 2 || !p)
        return;
    const platform::Ref<wavec> view = p->wave.Get();
    if (!view || !view->wavePocturemain() || !view->wavePoctureall)
        return;
    view->wavePoctureall->Clearb(true);
    view->Draw(nullptr, false, false);
}

void splitterViewsc::Ref()
{
    if (!p)
        return;
    const platform::Ref<plit> entry = p->TheItem;
    // With ttmode 2 the strip deals with loops, so it refreshes the loop state and skips the
    // cue-point index below.
    if (ttmode == 2) {
        if (entry) {
            entry->loopMemNav(0);
            LoopModeUpd();
        }
        labelwaveupd();
        return;
    }
    if (!entry)
        return;
    // Cue points can be deleted while this strip's entry still points at one, so the index is
    // pulled back to the last: 4 becomes 2 where three points are left. Without a song it becomes
    // -1.
    const std::int64_t lastIndex = entry->Song() ? entry->Song()->pstartUb() : -1;
    if (entry->pind > lastIndex)
        entry->pind = lastIndex;
    update();
}

void splitterViewsc::Splitmarkers_add(double position, double offset)
{
    if (!p)
        return;
    // An offset other than 0 replaces the given position and counts from the deck's start time:
    // start 12 and offset 3.5 give 15.5. An offset of 0 leaves the position as given.
    if (offset != 0)
        position = p->StartTime(0) + offset;
    const platform::Ref<plit> entry = p->TheItem;
    if (!entry)
        return;
    entry->spPre.append(position);
    entry->spIndex = entry->spPreCount();
    // The new marker was appended at the end whatever its time, so the list is sorted before the
    // wave is redrawn and the deck cued.
    entry->spPreSort();
    labelwaveupd();
    p->Cue(false, 0, 0);
}
