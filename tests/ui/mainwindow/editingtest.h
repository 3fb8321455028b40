// The fixture of the main window's editing tests: the generated skin, a
// main window whose host canvas (offscreen) counts its whole repaints, the
// placement mode's globals reset around each test, a recorded plain message
// box, a fixed 1440 x 900 main screen, and the palette closed at the end.
#pragma once

#include "tests/ui/kit/buttons/buttontest.h"

#include "base/settings/prefs.h"

#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "ui/kit/windowmod.h"
#include "ui/main/editing/devplacementfloating.h"
#include "ui/main/editing/devplacementmod.h"
#include "ui/main/maw.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

namespace editingtest {

inline const QString label = QStringLiteral("ui-main-window");

inline QStringList messages;
inline void recordMessage(const QString& text) { messages.append(text); }

// Counts the whole-canvas repaints and marks.
class CountingCanvas : public inputtest::Canvas {
public:
    void DrawAll(const platform::Ref<::Grophics>& target, bool flag, std::int64_t mode) override
    {
        ++drawAlls;
        pgui::DrawAll(target, flag, mode);
    }
    void DirtAll() override
    {
        ++dirtAlls;
        pgui::DirtAll();
    }
    int drawAlls = 0;
    int dirtAlls = 0;
};

// A plain device of a size at a place, on the pages given.
inline platform::Ref<sc> device(const QString& name, std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h,
                                std::vector<std::int64_t> pages = {-1})
{
    auto made = platform::New<inputtest::Probe>(name);
    made->lef = l;
    made->topp = t;
    made->wid = w;
    made->hei = h;
    made->isoncontainerpagev = std::move(pages);
    return made;
}

inline void resetPlacementMode()
{
    devplacementmod::cleardevplacementsonmouseclick = false;
    devplacementmod::devplacementfloatingvisib = false;
    devplacementmod::devplacement_multiselect = false;
    devplacementmod::devplacement_multiselect_x = 0;
    devplacementmod::devplacement_multiselect_y = 0;
    devplacementmod::devplacement_multiselect_x2 = 0;
    devplacementmod::devplacement_multiselect_y2 = 0;
    devplacementmod::devplacement_multiselect_arr.clear();
    imageModul::devPlacementMode = false;
}

// Closes the shared palette, if open, and lets Qt delete it.
inline void closePalette()
{
    if (devplacementfloating* palette = devplacementfloating::Current())
        palette->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Fixture : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        resetPlacementMode();
        messages.clear();
        savedMessage = devplacementmod::plainMessage;
        devplacementmod::plainMessage = recordMessage;
        windowmod::SetScreenSource([] {
            return std::vector<windowmod::Screen>{{0, 0, 1440, 900, 0, 0, 1440, 900}};
        });
        // The transition editor's preview players read their mixer state's
        // defaults from the settings.
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedWindow = Globals::mainWindow;
        Globals::mainWindow = platform::New<maw>();
        counting = platform::New<CountingCanvas>();
        canvas = counting;
        canvas->canvas()->resize(1100, 400);
        canvas->Construct();
        canvas->unlock();
        canvas->canvas()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(canvas->canvas()));
        Globals::mainWindow->interf = canvas;
    }
    void TearDown() override
    {
        closePalette();
        resetPlacementMode();
        devplacementmod::plainMessage = savedMessage;
        windowmod::SetScreenSource({});
        Globals::mainWindow->interf = nullptr;
        Globals::mainWindow = savedWindow;
        Globals::Prefs = savedPrefs;
        counting = nullptr;
        buttontest::Fixture::TearDown();
    }

    platform::Ref<pprefs> savedPrefs;

    // A container at (l, t) on the canvas holding the devices.
    platform::Ref<inputtest::Box> containerOf(std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h,
                                              const std::vector<platform::Ref<sc>>& devices)
    {
        auto box = platform::New<inputtest::Box>(QStringLiteral("box"));
        box->wid = w;
        box->hei = h;
        // Adding regroups a device and reads negative places as relative; the
        // devices keep what the test gave them.
        for (const platform::Ref<sc>& d : devices) {
            const std::int64_t x = d->lef, y = d->topp, g = d->group;
            const std::vector<std::int64_t> pages = d->isoncontainerpagev;
            box->adder(0, d, 0, 0, false);
            d->lef = x;
            d->topp = y;
            d->group = g;
            d->isoncontainerpagev = pages;
        }
        canvas->adder(0, box, l, t, false, false);
        return box;
    }

    platform::Ref<CountingCanvas> counting;
    platform::Ref<maw> savedWindow;
    void (*savedMessage)(const QString&) = nullptr;
};

} // namespace editingtest
