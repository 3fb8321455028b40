// The main window's queue of named actions run on the main thread: a
// one-shot platform timer that the queue switches on once per queued action.
// Until actions are queued on it, it stays off. When it fires it runs the
// queued names in order, letter case aside: "import playlists..." imports a
// playlists file, "export playlists..." writes the export list; other names
// are dropped.
#pragma once

#include "platform/timer.h"

#include <QStringList>

class MainThreadTimer : public platform::Timer {
public:
    // Queues the name and fires once, 100 ms from now.
    void addAction(const QString& name);
    // Runs and empties the queue.
    void Event_Action() override;

    QStringList queue;
};
