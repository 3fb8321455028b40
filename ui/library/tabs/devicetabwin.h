// The device tab editor ("Sub-Tabs..."): the sub-tabs of the current main
// tab's two device tab panels, "Sub-Tabs A" and "Sub-Tabs B". The pop-up
// chooses the panel; the left list holds its sub-tabs in strip order, the
// name field renames the chosen one at every keystroke, "+" appends a "New
// Tab" and "-" removes the chosen one (a panel keeps at least one); the two
// right-hand lists hold the catalogue panels the chosen sub-tab does not
// show and those it shows. Edits go straight into the current tab's records;
// "Done" (or Return) runs "devicetabwin apply", which reloads the main
// window's two strips, and closes. One window at a time, made anew at each
// opening.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class DWindowBar;
class InternalDragItem;
class TabClass;
class editfieldsc;
class labelsc;
class plistertsyd;
class windowm;
namespace platform {
class Timer;
}
namespace dialogparts {
class Button;
class Canvas;
class Frame;
} // namespace dialogparts
namespace devicetabs {
class NameList;
class PanelPopup;
class NameField;
} // namespace devicetabs

class DeviceTabWin : public platform::Object {
public:
    static constexpr int windowWidth = 800;
    static constexpr int windowHeight = 402;

    DeviceTabWin();
    ~DeviceTabWin() override;

    static platform::Ref<DeviceTabWin> instance();
    static bool exists();
    // "Sub-Tabs...": the shared window built and shown.
    static platform::Ref<DeviceTabWin> Open();

    // Builds the canvas, fills the pop-up and loads panel A.
    void Construct();

    // ---- Editing -----------------------------------------------------
    // Binds ditem to panel editind's sub-tabs and refills the lists with
    // the sub-tab the panel shows chosen.
    void loadLists();
    void LoadTabList();
    // Shows sub-tab row (-1: none) in the name field and the right lists.
    void LoadTab(std::int64_t row);
    void LoadAvailable();
    void LoadShown();
    // The chosen sub-tab; none without a chosen row.
    platform::Ref<TabClass> CurrentTab() const;
    void plusbutton_UpActionValid();
    void minusbutton_UpActionValid();
    void NameField_TextChanged1();
    void indpop_Changed(std::int64_t index);
    // Runs "devicetabwin apply" with -1, then closes.
    void Done();

    // ---- State ---------------------------------------------------------
    QList<platform::Ref<TabClass>>* ditem = nullptr;
    std::int64_t editind = 0;
    QStringList AvailableNames;
    bool nosave = false;

    // ---- Controls ------------------------------------------------------
    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<devicetabs::PanelPopup> indpop;
    platform::Ref<plistertsyd> TabListView;
    platform::Ref<devicetabs::NameList> TabList;
    platform::Ref<dialogparts::Button> plusbutton;
    platform::Ref<dialogparts::Button> minusbutton;
    platform::Ref<labelsc> NameCaption;
    platform::Ref<devicetabs::NameField> NameField;
    platform::Ref<labelsc> availablecaption;
    platform::Ref<plistertsyd> AvailableListView;
    platform::Ref<devicetabs::NameList> AvailableList;
    platform::Ref<labelsc> showncaption;
    platform::Ref<plistertsyd> ShownListView;
    platform::Ref<devicetabs::NameList> ShownList;
    platform::Ref<dialogparts::Button> DoneButton;
    // Every 200 ms from the window's making: the edit fields' caret blinks.
    std::unique_ptr<platform::Timer> Timer1;

    windowm* window() const;

private:
    // The lists' drags and drops (devicetabdrags.cpp): sub-tabs reorder (a
    // copy with Option held), panels move between "Not Shown" and "Shown"
    // and reorder within "Shown".
    void bindDrags();
    void TabList_DropObject(const InternalDragItem& item);
    void AvailableList_DropObject(const InternalDragItem& item);
    void ShownList_DropObject(const InternalDragItem& item);
    void Main_adders();
    void close();
    void teardown();

    std::unique_ptr<dialogparts::Frame> win;
    bool constructed = false;
};
