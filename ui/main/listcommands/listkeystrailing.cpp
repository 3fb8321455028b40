// The steps of the list key handler that run after its chain of names,
// whether a name matched or not: the library tab by number, sorting the
// library list by a column (group 14), the column-browser keys (group 15)
// and the library search for a tag of the current list's selection.
#include "ui/main/listcommands/listkeyactions.h"

#include "base/globals/globalobjects.h"
#include "base/values/keyshortcutcontainer.h"
#include "model/lists/plit.h"
#include "platform/text.h"
#include "platform/thread.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/ptabviesc.h"
#include "model/library/searches.h"
#include "base/values/tabclass.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/browser/browserlistbox.h"
#include "model/lists/columns.h"
#include "ui/lists/columnsc.h"
#include "model/lists/views/hdcontentmod.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QSet>

#include <algorithm>

using platform::Ref;

namespace listkeys {
namespace {

// "Library Tab 1" to "Library Tab 10": that tab, or the last one when
// there are fewer. Every number is compared, as written without leading
// zeros.
void libraryTabByNumber(const QString& name)
{
    for (std::int64_t n = 1; n <= 10; ++n) {
        if (!platform::TextEquals(name, QStringLiteral("Library Tab %1").arg(n)))
            continue;
        if (mawra::libraryarea && mawra::libraryarea->LibraryTabs)
            mawra::libraryarea->LibraryTabs->SimulateChangeTab(n - 1, 0);
    }
}

// A second press on the column the library is sorted by reverses the
// order; a new column starts ascending.
void sortByColumn(std::int64_t column)
{
    const Ref<songListsc>& library = mawra::tlist;
    if (!library)
        return;
    if (library->bSortedColumn() == column) {
        library->bSortDescending(!library->bSortDescending());
    } else {
        library->bSortDescending(false);
        library->bSortedColumn(column);
    }
    if (mawra::libraryarea && mawra::libraryarea->ListHeading)
        mawra::libraryarea->ListHeading->Draw(nullptr, false, false);
}

// Browser `column` (0 to 2): op -2 browses by column key `key` with nothing
// selected; 2 goes to its last row; -1 and 1 step its current row (from no
// row, to row 0).
void browserKey(std::int64_t column, std::int64_t op, std::int64_t key)
{
    if (column < 0 || column > 2)
        return;
    const std::size_t b = std::size_t(column);
    if (op == -2) {
        const Ref<songListsc>& library = mawra::tlist;
        if (!library || !library->Current)
            return;
        if (Globals::ctab) {
            const QString title = columns_t::asString(key);
            if (hdcontentmod::browserKeysfbList(library->Current->playlist))
                Globals::ctab->BrowserKeyfb[b] = title;
            else
                Globals::ctab->BrowserKey[b] = title;
        }
        library->Current->browsel[b] = {};
        library->Load(-1);
        return;
    }
    const Ref<BrowserClass>& browser = mawra::browser[0];
    const Ref<BrowserListbox> list = browser ? browser->List[b] : nullptr;
    if (!list)
        return;
    if (op == 2)
        list->listn(true, list->ListCount() - 1);
    else
        list->listn(true, std::max<std::int64_t>(0, std::min(list->ListCount() - 1, list->listn() + op)));
}

// The tag's value of an entry; empty for a tag outside the five.
QString tagValue(const plit& entry, const QString& tag)
{
    if (platform::TextEquals(tag, QStringLiteral("artist")))
        return entry.Artist();
    if (platform::TextEquals(tag, QStringLiteral("album")))
        return entry.Album();
    if (platform::TextEquals(tag, QStringLiteral("genre")))
        return entry.Genre();
    if (platform::TextEquals(tag, QStringLiteral("composer")))
        return entry.Composer();
    if (platform::TextEquals(tag, QStringLiteral("grouping")))
        return entry.Grouping();
    return {};
}

// The distinct values (letter case aside, a leading "the " dropped) of the
// tag over the current list's selected rows, joined by blanks within one
// pair of double quotes, searched over the whole current library.
void searchForSelected(const Context& c, const QString& tag)
{
    const Ref<songListsc> list = currentSongList(c.window);
    if (!list)
        return;
    QSet<QString> taken;
    QString text;
    for (std::int64_t row = std::max<std::int64_t>(0, list->firstselected()); row < list->ListCount(); ++row) {
        if (list->Selected(row)) {
            const Ref<plit> entry = list->plit(row);
            const QString value = entry ? Globals::StripTheAtBeginning(tagValue(*entry, tag)) : QString();
            if (!value.isEmpty() && !taken.contains(value.toCaseFolded())) {
                taken.insert(value.toCaseFolded());
                if (!text.isEmpty())
                    text += QLatin1Char(' ');
                text += value;
            }
        }
        platform::YieldToNextThread();
    }
    if (text.isEmpty())
        return;
    c.window.SearchMethod(QLatin1Char('"') + text + QLatin1Char('"'), 1);
}

constexpr qsizetype searchPrefixLength = 20; // "search for selected "

} // namespace

void trailingSteps(const Context& c, const QString& name)
{
    libraryTabByNumber(name);
    if (c.key->grouping == 14)
        sortByColumn(c.key->ind[0]);
    if (c.key->grouping == 15)
        browserKey(c.key->ind[0], c.key->ind[1], c.key->ind[2]);
    if (platform::TextEquals(name.left(searchPrefixLength), QStringLiteral("search for selected ")))
        searchForSelected(c, name.mid(searchPrefixLength));
}

} // namespace listkeys
