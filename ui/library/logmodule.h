// The listening sessions of the play logs.
#pragma once

#include "platform/ref.h"
#include "ui/kit/windows/sessiondate.h"

#include <QList>

class plitli;

namespace LogModule {

inline QList<platform::Ref<SessionDateClass>> SessionDates;
// The session playlists, oldest first; the last is the current session's.
inline QList<platform::Ref<plitli>> SessionLog;

// Brings the last session's duration up to now.
inline void UpdateCurrentDuration()
{
    if (!SessionDates.isEmpty())
        SessionDates.last()->SetDuration();
}

} // namespace LogModule
