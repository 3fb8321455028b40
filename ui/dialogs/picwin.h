// The picture window: one window beside the main window, made once on first
// use and set up then, with six views (0 web page, 1 pictures of the page, 2
// history, 3 bookmarks, 4 one picture or movie, 5 image library; it starts
// in 5), a row of buttons on its host canvas, its own File and Edit menus,
// full screen on the current screen or a remembered place, and a movie
// player under a single movie. The web part stays off unless the switch
// file beside the application turns it on. Its controls, menus and keys are
// in ui/dialogs/picwin/.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "ui/kit/windows/windowm.h"

#include <QString>

#include <cstdint>
#include <functional>

class DMenu;
class ZembrioKeyCodeClass;
class URLLoader;
class editfieldsc;
class htmlviewera;
class movp;
class pgui;
class picaltcont;
class picaltsc;
class piclistsc;
class picwinbtn;
namespace platform {
class MenuBar;
class Timer;
} // namespace platform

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

// The view mode, 0 to 5 (see above).
inline std::int64_t viewModev = 0;
// The view to return to from history, bookmarks and the single picture:
// every mode other than 2, 3 and 4 that is set.
inline std::int64_t lastViewModeT = 0;
// Set once Construct has run on the window now made.
inline bool constructed = false;
// The web part, and with it the web download window, switched on by the
// switch file.
inline bool kpic2 = false;
inline std::int64_t kww = 0;
// 1 once the window was opened to show one picture file: Escape closes it.
inline std::int64_t quickopen = 0;
// The mouse on the screen at the timer's last step, and the number of steps
// in a row in which it stood still (the cursor hides from the fifth).
inline std::int64_t sx = 0;
inline std::int64_t sy = 0;
inline std::int64_t sxc = 0;
// True while the window places itself: its own moves store no place.
inline bool placing = false;
// Whether the movie player shows (under a single movie in view mode 4).
inline bool mpVisible = false;

// The single-picture container (view mode 4), whose browser is `view`, and
// the web-picture pane (view mode 1); nothing until the window is set up.
inline platform::Ref<picaltcont> viewer;
inline platform::Ref<picaltcont> webalt;
// The address field (in the canvas only with the web part), the key poller
// that takes the deck keys while the window is in front and the window's
// 28 ms timer.
inline platform::Ref<editfieldsc> urlfield;
inline platform::Ref<ZembrioKeyCodeClass> keyinput;
inline platform::Ref<platform::Timer> Timer1;
// The button of that index, 0 to 10; nothing outside.
platform::Ref<picwinbtn> btn(std::int64_t index);

// The two marker words of the switch file "http1.txt": the first turns the
// web part on, the second the web part and the web download window.
inline const QString webMarker = QStringLiteral("kpw1");
inline const QString webDownloadMarker = QStringLiteral("kpw2");
// The folder in which the switch file is looked up: the one that holds the
// bundle unless a test gives another.
inline platform::Ref<platform::FolderItem> switchFolder;

// ---- The web part (ui/dialogs/picwin/picwinweb.cpp) ---------------------
// The web view (made with the web part) and the address loader it shares
// with the page-pictures and single-picture panes; nothing until set-up.
inline platform::Ref<htmlviewera> web;
inline platform::Ref<URLLoader> URLLoaderp;
// Makes the loader and, with the web part, the web view, and joins them.
void BuildWeb();
// Return in the address field loads its text; a page seen outside the web
// modes switches to the web page. Never reports the key as handled.
bool urlfield_KeyDown(const QString& key);
void web_DocumentBegin(const QString& address);
void web_DocumentComplete(const QString& address);
void web_TitleChanged(const QString& title);
// Records the web view's page at the front of the history, replacing its
// earlier entry; appends it to the bookmarks.
void AddToHist();
void AddToBM();
// Switches to the web mode at once from a web mode, else after a countdown.
void Webdelay(std::int64_t mode);

// Makes the window, hidden at 600 x 400 with its controls, when there is
// none; Build also sets it up (Construct) the first time.
void Create();
void Build();
// The one-time set-up: the switch file, the web folder, the containers, the
// canvas, full screen or the stored place, view mode 5.
void Construct();
// The viewer's pane; the window is built for it.
platform::Ref<picaltsc> viewerPane();
// Switches the view (the movie player off unless to 4); 0, 1 and 5 become
// lastViewModeT.
void viewMode(std::int64_t mode);
void viewModeSingleimage();
// Applies the view mode to the canvas, re-checks full screen and lays out.
void ModeChanged();
// Lays out the containers and the buttons for the current view mode.
void Resized();
void MainHeight(std::int64_t height);
// Covers the current screen ("web fullscreen" 1) or takes the stored place
// and size, centred on the current screen when none was stored.
void SetFullscreen();
void SetMoviePlayer(std::int64_t on);
void MovieView(std::int64_t ignored);
// Closes the window; the next use makes a new one.
void Closer();
// Deletes every item of the settings' "web" folder, following no link.
void CleanHttpfolder();
// The height the window's views have: the window's less its menu bar.
std::int64_t contentHeight();
// Loads an address through the window's address loader; 1 when it was
// opened as a single picture.
std::int64_t loadURL(const QString& address);

// Shows a supported picture or movie file in the single-picture view and
// marks the window as opened for it; each request is counted and its file
// kept.
inline std::int64_t openimageCount = 0;
inline platform::Ref<platform::FolderItem> openimageFile;
void Openimage(const platform::Ref<platform::FolderItem>& file);

// Brings the picture window up, making the window the first time.
void Show();

// ---- Commands (ui/dialogs/picwin/) ------------------------------------
// The program's one File and Edit menu bar of the picture window.
platform::Ref<platform::MenuBar> webmenu();
bool _FileClose_Action();
bool _FileFullsizeView_Action();
bool _FileSaveandOpen_Action();
bool _FileSaveasPDF_Action();
bool _FileSaveImage_Action();
bool _EditPaste_Action();
bool _EditSelectAll_Action();
// The buttons' events, by caption.
void btn_MouseDown(const platform::Ref<picwinbtn>& button, std::int64_t x, std::int64_t y);
bool btn_doubleClick(const platform::Ref<picwinbtn>& button, std::int64_t x, std::int64_t y);
void btn_MenuSelectionev(const platform::Ref<picwinbtn>& button, const platform::Ref<DMenu>& menu);
void btn_delaydonee(const platform::Ref<picwinbtn>& button, const QString& name, std::int64_t value);
// Keys typed into the canvas; the poller's named actions and their gate.
void main_keydown(const QString& key);
void keyinput_DeckKeyDown(const QString& action, bool flag);
bool keyinput_AllowKeys();
// Switches the skin set between "1_grey" and "2_White" and redraws.
void bwApply();
// Re-skins the main window after a skin set switch; installed by the main
// window, nothing before.
inline std::function<void()> reskinMainWindow;
// One tick of the 28 ms timer: the key poller, the fields' tick, the
// containers' and the image library's steps, and the cursor hidden while the
// mouse stands still.
void Timer1_Action();

} // namespace picwin
