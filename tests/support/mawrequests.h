// The main window's requests as a test sees them: the recorder installs
// itself as the window's watcher while it lives and keeps what the watcher
// is told, in order.
#pragma once

#include "model/lists/plit.h"
#include "ui/main/window/mawwatch.h"

#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace guitest {

class MawRequests : public MawWatch {
public:
    MawRequests() : before_(setMawWatch(this)) {}
    ~MawRequests() override { setMawWatch(before_); }
    MawRequests(const MawRequests&) = delete;
    MawRequests& operator=(const MawRequests&) = delete;

    void userLoad(std::int64_t player, const platform::Ref<plit>& entry) override
    {
        userLoads.emplace_back(player, entry);
    }

    void mixModeSwitch() override { ++mixModeSwitches; }
    void keyAction(const QString& name, bool down, bool held) override { keyActions.push_back({name, down, held}); }
    void previewRequest(const platform::Ref<plit>& entry) override { lastPreview = entry; }
    void subPreviewRequest(const platform::Ref<plit>& entry) override { lastSubPreview = entry; }
    void searchRun(const QString& text, std::int64_t mode) override
    {
        ++searchesRun;
        lastSearchText = text;
        lastSearchMode = mode;
    }
    void newPlaylistRequest(std::int64_t mode, std::int64_t noPlacement) override
    {
        ++newPlaylistRequests;
        newPlaylistArgs = {mode, noPlacement};
    }
    void newFolderRequest(std::int64_t mode, std::int64_t noPlacement) override
    {
        ++newFolderRequests;
        newFolderArgs = {mode, noPlacement};
    }

    struct KeyAction {
        QString name;
        bool down = true;
        bool held = false;
    };

    // The user's loads: the player and the entry of each.
    std::vector<std::pair<std::int64_t, platform::Ref<plit>>> userLoads;
    // The interface's mix-mode switches.
    std::int64_t mixModeSwitches = 0;
    // The key poller's actions, pressed and released.
    std::vector<KeyAction> keyActions;
    // The entry each prelisten was last asked to load, loaded or not.
    platform::Ref<plit> lastPreview;
    platform::Ref<plit> lastSubPreview;
    // The library searches run, and the text and mode of the last one.
    std::int64_t searchesRun = 0;
    QString lastSearchText;
    std::int64_t lastSearchMode = 0;
    // The new-playlist and new-folder requests, and the arguments (mode,
    // noPlacement) of the last of each.
    std::int64_t newPlaylistRequests = 0;
    std::int64_t newFolderRequests = 0;
    std::array<std::int64_t, 2> newPlaylistArgs{};
    std::array<std::int64_t, 2> newFolderArgs{};

private:
    MawWatch* before_;
};

} // namespace guitest
