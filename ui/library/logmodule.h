// The listening sessions of the play logs.
#pragma once

#include "platform/ref.h"
#include "ui/kit/windows/sessiondate.h"

#include <QList>

namespace LogModule {

inline QList<platform::Ref<SessionDateClass>> SessionDates;

// Brings the last session's duration up to now.
inline void UpdateCurrentDuration()
{
    if (!SessionDates.isEmpty())
        SessionDates.last()->SetDuration();
}

} // namespace LogModule
