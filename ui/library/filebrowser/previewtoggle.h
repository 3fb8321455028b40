// The preview strip's answer to a second request for the file it already
// holds, shared by the file browser window and the chooser: a playing
// preview stops, a stopped one plays on, from the start once 90 % of the
// file has played.
#pragma once

#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

// True when the player held that file and was toggled; false when the
// caller has a new file to preview.
inline bool togglePreviewOfSameFile(ppla& player, const platform::Ref<platform::FolderItem>& item,
                                    const platform::Ref<platform::FolderItem>& previewed)
{
    if (!player.HasContent() || !previewed || !filemod::filecomp(item, previewed))
        return false;
    if (player.IsPlaying()) {
        player.Stop();
        return true;
    }
    if (player.Position(0) >= 0.9 * player.Duration())
        player.Position(false, false, 0, 0.0);
    player.Play();
    return true;
}
