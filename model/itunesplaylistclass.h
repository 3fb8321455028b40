// A playlist mirrored from the iTunes library: its name, whether it is a
// folder of playlists, its persistent ID and its folder's, and the iTunes
// track numbers of its tracks in playlist order.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class iTunesPlaylistClass : public platform::Object {
public:
    QString Name;
    bool IsFolder = false;
    QString PersistentID;
    QString ParentPersistentID;
    QList<std::int64_t> ItunesId;
};
