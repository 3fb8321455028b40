// Two views compared for what they show.
#include "ui/lists/plitlivie.h"

#include "pictures/zembrioartworkitem.h"
#include "platform/text.h"

using platform::Ref;

// Gives 0 when both views show the same and 1 otherwise, so the result tells same from different
// but gives no sort order.
std::int64_t plitlivie::Compare(const Ref<plitlivie>& other, std::int64_t ignoreSearch) const
{
    if (!other)
        return 1;
    if (other->playlist != playlist)
        return 1;
    // Any nonzero ignoreSearch skips this test, so two views that differ only in their search text
    // then compare as 0.
    if (ignoreSearch == 0 && !platform::TextEquals(other->SearchStringvalue, SearchStringvalue))
        return 1;
    // One album filter: the same artwork record, or none on both.
    const bool albumSame = Albumfilterval && other->Albumfilterval
                               ? Albumfilterval->Code() == other->Albumfilterval->Code()
                               : !Albumfilterval && !other->Albumfilterval;
    if (!albumSame)
        return 1;
    if (other->SortedColumn != SortedColumn || other->SortDescending != SortDescending)
        return 1;
    for (std::size_t i = 0; i < browsel.size(); ++i)
        if (other->browsel[i] != browsel[i])
            return 1;
    return 0;
}
