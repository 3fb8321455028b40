/*
 * Turns a shortcut group into an ordered, filtered list of entry indexes, and answers two
 * questions about the groups as a whole. Rows sorts the entries by SortKey, then puts each through
 * the main group, group number, CategoryAdmits and search tests, and an entry must pass them all.
 * It works on its arguments alone, while NewGroupName and FindDuplicate read keybmod::ksdi.
 * Nothing here changes a group, and the returned indexes hold only while the dictionary keeps its
 * entries in place.
 */
#include "input/shortcuts/editorrows.h"

#include "base/common/texthelpers.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/shortcuts/shortcutgroups.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

using platform::Dictionary;
using platform::Ref;

namespace editorrows {

namespace {

const QString keyGroupPrefix = QStringLiteral("key group ");

Ref<KeyShortcutContainer> recordAt(const Dictionary& group, qsizetype index)
{
    return group.Value(group.Key(index)).ObjectValue<KeyShortcutContainer>();
}

bool beginsWithAny(const QString& name, std::initializer_list<const char*> prefixes)
{
    for (const char* prefix : prefixes)
        if (MoreGlobals::leftIs(name, QLatin1String(prefix)))
            return true;
    return false;
}

// The whole number after "key group ".
std::int64_t keyGroupNumber(const QString& name)
{
    return std::int64_t(std::trunc(platform::Val(name.mid(keyGroupPrefix.size()))));
}

// Each blank-separated word must occur somewhere in the name, in no set order: "vol left" admits
// "Deck Left: volume up", "vol right" does not. The text "Search..." counts as no search.
bool searchAdmits(const QString& search, const QString& name)
{
    if (search.isEmpty() || platform::TextEquals(search, QStringLiteral("Search...")))
        return true;
    for (const QString& word : search.split(QLatin1Char(' ')))
        if (!word.isEmpty() && !name.contains(word, Qt::CaseInsensitive))
            return false;
    return true;
}

bool sameKey(const KeyShortcutContainer& a, const KeyShortcutContainer& b)
{
    return a.KeyCode == b.KeyCode && a.IsAltKey == b.IsAltKey && a.IsControlkey == b.IsControlkey &&
           a.isShiftKey == b.isShiftKey && a.isCommandKey == b.isCommandKey;
}

bool isVideoAction(const QString& name) { return MoreGlobals::leftIs(name, QStringLiteral("nm ")); }

} // namespace

// Works on a copy meant for comparing only. "gain up" becomes "gaina" and "gain down" becomes
// "gainz", where the plain text would put "down" first.
QString SortKey(const QString& name)
{
    QString key = name;
    key.replace(QStringLiteral(" increase"), QStringLiteral("a"), Qt::CaseInsensitive);
    key.replace(QStringLiteral(" decrease"), QStringLiteral("z"), Qt::CaseInsensitive);
    key.replace(QStringLiteral(" up"), QStringLiteral("a"), Qt::CaseInsensitive);
    key.replace(QStringLiteral(" down"), QStringLiteral("z"), Qt::CaseInsensitive);
    return key;
}

bool CategoryAdmits(const QString& category, const QString& name, std::int64_t keyCode)
{
    const auto is = [&](const char* text) { return platform::TextEquals(category, QLatin1String(text)); };
    if (is("Deck Left"))
        return beginsWithAny(name, {"Deck Left"});
    if (is("Deck Right"))
        return beginsWithAny(name, {"Deck Right"});
    if (is("Deck C"))
        return beginsWithAny(name, {"Deck C:"});
    if (is("Deck D"))
        return beginsWithAny(name, {"Deck D:"});
    if (is("Deck E"))
        return beginsWithAny(name, {"Deck E:"});
    if (is("Editor A"))
        return beginsWithAny(name, {"Deck Editor A", "Editor A"});
    if (is("Editor B"))
        return beginsWithAny(name, {"Deck Editor B", "Editor B"});
    if (is("Editor C"))
        return beginsWithAny(name, {"Deck Editor C", "Editor C"});
    if (is("Deck Selected"))
        return beginsWithAny(name, {"Deck Selected", "Selected Deck"});
    if (is("Prelisten"))
        return beginsWithAny(name, {"prelisten"});
    // Wider than the single deck categories: "Deck F: " and "Deck G: " have no category of their
    // own and are found here.
    if (is("Decks"))
        return beginsWithAny(name, {"Deck ", "Selected Deck"});
    if (is("Effects"))
        return beginsWithAny(name, {"Effects"});
    if (is("Menus"))
        return beginsWithAny(name, {"__", "Menu Open"});
    if (is("Lists"))
        return beginsWithAny(name, {"Lists: "});
    if (is("Samples"))
        return beginsWithAny(name, {"Samples "});
    if (is("Transition"))
        return beginsWithAny(name, {"Transition: "});
    // Admits what none of these openings fits. "Deck " covers the left, right, lettered and editor
    // decks at once.
    if (is("Other"))
        return !beginsWithAny(name, {"Transition: ", "Effects", "Samples ", "Lists: ", "Editor ", "Deck ",
                                     "Selected Deck", "__", "Menu Open"});
    if (is("Used"))
        return keyCode != -1;
    // "All", "-" and any other text.
    return true;
}

QList<qsizetype> Rows(const Dictionary& group, const Filter& filter)
{
    struct Entry {
        QString sortKey;
        QString name;
        qsizetype index;
    };
    QList<Entry> entries;
    const qsizetype count = group.Count();
    entries.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QString name = group.Key(i).StringValue();
        entries.append({SortKey(name), name, i});
    }
    // Entries with equal sort keys stay in dictionary order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.sortKey.compare(b.sortKey, Qt::CaseInsensitive) < 0;
    });
    QList<qsizetype> rows;
    qsizetype groupRows = 0;
    for (const Entry& entry : entries) {
        const Ref<KeyShortcutContainer> record = recordAt(group, entry.index);
        if (!record)
            continue;
        if (filter.mainGroup == 1 && record->maingroup != 1)
            continue;
        const bool groupRow = MoreGlobals::leftIs(entry.name, keyGroupPrefix);
        if (groupRow && keyGroupNumber(entry.name) > filter.lastGroup)
            continue;
        if (!CategoryAdmits(filter.category, entry.name, record->KeyCode))
            continue;
        if (!searchAdmits(filter.search, entry.name))
            continue;
        if (record->grouping == 9 && (entry.name.contains(QStringLiteral(" Get "), Qt::CaseInsensitive) ||
                                      entry.name.contains(QStringLiteral(" Set "), Qt::CaseInsensitive)))
            continue;
        // groupRows is both the count of group rows so far and the slot for the next one, so they
        // gather at the front in the order of the sort. If the sort yields A, key group 1, B, key
        // group 2, the result is key group 1, key group 2, A, B.
        if (groupRow)
            rows.insert(groupRows++, entry.index);
        else
            rows.append(entry.index);
    }
    return rows;
}

// Only proposes a name and adds no group, so a second call before the caller appends one gives the
// same answer.
QString NewGroupName()
{
    const auto taken = [](const QString& name) {
        return std::any_of(keybmod::ksdi.cbegin(), keybmod::ksdi.cend(),
                           [&](const Ref<ksdict>& group) { return platform::TextEquals(group->na, name); });
    };
    QString name = QStringLiteral("new group");
    // The list of groups is finite, so a free number is reached. With "new group" and "new group
    // 3" present the result is "new group 2".
    for (int n = 2; taken(name); ++n)
        name = QStringLiteral("new group ") + QString::number(n);
    return name;
}

std::optional<Pair> FindDuplicate()
{
    for (qsizetype g = 0; g < keybmod::ksdi.size(); ++g) {
        const Dictionary& group = *keybmod::ksdi[g]->dic;
        const qsizetype count = group.Count();
        for (qsizetype j = 0; j < count; ++j) {
            const Ref<KeyShortcutContainer> a = recordAt(group, j);
            // Shortcuts without a key share KeyCode -1 and could match one another, so they are
            // passed over. The partner needs no such test, as its code must equal this one.
            if (!a || a->KeyCode == -1 || isVideoAction(group.Key(j).StringValue()))
                continue;
            // Starting at 0 still gives first < second: a match with a lower k would have been
            // returned when that k was the outer entry.
            for (qsizetype k = 0; k < count; ++k) {
                if (k == j || isVideoAction(group.Key(k).StringValue()))
                    continue;
                const Ref<KeyShortcutContainer> b = recordAt(group, k);
                if (b && sameKey(*a, *b))
                    return Pair{g, j, k};
            }
        }
    }
    return std::nullopt;
}

} // namespace editorrows
