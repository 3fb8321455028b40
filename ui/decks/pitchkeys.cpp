/*
 * Applies key and encoder actions to a deck's pitch slider, whose centre is 0.5. Both entry points
 * leave early without a deck or its state, then create a ViewForAction before they touch the
 * slider. That object switches the view mode on construction and puts the old one back in its
 * destructor, so every return and break after it restores the mode unless keep was set. The moves
 * that must stop at the centre share relativeMove.
 */
#include "ui/decks/pitchkeys.h"

#include "base/values/keyshortcutcontainer.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/kit/values/sliders/pitchslidersc.h"

#include <cmath>

using platform::Ref;

namespace keybmod {

namespace {

void redrawMode(const Ref<ppla>& deck)
{
    if (deck->cont_tempo)
        deck->cont_tempo.Get()->Refresh();
}

// Moves the slider by the deck's step multiplier times step, stopping at the
// centre once on its way through (a move from or to the centre itself is
// not caught).
void relativeMove(const Ref<ppla>& deck, const Ref<pitchslidersc>& slider, double step)
{
    // With before at 0.48 and after at 0.53 the slider is put at 0.5. The next step starts from
    // exactly 0.5, where neither comparison holds, so it leaves the centre freely.
    const double before = slider->value();
    slider->ADjust(double(deck->trp10x) * step);
    const double after = slider->value();
    if ((before < 0.5 && after > 0.5) || (before > 0.5 && after < 0.5))
        slider->value(0.5);
}

// The action's quantity shown for its duration: the deck's own choice comes
// back afterwards; code -11 keeps the new one.
class ViewForAction {
public:
    ViewForAction(const Ref<ppla>& deck, const Ref<pplastate>& state, std::int64_t view)
        : deck_(deck), state_(state), view_(view), old_(state->viewmodev)
    {
        // old_ was read from the state in the initialiser list, before this switch, so the
        // destructor still knows the earlier mode. A negative view changes nothing.
        if (view_ >= 0) {
            state_->viewMode(view_);
            redrawMode(deck_);
        }
    }
    ~ViewForAction()
    {
        if (keep)
            return;
        if (view_ >= 0 && view_ != old_)
            state_->viewMode(old_);
        if (deck_->cont_tempo) {
            redrawMode(deck_);
            if (deck_->cont_pitch)
                deck_->cont_pitch->Refresh();
        }
    }
    // A copy would run the destructor a second time and restore the mode twice.
    ViewForAction(const ViewForAction&) = delete;
    ViewForAction& operator=(const ViewForAction&) = delete;
    bool keep = false;

private:
    Ref<ppla> deck_;
    Ref<pplastate> state_;
    std::int64_t view_;
    std::int64_t old_;
};

} // namespace

void playerkeyspitch(const QString& name, const Ref<KeyShortcutContainer>& record, const Ref<ppla>& deck,
                     std::int64_t view, std::int64_t code, double value, double step)
{
    (void)name;
    if (!deck)
        return;
    const Ref<pplastate> state = deck->pst();
    if (!state)
        return;
    // Must stand before the switch: the slider is read and moved while the action's view mode is
    // in force.
    ViewForAction shown(deck, state, view);
    const Ref<pitchslidersc> slider = deck->cont_pitch;
    switch (code) {
    case -11:
        shown.keep = true;
        return;
    case -10:
        if (slider)
            slider->value(0.5);
        break;
    case -14:
        if (slider && record)
            state->setget_set(-1, record->ind[3], slider->value());
        break;
    case -15:
        if (slider && record)
            slider->value(state->setget_get(-1, record->ind[3]));
        break;
    case -16:
    case -17:
    case -18:
        // Code -16 passes 2 and 0, -17 passes 5 and 1, -18 passes 5 and 2.
        deck->adjusttempomax(code == -16 ? 2 : 5, code == -16 ? 0 : code == -17 ? 1 : 2, view);
        // Assigns the slider the value it already has, so that its setter runs again after the
        // range was chosen.
        if (slider)
            slider->value(slider->value());
        break;
    default:
        if (!slider)
            break;
        // The key step calls ADjust directly and so crosses the centre without stopping. With
        // ind[2] 1, fval[0] 0.01 and trp10x 1 it moves by 0.1. Without a record nothing moves.
        if (value == -1 && step == -2) {
            if (record)
                slider->ADjust(10 * double(record->ind[2]) * record->fval[0] * double(deck->trp10x));
        } else if (step != -2)
            relativeMove(deck, slider, step);
        else
            slider->value(value);
        break;
    }
}

void trp_inf(const Ref<ppla>& deck, const QString& action, double amount)
{
    std::int64_t view = -1;
    if (action.startsWith(QLatin1String("rate"), Qt::CaseInsensitive))
        view = 1;
    else if (action.startsWith(QLatin1String("tempo"), Qt::CaseInsensitive))
        view = 0;
    else if (action.startsWith(QLatin1String("pitch"), Qt::CaseInsensitive))
        view = 2;
    if (!deck || !deck->pst())
        return;
    // Always the relative path, whatever the rounded amount.
    ViewForAction shown(deck, deck->pst(), view);
    // An amount of 0.4 rounds to 0 and 1.6 to 2. An amount of -2 is simply two steps back here,
    // while playerkeyspitch takes a step of -2 as its marker for another kind of move.
    if (deck->cont_pitch)
        relativeMove(deck, deck->cont_pitch, std::round(amount));
}

} // namespace keybmod
