// What the song-list menu's builder and the handler of its choices agree
// on: the menu's name, the mark of the search item, the texts made of
// numbers, the alternative deck view that hosts a list and the entry the
// items about one song act on.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class deckaltviewsc;
class plit;
class songListsc;

namespace songlistmenu {

// The name of the top menu and of the submenus whose choices go back to
// the same handler.
inline const QString menuName = QStringLiteral("songlistMenu");
// The item mode that marks the "Search: " item.
constexpr std::int64_t searchMode = 12;
// The longest part of a cell's text that the search item carries.
constexpr qsizetype searchTextLength = 35;

// "Search: " and the first 35 characters of the cell's text.
QString searchItemText(const QString& cellText);
// The text searched for by a search item: the part of its text after the
// first ": " up to the next one, in double quotes.
QString searchedText(const QString& itemText);
// "Load to Samples " + bank + ": " + slot, both counted from 1.
QString sampleSlotText(std::int64_t bank, std::int64_t slot);
// The alternative deck view (decks C to G, the composition decks, the
// transition-sample prelisten decks) whose own list the list is; nothing
// for any other list.
platform::Ref<deckaltviewsc> deckAltViewOf(const platform::Ref<songListsc>& list);
// The entry of the list's focus row, which the items about one song act on;
// nothing without a list.
platform::Ref<plit> firstSelected(const platform::Ref<songListsc>& list);

} // namespace songlistmenu
