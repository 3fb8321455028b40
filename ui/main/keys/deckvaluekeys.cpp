// The deck keys on the deck's value controls (volume slider and gain knob,
// through their own value setters so that they clamp, apply and redraw as
// with the mouse), the controller scroll factor, and the bookmark and
// loop-memory keys, which press the buttons of the deck's transport strips.
#include "ui/main/keys/deckactions.h"

#include "base/values/keyshortcutcontainer.h"
#include "model/decks/ppla.h"
#include "ui/kit/values/base/valuetempsetsc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/main/keys/timedchanges.h"

using platform::Ref;

namespace {

// The control moved by the record's volume step, up or down.
void deckValueStep(const platform::WeakRef<sc>& control, const deckkeys::Pass& pass, double direction)
{
    if (const Ref<valuetempsetsc> value = deckkeys::valueControl(control))
        value->value(value->value() + direction * keybmod::volstep(*pass.record));
}

void deckValueSet(const platform::WeakRef<sc>& control, double to)
{
    if (const Ref<valuetempsetsc> value = deckkeys::valueControl(control))
        value->value(to);
}

// Scroll factors in tenths: the key's own fast setting, or 1x when it is set.
void scrollToggle(ppla& deck, std::int64_t fast) { deck.contscrollv = deck.contscrollv == fast ? 10 : fast; }

// A button of a transport strip, pressed by its letter.
void stripKey(const platform::WeakRef<splitterViewsc>& strip, const char* letter)
{
    if (const Ref<splitterViewsc> panel = strip.Get())
        panel->Key(QLatin1String(letter));
}

} // namespace

namespace deckkeys {

Ref<valuetempsetsc> valueControl(const platform::WeakRef<sc>& control)
{
    const Ref<sc> held = control.Get();
    return platform::IsA<valuetempsetsc>(held) ? platform::Cast<valuetempsetsc>(held) : nullptr;
}

void volumeUp(const Pass& pass) { deckValueStep(pass.deck->cont_vol, pass, 1); }
void volumeDown(const Pass& pass) { deckValueStep(pass.deck->cont_vol, pass, -1); }
void volumeFull(const Pass& pass) { deckValueSet(pass.deck->cont_vol, 1.0); }
void volumeZero(const Pass& pass) { deckValueSet(pass.deck->cont_vol, 0.0); }
void gainUp(const Pass& pass) { deckValueStep(pass.deck->cont_gain, pass, 1); }
void gainDown(const Pass& pass) { deckValueStep(pass.deck->cont_gain, pass, -1); }

void scroll25(const Pass& pass) { scrollToggle(*pass.deck, 25); }
void scroll50(const Pass& pass) { scrollToggle(*pass.deck, 50); }
void scroll100(const Pass& pass) { scrollToggle(*pass.deck, 100); }
void scroll200(const Pass& pass) { scrollToggle(*pass.deck, 200); }

void addBookmark(const Pass& pass) { stripKey(pass.deck->bm, "p"); }
void deleteBookmark(const Pass& pass) { stripKey(pass.deck->bm, "m"); }
void prevBookmark(const Pass& pass) { stripKey(pass.deck->bm, "l"); }
void nextBookmark(const Pass& pass) { stripKey(pass.deck->bm, "r"); }
void addLoop(const Pass& pass) { stripKey(pass.deck->lpp, "p"); }
void deleteLoop(const Pass& pass) { stripKey(pass.deck->lpp, "m"); }
void prevLoop(const Pass& pass) { stripKey(pass.deck->lpp, "l"); }
void nextLoop(const Pass& pass) { stripKey(pass.deck->lpp, "r"); }

} // namespace deckkeys
