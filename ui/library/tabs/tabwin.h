// The tab layout editor ("Tabs..."): the main window's tabs in the left
// list, the chosen tab's name, the catalogue panels it does not show and
// those it shows (moved by double click or drag), the corner of the device
// panels, what stands beside them, the areas shown and two library options;
// the preview draws the chosen tab and a press in one of its boxes chooses
// the area there. Edits go straight into the tabs of Globals::MainTabs;
// "Apply" and "Done" run "tabwin apply", which reloads the main strip and
// lays the main window out. One window at a time: "Tabs..." while it is open
// brings it to the front.
#pragma once

#include "platform/ref.h"
#include "ui/kit/windows/windowm.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class DMenu;
class DWindowBar;
class InternalDragItem;
class TabClass;
class TabDesignClass;
class labelsc;
class plistertsyd;
namespace platform {
class Timer;
}
namespace dialogparts {
class Button;
class Canvas;
} // namespace dialogparts
namespace devicetabs {
class NameField;
}
namespace tabwinparts {
class Box;
class DragList;
class MenuButton;
class Popup;
} // namespace tabwinparts

class TabWin : public windowm {
public:
    static constexpr int windowWidth = 800;
    static constexpr int windowHeight = 710;

    // The open editor brought to the front, else a new one, built and shown.
    static TabWin* Editor();
    // The open editor, else nothing.
    static TabWin* current();

    TabWin();
    ~TabWin() override;

    // Builds the canvas, fills the pop-ups and loads the main window's
    // current tab.
    void Construct();

    // ---- Loading -------------------------------------------------------
    void LoadTabList();
    // Puts tab index (-1: none, the tab controls disabled) into the controls.
    void LoadTab(std::int64_t index);
    void LoadAvailable();
    void LoadShown();
    // The tab of the chosen row of TabList; none without one.
    platform::Ref<TabClass> CurrentTab() const;
    static std::int64_t NumAvailable();
    static QString AvailableString(std::int64_t index);

    // ---- Finishing -----------------------------------------------------
    // "tabwin apply" with the chosen row; the window stays.
    void Apply();
    // Repeated names get "_" appended until unique, "tabwin apply" with -1,
    // then the window closes.
    void Done();

    // ---- Edits ---------------------------------------------------------
    void plusbutton_UpActionValid();
    void minusbutton_UpActionValid();
    void NameField_TextChanged1();
    void TabDesign_ChangePlacementIndex(std::int64_t box, std::int64_t x, std::int64_t y);
    void Main_MenuSelection(const platform::Ref<DMenu>& menu);
    void Defaultsb_MouseDown(std::int64_t x, std::int64_t y);
    void Defaultsb_MenuSelectionev(const platform::Ref<DMenu>& menu);
    void TabList_DropObject(const platform::Ref<InternalDragItem>& item);
    void ShownList_DropObject(const platform::Ref<InternalDragItem>& item);
    void AvailableList_DropObject(const platform::Ref<InternalDragItem>& item);

    // ---- State ---------------------------------------------------------
    QStringList AvailableNames;
    bool nosave = false;
    QStringList tabdefaults;

    // ---- Controls ------------------------------------------------------
    const platform::Ref<dialogparts::Canvas>& Main() const { return main_; }
    const platform::Ref<TabDesignClass>& TabDesign() const { return TabDesign_; }
    platform::Ref<DWindowBar> Bar;
    platform::Ref<plistertsyd> TabListView;
    platform::Ref<tabwinparts::DragList> TabList;
    platform::Ref<plistertsyd> AvailableListView;
    platform::Ref<tabwinparts::DragList> AvailableList;
    platform::Ref<plistertsyd> ShownListView;
    platform::Ref<tabwinparts::DragList> ShownList;
    platform::Ref<dialogparts::Button> DoneButton;
    platform::Ref<dialogparts::Button> ApplyButton;
    platform::Ref<dialogparts::Button> plusbutton;
    platform::Ref<dialogparts::Button> minusbutton;
    platform::Ref<tabwinparts::MenuButton> Defaultsb;
    platform::Ref<labelsc> NameCaption;
    platform::Ref<devicetabs::NameField> NameField;
    platform::Ref<labelsc> availablecaption;
    platform::Ref<labelsc> showncaption;
    platform::Ref<labelsc> deviceplacementcaption;
    platform::Ref<tabwinparts::Popup> deviceplacementPopup;
    platform::Ref<labelsc> Nexttodevicescaption;
    platform::Ref<tabwinparts::Popup> nexttodevicespopup;
    platform::Ref<tabwinparts::Box> SourcesBox;
    platform::Ref<tabwinparts::Box> LibraryBox;
    platform::Ref<tabwinparts::Box> sourceswithlibrarybox;
    platform::Ref<tabwinparts::Box> PlaylistBox;
    platform::Ref<tabwinparts::Box> CollapsibleBox;
    // Loaded with every tab and written back, but not placed on the canvas.
    QList<platform::Ref<tabwinparts::Box>> LibrarySubBox;
    QList<platform::Ref<tabwinparts::Box>> PlaylistSubBox;
    QList<platform::Ref<tabwinparts::Box>> optsbox;
    // Every 200 ms while the window exists: the name field's caret blinks.
    std::unique_ptr<platform::Timer> Timer1;

    // Once closed the editor lets its canvas go and deletes itself.
    void Closed() override;
    bool keyDown(const QString& key) override;

private:
    void makeControls();
    void Main_adders();
    void refreshPreview();
    void postApply(std::int64_t row);
    void release();

    platform::Ref<dialogparts::Canvas> main_;
    platform::Ref<TabDesignClass> TabDesign_;
    bool constructed_ = false;
    bool released_ = false;
};
