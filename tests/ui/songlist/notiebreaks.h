// Empty tie-break sort columns for the lifetime of an object, for tests
// whose sorts must follow the clicked column alone.
#pragma once

#include "base/globals/globalobjects.h"
#include "platform/dictionary.h"

#include <array>

namespace coretest {

// Empty tie-break sort columns, as a first start has them, for the lifetime
// of the object.
class NoTieBreaks {
public:
    NoTieBreaks() : saved(Globals::ColumnSortingDict)
    {
        for (auto& level : Globals::ColumnSortingDict)
            level = platform::New<platform::Dictionary>();
    }
    ~NoTieBreaks() { Globals::ColumnSortingDict = saved; }
    NoTieBreaks(const NoTieBreaks&) = delete;
    NoTieBreaks& operator=(const NoTieBreaks&) = delete;

private:
    decltype(Globals::ColumnSortingDict) saved;
};

} // namespace coretest
