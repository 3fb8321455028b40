/*
 * Builds the navigator strip of a text label, two arrows and two threshold knobs, and routes their
 * events. The knobs work on the entries shown in mawra::fadeview: "S" on the incoming entry and
 * "E" on the outgoing one. An entry threshold of -1 means that it has none of its own, and a
 * default from playbackOptions::param is answered instead. Setting a threshold stores it in the
 * entry, then has the affected cues or transitions worked out again and shows the value.
 */
#include "ui/transitions/transitionnavigatorsc.h"

#include "ui/kit/buttons/fourmodebuttonra.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/ttransi.h"
#include "model/transitions/ttransiresetlist.h"
#include "platform/format.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;
using platform::Variant;

namespace {

// The sizes are fallbacks that adders replaces when the arrow's picture is found. The name is also
// what interfacEvents compares.
Ref<fourmodebuttonRA> arrow(const QString& name)
{
    auto made = platform::New<fourmodebuttonRA>();
    made->s_name = name;
    made->wid = name == QLatin1String("left") ? 40 : 39;
    made->hei = 24;
    return made;
}

Ref<knob28RA> thresholdKnob(const QString& name, const QString& letter)
{
    auto made = platform::New<knob28RA>();
    made->Constructor(name, letter, false);
    return made;
}

// The transitions of the main playlist are worked out again soon.
void recomputeMainTransitions()
{
    // With no main playlist or no reset list the request is dropped.
    if (mawra::sublist && mawra::sublist->transiResetList)
        mawra::sublist->transiResetList->timedReset(0);
}

// Index 0 is the outgoing entry and 1 the incoming one. The result may be null, with or without a
// view, so callers test it.
Ref<plit> shownEntry(std::size_t index)
{
    return mawra::fadeview ? mawra::fadeview->item[index] : nullptr;
}

} // namespace

// The arrows are made here and not in adders, which uses both without a null test.
TransitionNavigatorSC::TransitionNavigatorSC() : left(arrow(QStringLiteral("left"))), right(arrow(QStringLiteral("right")))
{
}

TransitionNavigatorSC::~TransitionNavigatorSC() = default;

bool TransitionNavigatorSC::adders()
{
    // The pairs hold references to the same button objects, so the changes in the loop reach the
    // members left and right.
    for (const auto& [b, picture] : {std::pair{left, QStringLiteral("ctransleft")},
                                     std::pair{right, QStringLiteral("ctransright")}}) {
        const Ref<giffext> strip = imageModul::giffe(picture);
        if (strip && strip->width() > 0) {
            b->pic = strip;
            b->wid = strip->width();
            // The picture holds four button states one above the other, so a strip 96 high gives a
            // button 24 high. Using the full height would make the button four times too tall.
            b->hei = strip->height() / 4;
        }
    }
    textarea = platform::New<labelsc>();
    textarea->s_name = QStringLiteral("labeli");
    textarea->wid = 847;
    textarea->hei = 20;
    textarea->TextFontValue = QStringLiteral("System");
    textarea->TextSize = 10;
    textarea->addBK = true;
    textarea->usesdevicefont = true;
    textarea->DefaultColor = true;
    adder(0, textarea, 5, 4, false);
    trimlabel = platform::New<labelsc>();
    trimlabel->s_name = QStringLiteral("trimlabel");
    trimlabel->wid = 50;
    trimlabel->hei = 20;
    trimlabel->Text(QStringLiteral("Trim"));
    trimlabel->TextFontValue = QStringLiteral("System");
    trimlabel->TextSize = 10;
    trimlabel->usesdevicefont = true;
    trimlabel->IconColorb = true;
    sknob = thresholdKnob(QStringLiteral("sknob"), QStringLiteral("S"));
    eknob = thresholdKnob(QStringLiteral("eknob"), QStringLiteral("E"));
    // "Trim" and its two knobs side by side right of the arrows, the last
    // knob ending inside the 1024-pixel strip.
    adder(0, trimlabel, 940, 6, false);
    adder(0, sknob, 966, 1, false);
    adder(0, eknob, 995, 1, false);
    adder(0, left, 858, 3, false);
    adder(0, right, 898, 3, false);
    return false;
}

// Answers or sets the start threshold of the incoming entry. A question without an entry gets 0,
// and kinds other than asking and setting get an empty answer and change nothing.
Variant TransitionNavigatorSC::StartThreshold(std::int64_t kind, double value)
{
    const Ref<plit> b = shownEntry(1);
    if (kind == kAskValue) {
        if (!b)
            return Variant(std::int64_t(0));
        // An entry at -1 shows the default, but the default is not written into it, so it keeps
        // following later changes of the option.
        return Variant(b->startThreshold == -1 ? playbackOptions::param[2] : b->startThreshold);
    }
    if (kind != kSetValue)
        return Variant();
    if (b)
        b->startThreshold = value;
    // In mix mode 0 the value is only stored and shown; no deck is cued again.
    if (Globals::MixMode() != 0) {
        // An idle deck is cued again at the start the new threshold gives;
        // deck 0 only while the coming transition is shown.
        for (std::int64_t deck = 0; deck < 2; ++deck) {
            if (deck == 0 && mawra::sublist && mawra::sublist->audioNavi != 0)
                continue;
            const Ref<ppla> player = mawra::GuiPlayer(deck);
            // A deck that is not paused is left alone, so turning the knob does not move a track
            // that is playing.
            if (!player || !player->IsPaused(false))
                continue;
            // Deck 1 is cued from the start each time. Deck 0 is only when its item starts at 0: a
            // StartTime of 12 gives false, and so does a deck without an item.
            const bool fromStart =
                deck == 1 || (player->TheItem && player->TheItem->StartTime(0, false) == 0);
            player->CheckAutoCue(true, fromStart);
        }
        // The main transitions depend on this threshold only when the transition offset is
        // searched for, so otherwise the recalculation is spared.
        if (Globals::SearchTransitionOffset())
            recomputeMainTransitions();
    }
    mawra::ViewValue(QStringLiteral("Start Threshold"), platform::Format(value, QStringLiteral("#.#%")));
    return Variant();
}

// Handles the outgoing entry's end threshold in the same way as StartThreshold, but cues no deck.
Variant TransitionNavigatorSC::EndThreshold(std::int64_t kind, double value)
{
    const Ref<plit> a = shownEntry(0);
    if (kind == kAskValue) {
        if (!a)
            return Variant(std::int64_t(0));
        if (a->EndThreshold != -1)
            return Variant(a->EndThreshold);
        const Ref<ttransi> shown = mawra::fadeview ? mawra::fadeview->transiv : nullptr;
        // The default depends on the shown transition: param[8] when it is gapped, param[4] when
        // it is not or when none is shown.
        return Variant(shown && shown->Gapped() ? playbackOptions::param[8] : playbackOptions::param[4]);
    }
    if (kind != kSetValue)
        return Variant();
    if (a)
        a->EndThreshold = value;
    // Requested on each set, whatever the mix mode or the offset search option.
    recomputeMainTransitions();
    mawra::ViewValue(QStringLiteral("End Threshold"), platform::Format(value, QStringLiteral("#.#%")));
    return Variant();
}

Variant TransitionNavigatorSC::interfacEvents(const QString& name, const Variant& value, std::int64_t kind,
                                              std::int64_t, const Ref<sc>&, bool, bool)
{
    // The value is converted only when one is being set; for a question 0 is passed, and the
    // method does not use it.
    if (name == QLatin1String("sknob"))
        return StartThreshold(kind, kind == kSetValue ? value.DoubleValue() : 0);
    if (name == QLatin1String("eknob"))
        return EndThreshold(kind, kind == kSetValue ? value.DoubleValue() : 0);
    // Two kinds count as a press of an arrow, while the label and "export" each react to a single
    // kind of their own.
    const bool pressed = kind == kReleasedInside || kind == kButtonEvent;
    if (pressed && name == QLatin1String("left"))
        eLeft();
    else if (pressed && name == QLatin1String("right"))
        eRight();
    else if (kind == kDoubleClick && name == QLatin1String("export"))
        eExport();
    else if (kind == kLabelPressed && name == QLatin1String("labeli") && Globals::mmoAS() && mawra::sublist &&
             mawra::fadeview) {
        songListsc& list = *mawra::sublist;
        // The view moves first and the list follows. audioNavi is read again for the second call,
        // so the list gets its value as it stands after Navi.
        mawra::fadeview->Navi(-1, list.audioNavi);
        list.listnAudioT(list.audioNavi);
    }
    return Variant();
}
