// The colour editors on real offscreen windows with the generated skin: a
// fresh settings object, the skin's own colours, scripted message and
// question windows that keep what they were shown, and no user image set
// "Colorized" left from an earlier test, and a clock that moves only when a
// click or a drag step moves it: a press and its release come at one
// instant, so a click that opens a menu leaves it open. Grabs to
// build/screens/ui-colours/.
#pragma once

#include "app/system/chooserservice.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefs.h"
#include "platform/clock.h"
#include "platform/gui/colorhsv.h"
#include "ui/dialogs/colors/colorcodewin.h"
#include "ui/dialogs/colors/colorparts.h"
#include "ui/dialogs/colors/colorwin.h"
#include "ui/dialogs/colors/skincolorsetter.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/skinmanager/skinsources.h"
#include "ui/kit/windows/windowm.h"

#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

namespace colourtest {

inline const QString label = QStringLiteral("ui-colours");

inline platform::Color rgb(int r, int g, int b) { return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 0}; }

// The user image set's folder on disk.
inline QString colorizedPath() { return imageModul::colorizefolder(0)->NativePath(); }

// The file's lines without their line ends.
inline QStringList fileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

inline void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        clockInForce.emplace(clock);
        skintest::freshSkin();
        imageModul::UpdateSkin();
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        previous = SetWindows(&windows);
        QDir(colorizedPath()).removeRecursively();
    }
    void TearDown() override
    {
        if (colorwin::exists())
            colorwin::instance()->CloseWindow();
        if (ColorCodeWin::exists())
            ColorCodeWin::instance()->CloseWindow();
        FileBrowserModule::SetChooser({});
        SetWindows(previous);
        Globals::Prefs = nullptr;
        imageModul::noColorize = false;
        QTest::qWait(1);
        clockInForce.reset();
    }

    // The interface colour editor as the main menu opens it, exposed.
    static platform::Ref<colorwin> openEditor()
    {
        const platform::Ref<colorwin> editor = colorwin::instance();
        editor->construct();
        editor->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor->window()));
        return editor;
    }
    // A click at the canvas point, a second after the last one.
    void clickAt(DrawnDialog& dialog, QPoint at)
    {
        QTest::qWait(20);
        clock.advance(5e6);
        QTest::mouseClick(dialog.Main->canvas(), Qt::LeftButton, {}, at);
    }
    // A click in the middle of the control.
    void click(DrawnDialog& dialog, const platform::Ref<sc>& control)
    {
        clickAt(dialog, QPoint(int(control->RealLeft() + control->wid / 2), int(control->RealTop() + control->hei / 2)));
    }
    // The open menu's row chosen by a click, after the pointer came to it.
    void chooseRow(DrawnDialog& dialog, std::size_t row)
    {
        const platform::Ref<DMenu> menu = dialog.Main->CurrentMenu;
        ASSERT_TRUE(menu);
        ASSERT_LT(row, menu->Items.size());
        const QPoint at(int(menu->left + 20), int(menu->top + menu->ItemTop[row] + menu->RowHeight() / 2));
        QTest::mouseMove(dialog.Main->canvas(), at);
        clickAt(dialog, at);
    }
    // A drag with the button held from one canvas point to another, in
    // steps 50 ms apart.
    void drag(DrawnDialog& dialog, QPoint from, QPoint to)
    {
        QWidget* view = dialog.Main->canvas();
        clock.advance(1e6);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 4; ++i) {
            clock.advance(5e4);
            QTest::mouseMove(view, from + (to - from) * i / 4);
        }
        clock.advance(5e4);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }
    // The chooser answers every request with the file at the path.
    static void chooserAnswers(const QString& path)
    {
        FileBrowserModule::SetChooser(
            [path](const FileBrowserModule::ChooserRequest&) { return platform::New<platform::FolderItem>(path); });
    }
    static QImage grab(DrawnDialog& dialog, const QString& name)
    {
        const QImage image = dialog.window()->grab().toImage();
        guitest::saveScreen(label, name, image);
        return image;
    }

    platform::ManualClock clock{1e9};
    std::optional<platform::ScopedClockSource> clockInForce;
    ScriptedWindows windows;
    DialogWindows* previous = nullptr;
};

} // namespace colourtest
