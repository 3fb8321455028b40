// Shared parts of the word usage editor tests: the list-window fixture
// (generated skin, manual clock, scripted dialog windows, fresh settings)
// with a user table of its own, the editor opened through the main window's
// entry point, a file chooser that answers from the test, and helpers that
// click the editor's controls, pick and type into rows and read them back.
#pragma once

#include "tests/ui/kit/dialogs/listdialogstest.h"

#include "base/globals/globalsettings.h"
#include "platform/folderitem.h"
#include "ui/kit/wording/textreplace.h"
#include "model/wording/wordreplacements.h"
#include "model/wording/wordreplacementlist.h"
#include "ui/kit/wording/wordusagemod.h"
#include "tools/wording/editor/wordusageedit.h"
#include "tools/wording/editor/wordusageeditsc.h"
#include "ui/kit/controls/sctimer.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plainlistsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/filebrowsermodule.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

namespace wordusagetest {

inline const QString label = QStringLiteral("tools-wording");

using Pairs = std::initializer_list<std::pair<const char*, const char*>>;

class Fixture : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        savedSize = std::exchange(Globals::ListTextSize, 12);
        savedFont = std::exchange(Globals::ListTextFont, QStringLiteral("System"));
        wordUsageMod::WordReplacementsp = platform::New<wordReplacements>();
        wordUsageMod::obtaining = 0;
        FileBrowserModule::SetChooser([this](const FileBrowserModule::ChooserRequest& request) {
            requests.append(request);
            return chooserAnswer.isEmpty() ? nullptr : platform::New<platform::FolderItem>(chooserAnswer);
        });
    }
    void TearDown() override
    {
        if (wordusageedit* window = wordusageedit::current())
            window->Closerr();
        settle();
        FileBrowserModule::SetChooser({});
        wordUsageMod::obtaining = 0;
        wordUsageMod::WordReplacementsp = nullptr;
        textReplace::initB();
        Globals::ListTextSize = savedSize;
        Globals::ListTextFont = savedFont;
        listdialogs::Fixture::TearDown();
    }

    static platform::Ref<wordReplacementList> list(int index)
    {
        return wordUsageMod::WordReplacementsp->theLists[std::size_t(index)];
    }
    static void fill(int index, Pairs pairs)
    {
        for (const auto& [typed, replacement] : pairs)
            list(index)->add(QString::fromUtf8(typed), QString::fromUtf8(replacement));
    }
    // "typed=replacement" for each entry of the table's list.
    static QStringList entries(int index)
    {
        QStringList out;
        const platform::Ref<wordReplacementList> l = list(index);
        for (std::int64_t i = 0; i < l->Count(); ++i)
            out << l->typedWhenTyped[i] + "=" + l->secondOpinion[i];
        return out;
    }
    // The same for the shown rows of a list control.
    static QStringList shownRows(const platform::Ref<plainListsc>& control)
    {
        QStringList out;
        for (const platform::Ref<plainlistrow>& row : control->r)
            if (row->visib)
                out << row->text[0]->get() + "=" + row->text[1]->get();
        return out;
    }

    // Opens the editor as the main window's menu item does. Its filter
    // timer ticks every second; unless kept, it is stopped, so that the
    // tests run the filter's step themselves (filter()) and no tick lands
    // in the middle of their typing.
    wordusageedit* open(bool keepTimer = false)
    {
        wordusageedit::WordUsageMenu();
        wordusageedit* window = wordusageedit::current();
        EXPECT_TRUE(window && window->isVisible());
        if (!window || !window->editp || !window->editp->timerp) {
            ADD_FAILURE() << "no editor with a filter timer";
            return window;
        }
        EXPECT_EQ(window->editp->timerp->Mode(), platform::TimerMode::Multiple);
        EXPECT_EQ(window->editp->timerp->Period(), 1000);
        if (!keepTimer)
            window->editp->timerp->SetMode(platform::TimerMode::Off);
        return window;
    }
    static wordusageedit* win() { return wordusageedit::current(); }
    static platform::Ref<wordusageeditsc> panel() { return win()->editp; }
    static QWidget* canvas() { return win()->main->canvas(); }

    // Positions on the canvas (the panel lies at 0, 0).
    static QPoint centre(sc& control)
    {
        return QPoint(int(control.RealLeft() + control.wid / 2), int(control.RealTop() + control.hei / 2));
    }
    void press(sc& control)
    {
        clock.advanceTicks(60);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, centre(control));
    }
    void release(QPoint at) { QTest::mouseRelease(canvas(), Qt::LeftButton, {}, at); }
    void clickOn(sc& control)
    {
        press(control);
        release(centre(control));
    }
    // Picks the shown row of the list control by a click on it.
    void pickRow(const platform::Ref<plainListsc>& control, int row)
    {
        clock.advanceTicks(60);
        QTest::mouseClick(canvas(), Qt::LeftButton, {},
                          QPoint(int(control->RealLeft() + 20),
                                 int(control->RealTop() + (row - control->scp) * control->rowheight + 1)));
    }
    void type(const QString& text) { QTest::keyClicks(canvas(), text); }
    // Types into the filter field and lets the filter timer see it.
    void filter(const QString& text)
    {
        clickOn(*panel()->ft);
        panel()->ft->Text(QString());
        type(text);
        panel()->timer();
    }
    // The items of the menu open on the canvas, a checked one with "*".
    static QStringList menuItems()
    {
        QStringList out;
        if (const platform::Ref<DMenu> menu = win()->main->CurrentMenu)
            for (const platform::Ref<DMenuitem>& item : menu->Items)
                out << item->text + (item->Checked ? "*" : "");
        return out;
    }
    // The items of the menu that the button opens; the menu is closed again.
    QStringList menuOf(sc& button)
    {
        press(button);
        const QStringList items = menuItems();
        win()->main->StopMenu(false, true);
        release(centre(button));
        return items;
    }
    // Presses the button and chooses the menu item of that text.
    void choose(sc& button, const QString& item)
    {
        press(button);
        const platform::Ref<DMenu> menu = win()->main->CurrentMenu;
        ASSERT_TRUE(menu) << item.toStdString();
        std::int64_t index = -1;
        for (std::int64_t i = 0; i < menu->CoUNT(); ++i)
            if (menu->Items[std::size_t(i)]->text == item)
                index = i;
        ASSERT_GE(index, 0) << item.toStdString();
        menu->SelectedItem(index);
        win()->main->StopMenu(false, false);
        if (win())
            release(centre(button));
    }
    QStringList messages() const
    {
        QStringList out;
        for (const auto& message : scripted.messages)
            out << message->text;
        return out;
    }

    QTemporaryDir temp;
    QString chooserAnswer;
    QList<FileBrowserModule::ChooserRequest> requests;
    std::int64_t savedSize = 0;
    QString savedFont;
};

} // namespace wordusagetest
