// The editor player's event handlers.
#include "ui/main/editorplayerclass.h"

// Connects eight player events to member handlers that change no state: five have empty bodies and
// three return a constant, 0 or false. Each lambda captures the raw this pointer, so the stored
// callbacks stay valid only while this object lives at the same address.
editorplayerclass::editorplayerclass()
{
    events.Cued = [this] { Event_Cued(); };
    events.cueModeEvent = [this] { return Event_cueModeEvent(); };
    events.DoNotAllowPlayback = [this] { return Event_DoNotAllowPlayback(); };
    events.overridePlay = [this] { return Event_overridePlay(); };
    events.PrePlayEvent = [this] { Event_PrePlayEvent(); };
    events.savedStart = [this] { Event_savedStart(); };
    events.StoppedPlayingEvent = [this] { Event_StoppedPlayingEvent(); };
    events.Uncued = [this] { Event_Uncued(); };
}

void editorplayerclass::Event_Cued() {}

std::int64_t editorplayerclass::Event_cueModeEvent() { return 0; }

bool editorplayerclass::Event_DoNotAllowPlayback() { return false; }

// Like the two answers above, a constant: the result never depends on the player's state.
bool editorplayerclass::Event_overridePlay() { return false; }

void editorplayerclass::Event_PrePlayEvent() {}

void editorplayerclass::Event_savedStart() {}

void editorplayerclass::Event_StoppedPlayingEvent() {}

void editorplayerclass::Event_Uncued() {}
