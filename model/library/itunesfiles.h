// Where the iTunes library file is looked for.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

namespace Globals {

// "iTunes Music Library.xml" in the "iTunes" folder of the user's Music
// folder; nothing when there is no Music folder.
inline platform::Ref<platform::FolderItem> GetDefaultXML()
{
    const platform::Ref<platform::FolderItem> music = platform::SpecialFolder::Music();
    if (!music)
        return nullptr;
    const platform::Ref<platform::FolderItem> itunes = music->Child(QStringLiteral("iTunes"));
    return itunes ? itunes->Child(QStringLiteral("iTunes Music Library.xml")) : nullptr;
}

} // namespace Globals
