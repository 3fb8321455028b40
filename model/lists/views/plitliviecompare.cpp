// Two views compared for what they show, and a view's browser selections
// compared with those of its last load.
#include "model/lists/plitlivie.h"

#include "model/library/zembrioartworkitem.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "model/lists/views/dictkeys.h"

#include <algorithm>

using platform::Ref;

namespace {

std::int64_t albumCode(const plitlivie& view) { return view.Albumfilterval ? view.Albumfilterval->Code() : 0; }

} // namespace

std::int64_t plitlivie::Compare(const Ref<plitlivie>& other, std::int64_t ignoreSearch) const
{
    const plitlivie& that = platform::need(other, "the view to compare with");
    if (ignoreSearch == 0 && !platform::TextEquals(that.SearchStringvalue, SearchStringvalue))
        return 1;
    if (albumCode(that) != albumCode(*this))
        return 1;
    if (that.playlist != playlist)
        return 1;
    if (that.SortedColumn != SortedColumn || that.SortDescending != SortDescending)
        return 1;
    for (std::size_t i = 0; i < browsel.size(); ++i) {
        if (const std::int64_t r = Comparedicts(browsel[i], that.browsel[i]); r != 0)
            return r;
    }
    return 0;
}

// Walks both dictionaries side by side, place by place; a key of the first
// that does not stand at the same place of the second is looked for in the
// whole second one. Past the end of the first its last key is asked again,
// with the value false, so a second dictionary with more picked keys differs.
std::int64_t plitlivie::Comparedicts(const Dict& first, const Dict& second)
{
    constexpr std::int64_t none = -5;
    const QList<std::int64_t> keysA = views::keysOf(first);
    const QList<std::int64_t> keysB = views::keysOf(second);
    const qsizetype countA = keysA.size();
    const qsizetype countB = keysB.size();
    std::int64_t keyA = none;
    std::int64_t keyB = none;
    for (qsizetype i = 0; i < std::max(countA, countB); ++i) {
        bool valueA = false;
        bool valueB = false;
        if (i < countA) {
            keyA = keysA[i];
            valueA = first.value(keyA);
        }
        if (i < countB && keysB[i] == keyA) {
            keyB = keysB[i];
            valueB = second.value(keyB);
        } else {
            for (const std::int64_t key : keysB) {
                keyB = key;
                if (key == keyA) {
                    valueB = second.value(key);
                    break;
                }
            }
        }
        if ((keyA != none) != (keyB != none))
            return 1;
        if (valueA != valueB)
            return 1;
    }
    return 0;
}

std::int64_t plitlivie::nobrowser(const Ref<plitlivie>&) const
{
    for (const Dict& column : browsel) {
        for (auto it = column.cbegin(); it != column.cend(); ++it) {
            if (it.value())
                return 1;
        }
    }
    return 0;
}

std::int64_t plitlivie::CompareLastBrowser()
{
    for (std::size_t i = 0; i < browsel.size(); ++i) {
        if (Comparedicts(browsel[i], lastbsel[i]) != 0) {
            Selected.clear();
            scrollposition(0);
            return 1;
        }
    }
    return 0;
}
