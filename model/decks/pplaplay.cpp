// The transport of a deck: play, stop, the play/pause toggle, fading starts
// and stops, the engine play command, and the reports of each start and stop
// to the owner, which follow the engine's real state through the polls.
#include "model/decks/ppla.h"

#include "model/bridge/amo.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/pplastate.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <cmath>
#include <limits>

// Turns play and stop requests into engine calls made on the deck's players through eachPlayer.
// Times travel as frames: toFrames cuts toward zero, maps NaN to 0 and holds the rest within the
// int range, since casting such values directly is undefined. Play asks a listener and needs
// content, Stop needs a running deck, and PausedInternal has neither check. Two polls catch up
// with the engine: UpdateIsPlaying compares it with lastisplaying, Cpp_playEvents with
// StartedPlayingEventCalled, the flag that StartedPlaying sets and StoppedPlaying clears.
int ppla::toFrames(double seconds) const
{
    const double frames = std::trunc(seconds * samplerate);
    if (std::isnan(frames))
        return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return int(frames < low ? low : frames > high ? high : frames);
}

// The result goes to the engine as the fade in seconds. Kinds 2 and 3 come out negative: a
// FadeOutMS of 1500 gives -1.5, and the cast to double keeps the fraction.
double ppla::FadeOfKind(std::int64_t kind)
{
    switch (kind) {
    case 1:
        return 0.05;
    case 2:
        return -1.2;
    case 3:
        return -double(MoreGlobals::getNamedFade(QStringLiteral("For Fade Out"))->FadeOutMS) / 1000;
    default:
        return 0;
    }
}

// PrePlayEvent is raised before the engine starts. StartedPlaying is not called here; the polls do
// that once the engine reports the deck as playing.
void ppla::Play()
{
    mainwindow::requests().sleepTest(2);
    if (pplaEvents::ask(events.DoNotAllowPlayback))
        return;
    if (!HasContent())
        return;
    pplaEvents::raise(events.PrePlayEvent);
    player_controls_play();
    IsCued = false;
    oldDSPStuff();
    Rate();
}

void ppla::Stop()
{
    // A deck that already stands still leaves here, so LastPlayTicks keeps its value and no
    // listener is told of a second stop.
    if (!IsPlaying())
        return;
    LastPlayTicks = platform::Ticks();
    player_controls_stop();
    pplaEvents::raise(events.PlayerPaused);
    StoppedPlaying();
}

// Stopping comes first: a playing deck stops even with wait set. On a stopped deck wait just
// leaves the mark in playwait, and with noOverride 0 a listener that answers yes takes the start
// over from Play.
void ppla::playPause(bool wait, std::int64_t noOverride)
{
    UnloopSearchPosition(-1, false);
    if (IsPlaying()) {
        Stop();
        return;
    }
    if (wait) {
        playwait = 1;
        return;
    }
    if (noOverride == 0 && pplaEvents::ask(events.overridePlay))
        return;
    Play();
}

// Seeks to where the deck already stands, so that the start carries a fade. The shift by 2 selects
// the FadeOfKind case: kind 0 becomes 2 and gives -1.2, kind 1 becomes 3 and gives the named fade.
void ppla::playfaded(std::int64_t kind) { Position(false, false, kind + 2, Position(0)); }

void ppla::stopfaded(std::int64_t kind) { Position(true, false, kind + 2, Position(0)); }

void ppla::PausedInternal(bool paused)
{
    if (paused)
        player_controls_stop();
    else
        player_controls_play();
    if (cuemode) {
        pplaEvents::raise(events.Cued);
        return;
    }
    if (!paused) {
        StartedPlaying();
    } else {
        StoppedPlaying();
        pplaEvents::raise(events.PlayerPaused);
    }
}

void ppla::player_controls(bool play, double position, double repeat, double fade)
{
    player_controls(std::int64_t(play ? 1 : 0), position, repeat, fade);
}

void ppla::player_controls(std::int64_t mode, double position, double repeat, double fade)
{
    const int at = toFrames(position);
    const int length = toFrames(repeat);
    eachPlayer([&](BC* player) { VORTA(player_controls)(player, int(mode), at, length, float(fade)); });
}

void ppla::player_controls_play()
{
    eachPlayer([&](BC* player) { VORTA(player_controls_play)(player); });
}

void ppla::player_controls_stop()
{
    eachPlayer([&](BC* player) { VORTA(player_controls_stop)(player); });
}

void ppla::StartedPlaying()
{
    StartedPlayingEventCalled = true;
    IsCued = false;
    // In cue mode the flag is set all the same, so the next Cpp_playEvents does not take the
    // running deck for a new start.
    if (!cuemode)
        pplaEvents::raise(events.PrePlayEvent);
}

void ppla::StoppedPlaying()
{
    StartedPlayingEventCalled = false;
    pplaEvents::raise(events.StoppedPlayingEvent);
}

void ppla::StopEvents()
{
    pplaEvents::raise(events.PlayerPaused);
    StoppedPlaying();
}

void ppla::UpdateIsPlaying()
{
    const bool playing = !IsPaused();
    if (playing == lastisplaying)
        return;
    // Stored before the cue mode check, so a change during cue mode counts as seen and is not
    // reported after it ends.
    lastisplaying = playing;
    if (cuemode)
        return;
    if (playing) {
        StartedPlaying();
    } else if (!IsCued) {
        // A deck that stopped at its cue point reports nothing.
        StoppedPlaying();
        pplaEvents::raise(events.PlayerPaused);
    }
}

void ppla::Cpp_playEvents()
{
    // A main deck runs forward into an automatic transition.
    if (Globals::mmoAuto() && mainpla == 1 && amo::IsCloseToTransition(nullptr)) {
        const platform::Ref<pplastate> state = pst();
        // SetReverse reads the direction from pst(), so the state has to be cleared before the
        // call.
        if (state->reverse == 1) {
            state->reverse = 0;
            SetReverse();
        }
    }
    // A paused loop held at the start point is cued again.
    if (!clp && !IsCued && state_loopactive() && IsPaused() && std::abs(Position(0) - StartTime(0)) < 0.05)
        Cue(false, 0, 0);
    const bool playing = player_state_playing(1);
    // The gap between the two limits keeps the flag from flickering: with a start at 10 s, a
    // paused clp deck becomes cued within 5 ms of it, and a cued deck at 10.1 s stays cued until
    // it is more than 0.2 s away.
    if (!playing) {
        if (clp && std::abs(Position(0) - StartTime(0)) < 0.005)
            IsCued = true;
        else if (IsCued && std::abs(Position(0) - StartTime(0)) > 0.2)
            IsCued = false;
    } else if (!StartedPlayingEventCalled) {
        StartedPlaying();
    }
}
