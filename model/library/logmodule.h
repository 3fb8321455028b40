// The listening sessions of the play log: one record per run of the program
// with its start and duration (stored in the settings), and one locked
// playlist per session holding the entries played during it.
#pragma once

#include "platform/ref.h"
#include "model/library/sessiondate.h"

#include <QList>

class plitli;

namespace LogModule {

// The session records in the order they were started; the last is the
// current session.
inline QList<platform::Ref<SessionDateClass>> SessionDates;
// The session playlists in the same order; the last is the current session's.
// A past session without entries has none, so the two lists line up only at
// their last elements.
inline QList<platform::Ref<plitli>> SessionLog;
// The record each playlist of SessionLog belongs to, at the same index.
inline QList<platform::Ref<SessionDateClass>> SessionLogDates;

// Brings the last session's duration up to now.
inline void UpdateCurrentDuration()
{
    if (!SessionDates.isEmpty())
        SessionDates.last()->SetDuration();
}

// Builds the stored sessions' playlists from the recently played list by
// play date and starts a new current session; once at start-up.
void UpdateLogs();
// The current session's playlist; none before any session exists.
platform::Ref<plitli> CurrentSession();
// Drops every session and starts a new one.
void Clear();
// Removes the session's entries from the recently played list, then the
// session itself, or empties it when it is the current one. A playlist that is
// not a session playlist changes nothing.
void DeleteSessionLog(const platform::Ref<plitli>& playlist);

} // namespace LogModule
