/*
 * Makes and reads back the texts of the song-list menu's items, and finds the deck view or the
 * entry that belongs to a list. The functions keep no state of their own.
 */
#include "ui/main/listcommands/songlistmenucontext.h"

#include "base/common/timetext.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/lists/songlistsc.h"

namespace songlistmenu {

QString searchItemText(const QString& cellText) { return QStringLiteral("Search: ") + cellText.left(searchTextLength); }

QString searchedText(const QString& itemText)
{
    // "Search: Intro: Live" splits into three fields and gives "Intro" in quotes; a text without
    // ": " gives just the two quotes.
    const QStringList fields = itemText.split(QStringLiteral(": "));
    const QString text = fields.size() > 1 ? fields[1] : QString();
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString sampleSlotText(std::int64_t bank, std::int64_t slot)
{
    return QStringLiteral("Load to Samples %1: %2").arg(bank).arg(slot);
}

platform::Ref<deckaltviewsc> deckAltViewOf(const platform::Ref<songListsc>& list)
{
    if (!list)
        return nullptr;
    const auto find = [&list](const auto& views) -> platform::Ref<deckaltviewsc> {
        for (const platform::Ref<deckaltviewsc>& view : views)
            if (view && view->list == list)
                return view;
        return nullptr;
    };
    // The three groups are searched in this order and the first view holding this very list object
    // wins; empty slots are skipped.
    if (auto view = find(playbackOptions::deckaltview))
        return view;
    if (auto view = find(playbackOptions::deckaltviewcomp))
        return view;
    return find(playbackOptions::deckaltview_transitionsampleprelisten);
}

platform::Ref<plit> firstSelected(const platform::Ref<songListsc>& list)
{
    return list ? list->plit(list->listn()) : nullptr;
}

} // namespace songlistmenu
