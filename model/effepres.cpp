/*
 * Numbers each preset as it is constructed and makes deep copies, in which an empty entry stays an
 * empty place so that indices match.
 */
#include "model/effepres.h"

namespace {

std::int64_t nextPresetId()
{
    static std::int64_t last = 0;
    return ++last;
}

} // namespace

effepres::effepres(std::int64_t kind) : ntype(kind), presetid(nextPresetId()) {}

platform::Ref<effepres> effepres::Duplicate() const
{
    auto copy = platform::New<effepres>(ntype);
    copy->nname = nname;
    copy->bypass = bypass;
    for (const platform::Ref<effpresetin>& entry : pp)
        copy->pp.append(entry ? entry->Duplicate() : nullptr);
    return copy;
}
