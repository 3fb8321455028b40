// The batch BPM windows that selection BPM detection opened and that still
// run: each window runs by itself once started, so the list keeps it until
// it has closed, or, never shown, until its batch is done.
#pragma once

#include "platform/ref.h"

#include <QList>

class BPMDetectionWin;

namespace selectionbpm {

// The windows still running, oldest first.
QList<platform::Ref<BPMDetectionWin>> RunningWindows();

} // namespace selectionbpm
