// Shared parts of the list and text window tests: the generated skin, a
// manual clock, one injected 1440 x 900 screen and pointer, fresh settings
// and scripted dialog windows to answer the name dialog; clicks and keys
// through QTest on a window's host canvas; grabs of the whole window.
#pragma once

#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "platform/gui/cursor.h"
#include "platform/gui/keystate.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

namespace listdialogs {

inline const QString label = QStringLiteral("ui-dialogs");

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1440, 900, 0, 0, 1440, 900}}; });
        platform::cursor::SetPositionSource([this] { return pointer; });
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedDoubleClick = Globals::DoubleClickTime;
        Globals::DoubleClickTime = 16;
        platform::KeyState::Clear();
        previous = SetWindows(&scripted);
    }
    void TearDown() override
    {
        settle();
        SetWindows(previous);
        Globals::DoubleClickTime = savedDoubleClick;
        Globals::Prefs = nullptr;
        windowmod::SetScreenSource({});
        platform::cursor::SetPositionSource({});
        platform::KeyState::Clear();
        inputtest::Fixture::TearDown();
    }
    // Runs the deletions that closing windows left for later.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A click at the control's centre, on its window's host canvas; the
    // clock moves on so that no two clicks make a double click.
    void click(QWidget* canvas, const sc& control, Qt::MouseButton button = Qt::LeftButton)
    {
        click(canvas, QPoint(int(control.lef + control.wid / 2), int(control.topp + control.hei / 2)), button);
    }
    void click(QWidget* canvas, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(60);
        QTest::mouseClick(canvas, button, {}, at);
    }
    static QImage grab(QWidget* window) { return window->grab().toImage(); }

    ScriptedWindows scripted;
    DialogWindows* previous = nullptr;
    QPoint pointer{700, 400};
    std::int64_t savedDoubleClick = 0;
};

} // namespace listdialogs
