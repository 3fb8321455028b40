#include "ui/library/tabs/tabwin.h"

#include "base/globals/globalobjects.h"
#include "platform/text.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "base/values/tabclass.h"
#include "ui/library/tabs/tabdesignclass.h"

#include <QPointer>

#include <array>

using platform::New;
using platform::Ref;

namespace {

const QString placementMenu = QStringLiteral("placementmenu");

// The areas a box can hold, in menu order, with their kinds.
struct Area {
    const char* text;
    std::int64_t kind;
};
constexpr std::array<Area, 3> areas{Area{"Library", 1}, Area{"Main Playlist", 2}, Area{"Sources", 0}};

bool areaShown(const TabClass& tab, std::int64_t kind)
{
    return kind == 1 ? tab.showlibraryval : kind == 2 ? tab.Showplaylistval : tab.ShowSourcesVal;
}

QPointer<TabWin>& shownTabWin()
{
    static QPointer<TabWin> window;
    return window;
}

} // namespace

TabWin* TabWin::Editor()
{
    if (TabWin* open = shownTabWin().data()) {
        open->show();
        open->raise();
        return open;
    }
    auto* window = new TabWin();
    shownTabWin() = window;
    window->Construct();
    window->show();
    return window;
}

TabWin* TabWin::current() { return shownTabWin().data(); }

TabWin::TabWin() : windowm(0)
{
    setFixedSize(windowWidth, windowHeight);
    setWindowTitle(QStringLiteral("Tabs"));
    pguipos();

    main_ = dialogparts::makeCanvas(this, windowWidth, windowHeight);
    tabDesign_ = New<TabDesignClass>();
    tabDesign_->s_name = QStringLiteral("TabDesign");
    tabDesign_->wid = 508;
    tabDesign_->hei = 228;
    const QPointer<TabWin> self(this);
    tabDesign_->ChangePlacementIndex = [self](std::int64_t box, std::int64_t x, std::int64_t y) {
        if (self)
            self->TabDesign_ChangePlacementIndex(box, x, y);
    };
    main_->onAdders = [this] { main_->adder(0, tabDesign_, 16, 16, false, false); };
    main_->onMenu = [self](const Ref<DMenu>& menu) {
        if (self)
            self->Main_MenuSelection(menu);
    };
}

TabWin::~TabWin() { release(); }

void TabWin::release()
{
    if (released_)
        return;
    released_ = true;
    if (tabDesign_)
        tabDesign_->ChangePlacementIndex = nullptr;
    if (main_) {
        main_->onMenu = nullptr;
        main_->onAdders = nullptr;
        main_->Destruct(0);
    }
}

void TabWin::Construct()
{
    main_->bd = imageModul::CreateDialogTilePocture(windowWidth, windowHeight);
    main_->Construct();
    main_->LockDrawingSecond = false;
    main_->LockDrawing = false;
    LoadTab(Globals::ctab);
}

void TabWin::LoadTab(const Ref<TabClass>& tab)
{
    currentTab_ = tab;
    tabDesign_->tab(tab);
}

void TabWin::TabDesign_ChangePlacementIndex(std::int64_t box, std::int64_t x, std::int64_t y)
{
    if (!currentTab_)
        return;
    auto menu = New<DMenu>();
    menu->name = placementMenu;
    menu->extra = platform::Variant(box);
    for (const Area& area : areas) {
        if (!areaShown(*currentTab_, area.kind))
            continue;
        menu->AddItem(QString::fromLatin1(area.text), QString());
        menu->LastChecked(currentTab_->PlacementIndexval[std::size_t(box)] == area.kind);
    }
    main_->ShowMenu(menu, x + tabDesign_->RealLeft(), y + tabDesign_->RealTop());
}

void TabWin::Main_MenuSelection(const Ref<DMenu>& menu)
{
    if (!menu || !currentTab_ || !platform::TextEquals(menu->name, placementMenu))
        return;
    const std::int64_t chosen = menu->SelectedItem();
    if (chosen < 0 || chosen >= menu->CoUNT())
        return;
    const QString text = menu->Items[std::size_t(chosen)]->text;
    for (const Area& area : areas) {
        if (platform::TextEquals(text, QString::fromLatin1(area.text))) {
            currentTab_->PlacementIndex(menu->extra.IntegerValue(), area.kind);
            break;
        }
    }
    tabDesign_->tab(currentTab_);
}

void TabWin::Closed()
{
    if (shownTabWin() == this)
        shownTabWin() = nullptr;
    release();
    deleteLater();
}
