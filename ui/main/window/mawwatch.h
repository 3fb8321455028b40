// The requests the main window takes, told as they arrive to a watcher that a
// test installs to follow what its input asked for. The program installs
// none: every call reaches the empty stand-in, so nothing is kept and the
// window holds no record of its requests.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class plit;

class MawWatch {
public:
    virtual ~MawWatch() = default;
    // A load onto main player 0 or 1 by the user (maw::LoadTrackAsUser),
    // before it is tried.
    virtual void userLoad(std::int64_t, const platform::Ref<plit>&) {}
    // The interface follows a mix-mode change (maw::MixModeSwitch).
    virtual void mixModeSwitch() {}
    // A named key action of the key poller went down (held: a later event of
    // a held key) or up (maw::KeyInput_DeckKeyDown, KeyInput_DeckKeyUp).
    virtual void keyAction(const QString&, bool /*down*/, bool /*held*/) {}
    // The list prelisten (maw::LoadTrackPreview) or the playlist prelisten
    // (maw::LoadTrackPreviewSub) is asked to load the entry, before it tries.
    virtual void previewRequest(const platform::Ref<plit>&) {}
    virtual void subPreviewRequest(const platform::Ref<plit>&) {}
    // The library search runs with the text and mode (maw::SearchMethod).
    virtual void searchRun(const QString&, std::int64_t /*mode*/) {}
    // A new playlist or folder is asked for (maw::NewPlaylist, maw::NewFolder).
    virtual void newPlaylistRequest(std::int64_t /*mode*/, std::int64_t /*noPlacement*/) {}
    virtual void newFolderRequest(std::int64_t /*mode*/, std::int64_t /*noPlacement*/) {}
};

// The watcher installed, or one that does nothing.
MawWatch& mawWatch();
// Installs the watcher (nothing: none again) and gives the one before.
MawWatch* setMawWatch(MawWatch* watch);
