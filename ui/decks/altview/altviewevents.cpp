// The alternative deck view's answers to the user: its children's events
// (knobs, "Rev", "sync", the elapsed and percent displays, the title and
// its own song list), the tempo percent typed in the value-entry window,
// the file picked for its list, and the background menu of decks C to G.
#include "ui/decks/deckaltview.h"

#include "base/common/module1.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/songs/songfromfile.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "ui/decks/playlistfilesmenu.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "base/values/tabclass.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/panelhost.h"

using platform::Ref;
using platform::TextEquals;
using platform::Variant;

namespace {

// Set on the menu in mouseDown() and tested in MenuSelectionev(), which thereby ignores other
// menus returning to this view.
const QString kBackgroundMenu = QStringLiteral("bk rightclick menu");

// The knobs and the deck-state field each one shows and sets. The three-
// and four-band equalisers share the low, middle and high bands.
struct KnobField {
    // Reading goes straight to the field, while writing goes through the state's own setter
    // function.
    const char* name;
    double pplastate::*field;
    void (pplastate::*set)(double);
};
// Names are compared whole, so "hi" doesn't catch "four hi". Both rows use hival, so the value
// carries over when the equaliser changes its band count; only "four mid hi" has a field of its
// own, midhival.
const KnobField kKnobs[] = {
    {"gain", &pplastate::gainval, &pplastate::gain},
    {"filtq", &pplastate::filterqval, &pplastate::FilterQ},
    {"hi", &pplastate::hival, &pplastate::hi},
    {"mid", &pplastate::midval, &pplastate::mid},
    {"low", &pplastate::lowval, &pplastate::low},
    {"four hi", &pplastate::hival, &pplastate::hi},
    {"four mid hi", &pplastate::midhival, &pplastate::midhi},
    {"four mid low", &pplastate::midval, &pplastate::mid},
    {"four low", &pplastate::lowval, &pplastate::low},
};

// The "Looping" flag of deck C + ind in the current tab.
bool& loopingFlag(std::int64_t ind)
{
    // Deck C (ind 0) uses entry 12 and deck G (ind 4) entry 16. A reference is returned so that
    // MenuSelectionev() can flip the flag in place.
    return platform::At(platform::need(Globals::ctab, "Globals.ctab").boolv, ind + 12);
}

} // namespace

// The name is matched first, then the code. For knobs and "Rev", code 2 carries a change and code
// 0 asks for the current value. A known name with a code it doesn't handle gives an empty Variant,
// as does an unknown name.
Variant deckaltviewsc::interfacEvents(const QString& name, const Variant& value, std::int64_t code, std::int64_t,
                                      const Ref<sc>& control, bool, bool)
{
    for (const KnobField& knob : kKnobs) {
        if (!TextEquals(name, QLatin1String(knob.name)))
            continue;
        if (code == 2) {
            (platform::need(platform::need(pt(), "pt").pst(), "pst").*knob.set)(value.DoubleValue());
        } else if (code == 0) {
            return Variant(platform::need(platform::need(pt(), "pt").pst(), "pst").*knob.field);
        }
        return {};
    }
    if (TextEquals(name, QStringLiteral("title"))) {
        if (code == 32 && control && control->RightClick())
            prefmo::viewPlaylistFilesMenu(control, 0, 0, pt());
        return {};
    }
    if (TextEquals(name, QStringLiteral("Rev"))) {
        if (code == 2)
            Reverse();
        else if (code == 0)
            return Variant(platform::need(platform::need(pt(), "pt").PlayerState(), "pst").reverse == 1);
        return {};
    }
    // The button is constructed as "Sync"; the match works because TextEquals ignores letter case.
    if (TextEquals(name, QStringLiteral("sync"))) {
        if (code == 2)
            Synctempo(control);
        return {};
    }
    if (TextEquals(name, QStringLiteral("elapsed"))) {
        if (code == 8) {
            // Steps through 0, 1, 2 and back to 0. The setting is global, but only this view is
            // refreshed here; another view picks it up at its next Updateplayer().
            Globals::isLongTimeval = (Globals::isLongTimeval + 1) % 3;
            Updateplayer();
        }
        return {};
    }
    if (TextEquals(name, QStringLiteral("percent"))) {
        // Opens the entry window with the text now displayed. The typed percentage comes back
        // later through actione(), so nothing changes yet.
        if (code != 9)
            return {};
        valuewin::instance()->Construct(platform::Self<sc>(this), platform::need(percent, "percent").editdigitstext,
                                        QString());
        return Variant(true);
    }
    // Accepts the list names of all five deck numbers, not just the one ending in this view's ind.
    for (int k = 0; k < 5; ++k) {
        if (!TextEquals(name, deckalt_label + QStringLiteral("_list") + QString::number(k)))
            continue;
        // Loads the selected row with mode 0, which may substitute a sample item and doesn't list
        // the entry again.
        if (code == 9 || code == 40) {
            OpenplaylistSelected();
        } else if (code == 12) {
            plistertsyd& host = platform::need(listview, "listview");
            if (!host.RightClick())
                return {};
            panelhost::Host().songlistMenu(host.RealLeftout() + host.x_alt(), host.RealTopout() + host.y_alt(),
                              value.IntegerValue(), list, 0, 0, 0, QString());
            return Variant(true);
        }
        return {};
    }
    return {};
}

void deckaltviewsc::actione(std::int64_t code, const Variant&, const Variant& v2, const Variant&, const Variant&)
{
    if (code != 2)
        return;
    ppla& player = platform::need(pt(), "pt");
    // Typed text that reads as 5 becomes 0.05, and the pitch slider turns that into a rate. The
    // rate has to be stored in the state before Rate(), which takes no argument, and the slider is
    // redrawn last.
    const double percentValue = Module1::valuef_fromstr(v2.StringValue()) / 100.0;
    pitchslidersc& pitch = platform::need(player.cont_pitch, "cont_pitch");
    platform::need(player.pst(), "pst").tempoRateV(pitch.convertpercentagetorate(percentValue));
    player.Rate();
    pitch.Refresh();
}

void deckaltviewsc::actione_plain(std::int64_t code, const Variant& v1, const Variant& v2)
{
    if (code != 55 || v2.StringValue() != QStringLiteral("openfile"))
        return;
    // The type is checked before the object is taken out; a value of another type counts as no
    // file. Without a file, or without an entry made from it, the deck keeps what it has.
    const Ref<platform::FolderItem> file =
        v1.type() == Variant::Type::Object ? v1.ObjectValue<platform::FolderItem>() : nullptr;
    if (const Ref<plit> entry = file ? Globals::FileToplit(QString(), file, false, nullptr) : nullptr)
        OpenFileEsOne(entry, 0);
}

bool deckaltviewsc::mouseDown(std::int64_t, std::int64_t)
{
    // The label must be exactly "deckalt", and composition decks are left out. The handler returns
    // false even when it opens the menu.
    if (!RightClick() || deckalt_label != QStringLiteral("deckalt") || clp)
        return false;
    auto menu = platform::New<DMenu>();
    menu->name = kBackgroundMenu;
    menu->returnto(platform::Self<sc>(this));
    menu->AddItem(QStringLiteral("Looping"), QString());
    menu->LastChecked(loopingFlag(ind));
    panelhost::NeedCanvas()
        .ShowMenu(menu, platform::Self<sc>(this));
    return false;
}

void deckaltviewsc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || menu->name != kBackgroundMenu)
        return;
    // The tick was only drawn from the flag when the menu opened; the choice itself flips the
    // stored value, and UpdUI() follows so the interface can take it up.
    bool& flag = loopingFlag(ind);
    flag = !flag;
    panelhost::Host().UpdUI(false, 0, 0);
}
