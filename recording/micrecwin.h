// The record-to-new-file window, as far as the program has it yet: one
// shared instance that refuses to open while editor A's composition records,
// and what it was asked to do. The drawn window with its record panel comes
// with the recording to new files itself.
#pragma once

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace prefmo {
// True while the record-to-new-file window is open.
inline bool micrecwinopen = false;
} // namespace prefmo

class micrecwin : public platform::Object {
public:
    // The shared window, made on first use.
    static micrecwin& instance()
    {
        static const platform::Ref<micrecwin> window = platform::New<micrecwin>();
        return *window;
    }

    // Opens the window and answers 0; while editor A's composition records it
    // tells the user so, stays closed and answers 1.
    std::int64_t Construct()
    {
        const platform::Ref<compLayer>& editor = Globals::complayerp[0];
        if (editor && editor->isrec) {
            Globals::MessD(QStringLiteral("Unable to open window, stop editor record"), 0);
            return 1;
        }
        prefmo::micrecwinopen = true;
        ++constructions;
        return 0;
    }
    // Brings the window to the front.
    void Show() { ++shows; }
    // A key action of the window's shortcut group.
    void Shortcut(const QString& actionName) { shortcuts.append(actionName); }
    void Close() { prefmo::micrecwinopen = false; }

    std::int64_t constructions = 0;
    std::int64_t shows = 0;
    QStringList shortcuts;
};
