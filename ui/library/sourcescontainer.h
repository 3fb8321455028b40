// The main window's sources panel, as far as the program has one yet: its
// playlist source list, and the rebuilding of its library pop-up and
// top-folder pop-up, which it counts until the panel draws them.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class SourceListbox;

class SourcesContainer : public platform::Object {
public:
    // Rebuilds the library pop-up from the catalogue, the current library
    // chosen, then the top folders.
    void RefreshLibs();
    // Rebuilds the top-folder pop-up from the current library's top folders;
    // a current top folder past the last one or on the separator (2) becomes
    // 0 first.
    void Refreshtopfolders();

    platform::Ref<SourceListbox> playlistmenucp;
    std::int64_t libsRefreshes = 0;
    std::int64_t topfoldersRefreshes = 0;
};

namespace mawra {

// The sources panel, while the main window exists.
inline platform::Ref<SourcesContainer> sourcesarea;

} // namespace mawra
