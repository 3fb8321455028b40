#include "model/library/logmodule.h"

#include "base/globals/globalobjects.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"

#include <optional>

using platform::New;
using platform::Ref;

namespace LogModule {

namespace {

// A new session playlist named after its record, marked as a session log.
Ref<plitli> newSessionPlaylist(const Ref<SessionDateClass>& record)
{
    Ref<plitli> playlist = Module2::NewLockedPlaylist(record->GetString());
    playlist->SessionLog = 1;
    return playlist;
}

// Starts the current session: a record from now and its empty playlist.
void startSession()
{
    const Ref<SessionDateClass> record = New<SessionDateClass>(0);
    SessionDates.append(record);
    SessionLog.append(newSessionPlaylist(record));
    SessionLogDates.append(record);
}

// Whether the entry was played from start (inclusive) up to end (exclusive);
// no end means open-ended. Entries without a play date belong to no session.
bool playedWithin(const Ref<plit>& entry, double start, std::optional<double> end)
{
    if (!entry)
        return false;
    const std::optional<platform::Date> played = entry->lastpla();
    if (!played)
        return false;
    const double at = played->TotalSeconds();
    return at >= start && (!end || at < *end);
}

} // namespace

void UpdateLogs()
{
    const Ref<plitli> recent = Globals::RecentlyPlayed;
    if (recent)
        recent->SessionLog = 2;
    for (qsizetype i = 0; i < SessionDates.size(); ++i) {
        const Ref<SessionDateClass> record = SessionDates[i];
        const Ref<plitli> playlist = newSessionPlaylist(record);
        std::optional<double> end;
        if (i + 1 < SessionDates.size())
            end = SessionDates[i + 1]->TotalSeconds();
        if (recent) {
            for (const Ref<plit>& entry : recent->itemvalue) {
                if (playedWithin(entry, record->TotalSeconds(), end))
                    playlist->AddItem(entry, false, false);
            }
        }
        if (!playlist->itemvalue.isEmpty()) {
            SessionLog.append(playlist);
            SessionLogDates.append(record);
        }
    }
    startSession();
}

Ref<plitli> CurrentSession() { return SessionLog.isEmpty() ? nullptr : SessionLog.last(); }

void Clear()
{
    SessionLog.clear();
    SessionLogDates.clear();
    SessionDates.clear();
    startSession();
}

void DeleteSessionLog(const Ref<plitli>& playlist)
{
    const qsizetype index = playlist ? SessionLog.indexOf(playlist) : -1;
    if (index < 0)
        return;
    const Ref<plitli> recent = Globals::RecentlyPlayed;
    if (index == SessionLog.size() - 1) {
        // The current session's entries are the newest of the recently
        // played list.
        if (recent) {
            for (qsizetype n = playlist->itemvalue.size(); n > 0 && !recent->itemvalue.isEmpty(); --n)
                recent->itemvalue.removeFirst();
        }
        playlist->Clear();
        return;
    }
    // A past session: its span runs from its own record to the next record.
    const Ref<SessionDateClass> record = SessionLogDates.value(index);
    const qsizetype at = record ? SessionDates.indexOf(record) : -1;
    if (at < 0)
        return;
    std::optional<double> end;
    if (at + 1 < SessionDates.size())
        end = SessionDates[at + 1]->TotalSeconds();
    if (recent) {
        for (qsizetype n = recent->itemvalue.size() - 1; n >= 0; --n) {
            if (playedWithin(recent->itemvalue[n], record->TotalSeconds(), end))
                recent->itemvalue.removeAt(n);
        }
    }
    SessionLog.removeAt(index);
    SessionLogDates.removeAt(index);
    SessionDates.removeAt(at);
}

} // namespace LogModule
