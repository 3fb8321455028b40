// Shared pieces of the panel tests: the button fixture (generated skin,
// manual clock, known colours) with an offscreen canvas, list entries of
// their own songs, and the grabs to build/screens/ui-widgets/.
#pragma once

#include "../../buttons/buttontest.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"

#include <QImage>

#include <vector>

namespace panelstest {

// n entries, each of a song of its own.
inline std::vector<platform::Ref<plit>> entries(int n)
{
    std::vector<platform::Ref<plit>> made;
    for (int k = 0; k < n; ++k)
        made.push_back(platform::New<plit>(platform::New<Song>()));
    return made;
}

// The songs of the entries, in order: list rows are copies sharing them.
inline std::vector<platform::Ref<Song>> songsOf(const std::vector<platform::Ref<plit>>& list)
{
    std::vector<platform::Ref<Song>> songs;
    for (const platform::Ref<plit>& entry : list)
        songs.push_back(entry ? entry->Song() : nullptr);
    return songs;
}

inline QImage grab(const platform::Ref<pgui>& canvas, int x, int y, int w, int h)
{
    return canvas->dbpv->pv->image().copy(x, y, w, h);
}

inline bool save(const QString& name, const QImage& image)
{
    return guitest::saveScreen(QStringLiteral("ui-widgets"), name, image);
}

} // namespace panelstest
