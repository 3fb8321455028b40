// The editor player: the main playlist panel's prelisten player
// ("Playlist Prelisten"). The deck object does all the playing; this class
// lights the panel's editor play and cue buttons as the player is cued,
// plays and stops, reports cue mode from the current tab, refuses to play
// while a main deck plays when that would be heard on the only output, and
// hands a request to start play to the main window's playlist prelisten.
#pragma once

#include "model/decks/ppla.h"

#include <cstdint>

class editorplayerclass : public ppla {
public:
    // Connects the deck's events to the handlers below.
    editorplayerclass();

    // ---- Event handlers (ui/library/panels/editorplayer.cpp) -------
    // The editor cue button on.
    void Event_Cued();
    // 1 (cue mode) when the current tab shows element 5 of its playlist
    // panel flags, else 0.
    std::int64_t Event_cueModeEvent();
    // True refuses play: a playing deck is protected, a main deck plays, no
    // separate cue output exists and the output device has 2 channels.
    bool Event_DoNotAllowPlayback();
    // Hands the request to the main window's playlist prelisten, which
    // plays or stops the deck itself (true: the deck does not play).
    bool Event_overridePlay();
    // The editor play button on and steady, the cue button off.
    void Event_PrePlayEvent();
    // Redraws the transport strip's label when the tab shows element 5.
    void Event_savedStart();
    // The editor play button steady and off.
    void Event_StoppedPlayingEvent();
    // The editor cue button off.
    void Event_Uncued();
};
