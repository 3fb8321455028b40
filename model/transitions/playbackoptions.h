// The playback options: the program-wide values that the main window, the
// playlist documents, the playback options window and the decoders' start
// and end search share; the helpers of playlists and entries (names for new
// playlists, restore copies of the main playlist, edited transitions, song
// information, entry captions and the closest tempo); tempo sync between
// decks; storing a deck's tempo into playlist entries; the reset of the main
// decks' and the main playlist's gains, volumes, filters and equalisers. The
// view and panel slots hold references to objects the main window owns.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

class DMenu;
class Loopsc;
class complayerview;
class deckaltviewsc;
class droptargsc;
class pausermousesc;
class playlistSaveOpts;
class plitli;
class plitlivie;
class plit;
class ppla;
class pplastate;
class sc;
class songListsc;
class splitterViewsc;

namespace playbackOptions {

// The composition editors A to C.
extern std::array<platform::Ref<complayerview>, 3> complview;
// The views of the further decks C to G.
extern std::array<platform::Ref<deckaltviewsc>, 5> deckaltview;
// The deck views of the composition editors (slots 0 to 2 are used).
extern std::array<platform::Ref<deckaltviewsc>, 5> deckaltviewcomp;
// The two views that prelisten transition samples.
extern std::array<platform::Ref<deckaltviewsc>, 2> deckaltview_transitionsampleprelisten;
// The playlists of decks C to G and a view on each.
extern std::array<platform::Ref<plitli>, 5> deckaltPlist;
extern std::array<platform::Ref<plitlivie>, 5> deckaltPlistview;
// The loop panels of the two on-screen main decks.
extern std::array<platform::Ref<Loopsc>, 2> deckloopview;
extern std::array<platform::Ref<Loopsc>, 5> loopViewAlt;
extern std::array<platform::Ref<Loopsc>, 3> loopViewComp;
extern platform::Ref<droptargsc> droptargview;
extern platform::Ref<pausermousesc> ppausermouse;
// Where the playlist open dialog starts, and the document last saved or
// opened.
extern platform::Ref<platform::FolderItem> defaultopendir;
extern platform::Ref<platform::FolderItem> lastSavedPlaylist;
// The document side of the main playlist; nothing until its panel is built.
extern platform::Ref<playlistSaveOpts> saveOpts;
// The restore copies of the main playlist, oldest first: the same entry
// objects in the same order, dated; never written to disk.
extern QList<platform::Ref<plitli>> defaultrestore;
// The copy the restore window shows; -1 none chosen yet.
extern std::int64_t defaultrestoren;
// Stores a copy of the playlist, dropping the oldest beyond the setting "max
// default restore" (200); mode 1 also resets defaultrestoren.
void defaultRestoreSet(const platform::Ref<plitli>& playlist, std::int64_t mode);
// The main playlist takes the entries of copy n and the main list shows it;
// a copy past the last changes nothing.
void defaultRestoreRestore(std::int64_t n);
// The numeric and the on/off playback options ("playbackOptions" and
// "playbackOptions_bool" with the slot number), read by the decoders' start
// and end search.
extern std::array<double, 10> param;
extern std::array<bool, 10> parambool;

// The up to three artists (else albums) that occur most often among the
// entries, most frequent first and letter case aside, after the prefix; the
// fallback when no entry has either.
QString genereateplaylistname(const QString& prefix, const QString& fallback, const QList<platform::Ref<plit>>& items);

// Mode 0: whether a transition of the list differs from the default fade
// template. Mode 1: drops the transitions that do not, and answers false.
bool hasUserEditedTrans(const platform::Ref<songListsc>& list, std::int64_t mode);

// Mode 1 opens a window with the song's comment; any other mode shows the
// song's play time and tags in the main window's information box. The
// duration is measured first, and a song without an artist has its tags read
// again.
void songInfo(const platform::Ref<plit>& entry, std::int64_t mode);
// Artist, " : " and title; the title alone without an artist.
QString artistTitle(const platform::Ref<plit>& entry);
// Of bpm, its double and its half the one closest to the target; on a tie
// the earlier.
double FindClosestBPM(double bpm, double target);

// Tempo sync (temposync.cpp). The follower fits the leader; only the
// follower changes, and a case that cannot be synced changes nothing.
// The player of on-screen deck `index` (0 or 1) follows the other one.
void SyncTempo(std::int64_t index);
// The follower takes the leader's effective BPM, doubled or halved where
// that lies nearer its own; the flag has no effect.
void SyncTempo(const platform::Ref<ppla>& leader, const platform::Ref<ppla>& follower, bool flag);
// The follower's tempo so that its loop lasts `ratio` times the time the
// leader's loop plays.
void SyncTempoL(const platform::Ref<ppla>& leader, const platform::Ref<ppla>& follower, double ratio);
// The follower's loop length so that it lasts `ratio` times the leader's
// loop at the follower's speed; the tempo stays.
void SyncTempoSL(const platform::Ref<ppla>& leader, const platform::Ref<ppla>& follower, double ratio);

// Stores the deck's tempo modes, tempo, rate and pitch into the main
// playlist's selected rows (mode 0) or all rows (any other mode), as BPM
// bases when the user confirms "Apply as BPM?" (asked only while the deck
// has a BPM), else as factors (applytempo.cpp).
void Applytemporatepitch(const platform::Ref<ppla>& deck, std::int64_t mode);

// Volume 1 and gain 0.5 through their setters, filter 1 and 0 and the four
// bands 0.5 written directly; pan, filter type, tempo and effects stay.
void resetGainVolumeFiltersn(const platform::Ref<pplastate>& state);
// The states of both main decks, then those of the main playlist's rows
// that have one.
void resetGainVolumeFilters();

} // namespace playbackOptions
