/*
 * Runs a small dialog that edits the three BrowserKey titles of the current tab. Open takes the
 * shared dialog or makes one, Construct fills its pop-ups from the tab a single time, and the
 * choices live only in the pop-ups until Done copies them to the tab, hands an action to the panel
 * host and closes. Both closing paths first take a reference to the dialog and then empty the
 * shared slot, since that slot may hold the last reference while a method of the dialog is still
 * running.
 */
#include "ui/library/browsers/browsersettingswin.h"

#include "base/globals/globalobjects.h"
#include "input/keytests.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/windows/dwindowbar.h"
#include "base/values/tabclass.h"
#include "model/lists/columns.h"
#include "ui/registry/panelhost.h"

#include <algorithm>

using browsersettings::KeyPopup;
using platform::New;
using platform::Ref;

namespace {

constexpr std::int64_t left = 16;
constexpr std::int64_t controlWidth = 170;
constexpr std::int64_t captionHeight = 22;
constexpr std::int64_t popupHeight = 18;
// Caption and pop-up of column j stand at these tops plus 50 j.
constexpr std::int64_t captionTop = 26;
constexpr std::int64_t popupTop = 46;
// For the third column, j = 2, the caption stands at 26 + 100 = 126 and the pop-up at 146.
constexpr std::int64_t columnStep = 50;
constexpr std::int64_t buttonWidth = 142;
constexpr std::int64_t buttonHeight = 22;
// The button's distance from the window's right and bottom edges.
constexpr std::int64_t buttonMargin = 16;
// The column keys of the three path levels, which a browser column cannot
// show.
constexpr std::array<std::int64_t, 3> pathKeys{9, 10, 11};

Ref<BrowserSettingsWin>& sharedBrowserSettingsWin()
{
    // Owns the dialog between its making and its closing; an empty slot makes instance() build a
    // new one.
    static Ref<BrowserSettingsWin> window;
    return window;
}

Ref<labelsc> settingsCaption(const QString& text)
{
    auto label = New<labelsc>();
    label->wid = controlWidth;
    label->hei = captionHeight;
    label->TextValue = text;
    label->TextSize = 11;
    label->bold2nd = true;
    label->IconColorb = true;
    label->TextAlign = 0;
    label->FreeFont = false;
    return label;
}

// Raises the missing-object error when there is no tab, so callers can use the reference without a
// test.
TabClass& currentTab() { return platform::need(Globals::ctab, "the current tab"); }

} // namespace

BrowserSettingsWin::BrowserSettingsWin()
{
    Layout();
    CreateControls();
}

BrowserSettingsWin::~BrowserSettingsWin()
{
    if (Main)
        Main->Destruct(0);
    // No reference to the dialog is handed over here: it is already being destroyed and must not
    // be held again.
    if (win)
        dialogparts::releaseLater(nullptr, win);
}

Ref<BrowserSettingsWin> BrowserSettingsWin::instance()
{
    if (!sharedBrowserSettingsWin())
        sharedBrowserSettingsWin() = New<BrowserSettingsWin>();
    return sharedBrowserSettingsWin();
}

// Unlike instance(), asks without making a dialog.
bool BrowserSettingsWin::exists() { return bool(sharedBrowserSettingsWin()); }

Ref<BrowserSettingsWin> BrowserSettingsWin::Open()
{
    const Ref<BrowserSettingsWin> w = instance();
    // Comes before show(): if it fails for want of a tab, the window stays hidden and the dialog
    // stays in the shared slot, ready for the next Open to try again.
    w->Construct();
    w->win->show();
    w->win->raise();
    return w;
}

windowm* BrowserSettingsWin::window() const { return win.get(); }

QStringList BrowserSettingsWin::OfferedKeys()
{
    QStringList titles;
    // The key is the index into the titles table. Path keys and keys with an empty title are left
    // out, so a row's position in a pop-up is not its column key.
    for (std::int64_t key = 0; key < std::int64_t(columns_t::titles.size()); ++key) {
        if (std::find(pathKeys.begin(), pathKeys.end(), key) != pathKeys.end())
            continue;
        const QString title = columns_t::asString(key);
        if (!title.isEmpty())
            titles.append(title);
    }
    // QString compares by character code here, so capitals sort before small letters whatever the
    // user's language.
    std::sort(titles.begin(), titles.end());
    return titles;
}

void BrowserSettingsWin::Layout()
{
    // Frame 2: a modal dialog without close, minimise or zoom buttons.
    win = std::make_unique<dialogparts::Frame>(2);
    win->setWindowTitle(QStringLiteral("Untitled"));
    win->setFixedSize(windowWidth, windowHeight);
    win->SetResizable(false);
    win->FillWithBackColor();
    win->pguipos();
    win->onKey = [this](const QString& key) { Event_keyDown(key); };
    // The platform closing the window (the program quitting) lets it go;
    // nothing is applied then.
    win->onClosing = [this] {
        // Holds the dialog through this callback, because emptying the shared slot below could
        // otherwise destroy it, together with the window that is calling.
        const Ref<BrowserSettingsWin> self = platform::Self(this);
        if (sharedBrowserSettingsWin().get() == this)
            sharedBrowserSettingsWin() = nullptr;
        if (Main) {
            Main->Destruct(0);
            Main->focusedcontrol(nullptr);
        }
        dialogparts::releaseLater(self, win);
    };
}

void BrowserSettingsWin::CreateControls() { _CreateControls0(); }

void BrowserSettingsWin::_CreateControls0()
{
    Main = dialogparts::makeCanvas(win.get(), windowWidth, windowHeight);
    Main->acceptfocus = true;
    Main->onAdders = [this] { Main_adders(); };
    Main->onMenu = [this](const Ref<DMenu>& menu) { Main_MenuSelection(menu); };
    Main->onKey = [this](const QString& key) { Main_keydown(key); };

    Bar = New<DWindowBar>();
    Bar->wid = windowWidth;
    Bar->hei = 16;

    DoneButton = New<dialogparts::Button>(QStringLiteral("Done"), buttonWidth, buttonHeight);
    DoneButton->onUp = [this] { DoneButton_UpActionValid(); };

    const std::array<QString, 3> titles{QStringLiteral("First Key"), QStringLiteral("Second Key"),
                                        QStringLiteral("Third Key")};
    for (std::size_t j = 0; j < KeyPopup.size(); ++j) {
        // The type needs its namespace here: inside the class, plain KeyPopup means the array of
        // pop-ups.
        auto popup = New<browsersettings::KeyPopup>();
        popup->s_name = QStringLiteral("KeyPopup");
        popup->wid = controlWidth;
        popup->hei = popupHeight;
        popup->s_AcceptFocus = false;
        popup->directlistn = false;
        // Each pop-up passes itself to the handlers, so the same two serve all three columns.
        popup->onIndex = [this](browsersettings::KeyPopup& p) { return KeyPopup_GetMyIndex(p); };
        popup->onShowMenu = [this](browsersettings::KeyPopup& p, std::int64_t x, std::int64_t y,
                                   const Ref<DMenu>& menu) { KeyPopup_ShowMenu(p, x, y, menu); };
        KeyPopup[j] = popup;
        NameCaption[j] = settingsCaption(titles[j]);
        NameCaption[j]->s_name = QStringLiteral("NameCaption");
    }
}

bool BrowserSettingsWin::Main_adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    for (std::size_t j = 0; j < KeyPopup.size(); ++j) {
        const std::int64_t step = std::int64_t(j) * columnStep;
        Main->adder(0, NameCaption[j], left, captionTop + step, false, false);
        Main->adder(0, KeyPopup[j], left, popupTop + step, false, false);
    }
    // Measured from the far edges: a button of 142 x 22 in the 240 x 520 window lands at 240 - 142
    // - 16 = 82 and 520 - 22 - 16 = 482.
    Main->adder(0, DoneButton, windowWidth - DoneButton->wid - buttonMargin,
                windowHeight - DoneButton->hei - buttonMargin, false, false);
    return false;
}

void BrowserSettingsWin::Construct()
{
    // A dialog that is open already keeps its pop-ups as they are: filling
    // them again would list every title twice.
    if (!win || constructed)
        return;
    // The pop-ups show the current tab's keys. Without a tab nothing is
    // built, so the next open builds the dialog rather than showing it
    // empty.
    const TabClass& tab = currentTab();
    constructed = true;
    Main->bd = imageModul::CreateDialogTilePocture(windowWidth, windowHeight);
    Main->Construct();
    Bar->wid = windowWidth;
    LoadPopups(tab);
    Main->canvas()->setFocus();
    // The locks go only after the pop-ups are filled, so the full draw that follows already shows
    // the tab's keys.
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

void BrowserSettingsWin::LoadPopups(const TabClass& tab)
{
    const QStringList titles = OfferedKeys();
    // Pop-up j belongs to BrowserKey[j] both here and in Done; the two loops must keep the same
    // order.
    for (std::size_t j = 0; j < KeyPopup.size(); ++j) {
        for (const QString& title : titles)
            KeyPopup[j]->AddRow(title, false);
        // A stored key that is not offered shows as the first row.
        KeyPopup[j]->SetlistnByText(tab.BrowserKey[j]);
    }
}

std::int64_t BrowserSettingsWin::KeyPopup_GetMyIndex(const browsersettings::KeyPopup& popup) const
{
    // Finds the pop-up by its address, not its contents, since all three offer the same rows. A
    // pop-up that is not in the array also gets 0, the same answer as the first.
    for (std::size_t j = 0; j < KeyPopup.size(); ++j)
        if (KeyPopup[j].get() == &popup)
            return std::int64_t(j);
    return 0;
}

void BrowserSettingsWin::KeyPopup_ShowMenu(browsersettings::KeyPopup& popup, std::int64_t x, std::int64_t y,
                                           const Ref<DMenu>& menu)
{
    // Turns a point inside the pop-up into one on the canvas: for a pop-up at (16, 96), the point
    // (0, 18) becomes (16, 114).
    Main->ShowMenu(menu, popup.lef + x, popup.topp + y);
}

void BrowserSettingsWin::Main_MenuSelection(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    // The menu's index names the pop-up it belongs to, 0 to 2. Only that pop-up's selection
    // changes; the tab keeps its old key until Done.
    platform::At(KeyPopup, menu->index)->listn(menu->SelectedItem());
}

void BrowserSettingsWin::Main_keydown(const QString& key)
{
    // While a key menu is open, Return chooses in the menu: the dialog
    // applies the choice made, not the one before it.
    if (Main && Main->CurrentMenu)
        return;
    if (Globals::IsReturn(key) || Globals::IsEnter(key))
        Done();
}

bool BrowserSettingsWin::Event_keyDown(const QString& key)
{
    // Takes Return alone, whereas the canvas's handler also accepts Enter.
    if (Globals::IsReturn(key))
        Done();
    return false;
}

void BrowserSettingsWin::DoneButton_UpActionValid() { Done(); }

void BrowserSettingsWin::Done()
{
    if (!win)
        return;
    const ActionContainer action(QStringLiteral("browsersettings apply"));
    // Fetched before anything is written, so a missing tab raises the error with the dialog still
    // open.
    TabClass& tab = currentTab();
    // Stores the titles themselves, not row numbers, which is the form LoadPopups looks up by text
    // at the next opening.
    for (std::size_t j = 0; j < KeyPopup.size(); ++j)
        tab.BrowserKey[j] = KeyPopup[j]->Text();
    // The tab must hold the new keys by now, because the reload builds the browser from them. An
    // error raised here skips close().
    panelhost::Host().ActionBuffer(action);
    close();
}

void BrowserSettingsWin::close()
{
    if (!win)
        return;
    const Ref<BrowserSettingsWin> self = platform::Self(this);
    // Emptied at once although the window is released later, so an Open in between makes a fresh
    // dialog. The test leaves the slot alone when it holds another dialog.
    if (sharedBrowserSettingsWin().get() == this)
        sharedBrowserSettingsWin() = nullptr;
    dialogparts::closeLater(self, win, Main);
}
