/*
 * Builds a strip of now-playing controls and answers presses on it. Construct makes, names and
 * sizes the controls, and the container's construction then leads to adders, which gives them
 * their positions. Presses on a control arrive in interfacEvents and presses on the background in
 * mouseDown; both pass the work to objects found through the registry, which platform::need
 * demands to be present.
 */
#include "ui/mixer/playingsonginfosc.h"

#include "base/globals/skincolors.h"
#include "model/transitions/mixsettings.h"
#include "platform/exceptions.h"
#include "ui/decks/readouts/timedisplayra.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/displays/timedisplaysc.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/tlisttimeadd.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

#include <vector>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// T must derive from sc. Only name and size are set here; the position comes later from adders.
template <class T>
Ref<T> madeInfoControl(const QString& name, std::int64_t wid, std::int64_t hei)
{
    const Ref<T> control = New<T>();
    // The control base's own construction (a label hides it by another).
    static_cast<sc&>(*control).Constructor();
    control->ssname(name);
    control->wid = wid;
    control->hei = hei;
    return control;
}

// A title or artist line in the display font.
Ref<labelsc> line(const QString& name, std::int64_t wid, bool bold)
{
    // Both text lines are 18 high: the title at top 6 covers 6 to 24 and the artist at top 22
    // covers 22 to 40, so the two boxes share two pixels.
    const Ref<labelsc> label = madeInfoControl<labelsc>(name, wid, 18);
    label->TextFont(QStringLiteral("#displayfont"));
    label->TextSize = 12;
    label->UseSystemFont = true;
    label->DefaultColor = true;
    label->Bold = bold;
    label->bold2nd = bold;
    return label;
}

} // namespace

void nowplayingiconsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(Globals::mmoAS() ? MoreGlobals::ListColors[1] : Colormods::GetTextColor33());
    const std::int64_t w = Diwid();
    const std::int64_t h = Dihei();
    // Index 0 is no coordinate; then the corners (0, 0), (w, h / 2), (0, h).
    std::vector<std::int64_t> points{0, 0, 0, w, h / 2, 0, h};
    // The list holds seven numbers for three corners because of the unused first one. With w and h
    // both 18 the corners are (0, 0), (18, 9) and (0, 18); an odd height rounds the tip's position
    // down.
    g->FillPolTC(points);
}

void playingsonginfosc::Construct()
{
    // The size and all the controls must be in place before the container's construction at the
    // end, since adders hands these fields on without a null check.
    wid = 1024;
    hei = 46;
    nowplayingicon = madeInfoControl<nowplayingiconsc>(QStringLiteral("nowplayingicon"), 18, 18);
    titlefield[0] = line(QStringLiteral("titlefield0"), 239, false);
    artistfield[0] = line(QStringLiteral("artistfield0"), 239, true);
    timefield[0] = madeInfoControl<timedisplaysc>(QStringLiteral("timefield0"), 60, 19);
    remtimefield[0] = madeInfoControl<timedisplaysc>(QStringLiteral("remtimefield0"), 72, 19);
    NowPlayingIcon1 = madeInfoControl<nowplayingiconsc>(QStringLiteral("nowplayingicon1"), 14, 14);
    NowPlayingIcon11 = madeInfoControl<nowplayingiconsc>(QStringLiteral("nowplayingicon11"), 14, 14);
    titlefield[1] = line(QStringLiteral("titlefield1"), 180, false);
    artistfield[1] = line(QStringLiteral("artistfield1"), 180, true);
    showelapsed = madeInfoControl<timedisplayra>(QStringLiteral("ShowElapsed"), 96, 19);
    showremaining = madeInfoControl<timedisplayra>(QStringLiteral("ShowRemaining"), 108, 19);
    clock = madeInfoControl<timedisplayra>(QStringLiteral("Clock"), 60, 19);
    scContainer::Construct();
}

// The two numbers after each control are its left and top. The lefts depend on the widths given in
// Construct: the first title ends at 69 + 239 = 308, before the time at 313, and the clock ends at
// 954 + 60 = 1014, inside the 1024 of the panel. Changing a width there means checking the next
// left here.
bool playingsonginfosc::adders()
{
    adder(0, nowplayingicon, 17, 14, false);
    adder(0, titlefield[0], 69, 6, false);
    adder(0, artistfield[0], 69, 22, false);
    adder(0, timefield[0], 313, 13, false);
    adder(0, remtimefield[0], 383, 13, false);
    adder(0, NowPlayingIcon1, 474, 15, false);
    adder(0, NowPlayingIcon11, 490, 15, false);
    adder(0, titlefield[1], 535, 6, false);
    adder(0, artistfield[1], 535, 22, false);
    adder(0, showelapsed, 741, 13, false);
    adder(0, showremaining, 843, 13, false);
    adder(0, clock, 954, 13, false);
    return false;
}

Variant playingsonginfosc::interfacEvents(const QString&, const Variant&, std::int64_t kind, std::int64_t,
                                          const Ref<sc>& control, bool, bool)
{
    // The control is recognised by reference, not by its name, so renaming it does not break this
    // test.
    if (kind == 8 && control && control == Ref<sc>(showelapsed)) {
        songListsc& list = platform::need(mawra::sublist, "main song list");
        platform::need(list.listTimeAdd, "main list time totals").playStartInit(1);
    }
    // Empty: the display does not keep the press.
    return Variant();
}

bool playingsonginfosc::mouseDown(std::int64_t, std::int64_t)
{
    // Runs for any point of the background, as the coordinates are ignored.
    platform::need(mawra::fadeview, "transition view").Navi(0, 0);
    return false;
}
