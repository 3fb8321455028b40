// The request that asks iTunes where the file of an entry's track (by its
// persistent ID) lies now. iTunes answers `alias "<volume>:<folder>:...:<file>"`;
// the path is resolved on the mounted volume of that name. Run directly by
// its caller, never queued.
#pragma once

#include "app/library/import/itunesscripts/itunesscriptinterface.h"
#include "platform/folderitem.h"

#include <QString>

class plit;

class iTunesRetrieveFileScript : public iTunesScriptInterface {
public:
    explicit iTunesRetrieveFileScript(platform::Ref<plit> entry) : Item(std::move(entry)) {}
    // Whether the file was found; Result is then set.
    bool Execute() override;
    bool IsExecuted() const { return false; }
    bool IsOK() const { return false; }

    // The file an alias answer names: the text after `alias "` up to the
    // closing quote, resolved on the volume its first element names.
    // Nothing for any other answer or a volume not mounted.
    static platform::Ref<platform::FolderItem> FileOfAnswer(const QString& answer);

    platform::Ref<plit> Item;
    platform::Ref<platform::FolderItem> Result;
};
