// Shared pieces of the drawn-menu tests: a host canvas that writes down the
// menu events it raises, a control that writes down the choices it
// receives, and a fixture with the generated skin, known menu colours, a
// manual clock and the double-click time of a running program.
#pragma once

#include "../host/hosttest.h"
#include "../skinmanager/skintest.h"

#include "base/globals/globalobjects.h"
#include "ui/kit/menus/menutextsizes.h"
#include "base/settings/prefs.h"
#include "ui/kit/menus/dmenu.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace menutest {

inline const platform::Color menuBack{236, 232, 220};
inline const platform::Color menuBackSel{40, 90, 200};
inline const platform::Color menuText{20, 24, 28};
inline const platform::Color menuTextSel{250, 250, 250};

inline platform::Color mix(platform::Color a, platform::Color b, double fa, double fb)
{
    const auto c = [&](std::uint8_t x, std::uint8_t y) { return std::uint8_t(std::int64_t(x * fa + y * fb)); };
    return {c(a.red, b.red), c(a.green, b.green), c(a.blue, b.blue)};
}

inline QString name(const platform::Ref<DMenu>& menu) { return menu ? menu->name : QStringLiteral("none"); }

class MenuHost : public pgui {
public:
    void MainMenuSelection(const platform::Ref<DMenu>& menu, const QString& item) override
    {
        log.append("main:" + name(menu) + ":" + item);
    }
    void MainMenuClosed() override { log.append("closed"); }
    void MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& sub) override
    {
        log.append("selection:" + name(menu) + ":" + name(sub));
    }
    void FlashMenu(const QString& title) override { log.append("flash:" + title); }
    QStringList log;
};

// Receives a menu's choice.
class Receiver : public hosttest::Filled {
public:
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override
    {
        log.append("chose:" + QString::number(menu->SelectedItem()));
    }
    void MenuSelectionNoneev(const platform::Ref<DMenu>&) override { log.append("none"); }
    QStringList log;
};

// A menu of the texts ("-" a separator), named.
inline platform::Ref<DMenu> menuOf(std::initializer_list<const char*> texts, const QString& title = "m")
{
    auto menu = platform::New<DMenu>();
    menu->name = title;
    for (const char* t : texts)
        menu->AddItem(QString::fromUtf8(t), QString());
    return menu;
}

class Fixture : public hosttest::Fixture {
protected:
    void SetUp() override
    {
        hosttest::Fixture::SetUp();
        skintest::freshSkin();
        MoreGlobals::ListColors[17] = hosttest::background;
        MoreGlobals::ListColors[21] = hosttest::panel;
        MoreGlobals::ListColors[10] = menuBack;
        MoreGlobals::ListColors[11] = menuBackSel;
        MoreGlobals::ListColors[12] = menuText;
        MoreGlobals::ListColors[13] = menuTextSel;
        savedDoubleClick = Globals::DoubleClickTime;
        Globals::DoubleClickTime = 16;
        // The menu text sizes come from a settings object of the test's own.
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
    }
    void TearDown() override
    {
        Globals::DoubleClickTime = savedDoubleClick;
        Globals::Prefs = savedPrefs;
        if (menuHost)
            menuHost->Destruct(0);
        hosttest::Fixture::TearDown();
    }
    // A constructed, unlocked host canvas of that size.
    platform::Ref<MenuHost> makeMenuHost(int width, int height)
    {
        menuHost = platform::New<MenuHost>();
        menuHost->canvas()->resize(width, height);
        menuHost->Construct();
        menuHost->unlock();
        return menuHost;
    }
    QImage screen() const { return menuHost->dbpv->pv->image(); }

    platform::Ref<MenuHost> menuHost;
    std::int64_t savedDoubleClick = 0;
    platform::Ref<pprefs> savedPrefs;
};

} // namespace menutest
