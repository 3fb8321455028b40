// The program's application object: every event handler runs through the
// guard, so that an exception it lets out goes to the unhandled-exception
// handler instead of through Qt. The program's main() and the benchmarks
// that start the program in their own process make the same one.
#pragma once

#include "platform/guard.h"

#include <QApplication>

class ZembrioApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool handled = false;
        platform::Guard([&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};
