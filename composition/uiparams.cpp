/*
 * Copies parameter pages deeply and moves values between pages of like layout. Duplicate builds
 * new items at each level, so editing a copy leaves the source alone, while pastefrom writes two
 * value fields into items that already exist. The page clipboard is itself a duplicate, so later
 * edits of the page do not reach it.
 */
#include "composition/uiparams.h"

using platform::New;
using platform::Ref;

Ref<UIParamItem> UIParamItem::Duplicate() const
{
    auto copy = New<UIParamItem>();
    copy->type = type;
    copy->label = label;
    copy->valf = valf;
    copy->vali = vali;
    copy->minf = minf;
    copy->maxf = maxf;
    copy->grouping = grouping;
    copy->disabled = disabled;
    return copy;
}

Ref<UIParamList> UIParamList::Duplicate() const
{
    auto copy = New<UIParamList>();
    copy->label = label;
    copy->id_add = id_add;
    for (const Ref<UIParamItem>& each : item)
        copy->add(each ? each->Duplicate() : nullptr);
    return copy;
}

void UIParamList::pastefrom(const UIParamList& source)
{
    // Items pair up by index: with 3 items here and 5 in the source, 0 to 2 take values and the
    // rest are ignored.
    const std::size_t common = std::min(item.size(), source.item.size());
    for (std::size_t k = 0; k < common; ++k)
        if (item[k] && source.item[k]) {
            item[k]->valf = source.item[k]->valf;
            item[k]->vali = source.item[k]->vali;
        }
}

Ref<UIParamList> UIparamMultiList::CurrentSubParams() const
{
    // Also covers a multi-list without pages, where listn 0 is already out of range.
    if (listn < 0 || listn >= Count())
        return nullptr;
    return list[std::size_t(listn)];
}

Ref<UIparamMultiList> UIparamMultiList::Duplicate() const
{
    auto copy = New<UIparamMultiList>();
    copy->label = label;
    for (const Ref<UIParamList>& page : list)
        copy->add(page ? page->Duplicate() : nullptr);
    copy->listn = listn;
    return copy;
}

void UIparamMultiList::Copy()
{
    if (const Ref<UIParamList> page = CurrentSubParams())
        copied = page->Duplicate();
}

void UIparamMultiList::Paste()
{
    const Ref<UIParamList> page = CurrentSubParams();
    if (page && copied)
        page->pastefrom(*copied);
}

void UIparamMultiList::ClearIntValuesRightclick(const Ref<UIParamList>&, std::int64_t n)
{
    // A negative n would pass the upper bound below and wrap to a huge index.
    if (n < 0)
        return;
    for (const Ref<UIParamList>& page : list)
        if (page && n < page->Count()) {
            // The page argument is ignored, so the clicked box is cleared along with the others.
            const Ref<UIParamItem>& entry = page->item[std::size_t(n)];
            if (entry && entry->rightclickalter)
                entry->vali = 0;
        }
}

void UIparamMultiList::copymultiplerightclick()
{
    const Ref<UIParamList> page = CurrentSubParams();
    if (!page)
        return;
    // The clipboard is replaced even when the page has no group key.
    copied = page->Duplicate();
    if (copied->id_add.isEmpty())
        return;
    for (const Ref<UIParamList>& each : list)
        if (each && each->id_add == copied->id_add)
            each->pastefrom(*copied);
}

void duplicateMultiLists(const std::vector<Ref<UIparamMultiList>>& from, std::vector<Ref<UIparamMultiList>>& into)
{
    for (std::size_t i = 0; i < from.size(); ++i) {
        const Ref<UIparamMultiList> multi = from[i] ? from[i]->Duplicate() : nullptr;
        if (i < into.size())
            into[i] = multi;
        else
            into.push_back(multi);
    }
}
