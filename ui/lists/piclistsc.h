// The image list panel of the picture window: one list of picture entries
// with a filter field above it. In its image-library form (tmode 2) it also
// carries the library pop-up, a column browser over the list, the image
// playlist in a second list with its preview pane under it, and the buttons
// "Start" (the slideshow), "Options" (its menu) and "Add" (files).
//
// Construction, the child controls and their events are here; the menus in
// piclistscmenus.cpp; layout, mouse, slideshow, timer and teardown in
// piclistsclayout.cpp; the image playlist files and adding files in
// piclistscfiles.cpp.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>
#include <vector>

class BrowserClass;
class ColumnStore;
class DMenu;
class PopupscRA;
class columnsc;
class editfieldsc;
class fourmodebuttonRA;
class imgListSetup;
class picaltsc;
class plisterScrollBarsc;
class plistertsyd;
class plit;
class slideshowwin;
class songListsc;

class piclistsc : public scContainer {
public:
    piclistsc();
    ~piclistsc() override;

    // ---- Handlers of the container's events ---------------------------
    bool adders() override { return Event_adders(); }
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t index, const platform::Ref<sc>& control, bool asked,
                                     bool pressed) override
    {
        return Event_interfacEvents(name, value, kind, index, control, asked, pressed);
    }
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override { Event_MenuSelectionev(menu); }
    void actionc(std::int64_t kind, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3) override
    {
        Event_actione(kind, v1, v2, v3);
    }
    bool mouseDown(std::int64_t x, std::int64_t y) override { return Event_mouseDown(x, y); }
    void mousedrag(std::int64_t x, std::int64_t y) override { Event_mousedrag(x, y); }
    void mousemove(std::int64_t x, std::int64_t y) override { Event_mousemove(x, y); }
    void resized() override { Event_resized(); }
    void destructorc() override { Event_destructor(); }

    bool Event_adders();
    platform::Variant Event_interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                           std::int64_t index, const platform::Ref<sc>& control, bool asked,
                                           bool pressed);
    void Event_MenuSelectionev(const platform::Ref<DMenu>& menu);
    // The name window's answer to "rename lib": the current library's name.
    void Event_actione(std::int64_t kind, const platform::Variant& v1, const platform::Variant& v2,
                       const platform::Variant& v3);
    // A press on the divider between the main list and the playlist column.
    bool Event_mouseDown(std::int64_t x, std::int64_t y);
    // Dragging the divider sets the playlist column's width.
    void Event_mousedrag(std::int64_t x, std::int64_t y);
    // The splitter cursor over the divider.
    void Event_mousemove(std::int64_t x, std::int64_t y);
    void Event_resized() { Resized(); }
    // Stops the slideshow and cuts the links of the lists back to the panel.
    void Event_destructor();

    // ---- Operations ----------------------------------------------------
    // Stores name and form, builds the children, takes the wheel, and in the
    // library form the remembered playlist file and the library rows.
    void Construct(const QString& panelName, std::int64_t form);
    // Appends every picture and movie file among the items and inside their
    // folders (breadth first) to the main list, under the wait window.
    void addFiles(const std::vector<platform::Ref<platform::FolderItem>>& items);
    // Stops the slideshow and empties the image playlist; savef stays.
    void ClearPlaylist();
    // Reads an image playlist file into the second list.
    void OpenPlaylist(const platform::Ref<platform::FolderItem>& file);
    // Mode 0 "Save" (asks only without a file), 1 "Save As..." (asks).
    void SavePlaylist(std::int64_t mode);
    // Refills the library pop-up with the library names.
    void RefreshLibs();
    void Reload();
    void Resized();
    void RunWinCreateIf();
    // The slideshow set-up of the image playlist; none when it has none.
    platform::Ref<imgListSetup> Setup();
    void Showpopupmenu(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu);
    // The argument is not used.
    void StartStop(std::int64_t unused);
    void Stop();
    void timer();
    void updateBackground();
    // Shows the selected playlist entry in the preview pane.
    void updThumb();
    // The slideshow options menu, built anew for each opening.
    platform::Ref<DMenu> OptionsMenu();

    // ---- Properties ----------------------------------------------------
    // 2: the image-library form; anything else the plain form.
    std::int64_t tmode = 0;
    QString name;
    // The main list; the panel that builds it keeps it (ownedList).
    platform::WeakRef<songListsc> list;
    platform::Ref<plistertsyd> listview;
    platform::Ref<plisterScrollBarsc> listScroll;
    platform::Ref<columnsc> listcolumns;
    platform::Ref<ColumnStore> cols;
    platform::Ref<editfieldsc> ef;
    platform::Ref<PopupscRA> libpop;
    platform::Ref<BrowserClass> brow;
    platform::Ref<songListsc> plist;
    platform::Ref<plistertsyd> plistview;
    platform::Ref<plisterScrollBarsc> plistScroll;
    platform::Ref<picaltsc> plistthumb;
    platform::Ref<fourmodebuttonRA> runb;
    platform::Ref<fourmodebuttonRA> optionsb;
    platform::Ref<fourmodebuttonRA> addbtn;
    platform::WeakRef<songListsc> lastActive;
    std::int64_t listloadtimer = 0;
    std::int64_t running = 0;
    platform::Ref<slideshowwin> runWin;
    platform::Ref<platform::FolderItem> savef;
    std::array<std::int64_t, 4> dragn{};
    std::int64_t plistmaxw = 0;

    // The entry the preview was last asked to show, or nothing.
    platform::Ref<plit> previewed;

private:
    // The main list while this panel owns it.
    platform::Ref<songListsc> ownedList;
    bool onDivider(std::int64_t x) const;
};
