// What the model asks of the main window: to show again what changed (the
// layout, the transition players, the record button), to drive the main
// playlist (start, stop, next song, the decks' automatic load), to log a
// play, and to load entries on the prelisten and main decks as the user
// would. The main window implements these and installs itself before any
// of them can be asked; until then (and in tests of the lower layers) each
// request does nothing and answers false.
#pragma once

#include "platform/date.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <optional>

class fadtem;
class MidiMessage;
class plit;
class ppla;
class sc;

namespace mainwindow {

class Requests {
public:
    virtual ~Requests() = default;

    // ---- Showing again -------------------------------------------------------
    // The layout pass: every visible control placed anew (reloadLists also
    // reloads the lists that depend on the tab).
    virtual void UpdUI(bool /*reloadLists*/, std::int64_t /*fromDrag*/, std::int64_t /*measuredHeight*/) {}
    // The layout pass again when the named effect panel ("teff", "cl eff")
    // now shows another effect than the one the last pass placed.
    virtual void UpdUICheck(const QString& /*which*/) {}
    // The transition players' roles brought up to date (kind as the main
    // window's UpdTransPlay takes it).
    virtual void UpdTransPlay(std::int64_t /*kind*/) {}
    // The record button follows whether the engine records.
    virtual void UpdateRec() {}
    // After a master tempo change reached every deck: the shown tempo-mode
    // views and the BPM displays of the mixer and master adjust panels.
    virtual void TempoViewsRefresh() {}

    // ---- The main playlist -------------------------------------------------
    virtual void StartPlaylist() {}
    virtual void StopPlaylist(bool /*rightClick*/, std::int64_t /*kind*/) {}
    // Leaves the song that plays now for the next one (template or none).
    virtual void MoveToNextSong(std::int64_t /*kind*/, const platform::Ref<fadtem>& /*templ*/) {}
    // Both main decks brought in line with the head of the main playlist.
    virtual void AutoLoad(bool /*flag*/) {}
    // Clears the stored transition of every audio row of the main song list.
    virtual void Cleatransis() {}
    // Logs a played entry in the recently played list.
    virtual void AddToRecentPlit(const platform::Ref<plit>& /*entry*/, const std::optional<platform::Date>& /*played*/) {}

    // ---- Loading as the user would -------------------------------------------
    // The entry on the library list's (LoadTrackPreview) or the playlist's
    // (LoadTrackPreviewSub) prelisten player, played when asked.
    virtual bool LoadTrackPreview(const platform::Ref<plit>& /*entry*/, bool /*play*/) { return false; }
    virtual bool LoadTrackPreviewSub(const platform::Ref<plit>& /*entry*/, bool /*play*/) { return false; }
    // The entry on main player index, as a load by the user.
    virtual bool LoadTrackAsUser(std::int64_t /*player*/, const platform::Ref<plit>& /*entry*/) { return false; }
    // The decks let go of the sound system before it is built again.
    virtual void PreparetoCloseCleanAudio() {}

    // Shows the text in the main window's information box, at the text
    // size, for the ticks, in the display mode, attached to no control;
    // nothing while no main window answers.
    virtual void DisplayBoxnm(const QString&, std::int64_t /*textSize*/, std::int64_t /*ticks*/,
                              std::int64_t /*mode*/)
    {
    }
    // ---- Showing again (continued) -------------------------------------------
    // The mixer and master adjust panels show the equalizer knobs of the
    // band count now set.
    virtual void EqualizerViewsRefresh() {}
    // The record menu (save as AIFF, AAC, discard) shown at the control that
    // asked, returning to the record button.
    virtual void ShowRecordMenu(const platform::Ref<sc>&) {}
    // ---- The idle sleep -----------------------------------------------------
    // The idle check of the kind (2: something is in use now, so the idle
    // sleep ends at once); nothing before the start-up chain has finished.
    virtual void sleepTest(std::int64_t) {}
    // Hands a MIDI message to the dispatcher that listens (sendTo as
    // pMidiModule::SendToIndex: 1 the main window's, 2 the MIDI window's);
    // a message of value -1 does not reach the main window's.
    virtual void QueueMidiMessage(std::int64_t /*sendTo*/, const platform::Ref<MidiMessage>&) {}
    // Whether the control that asked was pressed with the right button.
    virtual bool RightClick(const platform::Ref<sc>&) { return false; }
};

// The installed requests; a set that does nothing while none is installed.
Requests& requests();
// Installs the requests (nullptr puts the do-nothing set back) and answers
// the ones installed before. The caller keeps the object alive while it is
// installed.
Requests* install(Requests* installed);

// The period of the main window's periodic timer in milliseconds: 39, and
// 800 while an export renders, so the interface refreshes rarely.
inline std::int64_t timerPeriod = 39;
// The main window's prelisten deck; nothing until the main window builds it.
inline platform::Ref<ppla> PreviewPlayer;

} // namespace mainwindow
