// The shortcut editor on a real offscreen window with the generated skin:
// a fresh settings object, shortcut groups made by the test, a manual
// clock, the questions answered by the test and the actions posted to the
// main window caught. Grabs to build/screens/ui-shortcut-editor/.
#pragma once

#include "base/dialogs/actioncontainer.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/keys/keybmod.h"
#include "input/shortcuts/shortcutgroups.h"
#include "platform/clock.h"
#include "ui/dialogs/shortcuts/shortwin.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/windows/windowm.h"

#include "tests/input/shortcutstate.h"
#include "tests/platform/qstring_printer.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>

namespace shortwintest {

inline const QString label = QStringLiteral("ui-shortcut-editor");

// The drawn windows, with the questions answered by the test.
class AnsweredWindows : public DrawnWindows {
public:
    void AskQuestion(QuestionWindow& window) override
    {
        asked.append(window.message);
        if (yes)
            window.PressReturn();
        else
            window.PressEscape();
    }
    bool yes = true;
    QStringList asked;
};

inline platform::Ref<KeyShortcutContainer> key(std::int64_t code, bool shift = false)
{
    return platform::New<KeyShortcutContainer>(code, false, shift, false, false);
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        skintest::freshSkin();
        imageModul::UpdateSkin();
        imageModul::defaultColors(0);
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        windows.actionBuffer = [this](const ActionContainer& action) { posted.append(action.Action); };
        previous = SetWindows(&windows);
        clockSource = std::make_unique<platform::ScopedClockSource>(clock);
        clock.advanceTicks(1000);
        keybmod::valuesetticks = 0;
        inputtest::resetShortcutState();
    }
    void TearDown() override
    {
        if (const platform::Ref<shortwin> open = shortwin::current())
            open->CloseWindow();
        QTest::qWait(1);
        inputtest::resetShortcutState();
        Globals::KeyboardShortcutEditMode = false;
        keybmod::shortwinopen = false;
        clockSource.reset();
        SetWindows(previous);
        Globals::Prefs = nullptr;
    }

    // Groups of these names; every group holds every action of the list,
    // all of them main-group ("Common") actions without a key.
    void makeGroups(const QStringList& groups, const QStringList& actions)
    {
        for (const QString& name : groups) {
            auto group = platform::New<ksdict>(name);
            for (const QString& action : actions) {
                auto record = key(-1);
                record->maingroup = 1;
                group->dic->SetValue(action, record);
            }
            keybmod::ksdi.append(group);
        }
        keybmod::removeUnsetshortcutsUser();
        keybmod::curShGroupSet(0);
    }
    static platform::Ref<KeyShortcutContainer> entry(qsizetype group, const QString& name)
    {
        return keybmod::ksdi.at(group)->dic->Value(name).ObjectValue<KeyShortcutContainer>();
    }

    // The editor opened as the menu opens it, shown and exposed.
    static platform::Ref<shortwin> opened()
    {
        const platform::Ref<shortwin> window = shortwin::open();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        window->window()->activateWindow();
        QTest::qWait(20);
        return window;
    }
    template <class Control>
    static void click(const platform::Ref<shortwin>& window, const platform::Ref<Control>& control,
                      Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
        QTest::mouseClick(window->Main->canvas(), button, {}, at);
    }
    // The middle of the list row (as scrolled), in canvas coordinates.
    static QPoint rowPoint(const platform::Ref<shortwin>& window, std::int64_t row, int x = 60)
    {
        const std::int64_t height = window->KeyList->DefaultRowHeight();
        const std::int64_t y =
            window->KeyListView->topp + (row - window->KeyList->ScrollPosition()) * height + height / 2;
        return QPoint(int(window->KeyListView->lef + x), int(y));
    }
    static QImage grab(const platform::Ref<shortwin>& window, const QString& name)
    {
        const QImage image = window->window()->grab().toImage();
        guitest::saveScreen(label, name, image);
        return image;
    }

    AnsweredWindows windows;
    DialogWindows* previous = nullptr;
    QStringList posted;
    platform::ManualClock clock;
    std::unique_ptr<platform::ScopedClockSource> clockSource;
};

} // namespace shortwintest
