// The artwork browser view's answers to the mouse and its context menu.
#include "ui/library/artwork/artworkbrowserviewdev.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/checked.h"
#include "platform/numbers.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/artwork/largeartworkwin.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/panelhost.h"

#include <cstdlib>

using platform::New;
using platform::Ref;

namespace {

bool contains(const zembrioartworkitem& a, std::int64_t x, std::int64_t y)
{
    return a.viewer_position_x <= x && x <= a.viewer_position_x + a.viewer_position_width && a.viewer_position_y <= y
           && y <= a.viewer_position_y + a.viewer_position_height;
}

Ref<DMenu> menuNamed(const QString& name, const Ref<sc>& receiver)
{
    auto menu = New<DMenu>();
    menu->name = name;
    menu->returnto(receiver);
    return menu;
}

} // namespace

Ref<zembrioartworkitem> artworkbrowserviewdev::xytoart(std::int64_t x, std::int64_t y) const
{
    for (const Ref<zembrioartworkitem>& a : visibleitem)
        if (contains(*a, x, y))
            return a;
    return nullptr;
}

bool artworkbrowserviewdev::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (aboveBottomStrip(y)) {
        const Ref<zembrioartworkitem> a = xytoart(x, y);
        // The icon's place is the one the last pass drew it at, so only a
        // drawn icon answers; either button clears the filter.
        if (a && a->viewer_cancelicon_x != -1 && a->viewer_cancelicon_y != -1 && cancelicon
            && a->viewer_cancelicon_x <= x && x <= a->viewer_cancelicon_x + cancelicon->width()
            && a->viewer_cancelicon_y <= y && y <= a->viewer_cancelicon_y + cancelicon->height()) {
            useAlbumFilter(nullptr);
            Draw(nullptr, false, false);
            return false;
        }
        if (a && RightClick()) {
            largeartworkwin& window = largeartworkwin::instance();
            window.Setitem(a);
            useAlbumFilter(a);
            Draw(nullptr, false, false);
            window.show();
            return false;
        }
    }
    if (!RightClick()) {
        startx = x;
        starty = y;
        dragstarted = false;
        return true;
    }
    openMenu();
    return false;
}

void artworkbrowserviewdev::openMenu()
{
    const Ref<sc> self = platform::Self(static_cast<sc*>(this));
    const Ref<DMenu> menu = menuNamed(QStringLiteral("rightclick bk"), self);
    menu->AddItem(isplaying ? QStringLiteral("Pause") : QStringLiteral("Play"), QString());

    const Ref<DMenu> speeds = menuNamed(QStringLiteral("play speed menu"), self);
    const std::int64_t speed = Globals::Prefs->Int(QStringLiteral("artworks play speed"), 1);
    const QString speedNames[] = {QStringLiteral("Slow"), QStringLiteral("Mid"), QStringLiteral("Fast")};
    for (std::int64_t i = 0; i < 3; ++i) {
        speeds->AddItem(speedNames[i], QString());
        if (i == speed)
            speeds->LastChecked(true);
    }
    menu->AddItem(QStringLiteral("Play Speed"), QString());
    menu->LastItem()->SubMenu = speeds;
    menu->addsep();

    const std::int64_t size = Sizeidx();
    for (std::int64_t n = 1; n <= 10; ++n) {
        menu->AddItem(QStringLiteral("Size ") + QString::number(n), QString());
        if (n == size)
            menu->LastChecked(true);
    }
    menu->addsep();

    const Ref<DMenu> borders = menuNamed(QStringLiteral("border"), self);
    const std::int64_t border = borderSizeidx();
    for (std::int64_t n = 0; n <= 4; ++n) {
        borders->AddItem(QStringLiteral("Border Size ") + QString::number(n), QString());
        if (n == border)
            borders->LastChecked(true);
    }
    menu->AddItem(QStringLiteral("Border"), QString());
    menu->LastItem()->SubMenu = borders;
    menu->addsep();
    menu->AddItem(QStringLiteral("Full Height"), QString());
    menu->addsep();
    menu->AddItem(QString::number(Art.size()) + QStringLiteral(" Artworks"), QString());
    menu->LastDisabled(true);
    menu->AddItem(QString::number(songcount) + QStringLiteral(" Songs"), QString());
    menu->LastDisabled(true);
    // Handing the receiver to the submenus as well.
    menu->returnto(self);

    panelhost::Host().Canvas()->ShowMenu(menu, self);
}

void artworkbrowserviewdev::MouseMove(std::int64_t x, std::int64_t y)
{
    // With no cover drawn no cell can hold the pointer.
    const Ref<zembrioartworkitem> filter = visibleitem.isEmpty() ? nullptr : Albumfilter();
    if (filter) {
        for (const Ref<zembrioartworkitem>& a : visibleitem) {
            if (contains(*a, x, y) && a->artworkID() == filter->artworkID()) {
                if (!cancelicon_visible) {
                    cancelicon_visible = true;
                    Draw(nullptr, false, false);
                }
                return;
            }
        }
    }
    if (cancelicon_visible) {
        cancelicon_visible = false;
        Draw(nullptr, false, false);
    }
}

void artworkbrowserviewdev::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (dragstarted)
        return;
    if (std::llabs(x - startx) < 8 && std::llabs(y - starty) < 8)
        return;
    const Ref<zembrioartworkitem> a = xytoart(x, y);
    if (!a || a->Count() <= 0)
        return;
    auto payload = New<InternalDragItem>(s_name);
    for (std::int64_t i = 0; i < a->Count(); ++i)
        payload->AddItems(platform::At(a->item, i));
    Draw(nullptr, false, false);
    payload->ShowPoctureAlways = true;
    if (payload->Count() > 0) {
        dragstarted = true;
        StartDrag(payload, x, y);
    }
}

void artworkbrowserviewdev::MouseUp(std::int64_t x, std::int64_t y)
{
    if (dragstarted || !aboveBottomStrip(y))
        return;
    const Ref<zembrioartworkitem> a = xytoart(x, y);
    if (!a)
        return;
    useAlbumFilter(a);
    cancelicon_visible = true;
    Draw(nullptr, false, false);
}

void artworkbrowserviewdev::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (menu->name.compare(QStringLiteral("border"), Qt::CaseInsensitive) == 0) {
        borderSizeidx(menu->SelectedItem());
        if (tlist)
            tlist->Load(-1);
        return;
    }
    if (menu->name.compare(QStringLiteral("play speed menu"), Qt::CaseInsensitive) == 0) {
        Globals::Prefs->SetInt(QStringLiteral("artworks play speed"), menu->SelectedItem());
        return;
    }
    const QString text = menu->text();
    const auto is = [&text](const QString& other) { return text.compare(other, Qt::CaseInsensitive) == 0; };
    if (is(QStringLiteral("play")) || is(QStringLiteral("pause"))) {
        playpause();
        return;
    }
    if (is(QStringLiteral("Full Height"))) {
        PanelHost& host = panelhost::Host();
        const windowm* window = host.Window();
        const Ref<pgui> canvas = host.Canvas();
        const std::int64_t height = window ? window->height() : canvas ? canvas->height() : 0;
        platform::At(Globals::ctab->deviceheightval, 0) = platform::Trunc(ProGrophics::WithoutGUIZoom(double(height)));
        panelhost::Host().UpdUI(true, 0, 0);
        return;
    }
    for (std::int64_t n = 1; n <= 10; ++n) {
        if (is(QStringLiteral("Size ") + QString::number(n))) {
            Sizeidx(n);
            if (tlist)
                tlist->Load(-1);
            return;
        }
    }
}
