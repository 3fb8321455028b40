// The record-to-new-file window as the code below the interface reaches it:
// whether it is open, and the calls of its opener (prefmo::micrecwininit)
// and of the composition that hands it a saved take. The interface installs
// the drawn window (ui/recording/micrec/micrecwin.h) when the main window is
// built; until then, and in tests of the lower layers, the window here only
// refuses to open while editor A records and otherwise counts as open.
#pragma once

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <utility>

namespace prefmo {
// True while the record-to-new-file window is open.
inline bool micrecwinopen = false;
} // namespace prefmo

class micrecwinAccess {
public:
    virtual ~micrecwinAccess() = default;

    // True, after telling the user so, while editor A's composition records:
    // the window does not open then.
    static bool refusedWhileEditorRecords()
    {
        const platform::Ref<compLayer>& editor = Globals::complayerp[0];
        if (editor && editor->isrec) {
            Globals::MessD(QStringLiteral("Unable to open window, stop editor record"), 0);
            return true;
        }
        return false;
    }

    // Opens the window: 0 built, 1 refused.
    virtual std::int64_t Construct()
    {
        if (refusedWhileEditorRecords())
            return 1;
        prefmo::micrecwinopen = true;
        return 0;
    }
    // Brings the open window to the front.
    virtual void Show() {}
    // One named action of the window's shortcut group.
    virtual void Shortcut(const QString&) {}
    // A take saved by the review window.
    virtual void Recorded(const platform::Ref<platform::FolderItem>&) {}
    virtual void Close() { prefmo::micrecwinopen = false; }

    // The installed window, or the plain one above.
    static micrecwinAccess& window()
    {
        static micrecwinAccess plain;
        return installed() ? *installed() : plain;
    }
    // Puts a window in place (nothing brings the plain one back) and gives
    // the one it replaces.
    static micrecwinAccess* install(micrecwinAccess* access) { return std::exchange(installed(), access); }

private:
    static micrecwinAccess*& installed()
    {
        static micrecwinAccess* access = nullptr;
        return access;
    }
};
