/*
 * Builds the fixed first entries of a top folder list; programitems_count() bounds the loop, so it
 * and the switch must change together, or a name is left out or an entry comes out nameless.
 */
#include "model/library/topfolders.h"

namespace tabmodule {

QString programitems(std::int64_t index)
{
    switch (index) {
    case 0: return QStringLiteral("All Playlists");
    case 1: return QStringLiteral("Not In Any");
    case 2: return QStringLiteral("-");
    default: return {};
    }
}

platform::Ref<topfolderscontainer> topfolders_init()
{
    auto folders = platform::New<topfolderscontainer>();
    for (std::int64_t i = 0; i < programitems_count(); ++i) {
        auto folder = platform::New<topfolder>();
        folder->type = topfolder::programType;
        folder->name = programitems(i);
        folders->item.append(folder);
    }
    return folders;
}

} // namespace tabmodule
