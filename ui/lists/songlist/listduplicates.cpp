#include "ui/lists/songlist/listduplicates.h"

#include "ui/lists/songlistsc.h"

namespace prefmo {

void listDuplicates(const platform::Ref<songListsc>& list, std::int64_t mode)
{
    ++listDuplicatesCalls;
    listDuplicatesList = list;
    listDuplicatesMode = mode;
}

} // namespace prefmo
