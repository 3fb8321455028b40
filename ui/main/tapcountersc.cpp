/*
 * Turns a run of taps into a tempo and stores it in a chosen player or composition. A tap goes to
 * Dotap, which lets upd end a sequence that has paused too long, adds the new time and has
 * Bpm_fromtaps work out bpm from the steadiest intervals. Dragging the digits or confirming the
 * value window sets bpm directly and leaves the tap times alone. The digit display asks
 * interfacEvents for its text, so a new bpm shows once the display is redrawn. A button's index in
 * savebuttons is its target number, for saving as for the hover label, and both look up the player
 * with targetDeck.
 */
#include "ui/main/tapcountersc.h"

#include "base/common/numbertext.h"
#include "base/dialogs/valueask.h"
#include "base/globals/globalsettings.h"
#include "base/system/keyboardstate.h"
#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "composition/complayermod.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/text.h"
#include "ui/decks/bpmtapmetersc.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skinmanager/texturedbk.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using platform::New;
using platform::Ref;
using platform::Variant;

// Gives the unrounded tempo, and 0 both without a panel and without a tempo.
double mawra::TappedBPM() { return tapcounter ? tapcounter->Bpmt() : 0; }

namespace {

// The longest pause inside a sequence. An interval of 1.5 s is 60 / 1.5 = 40 BPM, so slower
// tapping starts a new sequence at each tap and gives no tempo.
constexpr double pauseMicroseconds = 1500000;
constexpr double staleKeyMicroseconds = 6000000;

struct SaveTarget {
    const char* name;
    const char* caption;
};
// Button order is the target number.
constexpr SaveTarget saveTargets[] = {{"left", "Left"},     {"Right", "Right"},   {"List", "List"},
                                      {"Deck C", "Deck C"}, {"Deck D", "Deck D"}, {"Deck E", "Deck E"},
                                      {"Part", "Part"},     {"Track", "Track"}};

Ref<fourmodebuttonRA> button(const QString& name, const QString& caption, std::int64_t w, std::int64_t h)
{
    auto b = New<fourmodebuttonRA>(caption, name, false, 0);
    b->wid = w;
    b->hei = h;
    return b;
}

// The BPM as the decimals setting stores it; an unknown setting keeps it.
double roundedForSave(double bpm)
{
    // With 127.956 the settings 0, 1 and 2 give 128, 128.0 and 127.96.
    switch (Globals::BPMDetectionDecimal) {
    case 0:
        return std::round(bpm);
    case 1:
        return std::round(bpm * 10) / 10;
    case 2:
        return std::round(bpm * 100) / 100;
    default:
        return bpm;
    }
}

// The deck of a save target 0 to 5; target 2 is the editor player while the
// last prelisten came from the second list or the requests (only while it
// plays), otherwise the prelisten player.
Ref<ppla> targetDeck(std::int64_t target)
{
    switch (target) {
    case 0:
    case 1:
        return mawra::GuiPlayer(target);
    case 2:
        // Resolved at each call, so the same button can mean another player once the prelisten
        // source changes or the editor player stops.
        if (mawra::LastPreviewWasSubValue)
            return mawra::editorplayer && mawra::editorplayer->IsPlaying() ? mawra::editorplayer : nullptr;
        return maw::PreviewPlayer;
    case 3:
    case 4:
    case 5: {
        // Targets 3, 4 and 5 use the views 0, 1 and 2.
        const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[std::size_t(target - 3)];
        return view ? view->pla : nullptr;
    }
    default:
        return nullptr;
    }
}

} // namespace

tapcountersc::tapcountersc()
{
    wid = 1024;
    hei = 35;
}

void tapcountersc::Constructor()
{
    scContainer::Constructor();
    // The background is made for the size at this moment, so wid and hei must be set before, as
    // the constructor does.
    BD(imageModul::texturedbk(wid, hei, 2));
}

bool tapcountersc::adders()
{
    tapb = button(QStringLiteral("Tap"), QStringLiteral("Tap"), 53, 28);
    adder(0, tapb, 71, 0, false);
    // The reset button shares the tap button's place; a press there reaches
    // the tap button, which comes first.
    resetb = button(QStringLiteral("Reset"), QStringLiteral("Reset"), 53, 25);
    adder(0, resetb, 71, 0, false);

    // Emptied first, so that index and target number still agree if the controls are added again.
    savebuttons.clear();
    std::int64_t left = 325;
    for (const SaveTarget& target : saveTargets) {
        auto b = button(QString::fromLatin1(target.name), QString::fromLatin1(target.caption), 53, 25);
        adder(0, b, left, 0, false);
        savebuttons.push_back(b);
        // Each button starts 2 after the right edge of the one before: with a width of 53 the
        // first is at 325, the second at 380 and the eighth at 710.
        left = b->lef + b->wid + 2;
    }

    savetohoverlb = New<labelsc>();
    savetohoverlb->s_name = QStringLiteral("save to hover");
    savetohoverlb->wid = 120;
    savetohoverlb->hei = 23;
    savetohoverlb->TextSize = 11;
    savetohoverlb->IconColorb = true;
    adder(0, savetohoverlb, 5, 5, false);

    meter = New<bpmtapmetersc>();
    meter->s_name = QStringLiteral("bpm dif meter");
    meter->wid = 170;
    meter->hei = 22;
    // Placed from the last save button, so the buttons must exist by now; with that button at 710
    // the meter starts at 710 + 53 + 6 = 769.
    adder(0, meter, savebuttons.back()->lef + savebuttons.back()->wid + 6, 3, false);

    counter = New<DigitDisplayscRA>();
    counter->s_name = QStringLiteral("count");
    counter->wid = 40;
    counter->hei = 16;
    counter->iconcolorb = true;
    adder(0, counter, 184, 7, false);
    return false;
}

void tapcountersc::actionc(std::int64_t code, const Variant&, const Variant& v2, const Variant&)
{
    if (code != 2)
        return;
    // The tap times stay, so a further tap that continues the sequence replaces the typed value
    // with a tempo worked out from them.
    bpm = platform::Val(v2.StringValue());
    DrawAllControls2();
}

// Save buttons are recognised by identity and handled first; the other controls go by name, in any
// letter case. Code 2 is the press or, on the digits, the drag; 51 and 52 fill and empty the hover
// label.
Variant tapcountersc::interfacEvents(const QString& name, const Variant& value, std::int64_t code, std::int64_t,
                                     const Ref<sc>& control, bool, bool)
{
    for (std::size_t i = 0; i < savebuttons.size(); ++i) {
        if (control != savebuttons[i])
            continue;
        if (code == 2)
            Save(std::int64_t(i), false);
        else if (code == 51)
            save_displayfilename(std::int64_t(i));
        else if (code == 52)
            save_cleardisplayfilename(std::int64_t(i));
        return Variant();
    }
    const QString key = name.toLower();
    if (key == QLatin1String("tap")) {
        if (code == 2) {
            if (control && control->RightClick())
                resizeQuestion();
            Dotap(false, 0);
        }
        return Variant(false);
    }
    if (key == QLatin1String("count")) {
        const std::int64_t multiplier = Globals::bpmdetectionDecimal_multip();
        switch (code) {
        case 0:
            return Variant(tapstring());
        case 8:
            // Fixes the base of the drag in whole units, cut off rather than rounded: with a
            // multiplier of 100, 127.956 becomes 12795.
            lastbpm = std::int64_t(bpm * double(multiplier));
            return Variant(true);
        case 2: {
            // The value counts from the start of the drag, as lastbpm does not move along. Five of
            // it make one unit and smaller movements none: from 12795 a value of 50 gives 12805,
            // or 128.05, and with Shift 12845, or 128.45.
            std::int64_t step = value.IntegerValue() / 5;
            if (Keyboard::AsyncShiftKey())
                step *= 5;
            bpm = double(lastbpm + step) / double(multiplier);
            redrawCounter();
            return Variant(false);
        }
        case 9:
            // The panel passes itself as the receiver; the confirmed text comes back through
            // actionc.
            valuewin::instance()->Construct(platform::Self(this), Globals::FormatBPM(bpm, 0), QString());
            return Variant(false);
        default:
            return Variant(false);
        }
    }
    if (key == QLatin1String("reset") && code == 2)
        Reset();
    return Variant();
}

void tapcountersc::resizeQuestion()
{
    const Ref<maw> window = Globals::mainWindow;
    if (!window || !window->interf)
        return;
    const Ref<pgui>& canvas = window->interf;
    // The scale factor is shown and entered in percent: 1.25 is offered as 125, and the answer 150
    // sets 1.5.
    const QString answer = prefmo::valueAsk(platform::Format(canvas->resizef * 100, QStringLiteral("#.#")));
    bool ok = false;
    const double percent = answer.trimmed().toDouble(&ok);
    // An answer that is no number leaves the size as it is.
    if (!ok || percent <= 0)
        return;
    canvas->resizef = percent / 100;
    canvas->DrawAll(nullptr, false, 0);
}

void tapcountersc::Dotap(bool external, double time)
{
    // Both time sources must run on the clock of platform::Microseconds, because upd compares the
    // stored taps with it.
    double at = Globals::lastmousedowntime;
    if (external) {
        const double now = platform::Microseconds();
        at = now - time > staleKeyMicroseconds ? now : time;
    }
    // Must come before the new time is added: upd measures the pause from the last stored tap, and
    // after the push that would be this one, so an old sequence would run on.
    upd(1);
    taps.push_back(at);
    Bpm_fromtaps();
}

void tapcountersc::upd(std::int64_t mode)
{
    // The test for an empty list also guards back(). A pause of exactly 1.5 s still belongs to the
    // sequence.
    if (taps.empty() || platform::Microseconds() - taps.back() <= pauseMicroseconds)
        return;
    // Other modes clear only the meter, so the tempo found stays on display and can still be
    // saved.
    if (mode == 1) {
        bpm = 0;
        taps.clear();
    }
    if (meter)
        meter->Clr();
}

// Averages the intervals that agree best with the others, so a single missed or late tap hardly
// shifts the tempo. It needs two taps; with fewer, bpm stays as it is.
void tapcountersc::Bpm_fromtaps()
{
    std::vector<double> intervals;
    for (std::size_t i = 1; i < taps.size(); ++i)
        intervals.push_back((taps[i] - taps[i - 1]) / 1000000);
    if (intervals.empty())
        return;
    std::vector<double> deviation(intervals.size(), 0.0);
    double lowest = 10000000;
    double highest = 0;
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        // An interval's deviation is the sum of its distances to the others. For 0.50, 0.51, 0.49
        // and 0.80 s these are 0.32, 0.32, 0.34 and 0.90.
        for (std::size_t j = 0; j < intervals.size(); ++j)
            if (j != i)
                deviation[i] += std::abs(intervals[i] - intervals[j]);
        lowest = std::min(lowest, deviation[i]);
        highest = std::max(highest, deviation[i]);
    }
    // Halfway between the best and the worst deviation: 0.32 and 0.90 give 0.61, which drops the
    // 0.80 s interval. If all deviations are equal, as with one or two intervals, all stay.
    const double threshold = lowest + (highest - lowest) * 0.5;
    struct Kept {
        double interval;
        double deviation;
    };
    std::vector<Kept> kept;
    for (std::size_t i = 0; i < intervals.size(); ++i)
        if (deviation[i] <= threshold)
            kept.push_back({intervals[i], deviation[i]});
    if (kept.empty())
        return;
    // Best first; the stable sort keeps intervals of equal deviation in tap order.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.deviation < b.deviation; });
    // The best interval plus 60 % of the rest, rounded, so at least one and at most all: 1 of 1, 2
    // of 3, 4 of 6. In the example 0.50 and 0.51 average to 0.505 s, about 118.8 BPM.
    const auto used = std::size_t(std::lround(double(kept.size() - 1) * 0.6)) + 1;
    double sum = 0;
    for (std::size_t i = 0; i < used; ++i)
        sum += kept[i].interval;
    bpm = 60 / (sum / double(used));
    if (meter)
        meter->upd(bpm);
    redrawCounter();
}

QString tapcountersc::tapstring() const
{
    const std::int64_t decimals = Globals::BPMDetectionDecimal == 0 ? 0 : Globals::BPMDetectionDecimal == 1 ? 1 : 2;
    const std::int64_t scale = decimals == 0 ? 1 : decimals == 1 ? 10 : 100;
    // Rounded before it is split, so that a carry reaches the whole part: 127.996 at two decimals
    // becomes 12800 and shows 128, not 127.
    const std::int64_t units = std::llround(bpm * double(scale));
    const std::int64_t whole = units / scale;
    if (whole == 0)
        return QStringLiteral("   . ");
    // The whole part takes three places, so the point stays put: 97.25 gives " 97.25".
    QString text = whole >= 100 ? QStringLiteral("%1").arg(whole, 3, 10, QLatin1Char('0'))
                                : QLatin1Char(' ') + QStringLiteral("%1").arg(whole, 2, 10, QLatin1Char('0'));
    if (decimals > 0) {
        QString digits = QStringLiteral("%1").arg(std::llabs(units % scale), int(decimals), 10, QLatin1Char('0'));
        // Only the last digit is blanked, by a space that keeps the width: 128.50 becomes "128.5 "
        // and 128.00 becomes "128.0 ".
        if (digits.endsWith(QLatin1Char('0')))
            digits[digits.size() - 1] = QLatin1Char(' ');
        text += QLatin1Char('.') + digits;
    }
    return text;
}

void tapcountersc::Save(std::int64_t target, bool flag)
{
    const double value = roundedForSave(bpm);
    // Tested after rounding, so without decimals a tempo below 0.5 is not stored either.
    if (value == 0)
        return;
    // The flag matters only for this lookup, whose result only targets 6 and 7 use.
    const Ref<compLayer> composition = complayermod::compLayerGetVisible(flag);
    if (target >= 0 && target <= 5) {
        if (const Ref<ppla> deck = targetDeck(target))
            deck->storebpm(value);
    } else if (target == 6) {
        if (!composition)
            return;
        composition->setBPM(value, 0);
    } else if (target == 7) {
        if (!composition)
            return;
        if (composition->view && composition->view->plaview && composition->view->plaview.Get()->pla)
            composition->view->plaview.Get()->pla->storebpm(value);
    }
    for (const Ref<songListsc>& list : {mawra::tlist, mawra::sublist, mawra::drawerlist})
        if (list)
            list->Draw(-1);
}

// Uses the same lookup as Save, so the label names the entry a press would change at that moment.
// Targets 6 and 7 have no entry to name.
Ref<plit> tapcountersc::Save_getplit(std::int64_t target) const
{
    if (target < 0 || target > 5)
        return nullptr;
    const Ref<ppla> deck = targetDeck(target);
    return deck ? deck->TheItem : nullptr;
}

void tapcountersc::save_displayfilename(std::int64_t target)
{
    const Ref<plit> entry = Save_getplit(target);
    savetohoverlb->Text(entry ? entry->artistandtitleprog() : QString());
}

void tapcountersc::save_cleardisplayfilename(std::int64_t) { savetohoverlb->Text(QString()); }

// Ends the sequence whatever the time since the last tap, where upd waits for the pause.
void tapcountersc::Reset()
{
    bpm = 0;
    taps.clear();
    if (meter)
        meter->Clr();
    redrawCounter();
}

// The display may be missing, as it is made only in adders.
void tapcountersc::redrawCounter()
{
    if (counter)
        counter->Draw(nullptr, false, false);
}
