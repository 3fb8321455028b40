/*
 * Builds the strip of global playback controls, places them in rows and turns their events into
 * calls on other parts of the program. Construct makes the controls, then runs the container's
 * construction, which places them through adders. Events arrive at interfacEvents, which
 * recognises the control by identity and the action by its code; the longer reactions, for the
 * pause marker, the advance menu and the save menu, have methods of their own. Actions on the
 * current deck look it up anew from Globals::NowPlaying at each event.
 */
#include "ui/mixer/maincontrolssc.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "ui/settings/fademenus.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/transitionrotation.h"
#include "platform/format.h"
#include "ui/decks/fadetypecanvassc.h"
#include "ui/kit/gfx/zoomrecords.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/lists/songlistsc.h"
#include "ui/controls/genbutra.h"
#include "ui/controls/joinedrow.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <QPoint>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

using joinedrow::SegmentLook;

// The first number is the button's width and has to agree with the positions in adders: 8 + 55 =
// 63 and 63 + 55 = 118 for the mode row. Of the flags after it, the first is set for the leftmost
// button of a row and the second for the rightmost; the record button stands alone and has both.
const SegmentLook manualLook{"manualbutton", "manualmodemask", 55, true, false, true, 0.141, 0};
const SegmentLook semiLook{"semibutton", "semimodemaskdd", 55, false, false, true, 0.141, 6};
const SegmentLook autoLook{"autobutton", "automodemask", 55, false, true, true, 0.141, 6};
const SegmentLook automixLook{"automixb", "starticonmask", 51, true, false, false, 0, 0};
const SegmentLook autopauseLook{"autopausebutton", "dautopauseicon", 51, false, false, false, 0, 0};
const SegmentLook pauseAfterLook{"pauseafterthisbutton", "pauseafterthissongicon", 55, false, false, true, 0.141, 6};
const SegmentLook skipLook{"skipb", "dautomixnextmask", 51, false, true, false, 0, 0};
const SegmentLook talkoverLook{"talkoverbutton", "dtalkovermask", 55, true, false, true, 0.31, 0};
const SegmentLook micLook{"Micbutton", "dmicmask", 44, false, true, true, 0, 0};
const SegmentLook recLook{"ltrecbutton", "drecmask", 70, true, true, true, 0, 0};

// The deck that plays now in the mix.
Ref<ppla> currentDeck() { return mawra::deckPlayer(Globals::NowPlaying); }

} // namespace

void maincontrolssc::Construct()
{
    wid = 1024;
    hei = 32;
    s_name = QStringLiteral("maincontrolsbackground");
    manualbutton = joinedrow::segment(manualLook);
    semibutton = joinedrow::segment(semiLook);
    autobutton = joinedrow::segment(autoLook);
    for (std::size_t i = 0; i < 2; ++i) {
        automixb[i] = joinedrow::segment(automixLook);
        autopausebutton[i] = joinedrow::segment(autopauseLook);
        pauseafterthisbutton[i] = joinedrow::segment(pauseAfterLook);
        skipb[i] = joinedrow::segment(skipLook);
    }
    fadesel = New<fadetypecanvasra>();
    fadesel->s_name = QStringLiteral("fadesel");
    fadesel->wid = 201;
    fadesel->hei = 18;
    miclevelknob = New<knob28RA>();
    miclevelknob->Constructor();
    miclevelknob->s_name = QStringLiteral("Miclevelknob");
    miclevelknob->Resetvalue(0.5);
    talkoverbutton = joinedrow::segment(talkoverLook);
    micbutton = joinedrow::segment(micLook);
    ltrecbutton = joinedrow::segment(recLook);
    ltrecbutton->overlw = 9;
    recfield = New<smalltimedisplaysc>();
    recfield->s_name = QStringLiteral("recfield");
    recfield->wid = 60;
    recfield->hei = 16;
    recfield->align = 1;
    // Has to come last: it runs adders, which reads the fields filled above.
    scContainer::Construct();
}

bool maincontrolssc::adders()
{
    const std::pair<Ref<sc>, QPoint> placed[] = {
        {manualbutton, {8, 4}},
        {semibutton, {63, 4}},
        {autobutton, {118, 4}},
        {automixb[0], {213, 4}},
        {autopausebutton[0], {264, 4}},
        {pauseafterthisbutton[0], {315, 4}},
        {skipb[0], {370, 4}},
        {fadesel, {445, 6}},
        {miclevelknob, {686, 2}},
        {talkoverbutton, {722, 4}},
        {micbutton, {777, 4}},
        {ltrecbutton, {858, 4}},
        {recfield, {947, 6}},
    };
    for (const auto& [control, at] : placed)
        adder(0, control, at.x(), at.y(), false);
    // A row joins buttons that touch, as 213 + 51 = 264 shows for the first two of the automix
    // row; the record button belongs to none.
    originals_buttongroups.push_back(joinedrow::row({manualbutton, semibutton, autobutton}));
    originals_buttongroups.push_back(joinedrow::row({automixb[0], autopausebutton[0], pauseafterthisbutton[0], skipb[0]}));
    originals_buttongroups.push_back(joinedrow::row({talkoverbutton, micbutton}));
    return false;
}

Variant maincontrolssc::interfacEvents(const QString&, const Variant& value, std::int64_t code, std::int64_t,
                                       const Ref<sc>& control, bool, bool)
{
    const sc* from = control.get();
    if (!from)
        return {};
    if (from == manualbutton.get() || from == semibutton.get() || from == autobutton.get()) {
        if (code == 8)
            Globals::SetMixMode(false, from == manualbutton.get() ? 0 : from == semibutton.get() ? 1 : 2);
        return {};
    }
    if (from == automixb[0].get()) {
        if (code != 6)
            return {};
        // A secondary press fades the current deck out or in and leaves the playlist alone, even
        // when there is no current deck; any other press starts or stops the automatic mix.
        if (control->RightClick()) {
            if (const Ref<ppla> deck = currentDeck()) {
                if (deck->IsPlaying())
                    deck->stopfaded(1);
                else
                    deck->playfaded(1);
            }
        } else if (Globals::AutoModeActive()) {
            panelhost::Host().StopPlaylist(false, 0);
        } else {
            panelhost::Host().StartPlaylist();
        }
        return {};
    }
    if (from == autopausebutton[0].get()) {
        if (code == 8)
            if (const Ref<ppla> deck = currentDeck()) {
                // Unlike the secondary press on the automix button, this stops or starts the deck
                // without asking for a fade.
                if (deck->IsPlaying())
                    deck->Stop();
                else
                    deck->Play();
            }
        return {};
    }
    if (from == pauseafterthisbutton[0].get()) {
        if (code == 6)
            togglePauseMarker();
        return {};
    }
    if (from == skipb[0].get()) {
        // Code 48 is answered with true when the menu was shown and with an empty value otherwise.
        // The skip itself happens on code 6.
        if (code == 48)
            return offerAdvanceMenu() ? Variant(true) : Variant();
        if (code == 6) {
            Globals::MessB(8);
            panelhost::Host().MoveToNextSong(0, nullptr);
        }
        return {};
    }
    if (from == miclevelknob.get()) {
        // Code 2 writes the level, 0 and 1 both read it, and 41 only shows the value that came
        // with the event.
        if (code == 2)
            AudioModule::MicLevel(value.DoubleValue());
        else if (code == 0 || code == 1)
            return Variant(AudioModule::MicLevel());
        else if (code == 41)
            mawra::ViewValue(QStringLiteral("Mic Volume"), platform::Format(value.DoubleValue(), QStringLiteral("#%")));
        return {};
    }
    if (from == talkoverbutton.get()) {
        if (code == 8)
            panelhost::Host().ToggleTalkOver();
        return {};
    }
    if (from == micbutton.get()) {
        if (code == 8)
            panelhost::Host().ToggleMic(false);
        return {};
    }
    if (from == ltrecbutton.get()) {
        // Code 49 brings the save menu in value. Code 6 starts a recording, with preventRec
        // cleared first so that a flag set earlier is gone when RecStart runs.
        if (code == 49)
            recordMenuChosen(value.ObjectValue<DMenu>());
        else if (code == 6) {
            amo::preventRec = 0;
            amo::RecStart(0, platform::Self<sc>(this));
        }
    }
    return {};
}

void maincontrolssc::togglePauseMarker()
{
    const Ref<songListsc> list = mawra::sublist;
    if (!list)
        return;
    const std::int64_t row = list->TopRowNonAudio();
    // With the current row at 4 this looks at row 5 alone and removes it if its kind is 1 or 5.
    // When no entry is found there, a marker is inserted instead.
    if (const Ref<plit> next = list->plit(row + 1)) {
        const std::int64_t kind = next->action();
        if (kind == 1 || kind == 5) {
            list->RemoveRow(row + 1, true);
            return;
        }
    }
    list->InsertSpecialTrack(1, QString(), 1);
}

bool maincontrolssc::offerAdvanceMenu()
{
    if (!skipb[0]->RightClick())
        return false;
    const Ref<ppla> other = mawra::deckPlayer(Globals::otherdeck);
    const Ref<ppla> current = currentDeck();
    // The null tests stand first because the rest of the condition calls both decks and relies on
    // the evaluation stopping early.
    if (!other || !current || other->IsPlaying() || !current->IsPlaying() || !other->HasContent() ||
        !current->HasContent())
        return false;
    const Ref<pgui> canvas = panelhost::Host().Canvas();
    if (!canvas)
        return false;
    const Ref<DMenu> menu = prefmo::createFadeMenu(0, 0);
    if (!menu)
        return false;
    menu->name = QStringLiteral("fadeseladvance");
    menu->Show(canvas, -100, -100);
    return true;
}

void maincontrolssc::recordMenuChosen(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    // The texts must equal the menu's items apart from case, since the whole text decides: "Save
    // as AIFF" gives 2 and is not mistaken for the longer entry that gives 1. Any other text does
    // nothing.
    static const std::pair<const char*, std::int64_t> options[] = {
        {"Save as AIFF to...", 1}, {"Save as AIFF", 2}, {"Save as AAC", 3}, {"Discard", 4}};
    const QString chosen = menu->text();
    for (const auto& [text, option] : options)
        if (chosen.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            amo::RecStopOpt(option);
            return;
        }
}

// Answers only to the rotation menu, found by name without regard to case; what SelectedItem
// returns becomes the rotation index.
void maincontrolssc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (menu && menu->name.compare(QLatin1String("transition rotation fadesel"), Qt::CaseInsensitive) == 0)
        TransitionRotationmodule::setRotationIndex(menu->SelectedItem());
}
