// What the picture tool tests share: fresh settings, scripted windows, a
// still clock, injected modifier keys, the picture side's tool switches put
// back, a pane that counts its redraws, and tool objects over generated
// pictures.
#pragma once

#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/system/keyboardstate.h"
#include "model/library/picmod.h"
#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "model/lists/polyg.h"
#include "platform/clock.h"
#include "platform/gui/keystate.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/wapic.h"

#include <QImage>

#include <gtest/gtest.h>

namespace picturetoolstest {

// A pane that counts the redraws it is asked for.
class CountingPane : public picaltsc {
public:
    using picaltsc::picaltsc;
    void Draw(const platform::Ref<GrophicsCustom>&, bool, bool) override { ++draws; }
    int draws = 0;
};

inline platform::Ref<Pocture> picture(int width, int height, QRgb colour)
{
    auto made = platform::New<Pocture>(width, height, 32);
    made->pv->ModifiableImage().fill(colour);
    return made;
}

inline QRgb pixel(const platform::Ref<Pocture>& shown, int x, int y) { return shown->pv->image().pixel(x, y) | 0xFF000000; }

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.set(1e9);
        SetWindows(&windows);
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        Keyboard::SetInjectedModifiers(&keys);
        platform::KeyState::Clear();
        resetTools();
        // The lists' look as the program reads it from its settings; the
        // picture window's panels build their lists with it.
        savedRowHeight = Globals::ListRowHeight;
        savedTextSize = Globals::ListTextSize;
        savedFont = Globals::ListTextFont;
        Globals::ListRowHeight = 16;
        Globals::ListTextSize = 11;
        Globals::ListTextFont = QStringLiteral("Geneva");
    }
    void TearDown() override
    {
        Globals::ListRowHeight = savedRowHeight;
        Globals::ListTextSize = savedTextSize;
        Globals::ListTextFont = savedFont;
        resetTools();
        platform::KeyState::Clear();
        Keyboard::SetInjectedModifiers(nullptr);
        Globals::Prefs = savedPrefs;
        SetWindows(nullptr);
    }
    static void resetTools()
    {
        picmod::repomode = 0;
        picmod::repomodesame = 0;
        picmod::repoblur = 0;
        picmod::repoopt = {};
        picmod::scaleConfirmticks = 0;
    }
    // A pane of that size, in list mode unless single.
    static platform::Ref<CountingPane> pane(std::int64_t width, std::int64_t height, bool single = false)
    {
        auto made = platform::New<CountingPane>(single ? 1 : 0);
        made->wid = width;
        made->hei = height;
        return made;
    }
    // A tool object with a fresh entry and edit data over a picture.
    static platform::Ref<wapic> tool(const platform::Ref<Pocture>& source)
    {
        auto made = platform::New<wapic>();
        made->pl = platform::New<::plit>();
        made->pl->imgDatap = platform::New<imgData>();
        made->p = source;
        made->pf = source;
        return made;
    }
    void ticks(std::int64_t n) { clock.advanceTicks(n); }

    platform::ManualClock clock;
    platform::ScopedClockSource installed{clock};
    ScriptedWindows windows;
    Keyboard::Modifiers keys;
    platform::Ref<pprefs> savedPrefs;
    std::int64_t savedRowHeight = 0;
    std::int64_t savedTextSize = 0;
    QString savedFont;
};

} // namespace picturetoolstest
