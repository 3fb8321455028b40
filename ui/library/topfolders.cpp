/*
 * Builds a fresh top-folder list from the names sourcesext supplies, in their order, marking each
 * with the program type that renaming and deleting refuse.
 */
#include "model/library/topfolders.h"

#include "ui/library/sourcesext.h"

namespace tabmodule {

platform::Ref<topfolderscontainer> topfolders_init()
{
    auto folders = platform::New<topfolderscontainer>();
    for (std::int64_t i = 0; i < sourcesext::programitems_count(); ++i) {
        auto folder = platform::New<topfolder>();
        folder->type = topfolder::programType;
        folder->name = sourcesext::programitems(i);
        folders->item.append(folder);
    }
    return folders;
}

} // namespace tabmodule
