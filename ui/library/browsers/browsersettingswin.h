// The "Browser Keys..." dialog: which tag each of the library's three
// browser columns shows. Three pop-ups offer the same 22 column titles in
// ascending order and preselect the current tab's keys; Done (or Return,
// or keypad Enter on the canvas) writes the chosen titles into the tab and
// has the main window reload the library list, which rebuilds the column
// browser with the new keys. There is no Cancel and Escape keeps it open;
// Return while a key menu is open chooses in the menu and applies nothing.
// The file-browser key set of the tab is neither shown nor changed. One
// dialog at a time: opening it again while it is open brings it to the
// front as it is.
#pragma once

#include "platform/ref.h"
#include "ui/kit/menus/popupsc.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class DMenu;
class DWindowBar;
class TabClass;
class labelsc;
class windowm;
namespace dialogparts {
class Button;
class Canvas;
class Frame;
} // namespace dialogparts

namespace browsersettings {

// A key pop-up: it knows its column and leaves showing its menu to the
// dialog.
class KeyPopup : public Popupsc {
public:
    std::int64_t GetMyIndex() override { return onIndex ? onIndex(*this) : 0; }
    void ShowMenu(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu) override
    {
        if (onShowMenu)
            onShowMenu(*this, x, y, menu);
    }
    std::function<std::int64_t(KeyPopup&)> onIndex;
    std::function<void(KeyPopup&, std::int64_t, std::int64_t, const platform::Ref<DMenu>&)> onShowMenu;
};

} // namespace browsersettings

class BrowserSettingsWin : public platform::Object {
public:
    static constexpr int windowWidth = 240;
    static constexpr int windowHeight = 520;

    BrowserSettingsWin();
    ~BrowserSettingsWin() override;

    // The open dialog, or a new one with its controls and empty pop-ups.
    static platform::Ref<BrowserSettingsWin> instance();
    static bool exists();
    // The Edit menu's "Browser Keys...": a new dialog is filled and shown;
    // an open one comes to the front as it is.
    static platform::Ref<BrowserSettingsWin> Open();

    // The 22 titles the pop-ups offer: the column keys' titles but the
    // three path keys, ascending.
    static QStringList OfferedKeys();

    // Places the controls, fills the pop-ups and draws; once per dialog.
    // Without a current tab it raises the missing-object error and builds
    // nothing, so a later call builds the dialog.
    void Construct();
    // Fills each pop-up with the offered titles and selects the tab's key.
    void LoadPopups(const TabClass& tab);
    // Stores the chosen keys in the current tab, has the library list
    // reloaded and closes. When the reload fails the keys stay stored, the
    // dialog stays open and the failure goes to the caller.
    void Done();

    // ---- Handlers ----------------------------------------------------
    bool Main_adders();
    void Main_MenuSelection(const platform::Ref<DMenu>& menu);
    void Main_keydown(const QString& key);
    bool Event_keyDown(const QString& key);
    void DoneButton_UpActionValid();
    void KeyPopup_ShowMenu(browsersettings::KeyPopup& popup, std::int64_t x, std::int64_t y,
                           const platform::Ref<DMenu>& menu);
    std::int64_t KeyPopup_GetMyIndex(const browsersettings::KeyPopup& popup) const;

    // ---- Controls ----------------------------------------------------
    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<dialogparts::Button> DoneButton;
    std::array<platform::Ref<browsersettings::KeyPopup>, 3> KeyPopup;
    std::array<platform::Ref<labelsc>, 3> NameCaption;

    windowm* window() const;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void close();

    std::unique_ptr<dialogparts::Frame> win;
    bool constructed = false;
};
