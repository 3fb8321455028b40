#include "model/library/searches.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/text.h"
#include "model/library/tabmodule.h"

using platform::Ref;

namespace Globals {

void AddToSearchesPlaylist(const QString& text)
{
    const Ref<plitli>& searches = tabmodule::curlibp()->SearchesPlaylist;
    // A search text is no file: an earlier search of it counts whatever its
    // letter case, and the newest spelling takes its place at the top.
    const std::int64_t last = searches->Ubound();
    for (std::int64_t i = 0; i <= last; ++i) {
        if (platform::TextEquals(searches->Item(i)->Path(), text)) {
            searches->Remove(i);
            break;
        }
    }
    auto song = platform::New<Song>(true);
    song->path(text);
    song->SetTitle(text);
    auto entry = platform::New<plit>(song);
    entry->searchLink = 1;
    searches->Insert(entry);
}

void AddTrackFromPlaylist(const Ref<Song>& song) { PlaylistTrackDict->SetValue(song->path1, song); }

void MarkSongAsChanged(const plit& entry) { entry.oso->ModifiedInZembrio = true; }

QString StripTheAtBeginningGP(const QString& text)
{
    if (text.left(6).toLower() == QStringLiteral("• the "))
        return QStringLiteral("• ") + text.mid(6);
    return text;
}

QString StripTheAtBeginning(const QString& text)
{
    if (text.left(4).toLower() == QStringLiteral("the "))
        return text.mid(4);
    return text;
}

} // namespace Globals
