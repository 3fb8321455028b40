// The picture window, as far as the program has one yet: its movie player,
// which the auto-pause cycle drives while the window is open, and the
// request to show a picture file there.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "ui/kit/windows/windowm.h"

#include <cstdint>

class movp;
class piclistsc;

namespace picwin {

// The window's movie player (ui/library/video/movp.h); nothing until the
// window is built.
inline platform::Ref<movp> mp;

// The picture window itself; nothing until it is first shown.
inline platform::Ref<windowm> window;

// The window's picture panels, each with its song list: the pictures shown
// lately ("history"), the bookmarks ("bookmarks") and the picture library
// ("img lib", mode 2). Nothing until the window builds them.
inline platform::Ref<piclistsc> history;
inline platform::Ref<piclistsc> bookmarks;
inline platform::Ref<piclistsc> imglib;
inline platform::Ref<piclistsc> bm() { return bookmarks; }

// Shows a picture file in the picture window. Least form until the window
// draws pictures: each request is counted and its file kept.
inline std::int64_t openimageCount = 0;
inline platform::Ref<platform::FolderItem> openimageFile;
inline void Openimage(const platform::Ref<platform::FolderItem>& file)
{
    ++openimageCount;
    openimageFile = file;
}

// Brings the picture window up, making the window the first time. Least
// form: the window is empty until it draws pictures.
inline void Show()
{
    if (!window)
        window = platform::New<windowm>();
    window->show();
}

} // namespace picwin
