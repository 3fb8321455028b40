// The main window's queue of named actions run on the main thread: a
// one-shot platform timer that the queue switches on once per queued action.
// Until actions are queued on it, it stays off.
#pragma once

#include "platform/timer.h"

class MainThreadTimer : public platform::Timer {};
