// The image list panel's menus: the slideshow options menu as the
// "Options" button opens it on the canvas, its marks and submenus, its
// choices on the playlist's set-up, and the library menu's commands.
#include "tests/ui/pictures/imagelisttest.h"

#include "platform/gui/colorpicker.h"
#include "tests/platform/qstring_printer.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"

using namespace imagelisttest;

namespace {

// The tests open the panel's menus, either by a mouse press on the canvas or straight from
// OptionsMenu, and send choices back through choose. What a choice did is then read from the
// panel's set-up or from the libraries in picmod. Questions and typed answers are scripted in
// windows before the choice that raises them, and the colour picker is replaced by a function.
class ImageListMenus : public imagelisttest::Fixture {
protected:
    void TearDown() override
    {
        // The picker's answer is shared by the whole program and would otherwise carry over into
        // the next test.
        platform::colorpicker::SetAnswer(nullptr);
        imagelisttest::Fixture::TearDown();
    }
    // The text must match exactly; null comes back when no item has it, and also when the item
    // found has no submenu.
    static Ref<DMenu> submenu(const Ref<DMenu>& menu, const QString& text)
    {
        for (const Ref<DMenuitem>& item : menu->Items)
            if (item->text == text)
                return item->SubMenu;
        return nullptr;
    }
    // Looks at this menu's own items in their order; marks inside a submenu need a call of their
    // own.
    static QStringList checked(const Ref<DMenu>& menu)
    {
        QStringList out;
        for (const Ref<DMenuitem>& item : menu->Items)
            if (item->Checked)
                out << item->text;
        return out;
    }
    // Chooses the item of the menu as the canvas delivers a choice.
    static void choose(const Ref<piclistsc>& shown, const Ref<DMenu>& menu, const QString& text)
    {
        const QStringList texts = menu->ItemTexts();
        const qsizetype at = texts.indexOf(text);
        // Stops before an index of -1 is selected when the menu lacks the text.
        ASSERT_GE(at, 0) << text.toStdString();
        // The selection has to be set first, since the panel learns what was chosen from the menu
        // it is handed.
        menu->SelectedItem(at);
        shown->Event_MenuSelectionev(menu);
    }
};

TEST_F(ImageListMenus, TheOptionsButtonOpensTheMenuWithTheSetupsMarks)
{
    // Two screens side by side give the "Display" submenu its two entries.
    screens({{0, 0, 1920, 1080, 0, 0, 1920, 1080}, {1920, 0, 1280, 1024, 1920, 0, 1280, 1024}});
    const Ref<piclistsc> shown = panel(800, 500, 2);
    const Ref<imgListSetup> s = shown->Setup();
    // Each value should show up as one mark below: intv[6] as "Show Song Info", intv[2] as the
    // fade's "Other...", intv[5] as "Audio x2" and intv[3], counted from 0, as "Display 2". "Loop"
    // is marked without being set here, so a new set-up has it on.
    s->intv[6] = 1;
    s->intv[2] = 6;
    s->intv[5] = 10;
    s->intv[3] = 1;

    // A press on the button opens it on the picture window's canvas.
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {},
                      QPoint(int(shown->optionsb->lef + 10), int(shown->optionsb->topp + 10)));
    // Taken before the button is released: the press alone opens the menu.
    const Ref<DMenu> menu = canvas->CurrentMenu;
    ASSERT_TRUE(menu) << "the options menu opens";
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {},
                        QPoint(int(shown->optionsb->lef + 10), int(shown->optionsb->topp + 10)));
    EXPECT_EQ(menu->name, QStringLiteral("run setup"));
    EXPECT_EQ(menu->ItemTexts(),
              (QStringList{"New", "Open", "Save", "Save As...", "-", "Back Color...", "Loop", "Show Song Info",
                           "Keep Background", "Fade", "Length", "Display"}));
    EXPECT_EQ(checked(menu), (QStringList{"Loop", "Show Song Info"}));
    ASSERT_TRUE(menu->Items[5]->Icon);
    EXPECT_EQ(menu->Items[5]->Icon->width(), 32);
    EXPECT_EQ(menu->Items[5]->Icon->height(), 13);
    // The menu names the panel as the one to tell about a choice.
    EXPECT_EQ(menu->returnto(), Ref<sc>(shown));

    const Ref<DMenu> fade = submenu(menu, QStringLiteral("Fade"));
    const Ref<DMenu> length = submenu(menu, QStringLiteral("Length"));
    const Ref<DMenu> display = submenu(menu, QStringLiteral("Display"));
    ASSERT_TRUE(fade && length && display);
    EXPECT_EQ((QStringList{fade->name, length->name, display->name}), (QStringList{"fadelen", "length", "disp"}));
    EXPECT_EQ(checked(fade), QStringList{"Other..."});
    // The stored length is the item's position: "Audio x1" stands at 9, so 10 marks "Audio x2",
    // and the last of the 15 items has position 14.
    EXPECT_EQ(length->Items.size(), 15u);
    EXPECT_EQ(length->Items[9]->text, QStringLiteral("Audio x1"));
    EXPECT_EQ(checked(length), QStringList{"Audio x2"});
    EXPECT_EQ(display->ItemTexts(), (QStringList{"Display 1", "Display 2"}));
    EXPECT_EQ(checked(display), QStringList{"Display 2"});

    // A display beyond the screens and a length outside the choices mark
    // nothing.
    screens({{0, 0, 1920, 1080, 0, 0, 1920, 1080}});
    // The positions end at 14, so 20 matches no item; intv[3] is still 1, which no longer has a
    // screen.
    s->intv[5] = 20;
    // The marks are set while a menu is built, so the changed set-up shows only in a new one.
    const Ref<DMenu> again = shown->OptionsMenu();
    EXPECT_TRUE(checked(submenu(again, QStringLiteral("Display"))).isEmpty());
    EXPECT_TRUE(checked(submenu(again, QStringLiteral("Length"))).isEmpty());
}

TEST_F(ImageListMenus, ChoicesChangeTheSlideshowSetup)
{
    const Ref<piclistsc> shown = panel(800, 500, 2);
    const Ref<imgListSetup> s = shown->Setup();
    struct Toggle {
        const char* item;
        std::size_t index;
        std::int64_t before, after;
    };
    // Any value other than 0 counts as on: "Loop" goes from 3 to 0, where a plain 1 - x would give
    // -2.
    for (const Toggle& t : {Toggle{"Loop", 4, 1, 0}, Toggle{"Loop", 4, 0, 1}, Toggle{"Loop", 4, 3, 0},
                            Toggle{"Show Song Info", 6, 0, 1}, Toggle{"Keep Background", 1, 0, 1},
                            Toggle{"Keep Background", 1, 1, 0}}) {
        s->intv[t.index] = t.before;
        choose(shown, shown->OptionsMenu(), QString::fromLatin1(t.item));
        EXPECT_EQ(s->intv[t.index], t.after) << t.item << " from " << t.before;
    }

    // "Other..." asks for the seconds; cancelled it keeps them and still
    // makes the choice.
    windows.Script(ScriptedWindows::Type(QStringLiteral("7.5")));
    choose(shown, submenu(shown->OptionsMenu(), QStringLiteral("Fade")), QStringLiteral("Other..."));
    EXPECT_EQ(s->intv[2], 6);
    // The typed seconds are kept apart from the choice: dv[1] holds them for the fade and dv[2]
    // for the length, while intv holds which item was chosen.
    EXPECT_DOUBLE_EQ(s->dv[1], 7.5);
    choose(shown, submenu(shown->OptionsMenu(), QStringLiteral("Fade")), QStringLiteral("2 sec"));
    EXPECT_EQ(s->intv[2], 3);
    s->dv[2] = 12;
    windows.Script(ScriptedWindows::Cancel());
    choose(shown, submenu(shown->OptionsMenu(), QStringLiteral("Length")), QStringLiteral("Other..."));
    // 14 is the place of "Other...", chosen although the question was cancelled; the 12 seconds
    // set before stay.
    EXPECT_EQ(s->intv[5], 14);
    EXPECT_DOUBLE_EQ(s->dv[2], 12);
    choose(shown, submenu(shown->OptionsMenu(), QStringLiteral("Display")), QStringLiteral("Display 1"));
    EXPECT_EQ(s->intv[3], 0);

    // A picked colour becomes the background; a cancelled picker changes
    // nothing.
    platform::colorpicker::SetAnswer([](platform::Color& colour, const QString& prompt) {
        EXPECT_EQ(prompt, QStringLiteral("Back Color"));
        colour = platform::Color(10, 200, 30);
        return true;
    });
    choose(shown, shown->OptionsMenu(), QStringLiteral("Back Color..."));
    EXPECT_EQ(s->intv[0], 1);
    EXPECT_EQ(s->backColor(), platform::Color(10, 200, 30));
    // The icon is 32 by 13, so this pixel lies in its middle; the mask drops the alpha byte, and
    // 10, 200, 30 reads as 0A C8 1E.
    EXPECT_EQ(shown->OptionsMenu()->Items[5]->Icon->pv->image().pixel(16, 6) & 0xFFFFFF, 0x0AC81Eu);
    // This picker changes the colour it was handed and then reports a cancel, so the panel has to
    // go by the result and not by the value left behind.
    platform::colorpicker::SetAnswer([](platform::Color& colour, const QString&) {
        colour = platform::Color(1, 1, 1);
        return false;
    });
    choose(shown, shown->OptionsMenu(), QStringLiteral("Back Color..."));
    EXPECT_EQ(s->colorv, platform::Color(10, 200, 30));
}

TEST_F(ImageListMenus, TheLibraryMenuMakesRenamesChoosesAndDeletesLibraries)
{
    picmod::ensureLists();
    // Named before the panel is built, so that its pop-up has the name from the start.
    picmod::imglib[0]->Name(QStringLiteral("Main"));
    const Ref<piclistsc> shown = panel(800, 500, 2);
    const auto names = [] {
        QStringList out;
        for (const Ref<plitli>& library : picmod::imglib)
            out << library->Name();
        return out;
    };
    // The pop-up's press opens its menu on the canvas with the panel as
    // the one that hears the choice.
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(50, 8));
    const Ref<DMenu> menu = canvas->CurrentMenu;
    ASSERT_TRUE(menu);
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(50, 8));
    // The libraries come first, then a separator, then the commands added to the pop-up.
    EXPECT_EQ(menu->ItemTexts(), (QStringList{"Main", "-", "New", "Rename", "Delete Library"}));
    EXPECT_EQ(menu->returnto(), Ref<sc>(shown));

    // With one library "Delete Library" asks nothing.
    choose(shown, menu, QStringLiteral("Delete Library"));
    EXPECT_TRUE(windows.questions.isEmpty());
    // The last library cannot be deleted, so the panel is never left without one to show.
    EXPECT_EQ(names(), QStringList{"Main"});

    choose(shown, menu, QStringLiteral("New"));
    EXPECT_EQ(names(), (QStringList{"Main", "New Library"}));
    // The new library is added at the end and becomes the current one at once, so "Rename" below
    // applies to it.
    EXPECT_EQ(picmod::imglibListn, 1);
    EXPECT_EQ(shown->libpop->Item, names());
    EXPECT_EQ(shown->list.Get()->Current, picmod::imglibv[1]);

    // The name window's answer renames and keeps the libraries in order.
    choose(shown, menu, QStringLiteral("Rename"));
    // Choosing "Rename" changes no name by itself; the new name arrives later through actione,
    // marked "rename lib".
    shown->actione(1, platform::Variant(QStringLiteral("rename lib")), platform::Variant(QStringLiteral("Archive")),
                   platform::Variant(), platform::Variant());
    EXPECT_EQ(names(), (QStringList{"Archive", "Main"}));
    // "Archive" sorts before "Main", so the renamed library moves from place 1 to 0 and the
    // current index moves with it.
    EXPECT_EQ(picmod::imglibListn, 0);
    EXPECT_EQ(shown->libpop->Item, names());

    // A library row makes that library current.
    const Ref<DMenu> rows = New<DMenu>();
    rows->name = QStringLiteral("libpop");
    rows->AddItem(QStringLiteral("Archive"), QString());
    rows->AddItem(QStringLiteral("Main"), QString());
    choose(shown, rows, QStringLiteral("Main"));
    EXPECT_EQ(picmod::imglibListn, 1);
    EXPECT_EQ(shown->list.Get()->Current, picmod::imglibv[1]);

    // "No" keeps everything; "Yes" deletes the last, and the one before it
    // becomes current.
    windows.Script(ScriptedWindows::PressEscape());
    choose(shown, menu, QStringLiteral("Delete Library"));
    EXPECT_EQ(names(), (QStringList{"Archive", "Main"}));
    windows.Script(ScriptedWindows::PressReturn());
    choose(shown, menu, QStringLiteral("Delete Library"));
    // One question for each of the two scripted answers; this also guards the index used on the
    // next line.
    ASSERT_EQ(windows.questions.size(), 2);
    EXPECT_EQ(windows.questions[1].message, QStringLiteral("Are you sure you want to remove this lib?"));
    EXPECT_EQ(names(), QStringList{"Archive"});
    // "Main" stood at place 1 and was current; with it gone, the index steps back to 0.
    EXPECT_EQ(picmod::imglibListn, 0);
    EXPECT_EQ(shown->list.Get()->Current, picmod::imglibv[0]);
}

} // namespace
