// The playback options: ten values and ten switches that the decoder's start
// and end point search uses, the document state of the main playlist, and
// the views of the three composition editors, and the helpers of playlists
// and entries: names for new playlists, restore copies of the main playlist,
// edited transitions, song information, entry captions and the closest tempo.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

class complayerview;
class playlistSaveOpts;
class plit;
class plitli;
class songListsc;

namespace playbackOptions {

extern std::array<double, 10> param;
extern std::array<bool, 10> parambool;
// Made with the main playlist panel; nothing before.
extern platform::Ref<playlistSaveOpts> saveOpts;
// The composition editor views 0 to 2; made with the main window.
extern std::array<platform::Ref<complayerview>, 3> complview;

// The up to three artists (else albums) that occur most often among the
// entries, most frequent first and letter case aside, after the prefix; the
// fallback when no entry has either.
QString genereateplaylistname(const QString& prefix, const QString& fallback, const QList<platform::Ref<plit>>& items);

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

} // namespace playbackOptions
