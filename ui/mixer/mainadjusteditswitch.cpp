/*
 * Draws a switch of two bands and turns presses on it into a change of page or of on/off state.
 * The page number lives in the current tab and the state behind the panel, so each draw reads both
 * afresh. The two state pictures are the only thing kept here: the first draw that misses them
 * builds them, and a skin change drops them. A press on the label band writes the tab and has the
 * main window update; one lower down goes through the panel's Onoff_set.
 */
#include "ui/mixer/mainadjusteditswitch.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "platform/gui/colorhsv.h"
#include "platform/numbers.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "base/values/tabclass.h"
#include "ui/mixer/mainadjust.h"
#include "ui/registry/panelhost.h"

using platform::Ref;
using platform::Trunc;

namespace {

// Nothing is drawn above the label band; the state band starts where the
// label band ends.
constexpr std::int64_t LabelTop = 18;
constexpr std::int64_t StateTop = 35;
constexpr std::int64_t BandHeight = 17;
constexpr std::int64_t TextSize = 11;

void setFont(const Ref<GrophicsCustom>& g)
{
    g->Bold(true);
    g->TextSize(TextSize);
    g->TextFont(prefmo::devicefont);
}

// Only 1 reads as on: the program acts on the master tempo only when its
// stored flag is 1, so another stored value shows, and toggles, as off.
bool isOn(const Ref<mainadjust>& panel) { return panel && panel->Onoff_get() == 1; }

} // namespace

std::int64_t mainadjusteditswitch::centredLeft(std::int64_t width, double textWidth)
{
    // With width 80 and a text 50.5 wide the result is 14 (29.5 / 2 = 14.75); truncating the text
    // width first would give 15.
    return Trunc((double(width) - textWidth) / 2);
}

void mainadjusteditswitch::Onoffswitch_create()
{
    static const char* const words[] = {"Off", "On"};
    for (std::size_t i = 0; i < onoffswitch_dp.size(); ++i) {
        const Ref<Pocture> picture = Globals::DNewPocture(Diwid(), Dihei() - StateTop);
        Globals::FillEntire(picture->Grophics(), Colormods::getdisplaycolorselect);
        const Ref<GrophicsCustom> mask = platform::New<GrophicsCustom>(picture->mask()->Grophics());
        mask->ForeColor(platform::Color{255, 255, 255});
        mask->fillEntire();
        // The mask reads inverted: white hides and black shows, so brightness 0.85 leaves "Off" 15
        // percent visible and 0 leaves "On" solid.
        mask->ForeColor(platform::HSV(0, 0, i == 0 ? 0.85 : 0));
        setFont(mask);
        const QString word = QString::fromLatin1(words[i]);
        mask->DrawStrTC(word, 0, centredLeft(Diwid(), mask->strWid(word, 0)), mask->TextHYC(BandHeight, false, 1.0));
        onoffswitch_dp[i] = picture;
    }
}

void mainadjusteditswitch::skinChangedUpdatee()
{
    for (Ref<Pocture>& picture : onoffswitch_dp)
        picture = nullptr;
}

void mainadjusteditswitch::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(Colormods::getdisplaycolorselect);
    setFont(g);
    const std::int64_t index = Globals::ctab ? Globals::ctab->mainadjust_editindex : -1;
    const QString text = index == 0   ? QStringLiteral("Compressor")
                         : index == 1 ? QStringLiteral("Tempo")
                                      : QString();
    g->DrawStrTC(text, 0, centredLeft(Diwid(), g->strWid(text, 0)), g->TextHYC(BandHeight, false, 1.0) + LabelTop);

    // Testing index 0 is enough, because both pictures are built together and dropped together.
    if (!onoffswitch_dp[0])
        Onoffswitch_create();
    const Ref<Pocture>& state = onoffswitch_dp[isOn(mainadjustp.Get()) ? 1 : 0];
    g->DrawPicture(state, 0, StateTop, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
}

bool mainadjusteditswitch::MouseDown(std::int64_t, std::int64_t y, bool)
{
    if (y < StateTop) {
        TabClass& tab = *Globals::ctab;
        // Page 0 goes to 1 and page 1 back to 0; a value below 0 steps up by one, so -1 becomes 0.
        tab.mainadjust_editindex = tab.mainadjust_editindex >= 1 ? 0 : tab.mainadjust_editindex + 1;
        panelhost::Host().UpdUI(false, 0, 0);
    } else {
        mainadjust& panel = *mainadjustp.Get();
        panel.Onoff_set(isOn(mainadjustp.Get()) ? 0 : 1);
        Draw(nullptr, false, false);
    }
    return false;
}
