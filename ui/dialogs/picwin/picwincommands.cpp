// The picture window's commands: its File and Edit menu bar and the answers
// to its items, its buttons by caption (with the "Pic opts" menu of a right
// click on "Fulls"), the keys typed into its canvas, the deck keys' named
// actions while it is in front, and the switch between the grey and the
// white skin sets.
#include "ui/dialogs/picwin/picwinparts.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefs.h"
#include "input/keys/modifierkeys.h"
#include "model/library/picmod.h"
#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "platform/gui/menubar.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/macmenu.h"
#include "ui/library/video/movp.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/picaltcont.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/picturehelpers.h"
#include "ui/pictures/web/htmlviewera.h"
#include "ui/pictures/web/httpdown.h"
#include "ui/pictures/web/urlloader.h"

#include <QLineEdit>

using platform::MenuItem;
using platform::New;
using platform::Ref;

namespace {

constexpr int upArrowKey = 30;
constexpr int downArrowKey = 31;
constexpr int escapeKey = 27;
constexpr int returnKey = 13;

// An empty key gives -1, which matches none of the codes above, so it falls through every
// comparison.
int firstCode(const QString& key) { return key.isEmpty() ? -1 : key.at(0).unicode(); }

std::int64_t commandPref(const char* key) { return Globals::Prefs->Int(QString::fromLatin1(key), 0); }
// Relies on the stored value being 0 or 1; a preference never set reads as 0 and becomes 1.
void commandToggle(const char* key) { Globals::Prefs->SetInt(QString::fromLatin1(key), 1 - commandPref(key)); }

// The name is the key for lookups such as removeSaveItems in picwin.cpp, so changing a name here
// means changing it there. The text is only what the user reads.
Ref<MenuItem> menuItem(const char* name, const char* text, const char* shortcut,
                       MenuItem::Kind kind = MenuItem::Kind::Plain)
{
    auto item = New<MenuItem>(QString::fromLatin1(name), QString::fromLatin1(text), kind);
    item->AutoEnable = true;
    item->Visible = true;
    item->Shortcut = QString::fromLatin1(shortcut);
    return item;
}

// Takes a plain function pointer, so a lambda given here must not capture anything.
Ref<MenuItem> handled(Ref<MenuItem> item, bool (*action)())
{
    item->handler = action;
    return item;
}

// The platform's quit item: the main menu's quit.
bool quitAction()
{
    // Borrows the handler of the main menu's quit item, so both quit the same way. A missing menu,
    // item or handler gives false.
    const Ref<MenuItem> file = MacMenu::instance()->Menu(QStringLiteral("FileMenu"));
    const Ref<MenuItem> quit = file ? file->Child(QStringLiteral("FileQuit")) : nullptr;
    return quit && quit->handler ? quit->handler() : false;
}

Ref<platform::MenuBar> makeWebmenu()
{
    auto bar = New<platform::MenuBar>();
    const Ref<MenuItem> file = menuItem("FileMenu", "&File", "");
    file->Append(handled(menuItem("FileClose", "Close", "Ctrl+W"), picwin::_FileClose_Action));
    file->Append(handled(menuItem("FileFullsizeView", "Fullsize View", "Ctrl+F"), picwin::_FileFullsizeView_Action));
    file->Append(handled(menuItem("FileSaveandOpen", "Save and Open", "Ctrl+Shift+S"), picwin::_FileSaveandOpen_Action));
    file->Append(handled(menuItem("FileSaveImage", "Save Image", "Ctrl+S"), picwin::_FileSaveImage_Action));
    file->Append(handled(menuItem("FileSaveasPDF", "Save as PDF", "Ctrl+P"), picwin::_FileSaveasPDF_Action));
    file->Append(handled(menuItem("FileQuit", "&Quit", "", MenuItem::Kind::Quit), quitAction));
    bar->Append(file);
    const Ref<MenuItem> edit = menuItem("EditMenu", "&Edit", "");
    edit->Append(menuItem("EditUndo", "&Undo", "Ctrl+Z"));
    edit->Append(menuItem("UntitledMenu1", "-", ""));
    edit->Append(menuItem("EditCut", "Cu&t", "Ctrl+X"));
    // The window is looked up when the item is chosen, not when the bar is made, because the bar
    // outlives any one window.
    edit->Append(handled(menuItem("EditCopy", "&Copy", "Ctrl+C"), [] {
        if (picwin::window)
            picwin::window->_Editcopy_Action();
        return false;
    }));
    edit->Append(handled(menuItem("EditPaste", "&Paste", "Ctrl+V"), picwin::_EditPaste_Action));
    edit->Append(menuItem("EditClear", "&Delete", ""));
    edit->Append(menuItem("UntitledMenu0", "-", ""));
    edit->Append(handled(menuItem("EditSelectAll", "Select &All", "Ctrl+A"), picwin::_EditSelectAll_Action));
    bar->Append(edit);
    return bar;
}

// The "Pic opts" menu of a right click on "Fulls".
void showPicOpts(const Ref<picwinbtn>& button)
{
    // The check marks show the settings at the moment the menu opens. btn_MenuSelectionev compares
    // the menu name and the item texts literally, so both places must keep the same wording.
    auto menu = New<DMenu>();
    const auto add = [&](const char* text, bool checked) {
        menu->AddItem(QString::fromLatin1(text), QString());
        // Marks the item that was just added, so it has to follow AddItem directly.
        menu->LastChecked(checked);
    };
    add("Invert Colors", commandPref("piclib invert colors") == 1);
    add("Invert Hue", commandPref("piclib invert hue") == 1);
    add("Image Area", picmod::papersize() == 1);
    add("Hide Playlist", commandPref("picwin hide playlist") == 1);
    menu->returnto(button);
    menu->name = QStringLiteral("Pic opts");
    picwin::canvas->ShowMenu(menu, button);
}

} // namespace

namespace picwin {

// Made on the first call and shared from then on, so a change to its items, such as the removal of
// the save items, lasts into later windows.
Ref<platform::MenuBar> webmenu()
{
    static const Ref<platform::MenuBar> shared = makeWebmenu();
    return shared;
}

// Steps back before it closes: with a picture opened from the library, the mode is 4 and
// lastViewModeT is 5, so the first Ctrl+W returns to the library and the second closes the window.
bool _FileClose_Action()
{
    if (viewModev == lastViewModeT)
        Closer();
    else
        viewMode(lastViewModeT);
    return false;
}

bool _FileFullsizeView_Action()
{
    commandToggle("pic fullsize");
    // The preference takes effect through the layout, where Resized reads it; it shows only in
    // view mode 4.
    ModeChanged();
    return false;
}

// The web view's own save keeps nothing; the window asks for it all the same.
bool _FileSaveandOpen_Action() { return false; }

bool _FileSaveasPDF_Action()
{
    if (kpic2 && web)
        web->SavePDF();
    return false;
}

bool _FileSaveImage_Action()
{
    // Works only with the web part on and a single picture in view. The "Save" button calls the
    // same SaveImage without asking for the web part.
    if (kpic2 && viewModev == 4 && view)
        view->SaveImage();
    return false;
}

bool _EditPaste_Action()
{
    // Goes to whichever control on the canvas has the focus; with none, nothing is pasted.
    if (canvas)
        if (const Ref<sc> focused = canvas->focusedcontrol())
            focused->APaste();
    return false;
}

bool _EditSelectAll_Action()
{
    if (canvas)
        canvas->menuEditSelectAll();
    return false;
}

// The caption alone decides the action, so a button whose Labeli changes loses its command here.
// "BW" has no branch because it answers only to a double click. The web, history, bookmark and
// page-picture views go through Webdelay, while "PicLib" switches at once.
void btn_MouseDown(const Ref<picwinbtn>& button, std::int64_t, std::int64_t)
{
    if (!button)
        return;
    const QString caption = button->Labeli;
    const bool context = button->RightClick();
    if (caption == QLatin1String("Web")) {
        // A right click only repaints the page, and only while it is in view.
        if (!context)
            Webdelay(0);
        else if (viewModev == 0 && web && window)
            web->widget()->update();
    } else if (caption == QLatin1String("Hist")) {
        Webdelay(2);
    } else if (caption == QLatin1String("Bm")) {
        if (!context) {
            Webdelay(3);
        } else if (viewModev == 0 || viewModev == 3) {
            // A right click adds the web view's page to the bookmarks, from the web page or the
            // bookmarks view only. The panel is reloaded so that the new entry shows.
            AddToBM();
            if (bookmarks)
                bookmarks->Reload();
        }
    } else if (caption == QLatin1String("HtImg")) {
        // Shift counts only with the web part on. It then opens the download window with the
        // current address if kww is 1, and does nothing if kww is 0; without the web part, Shift
        // and a plain click both lead to mode 1.
        if (kpic2 && Globals::KeyboardShiftKey()) {
            if (kww == 1) {
                httpdown* downloader = httpdown::Show();
                downloader->urlField->setText(urlfield ? urlfield->Text() : QString());
            }
        } else {
            Webdelay(1);
        }
    } else if (caption == QLatin1String("<")) {
        if (URLLoaderp)
            URLLoaderp->goBack();
    } else if (caption == QLatin1String("X")) {
        // A single click only leaves the single picture; closing the window takes the double click
        // below.
        if (viewModev == 4)
            viewMode(lastViewModeT);
    } else if (caption == QLatin1String("PicLib")) {
        viewMode(5);
    } else if (caption == QLatin1String("Save")) {
        if (viewModev == 4 && !context && view)
            view->SaveImage();
    } else if (caption == QLatin1String("DL")) {
        if (urlfield)
            picmod::DownloadStart(urlfield->Text());
    } else if (caption == QLatin1String("Fulls")) {
        if (context) {
            showPicOpts(button);
        } else {
            // The preference is switched first because SetFullscreen reads it to choose between
            // the whole screen and the stored place.
            commandToggle("web fullscreen");
            SetFullscreen();
        }
    }
}

// Only the "X" case reports the click as handled.
bool btn_doubleClick(const Ref<picwinbtn>& button, std::int64_t, std::int64_t)
{
    if (!button)
        return false;
    if (button->Labeli == QLatin1String("X")) {
        Closer();
        return true;
    }
    if (button->Labeli == QLatin1String("BW")) {
        // The skin is switched first and the address loaded afterwards, so the page is fetched
        // with the new bw value and with the default colour preference back at 0.
        picmod::bw(1 - picmod::bw());
        Globals::Prefs->SetInt(QStringLiteral("web img default color"), 0);
        bwApply();
        if (urlfield)
            loadURL(urlfield->Text());
    }
    return false;
}

// Items are told apart by their text. The two invert items only store their preference, "Image
// Area" has the viewer lay itself out again, and "Hide Playlist" lays out and redraws the whole
// window.
void btn_MenuSelectionev(const Ref<picwinbtn>&, const Ref<DMenu>& menu)
{
    if (!menu || menu->name != QLatin1String("Pic opts"))
        return;
    const QString item = menu->text();
    if (item == QLatin1String("Image Area")) {
        picmod::papersize(1 - picmod::papersize());
        if (viewer)
            viewer->Resized();
    } else if (item == QLatin1String("Invert Colors")) {
        commandToggle("piclib invert colors");
    } else if (item == QLatin1String("Invert Hue")) {
        commandToggle("piclib invert hue");
    } else if (item == QLatin1String("Hide Playlist")) {
        commandToggle("picwin hide playlist");
        ModeChanged();
        if (canvas)
            canvas->DrawAll(nullptr, false, 0);
    }
}

void btn_delaydonee(const Ref<picwinbtn>&, const QString& name, std::int64_t value)
{
    // value is the view mode to switch to; delays with another name are ignored.
    if (name == QLatin1String("web"))
        viewMode(value);
}

// Arrow keys step through the library list only while a single picture is in view. Return opens
// the library's selected row from any mode.
void main_keydown(const QString& key)
{
    const int code = firstCode(key);
    const Ref<songListsc> library = imglib ? imglib->list.Get() : nullptr;
    if (viewModev == 4) {
        if (code == upArrowKey && library)
            library->naviDoubleClick(-1);
        else if (code == downArrowKey && library)
            library->naviDoubleClick(1);
        else if (code == escapeKey)
            viewMode(lastViewModeT);
    }
    // In mode 4 Escape has already gone back through viewMode, which also stops a movie; a window
    // opened for one file then closes as well. Nothing may be done with the window after that,
    // hence the return.
    if (quickopen == 1 && code == escapeKey) {
        Closer();
        return;
    }
    if (code != returnKey || !library || !view)
        return;
    const std::int64_t row = library->listn();
    // -1 means that no row is selected.
    if (row == -1)
        return;
    const Ref<plit> entry = library->plit(row);
    if (!entry)
        return;
    if (entry->imgDatap)
        entry->imgDatap->reset();
    // The mode is switched before the picture is opened, as in Openimage, so the pane has its
    // place and size first.
    viewModeSingleimage();
    if (library->picmode == 2 && entry->imgDatap)
        entry->imgDatap->iv[3] = -1;
    view->OpenImage(entry, nullptr, 0);
    viewer->Drawslides();
}

void keyinput_DeckKeyDown(const QString& action, bool flag)
{
    // Create passes on the poller's held flag here, so a key kept down acts once instead of
    // toggling play and pause over and over.
    if (flag)
        return;
    // Construct gave the pane the window's own player. The three video actions also ask for
    // mpVisible, so they do nothing while no movie is in view.
    const Ref<movp> player = view ? view->mp : nullptr;
    if (action == QLatin1String("nm Video play/pause")) {
        if (mpVisible && player)
            player->Playpause();
    } else if (action == QLatin1String("nm Video cue")) {
        if (mpVisible && player)
            player->Cue();
    } else if (action == QLatin1String("nm Video cue set")) {
        if (mpVisible && player)
            player->Cueset();
    } else if (action == QLatin1String("pic fullsize viewer")) {
        commandToggle("pic fullsize");
        ModeChanged();
    } else if (action == QLatin1String("Lists: remove selected")) {
        if (canvas && canvas->songlist)
            canvas->songlist->RemoveSelected(0);
    }
}

bool keyinput_AllowKeys()
{
    // All four conditions must hold: the program is in front, no shortcut is being edited, the
    // window exists, and it is the program's front window. Otherwise a key meant for another
    // window, or one just being assigned, would act here.
    return app().frontMostt() && !Globals::KeyboardShortcutEditMode && window &&
           Globals::fwindowm(0) == window.get();
}

void bwApply()
{
    // Any name other than "1_grey" turns into "1_grey", so the first switch from an unexpected
    // value lands on grey. The name is set before the colours, which are loaded after it.
    imageModul::pGiffName =
        imageModul::pGiffName == QLatin1String("1_grey") ? QStringLiteral("2_White") : QStringLiteral("1_grey");
    imageModul::defaultColors(0);
    // Comes before the canvas check, so the main window changes its skin even when there is no
    // picture window.
    if (reskinMainWindow)
        reskinMainWindow();
    if (!canvas)
        return;
    // The canvas and the address field rebuild their skinned parts first; marking everything dirty
    // and drawing afterwards then shows the new look at once.
    canvas->ReOpen();
    if (urlfield)
        urlfield->CreateBackground();
    canvas->DirtAll();
    canvas->DrawAll(nullptr, false, 0);
    if (window)
        window->update();
}

} // namespace picwin
