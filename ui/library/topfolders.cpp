#include "ui/library/topfolders.h"

namespace tabmodule {

platform::Ref<topfolderscontainer> topfolders_init()
{
    auto folders = platform::New<topfolderscontainer>();
    for (const QString& name : {QStringLiteral("All Playlists"), QStringLiteral("Not In Any"), QStringLiteral("-")})
        folders->item.append(platform::New<topfolder>(name, topfolder::programType));
    return folders;
}

} // namespace tabmodule
