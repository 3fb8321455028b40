// The main window's queue of named actions run on the main thread: a
// one-shot platform timer that each post arms anew, so the actions run from
// the timer's event after the handler that posted them has returned. When it
// fires it runs the queued names in order, letter case aside: "import
// playlists..." imports a playlists file, "export playlists..." writes the
// export list; other names are dropped.
#pragma once

#include "platform/timer.h"

#include <QStringList>

class MainThreadTimer : public platform::Timer {
public:
    // Queues the name and fires once, 100 ms from now.
    void addAction(const QString& name);
    // Runs the queue, oldest first, letting the other threads run between
    // two names. Each name leaves the queue before it runs, so a failing
    // action is not run again by the next post; the failure ends the firing
    // and the names behind it wait for the next post.
    void Event_Action() override;

    // The posted names, oldest first.
    QStringList action;
};
