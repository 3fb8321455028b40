/*
 * Keeps search texts as song entries in the searches playlist, files songs by path, flags changed
 * songs and strips a leading article.
 */
#include "ui/library/searches.h"

#include "app/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/text.h"
#include "ui/library/tabmodule.h"

using platform::Ref;

namespace Globals {

void AddToSearchesPlaylist(const QString& text)
{
    const Ref<plitli>& searches = tabmodule::curlibp()->SearchesPlaylist;
    // Walks from the end, so removeAt shifts only indexes already visited.
    for (std::int64_t i = searches->Ubound(); i >= 0; --i) {
        // A search text is no file: an earlier search matches whatever its
        // letter case.
        if (searches->itemvalue[i]->searchLink == 1 && platform::TextEquals(searches->itemvalue[i]->oso->titlevalue, text))
            searches->itemvalue.removeAt(i);
    }
    auto song = platform::New<Song>(true);
    song->path(text);
    song->SetTitle(text);
    auto entry = platform::New<plit>(song);
    // The mark the loop above looks for when the same text is searched again.
    entry->searchLink = 1;
    searches->AddItem(entry, false, false);
}

void AddTrackFromPlaylist(const Ref<Song>& song) { PlaylistTrackDict->SetValue(song->path1, song); }

void MarkSongAsChanged(const plit& entry) { entry.oso->ModifiedInZembrio = true; }

QString StripTheAtBeginningGP(const QString& text)
{
    // Six characters with the bullet and both blanks: "• The Road" becomes "• Road".
    if (text.left(6).toLower() == QStringLiteral("• the "))
        return QStringLiteral("• ") + text.mid(6);
    return text;
}

QString StripTheAtBeginning(const QString& text)
{
    // The blank is part of the test, so "Theory" stays whole.
    if (text.left(4).toLower() == QStringLiteral("the "))
        return text.mid(4);
    return text;
}

} // namespace Globals
