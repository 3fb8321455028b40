// Answers the program's own file chooser once, as soon as it shows. The
// command that opens the chooser waits in the chooser's event loop, so the
// answer has to come from a timer started before the command.
#pragma once

#include "ui/library/singlefilebrowserwin.h"

#include <QTimer>

#include <functional>

namespace roadtest {

class ChooserAnswer {
public:
    explicit ChooserAnswer(std::function<void(SingleFileBrowserWin&)> answer) : answer_(std::move(answer))
    {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (!SingleFileBrowserWin::exists())
                return;
            const platform::Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
            if (!chooser->IsVisible())
                return;
            poll_.stop();
            shown_ = true;
            answer_(*chooser);
        });
        poll_.start();
    }

    // The chooser showed and was answered.
    bool shown() const { return shown_; }
    // Answered and gone again.
    bool done() const { return shown_ && !SingleFileBrowserWin::exists(); }

private:
    std::function<void(SingleFileBrowserWin&)> answer_;
    QTimer poll_;
    bool shown_ = false;
};

} // namespace roadtest
