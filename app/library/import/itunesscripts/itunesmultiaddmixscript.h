// The request that adds the audio files of a saved recording to an iTunes
// playlist, making the playlist first unless it exists. It stops at the
// first script that reports an error.
#pragma once

#include "app/library/import/itunesscripts/itunesscriptinterface.h"
#include "platform/folderitem.h"

#include <QList>
#include <QString>

class AppleScriptMBSv;

class iTunesMultiAddMixScript : public iTunesScriptInterface {
public:
    iTunesMultiAddMixScript(QString playlistName, QList<platform::Ref<platform::FolderItem>> audioFiles)
        : files(std::move(audioFiles)), name(std::move(playlistName))
    {
    }
    bool Execute() override;

    // Empty slots are passed over.
    QList<platform::Ref<platform::FolderItem>> files;
    // The create script of the last run.
    platform::Ref<AppleScriptMBSv> m;
    QString name;
    // The add script of the last file added.
    platform::Ref<AppleScriptMBSv> s;
};
