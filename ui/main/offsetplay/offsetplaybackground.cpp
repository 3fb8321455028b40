// The Offset Play panel of the main window: the view's and the background's
// events bound to the window, the background's controls ("zoom", "active",
// "play") and displays, and the preview button, which rehearses the
// hand-over on the two transition-preview players: the now-playing side
// starts at the preview start and the engine's pair 1 starts the other side
// at the trigger.
#include "ui/main/maw.h"

#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/main/offsetplay/mawoffsetplay.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/offsetplaybackgroundsc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/transitioneditormaw.h"

using platform::Ref;
using platform::Variant;
using platform::WeakRef;

// Wires the view and the background panel to this window; both must exist by then. The stored
// callbacks hold weak references only, so neither panel keeps the window alive, and the view's
// callbacks do not keep the view itself alive.
void maw::ConnectOffsetPlay()
{
    OffsetPlaysc& view = platform::need(OffsetPlay, "Offset Play view");
    offsetplaybackgroundsc& background = platform::need(OffsetPlayBackground, "Offset Play background");
    const WeakRef<maw> weak = platform::Self(this);
    const WeakRef<OffsetPlaysc> weakView = OffsetPlay;
    // Each event reaches the window's handler once the window is built and
    // while it lives; before and after, the view's questions answer nothing
    // (the periodic passes ask before the decks exist).
    const auto bind = [weak, weakView](auto handler) {
        // The result type is taken from the handler, so one wrapper serves them all. Until
        // Constructed is set, a number comes back as 0, a deck as a null reference and a bool as
        // false, while a void handler is simply not run.
        return [weak, weakView, handler](auto... args) {
            using Result = decltype((std::declval<maw&>().*handler)(Ref<OffsetPlaysc>(), args...));
            // The strong reference holds the window until the handler has returned, even if its
            // last other owner lets go during the call.
            const Ref<maw> window = weak.Get();
            if (!window || !window->Constructed)
                return Result();
            return ((*window).*handler)(weakView.Get(), args...);
        };
    };
    view.Offset0 = bind(&maw::OffsetPlay_Offset0);
    view.Offset1 = bind(&maw::OffsetPlay_Offset1);
    view.GetDeck = [f = bind(&maw::OffsetPlay_GetDeck)](std::int64_t i) { return f(i); };
    view.NowPlayingDuration = [f = bind(&maw::OffsetPlay_NowPlayingDuration)](std::int64_t i) { return f(i); };
    view.NowPlayingPosition = [f = bind(&maw::OffsetPlay_NowPlayingPosition)](std::int64_t i) { return f(i); };
    view.DisplayNowPlayingPosition = [f = bind(&maw::OffsetPlay_DisplayNowPlayingPosition)](std::int64_t i) {
        return f(i);
    };
    view.DisplayNowPlayingPositionPreview =
        [f = bind(&maw::OffsetPlay_DisplayNowPlayingPositionPreview)](std::int64_t i) { return f(i); };
    view.ComingNextStartTime = [f = bind(&maw::OffsetPlay_ComingNextStartTime)](std::int64_t i) { return f(i); };
    view.Crossfaderval = bind(&maw::OffsetPlay_Crossfaderval);
    view.Sliderdifference = bind(&maw::OffsetPlay_Sliderdifference);
    view.Changed = [f = bind(&maw::OffsetPlay_Changed)](std::int64_t d, double p) { f(d, p); };
    view.ChangedPreview = [f = bind(&maw::OffsetPlay_ChangedPreview)](std::int64_t d, double p) { f(d, p); };
    view.UpdateRemaininge = [f = bind(&maw::OffsetPlay_UpdateRemaininge)](const QString& t) { f(t); };
    view.EnabledE = [f = bind(&maw::OffsetPlay_EnabledE)](bool on) { f(on); };
    // This question skips bind because it needs nothing from the window: it judges just the two
    // decks it is handed, and a null deck gives 1.
    view.ContentState = [](const Ref<ppla>& a, const Ref<ppla>& b) { return mawoffsetplay::ContentState(a, b); };

    const WeakRef<offsetplaybackgroundsc> weakBackground = OffsetPlayBackground;
    // Unlike the view's events, the two background events test only that the window lives, not
    // Constructed, so they are also answered while the window is still being built.
    background.eadders = [weak, weakBackground] {
        const Ref<maw> window = weak.Get();
        return window ? window->OffsetPlayBackground_eadders(weakBackground.Get()) : false;
    };
    background.interfaceEvent = [weak, weakBackground](const QString& name, const Variant& value, std::int64_t mode) {
        const Ref<maw> window = weak.Get();
        return window ? window->OffsetPlayBackground_interfacEvents(weakBackground.Get(), name, value, mode)
                      : Variant();
    };
}

// Fills the panel with the view and the remaining-time display. OffsetPlay_UpdateRemaininge writes
// to that display, so this has to run before the view reports its first text.
bool maw::OffsetPlayBackground_eadders(const Ref<offsetplaybackgroundsc>& background)
{
    offsetplaybackgroundsc& panel = platform::need(background, "Offset Play background");
    if (!OffsetPlay)
        throw platform::MissingObjectException("Offset Play view");
    panel.adder(0, OffsetPlay, 3, 3, false);
    panel.Remaining = platform::New<smalltimedisplaysc>();
    panel.Remaining->Constructor();
    panel.Remaining->s_name = QStringLiteral("Remaining");
    panel.Remaining->wid = 62;
    panel.Remaining->hei = 16;
    panel.adder(0, panel.Remaining, 927, 11, false);
    return false;
}

// Mode 0 asks for a control's current value and mode 2 operates it. Any other mode, an unknown
// name and every mode 2 call give an empty Variant.
Variant maw::OffsetPlayBackground_interfacEvents(const Ref<offsetplaybackgroundsc>& background, const QString& name,
                                                 const Variant& value, std::int64_t mode)
{
    if (mode != 0 && mode != 2)
        return Variant();
    if (platform::TextEquals(name, QStringLiteral("zoom"))) {
        OffsetPlaysc& view = platform::need(OffsetPlay, "Offset Play view");
        if (mode == 0)
            return Variant(view.pzoom);
        view.zoom(value.DoubleValue());
    } else if (platform::TextEquals(name, QStringLiteral("active"))) {
        OffsetPlaysc& view = platform::need(OffsetPlay, "Offset Play view");
        if (mode == 0)
            return Variant(view.enabledval);
        // The passed value is ignored here: each mode 2 call flips the state, whereas "zoom" takes
        // its new setting from the value.
        view.Enabled(!view.enabledval);
    } else if (platform::TextEquals(name, QStringLiteral("play"))) {
        if (mode == 0)
            return Variant(platform::need(background, "Offset Play background").isplaying);
        offsetplaypreviewbuttonaction(false);
    }
    return Variant();
}

void maw::OffsetPlay_UpdateRemaininge(const Ref<OffsetPlaysc>&, const QString& text)
{
    offsetplaybackgroundsc& background = platform::need(OffsetPlayBackground, "Offset Play background");
    platform::need(background.Remaining, "remaining-time display").Digits(text);
}

// The new state is not used; the handler only has the button drawn again.
void maw::OffsetPlay_EnabledE(const Ref<OffsetPlaysc>&, bool)
{
    offsetplaybackgroundsc& background = platform::need(OffsetPlayBackground, "Offset Play background");
    platform::need(background.activebutton, "active button").Draw(nullptr, false, false);
}

// Toggles the rehearsal. The button and the key pass keep as false, which puts the now-playing
// side at the preview start. OffsetPlay_ChangedPreview passes true to restart a running preview
// after a change, so that side can go on from where it stands.
void maw::offsetplaypreviewbuttonaction(bool keep)
{
    if (Globals::mmoAS())
        return;
    // Comes before the first look at the preview players, whose playing state decides below
    // between stopping and starting.
    CheckLoadTransitionPlayers(0);
    const auto preview = [](std::int64_t i) -> ppla& {
        return platform::need(platform::At(mawra::transitionpreview, i), "transition preview player");
    };
    OffsetPlaysc& view = platform::need(OffsetPlay, "Offset Play view");
    // One playing side is enough to make this call a stop. OffsetPlay_ChangedPreview therefore
    // halts both players and waits for them before calling, so that its call gets past this branch
    // and starts the preview.
    if (preview(0).IsPlaying() || preview(1).IsPlaying()) {
        platform::need(mawra::transitionbackground(), "transition editor panel").StopTransitionPreview();
        view.uPreview();
        return;
    }
    // Only state 0 of ContentState lets the preview start; with 1 (an entry or decoder missing) or
    // 3 (still decoding) the press has no effect.
    if (view.contentOKv != 0)
        return;
    const std::int64_t now = view.GetOffset0();
    const std::int64_t next = view.GetOffset1();
    ppla& nextDeck = platform::need(platform::At(mawra::pla, next), "main deck");
    // This cues the waiting main deck, not its preview player, to the start time of its entry. A
    // deck without an entry is left as it is.
    if (const Ref<plit> entry = nextDeck.TheItem)
        nextDeck.CueNoUser(entry->StartTime(0, false), false);
    ppla& nowPreview = preview(now);
    // With keep set, the position changes only if the preview start has moved since the last jump.
    // For example, with lastpreviewstart at 95 and PreviewStart[0] still 95 the player continues
    // where it is; once PreviewStart[0] is 90 it jumps there and 90 is remembered.
    if (!keep || view.PreviewStart[0] != view.lastpreviewstart) {
        nowPreview.Position(false, false, 0, view.PreviewStart[0]);
        view.lastpreviewstart = view.PreviewStart[0];
    }
    nowPreview.Play();
}

// Returns true as soon as the name matches, even if the action then does nothing, and false for
// any other name.
bool maw::KeyOffsetPlayPreview(const QString& name, const KeyRef&)
{
    if (!platform::TextEquals(name, QStringLiteral("Play/Stop Offset Play Preview")))
        return false;
    offsetplaypreviewbuttonaction(false);
    return true;
}
