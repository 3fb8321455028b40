// Two hooks of the main window's timer passes: the deferred mouse-wheel
// handling of list controls, which does nothing, and the sampling of the
// Caps Lock key.
#pragma once

#include "platform/ref.h"

#include <QList>

class plister;

// Called on every fast pass, right after the interface task queue; nothing
// is ever added.
class mousewheeltimed : public platform::Object {
public:
    void add(const platform::Ref<plister>& list) { (void)list; }
    void timed() {}

    QList<platform::Ref<plister>> item;
};

namespace wlogm11 {

// The Caps Lock state as last sampled: false until the first sample.
extern bool capskey1s;
// Whether Caps Lock (virtual key 57) is down now, from the keyboard state
// table rather than from an event.
bool wCapskey();
// Samples Caps Lock into capskey1s (the slow pass does, at each run).
void timer();

} // namespace wlogm11
