// The picture browser pane's menus as the pane builds them and their
// commands as the user chooses them: the blur levels, "Add to 'Seen'", the
// two addresses on the clipboard, the shared recolour and reposition tool,
// the counter-clockwise turn, the background colours and the items each
// mode offers.
#include "tests/ui/pictures/picturetoolstest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "model/lists/plitli.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/colorpicker.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/lists/piclistsc.h"

using platform::New;
using platform::Ref;
using namespace picturetoolstest;

namespace {

// The tests build a menu from the pane, pick an item by its text through choose(), and then look
// at the global state the command changed. The libraries, their views, the current library and the
// default background belong to picmod and outlive a test, so they are saved first and put back at
// the end.
class PicturePaneMenus : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The picture window these menus act on draws its panels' lists
        // with the skin.
        skintest::freshSkin();
        imageModul::UpdateSkin();
        savedLibs = picmod::imglib;
        savedViews = picmod::imglibv;
        savedCurrent = picmod::imglibListn;
        savedBack = picmod::defaultbkColor;
        // Runs after the saving, so lists it may add are dropped again when TearDown restores the
        // saved ones.
        picmod::ensureLists();
    }
    void TearDown() override
    {
        picmod::imglib = savedLibs;
        picmod::imglibv = savedViews;
        picmod::imglibListn = savedCurrent;
        picmod::defaultbkColor = savedBack;
        // An answer may hold references to a test's local variables, as the one storing the prompt
        // does, so it must not stay installed after the test.
        platform::colorpicker::SetAnswer(nullptr);
        Fixture::TearDown();
    }
    // Chooses the item of the menu (or of its submenu named so) as the host
    // delivers it: the menu with that item selected.
    static bool choose(const Ref<picaltsc>& shown, Ref<DMenu> menu, const QString& text, const QString& submenu = {})
    {
        if (!submenu.isEmpty()) {
            const auto found = std::find_if(menu->Items.begin(), menu->Items.end(),
                                            [&](const Ref<DMenuitem>& item) { return item->text == submenu; });
            if (found == menu->Items.end() || !(*found)->SubMenu)
                return false;
            // From here on the submenu takes the place of the menu, so the pane receives the
            // submenu itself, with its own item numbers counted from 0.
            menu = (*found)->SubMenu;
        }
        for (std::size_t i = 0; i < menu->Items.size(); ++i) {
            if (menu->Items[i]->text == text) {
                menu->SelectedItem(std::int64_t(i));
                shown->MenuSelectionev(menu);
                return true;
            }
        }
        return false;
    }
    // Gives null both when no item has the text and when the item has no submenu, so callers check
    // the result before using it.
    static Ref<DMenu> submenu(const Ref<DMenu>& menu, const QString& text)
    {
        for (const Ref<DMenuitem>& item : menu->Items)
            if (item->text == text)
                return item->SubMenu;
        return nullptr;
    }
    static QStringList checkedItems(const Ref<DMenu>& menu)
    {
        QStringList checked;
        for (const Ref<DMenuitem>& item : menu->Items)
            if (item->Checked)
                checked << item->text;
        return checked;
    }
    QList<Ref<plitli>> savedLibs;
    QList<Ref<plitlivie>> savedViews;
    std::int64_t savedCurrent = 0;
    platform::Color savedBack;
};

TEST_F(PicturePaneMenus, ABlurLevelOutsideTheLevelsChecksNoneAndAChoiceReblursEveryPicture)
{
    // The stored level 7 matches none of the menu's items, so the menu must come up with no check
    // mark.
    Globals::Prefs->SetInt(QStringLiteral("web weblist blur"), 7);
    const Ref<CountingPane> shown = pane(400, 300);
    for (int k = 0; k < 3; ++k)
        shown->picx.append(tool(picture(60, 40, qRgb(100, 100, 100))));
    const Ref<DMenu> options = shown->OptionsMenu();
    EXPECT_EQ(options->name, QStringLiteral("opts"));
    const Ref<DMenu> blur = submenu(options, QStringLiteral("Blur"));
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur->name, QStringLiteral("blur m"));
    EXPECT_TRUE(checkedItems(blur).isEmpty());
    EXPECT_FALSE(blur->ItemTexts().contains(QStringLiteral("Unblur This"))) << "the options menu has no unblur";

    // The count is taken just before the choice, so redraws made while the pane and menu were set
    // up do not satisfy the check below.
    const int drawsBefore = shown->draws;
    ASSERT_TRUE(choose(shown, options, QStringLiteral("Blur 2"), QStringLiteral("Blur")));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web weblist blur"), 0), 2);
    // The choice reaches the preference and also each record already in the pane, not just
    // pictures opened later.
    for (const Ref<wapic>& record : shown->picx)
        EXPECT_EQ(record->blur, 2);
    EXPECT_GT(shown->draws, drawsBefore);
    // The menu is built anew here, because the check marks are to show the preference as it stands
    // after the choice.
    EXPECT_EQ(checkedItems(submenu(shown->OptionsMenu(), QStringLiteral("Blur"))), QStringList{"Blur 2"});
}

TEST_F(PicturePaneMenus, AddToSeenMakesTheListOnceAndFindsItWhateverItsLetterCase)
{
    const Ref<CountingPane> shown = pane(400, 300);
    const Ref<wapic> clicked = tool(picture(20, 20, qRgb(1, 1, 1)));
    shown->picx.append(clicked);
    // The picture window's library panel lists the new list in its pop-up.
    const Ref<piclistsc> savedPanel = picwin::imglib;
    // The command works on the global panel, so a real one is put in its place and its pop-up can
    // be compared with the library list.
    const auto panel = New<piclistsc>();
    panel->Constructor();
    panel->Construct(QStringLiteral("img lib"), 2);
    picwin::imglib = panel;
    const qsizetype before = picmod::imglib.size();
    ASSERT_TRUE(choose(shown, shown->PictureMenu(0, clicked), QStringLiteral("Add to 'Seen'")));
    ASSERT_TRUE(choose(shown, shown->PictureMenu(0, clicked), QStringLiteral("Add to 'Seen'")));
    // Both choices are made, and the checks below read the local panel, so the global can go back
    // now.
    picwin::imglib = savedPanel;
    // The panel's controls and the panel let go of one another at the end.
    struct DestructAtEnd {
        Ref<piclistsc> panel;
        ~DestructAtEnd() { panel->Destruct(); }
    } destructAtEnd{panel};
    ASSERT_EQ(picmod::imglib.size(), before + 1) << "made once";
    // The pop-up has one row per library, so a list added to the model but not to the panel would
    // show here as one row too few.
    ASSERT_EQ(panel->libpop->Count(), picmod::imglib.size());
    EXPECT_TRUE(panel->libpop->Item.contains(QStringLiteral("Seen")));
    Ref<plitli> seen;
    for (const Ref<plitli>& library : picmod::imglib)
        if (library->Name() == QStringLiteral("Seen"))
            seen = library;
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->itemvalue.size(), 2) << "the same picture twice lists it twice";

    // Going back to the saved lists removes the "Seen" made above. Otherwise the next choice could
    // find that one, and the lower-case list would prove nothing.
    picmod::imglib = savedLibs;
    picmod::imglibv = savedViews;
    picmod::ensureLists();
    const Ref<plitli> lower = picmod::newimglib(QStringLiteral("seen"));
    const qsizetype withLower = picmod::imglib.size();
    ASSERT_TRUE(choose(shown, shown->PictureMenu(0, clicked), QStringLiteral("Add to 'Seen'")));
    // An unchanged number of libraries shows that no second list was made, and the single item
    // below shows that the existing "seen" received the picture.
    EXPECT_EQ(picmod::imglib.size(), withLower);
    EXPECT_EQ(lower->itemvalue.size(), 1);
}

TEST_F(PicturePaneMenus, CopyAddressAndCopyLinkPutTheirOwnTexts)
{
    const Ref<CountingPane> shown = pane(400, 300);
    const Ref<wapic> clicked = tool(picture(20, 20, qRgb(1, 1, 1)));
    // The two addresses differ, so a command that copied the other one's text would be caught.
    clicked->url = QStringLiteral("http://127.0.0.1:9/p.png");
    clicked->link = QStringLiteral("http://127.0.0.1:9/page.html");
    shown->picx.append(clicked);
    ASSERT_TRUE(choose(shown, shown->PictureMenu(0, clicked), QStringLiteral("Copy Address")));
    EXPECT_EQ(platform::clipboard::Text(), clicked->url);
    ASSERT_TRUE(choose(shown, shown->PictureMenu(0, clicked), QStringLiteral("Copy Link")));
    EXPECT_EQ(platform::clipboard::Text(), clicked->link);
}

TEST_F(PicturePaneMenus, RecolourAndRepositionShareOneToolAndTheCounterTurnWraps)
{
    const Ref<CountingPane> shown = pane(400, 300, true);
    // Each pair is a choice and the mode expected after it, starting from 0. Choosing the other
    // tool switches straight over, 2 to 1, without passing through off; choosing the active tool
    // again turns it off, as the second "Repo" and the last "Recolor" do.
    const std::vector<std::pair<QString, std::int64_t>> steps = {
        {"Recolor", 2}, {"Repo", 1}, {"Repo", 0}, {"Recolor", 2}, {"Recolor", 0}};
    for (const auto& [text, mode] : steps) {
        // The menu is built again for each step, so each choice acts on a menu made in the current
        // mode.
        const Ref<DMenu> menu = shown->PictureMenu(0, shown->picx[0]);
        ASSERT_TRUE(choose(shown, menu, text, QStringLiteral("Tools"))) << text.toStdString();
        EXPECT_EQ(picmod::repomode, mode) << text.toStdString();
    }
    // The last step switched the tool off, so neither "Recolor" nor "Repo" may be checked; the
    // blur mark is the level 0 set by the fixture's reset.
    EXPECT_EQ(checkedItems(shown->ToolsMenu()), (QStringList{"Polyg", "Repo Blur 0"}));

    // The sides differ, 30 by 20, so a single quarter turn would show as a width of 20.
    shown->picx[0]->pf = shown->picx[0]->p = picture(30, 20, qRgb(5, 5, 5));
    shown->pl()->imgDatap->slide[0] = 1;
    // The turn counts down from 0 and wraps to 3, never to -1, and the second turn gives 2.
    for (std::int64_t expected : {3, 2}) {
        ASSERT_TRUE(choose(shown, shown->PictureMenu(0, shown->picx[0]), QString::fromUtf8("Rotate 90° Counter")));
        EXPECT_EQ(shown->pl()->imgDatap->rotate, expected);
    }
    EXPECT_EQ(shown->picx[0]->p->width(), 30) << "two quarter turns: the picture stands as before";
}

TEST_F(PicturePaneMenus, EachModeOffersItsOwnItemsAndTheBackColourBelongsToTheEntry)
{
    const Ref<CountingPane> page = pane(400, 300);
    const QStringList pageItems = page->PictureMenu(0, tool(picture(5, 5, 0)))->ItemTexts();
    EXPECT_EQ(pageItems.first(), QStringLiteral("View"));
    EXPECT_TRUE(pageItems.contains(QStringLiteral("Copy Address")));
    EXPECT_FALSE(pageItems.contains(QStringLiteral("Back Color...")));
    EXPECT_EQ(page->OptionsMenu()->ItemTexts(), QStringList{"Blur"});

    const Ref<CountingPane> single = pane(400, 300, true);
    single->thumbMode = 1;
    const QStringList singleItems = single->PictureMenu(0, single->picx[0])->ItemTexts();
    EXPECT_EQ(singleItems.first(), QStringLiteral("Save"));
    EXPECT_FALSE(singleItems.contains(QStringLiteral("Copy Link")));
    // This fails if either item is missing: without "Back Color..." the left side is -1, and
    // without "Save Edit" the right side is 0, a place "Save" already holds.
    EXPECT_EQ(singleItems.indexOf(QStringLiteral("Back Color...")), singleItems.indexOf(QStringLiteral("Save Edit")) + 1);
    EXPECT_EQ(single->OptionsMenu()->ItemTexts(), (QStringList{"Thumb Blur", "Default Back Color...", "Blur"}));

    // A cancelled picker changes nothing; a confirmed one colours the entry.
    platform::colorpicker::SetAnswer([](platform::Color&, const QString&) { return false; });
    // The choice itself succeeds even though the picker is cancelled; what must stay as it was is
    // the entry's mark for having a colour of its own, iv[2].
    ASSERT_TRUE(choose(single, single->PictureMenu(0, single->picx[0]), QStringLiteral("Back Color...")));
    EXPECT_EQ(single->pl()->imgDatap->iv[2], 0);
    QString prompt;
    // The picker's colour is passed by reference, so the answer writes the chosen colour into it
    // and returns true to confirm.
    platform::colorpicker::SetAnswer([&](platform::Color& colour, const QString& asked) {
        prompt = asked;
        colour = platform::Color{0, 128, 255, 0};
        return true;
    });
    ASSERT_TRUE(choose(single, single->PictureMenu(0, single->picx[0]), QStringLiteral("Back Color...")));
    EXPECT_EQ(prompt, QStringLiteral("Back Color"));
    EXPECT_EQ(single->pl()->imgDatap->iv[2], 1);
    EXPECT_EQ(single->backColor(), (platform::Color{0, 128, 255, 0}));
    EXPECT_TRUE(checkedItems(single->PictureMenu(0, single->picx[0])).contains(QStringLiteral("Back Color...")));

    // The confirming answer is still installed, so the default takes the same colour. It goes to
    // the global and sets the preference to 1, where the read would give 0 if nothing had been
    // stored.
    ASSERT_TRUE(choose(single, single->OptionsMenu(), QStringLiteral("Default Back Color...")));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web img default color"), 0), 1);
    EXPECT_EQ(picmod::defaultbkColor, (platform::Color{0, 128, 255, 0}));
}

} // namespace
