// The list host's answers to a name window (action code 1): "Type 1" and
// "Type 2" give the selected entries of a song list that grouping value and
// add it to the known values of its type; "Remove if" takes every entry
// whose stored location holds the typed text, in any letter case, out of
// the playlist the list shows. Every request then goes on to the hosted
// list, except a name window's answer that a list other than a song list
// cannot take.
#include "ui/kit/lists/plistertsyd.h"

#include "base/dialogs/messageboxes.h"
#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/notes.h"
#include "model/songs/song.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/lists/plistersuper.h"
#include "ui/lists/piclistsc.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

using platform::Ref;

namespace {

constexpr std::int64_t codeNameAnswer = 1;

Ref<songListsc> songListOf(const Ref<plisterSuper>& list)
{
    return platform::IsA<songListsc>(list) ? platform::Cast<songListsc>(list) : nullptr;
}

// Sets the grouping value of the selected entries (type 0: Type 1, else
// Type 2), redraws the rows and makes the value a known one of the type.
void setSelectedGrouping(songListsc& list, int type, const QString& value)
{
    for (const Ref<plit>& entry : list.plits()) {
        if (!entry)
            continue;
        if (type == 0)
            entry->gtype(value);
        else
            entry->gtypeB(value);
    }
    list.Draw(-1);
    if (const Ref<groupingTypeS>& known = prefmo::groupingTypesp[std::size_t(type)])
        known->add(value);
}

// Takes the entries whose location holds the text out of the shown
// playlist, from the last to the first; the number taken.
std::int64_t removeByLocation(songListsc& list, const QString& text)
{
    const Ref<plitli> playlist = list.Current ? list.Current->playlist : nullptr;
    if (!playlist)
        return 0;
    std::int64_t removed = 0;
    for (qsizetype i = playlist->itemvalue.size() - 1; i >= 0; --i) {
        const Ref<plit>& entry = playlist->itemvalue[i];
        if (entry && entry->oso && entry->oso->path1.contains(text, Qt::CaseInsensitive)) {
            playlist->itemvalue.removeAt(i);
            ++removed;
        }
    }
    return removed;
}

} // namespace

void plistertsyd::actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                          const platform::Variant& v3, const platform::Variant& v4)
{
    const Ref<plisterSuper> list = Item;
    if (code == codeNameAnswer) {
        const QString request = v1.StringValue();
        const QString answer = v2.StringValue();
        const Ref<songListsc> songs = songListOf(list);
        if (request == QLatin1String("Type 1") || request == QLatin1String("Type 2")) {
            if (songs)
                setSelectedGrouping(*songs, request == QLatin1String("Type 1") ? 0 : 1, answer);
        } else if (!songs) {
            return;
        } else if (request == QLatin1String("Remove if") && !answer.isEmpty()) {
            // Only the request that asked for it removes: an answer to any
            // other question leaves the entries alone.
            const std::int64_t removed = removeByLocation(*songs, answer);
            // The picture library's list shows the playlist; so does the
            // hosted list when it is another one. Both read their rows anew,
            // so that no row stands for an entry that is gone.
            // The selections are kept by playlist position: after a removal
            // they would mark other entries, so they go, as with any row
            // removal.
            const Ref<songListsc> library = picwin::imglib ? picwin::imglib->list.Get() : nullptr;
            if (removed > 0) {
                songs->ClearSelection();
                if (library && library != songs && library->Current)
                    library->ClearSelection();
            }
            if (library)
                library->Load(-1);
            if (library != songs)
                songs->Load(-1);
            Globals::MessD(QString::number(removed) + QStringLiteral(" removed"), 0);
        }
    }
    if (list)
        list->actionevent(code, v1, v2, v3, v4);
}
