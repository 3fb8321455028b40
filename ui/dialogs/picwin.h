// The picture window, as far as the program has one yet: its movie player,
// which the auto-pause cycle drives while the window is open, its host
// canvas with one single-picture pane filling it (the viewer's pane), and
// the request to show a picture file there. Its page view, library panel
// and movie area come with the window's own layout.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "ui/kit/windows/windowm.h"

#include <QString>

#include <cstdint>

class movp;
class pgui;
class picaltsc;
class piclistsc;

namespace picwin {

// The window's movie player (ui/library/video/movp.h); nothing until the
// window is built.
inline platform::Ref<movp> mp;

// The picture window itself; nothing until it is first shown.
inline platform::Ref<windowm> window;
// Its host canvas, on which its panes open their menus; and the viewer's
// single-picture pane. Nothing until the window is built.
inline platform::Ref<pgui> canvas;
inline platform::Ref<picaltsc> view;

// The window's picture panels, each with its song list: the pictures shown
// lately ("history"), the bookmarks ("bookmarks") and the picture library
// ("img lib", mode 2). Nothing until the window builds them.
inline platform::Ref<piclistsc> history;
inline platform::Ref<piclistsc> bookmarks;
inline platform::Ref<piclistsc> imglib;
inline platform::Ref<piclistsc> bm() { return bookmarks; }

// The view mode: 0 the web page view, 4 the single-picture view.
inline std::int64_t viewModev = 0;
// The last address handed to the window's address loader, which comes with
// the window's web part; until then it is only kept.
inline QString loadedURL;

// Makes the window, its canvas and its pane when there are none yet.
void Build();
// The viewer's pane; the window is built for it.
platform::Ref<picaltsc> viewerPane();
void viewMode(std::int64_t mode);
std::int64_t loadURL(const QString& address);

// Shows a picture file in the viewer's pane; each request is counted and
// its file kept.
inline std::int64_t openimageCount = 0;
inline platform::Ref<platform::FolderItem> openimageFile;
void Openimage(const platform::Ref<platform::FolderItem>& file);

// Brings the picture window up, making the window the first time.
void Show();

} // namespace picwin
