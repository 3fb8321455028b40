// The fade-template menus: grouped templates in one submenu per group,
// groups sorted by name, the separator, the default template's check mark,
// the Tags, and the fade selector's rotation submenu.
#include "ui/settings/fademenus.h"
#include "menustest.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"

using menustest::captions;
using platform::New;
using platform::Ref;

namespace {

// The menus under test are built from global state: the template list, the default template, the
// rotation fields and the main control receiver. The fixture puts these back to empty after each
// test, so a test sets just what it needs and finds no templates or rotation entries left by
// another one.
class FadeMenus : public ::testing::Test {
protected:
    void TearDown() override
    {
        MoreGlobals::fadtemlist.clear();
        MoreGlobals::DefaultFadeval = nullptr;
        TransitionRotationmodule::IsTransitionRotation = false;
        TransitionRotationmodule::TransitionRotationArray.clear();
        TransitionRotationmodule::TransitionRotationIndex = 0;
        mawra::maincontrolsp = nullptr;
    }
    // Templates "name/group" (no slash: no group), in list order.
    static void templates(std::initializer_list<const char*> specs)
    {
        // Clearing first lets the case table call this once per row without templates of the
        // former row piling up.
        MoreGlobals::fadtemlist.clear();
        for (const char* spec : specs) {
            const QStringList parts = QString::fromLatin1(spec).split('/');
            auto templ = New<fadtem>();
            templ->name = parts[0];
            // "B1/b" splits into B1 and b, so the group becomes "b"; "Plain" gives a single part
            // and gets a null string as its group.
            templ->gro = parts.size() > 1 ? parts[1] : QString();
            MoreGlobals::fadtemlist.append(templ);
        }
    }
    // Returns the first template with that name, or null when the list holds none, so a misspelt
    // name in a case would act like having no template at all.
    static Ref<fadtem> named(const QString& name)
    {
        for (const Ref<fadtem>& templ : MoreGlobals::fadtemlist)
            if (templ->name == name)
                return templ;
        return nullptr;
    }
    // The menu as text: each item, a group followed by its submenu's
    // captions in brackets, "*" after a checked item.
    static QString layout(const Ref<DMenu>& menu)
    {
        QStringList out;
        for (const auto& item : menu->Items) {
            QString text = item->text + (item->Checked ? "*" : "");
            // The recursion puts a group's captions in brackets, for example b[B1 B2*]. A group
            // whose submenu came out empty would show as b[], so it can't slip past the expected
            // text.
            if (item->SubMenu)
                text += "[" + layout(item->SubMenu) + "]";
            out.append(text);
        }
        return out.join(' ');
    }
};

} // namespace

TEST_F(FadeMenus, TemplatesAreGroupedSortedAndFollowedByTheUngrouped)
{
    struct Case {
        const char* label;
        std::initializer_list<const char*> list;
        const char* defaultName;
        std::int64_t noCheck;
        const char* expected;
    };
    // Groups are sorted by name, but templates inside a group keep list order: B1, A1, Plain, C1,
    // B2, A2 gives a[A1 A2] b[B1 B2] c[C1] and then Plain. The separator follows the groups even
    // when no ungrouped template comes after it, and is left out when there are no groups. With
    // noCheck 1 the default P stays unmarked.
    const Case cases[] = {
        {"no templates", {}, nullptr, 0, ""},
        {"groups b, a, c",
         {"B1/b", "A1/a", "Plain", "C1/c", "B2/b", "A2/a"},
         "B2", 0, "a[A1 A2] b[B1 B2*] c[C1] - Plain"},
        {"only grouped", {"X/g", "Y/g"}, nullptr, 0, "g[X Y] -"},
        {"only ungrouped", {"One", "Two", "Three"}, "Two", 0, "One Two* Three"},
        {"one group far apart", {"P/x", "Q", "R", "S/x"}, "Q", 0, "x[P S] - Q* R"},
        {"noCheck 1", {"P/x", "Q"}, "P", 1, "x[P] - Q"},
        {"default in a group", {"P/x", "Q"}, "P", 0, "x[P*] - Q"},
    };
    for (const Case& c : cases) {
        templates(c.list);
        // The default is looked up after templates() has run, since each call makes new objects
        // and a template of the former case is no longer in the list.
        MoreGlobals::DefaultFadeval = c.defaultName ? named(QString::fromLatin1(c.defaultName)) : nullptr;
        auto menu = New<DMenu>();
        prefmo::addFadTems(*menu, c.noCheck);
        EXPECT_EQ(layout(menu), QString::fromLatin1(c.expected)) << c.label;
    }
}

TEST_F(FadeMenus, TemplateItemsCarryTheirTemplateAndSubmenusAnswerTheMenusReceiver)
{
    templates({"B1/b", "Plain"});
    auto receiver = New<sc>();
    auto menu = New<DMenu>();
    // The receiver is set before the menu is filled, because the group submenus made during the
    // fill have to end up with the same one.
    menu->returnto(receiver);
    prefmo::addFadTems(*menu, 0);
    // The three items are the group b, the separator and Plain. The assertion ends the test here
    // on any other count, before the indexes below are used.
    ASSERT_EQ(menu->CoUNT(), 3);
    EXPECT_TRUE(menu->Items[0]->Tag.IsNull()) << "a group item carries no template";
    EXPECT_EQ(menu->Items[0]->SubMenu->Items[0]->Tag.ObjectValue<fadtem>(), named("B1"));
    EXPECT_EQ(menu->Items[0]->SubMenu->returnto(), Ref<sc>(receiver));
    EXPECT_TRUE(menu->Items[1]->Separator);
    EXPECT_EQ(menu->Items[2]->Tag.ObjectValue<fadtem>(), named("Plain"));
}

TEST_F(FadeMenus, TheSelectorOffersTheRotationFirstOnlyInItsOwnContext)
{
    templates({"Plain"});
    MoreGlobals::DefaultFadeval = named("Plain");
    mawra::maincontrolsp = New<sc>();
    struct Case {
        bool on;
        QStringList entries;
        std::int64_t context;
        const char* expected;
    };
    // The rotation item needs three things at once: rotation switched on, at least one entry, and
    // context 11. Each of the later rows takes one of them away and leaves only the template. The
    // first row repeats "Crossf 3s" to show that equal entries are not merged.
    const Case cases[] = {
        {true, {"Crossf 3s", "Cut", "Crossf 3s"}, 11, "Rotation[Crossf 3s Cut* Crossf 3s] Plain*"},
        {true, {"Cut"}, 0, "Plain*"},
        {true, {}, 11, "Plain*"},
        {false, {"Cut"}, 11, "Plain*"},
    };
    // Index 1 marks "Cut" in the three-entry list. It lies past the end of the one-entry lists,
    // but in those rows no rotation submenu is built.
    TransitionRotationmodule::TransitionRotationIndex = 1;
    for (const Case& c : cases) {
        TransitionRotationmodule::IsTransitionRotation = c.on;
        TransitionRotationmodule::TransitionRotationArray = c.entries;
        const Ref<DMenu> menu = prefmo::createFadeMenu(0, c.context);
        EXPECT_EQ(layout(menu), QString::fromLatin1(c.expected)) << c.on << " context " << c.context;
        EXPECT_TRUE(menu->name.isEmpty()) << "the caller names it";
    }
    TransitionRotationmodule::IsTransitionRotation = true;
    TransitionRotationmodule::TransitionRotationArray = {"Cut"};
    const Ref<DMenu> rotation = prefmo::createFadeMenu(1, 11)->Items[0]->SubMenu;
    EXPECT_EQ(rotation->name, "transition rotation fadesel");
    // The rotation submenu answers the main control receiver set above, while the group submenus
    // take over the receiver of the menu they belong to.
    EXPECT_EQ(rotation->returnto(), mawra::maincontrolsp);
    // Rotation entries are plain captions without a template, so a handler can't tell them apart
    // by Tag as it can the template items.
    EXPECT_TRUE(rotation->Items[0]->Tag.IsNull());
    // The list now has the single entry "Cut", so the index must go back to 0 for an entry to be
    // the current one.
    TransitionRotationmodule::TransitionRotationIndex = 0;
    EXPECT_EQ(layout(prefmo::createFadeMenu(1, 11)), "Rotation[Cut*] Plain")
        << "noCheck concerns the templates; the rotation still marks its current entry";
}
