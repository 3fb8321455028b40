// What a view is called and what its browser columns pick, in words: the
// name the tabs and the playlist files give a view, and the line a song
// list shows under an empty search result.
#include "model/lists/plitlivie.h"

#include "base/globals/globalobjects.h"
#include "model/lists/views/browserkeys.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/text.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "model/lists/views/hdcontentmod.h"
#include "model/lists/views/dictkeys.h"

#include <QStringList>

#include <algorithm>

using platform::Ref;

namespace {

// The string pool that each browser column lists: folder listings have
// columns of their own.
std::array<std::int64_t, 3> columnPools(const Ref<plitli>& playlist)
{
    return hdcontentmod::browserKeysfbList(playlist) ? prefmo::browserkeyfb : prefmo::browserkey;
}

QString keyText(std::int64_t pool, std::int64_t key) { return dcst::getn(int(pool), std::uint32_t(key)); }

} // namespace

QString plitlivie::nam() const
{
    const std::array<std::int64_t, 3> pools = columnPools(playlist);
    QString browserPart;
    for (std::size_t c = 3; c-- > 0;) {
        if (browsel[c].isEmpty())
            continue;
        const QList<std::int64_t> keys = views::keysOf(browsel[c]);
        browserPart = keyText(pools[c], keys[0]);
        if (keys.size() > 1)
            browserPart += QStringLiteral(", ") + keyText(pools[c], keys[1]);
        break;
    }
    if (!playlist)
        return {};

    QString base;
    // Without a current tab (before the first tab is chosen) no artwork
    // browser shows, so a view can still be named, and saved, then.
    const bool artworkShown = Globals::ctab && Globals::ctab->ShowArtworkBrowser();
    if (!browserPart.isEmpty())
        base = browserPart;
    else if (artworkShown && Albumfilterval)
        base = Albumfilterval->album;
    else if (!SearchStringvalue.isEmpty() && playlist == tabmodule::libraryPlaylist())
        base = QString();
    else
        base = playlist->Name(); // a folder listing is named after its location

    if (SearchStringvalue.isEmpty())
        return base;
    if (base.isEmpty())
        return SearchStringvalue;
    return SearchStringvalue + QLatin1Char('-') + base;
}

QString plitlivie::browserInfo() const
{
    const std::array<std::int64_t, 3> pools = columnPools(playlist);
    for (std::size_t c = 3; c-- > 0;) {
        QStringList texts;
        for (auto it = browsel[c].cbegin(); it != browsel[c].cend(); ++it) {
            if (it.value())
                texts.append(keyText(pools[c], it.key()));
        }
        std::sort(texts.begin(), texts.end(),
                  [](const QString& a, const QString& b) { return platform::CompareText(a, b) < 0; });
        const QString joined = texts.join(QStringLiteral(", "));
        if (!joined.isEmpty())
            return joined;
    }
    return {};
}
