// "Lists: Switch Between Lists" pressed on the offscreen main window: the
// focus walks the lists shown, in the order sources list, drawer list,
// locations list, library list, search field, main playlist list, and from
// the last back to the first; the drawer list takes part while the tab
// shows it, the locations list while the library list shows a folder of
// the file browser; with the focus elsewhere the first list gets it; with
// the shortcut editor active nothing moves.
#include "tests/ui/commands/dispatch/keystest.h"

#include "ui/kit/textfields/searchfieldsc.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/sourcesext.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/mixer/cfmixersc.h"

#include <gtest/gtest.h>

#include <array>

using platform::New;
using platform::Ref;

namespace {

class ListFocus : public keystest::Fixture {
protected:
    void SetUp() override
    {
        keystest::Fixture::SetUp();
        if (HasFatalFailure())
            return;
        assign(QStringLiteral("Lists: Switch Between Lists"), QStringLiteral("l"));
        savedView = mawra::tlist->Current;
        savedLibrarySub = Globals::ctab->ShowLibrarySub;
        // The sources state the lists read when a pass reloads them.
        savedSources = mawra::sourcesextp;
        mawra::sourcesextp = New<sourcesext>();
    }
    void TearDown() override
    {
        if (Globals::ctab)
            Globals::ctab->ShowLibrarySub = savedLibrarySub;
        if (mawra::tlist)
            mawra::tlist->Current = savedView;
        mawra::sourcesextp = savedSources;
        keystest::Fixture::TearDown();
    }
    static Ref<sc> search() { return mawra::libraryarea->SearchField; }
    // The one control of the lists and the search field with the focus.
    static QString focused()
    {
        const std::pair<Ref<sc>, const char*> controls[] = {
            {mawra::playlistmenucview, "sources"}, {mawra::DrawerListview, "drawer"},
            {mawra::locationslistview, "locations"}, {mawra::tlistview, "library"},
            {search(), "search"}, {mawra::sublistview, "playlist"}};
        QStringList with;
        for (const auto& [control, name] : controls)
            if (control->HasFocus)
                with << QString::fromLatin1(name);
        return with.join(QLatin1Char('+'));
    }
    // The list switch pressed once; the focus then.
    QString next()
    {
        tap(Qt::Key_L);
        return focused();
    }

    Ref<plitlivie> savedView;
    Ref<sourcesext> savedSources;
    std::array<bool, 20> savedLibrarySub{};
};

TEST_F(ListFocus, TheFocusWalksTheListsShownInTheirOrder)
{
    ASSERT_TRUE(mawra::playlistmenucview->s_Visibleget());
    ASSERT_TRUE(mawra::tlistview->s_Visibleget());
    ASSERT_TRUE(mawra::sublistview->s_Visibleget());
    ASSERT_FALSE(Globals::ctab->ShowDrawerList());
    // Only the three lists: the search field out of the walk.
    const bool searchShown = search()->s_Visibleget();
    search()->s_visible(false, false);
    mawra::tlistview->SetFocus();
    ASSERT_EQ(focused(), QStringLiteral("library"));
    EXPECT_EQ(next(), QStringLiteral("playlist"));
    EXPECT_EQ(next(), QStringLiteral("sources"));
    EXPECT_EQ(next(), QStringLiteral("library"));
    EXPECT_EQ(main->interf->focusedcontrol(), mawra::tlistview) << "the canvas's focus moved with it";

    // The search field takes part while shown.
    search()->s_visible(false, true);
    EXPECT_EQ(next(), QStringLiteral("search"));
    EXPECT_EQ(next(), QStringLiteral("playlist"));
    search()->s_visible(false, searchShown);

    // The focus on a control outside the walk: the first list.
    platform::Cast<cfmixersc>(mawra::cfmixerp)->gainknob[0]->SetFocus();
    EXPECT_EQ(next(), QStringLiteral("sources"));
}

TEST_F(ListFocus, TheDrawerListTakesPartWhileTheTabShowsItAndTheLocationsWhileAFolderIsListed)
{
    search()->s_visible(false, false);
    struct Case {
        const char* what;
        bool drawer;
        bool folder;
        const char* afterSources;
    };
    const Case cases[] = {
        {"drawer shown by the tab, though not visible", true, false, "drawer"},
        {"a folder listed", false, true, "locations"},
        {"both", true, true, "drawer"},
        {"another playlist listed", false, false, "library"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::ctab->ShowLibrarySub[7] = c.drawer;
        Globals::ctab->ShowLibrarySub[8] = true;
        maw::UpdUI(false, 0, 0);
        mawra::tlist->Current = c.folder ? New<plitlivie>(New<filebrowserplitli>()) : New<plitlivie>(New<plitli>());
        mawra::playlistmenucview->SetFocus();
        EXPECT_EQ(next(), QString::fromLatin1(c.afterSources));
    }
    // With both taking part the walk goes drawer, locations, library.
    Globals::ctab->ShowLibrarySub[7] = true;
    mawra::tlist->Current = New<plitlivie>(New<filebrowserplitli>());
    mawra::DrawerListview->SetFocus();
    EXPECT_EQ(next(), QStringLiteral("locations"));
    EXPECT_EQ(next(), QStringLiteral("library"));
    // The locations list only with sub-panel 8 shown; a list without a view
    // lists no folder.
    Globals::ctab->ShowLibrarySub[8] = false;
    mawra::DrawerListview->SetFocus();
    EXPECT_EQ(next(), QStringLiteral("library"));
    Globals::ctab->ShowLibrarySub[8] = true;
    mawra::tlist->Current = nullptr;
    mawra::DrawerListview->SetFocus();
    EXPECT_EQ(next(), QStringLiteral("library"));
}

TEST_F(ListFocus, NothingMovesWhileTheShortcutEditorOrAnotherProgramIsActive)
{
    mawra::tlistview->SetFocus();
    Globals::KeyboardShortcutEditMode = true;
    main->KeyInput_ToggleBetweenLists(main->KeyInput);
    EXPECT_EQ(focused(), QStringLiteral("library"));
    Globals::KeyboardShortcutEditMode = false;
    app().AppLostFocus = true;
    main->KeyInput_ToggleBetweenLists(main->KeyInput);
    EXPECT_EQ(focused(), QStringLiteral("library"));
    app().AppLostFocus = false;
    main->KeyInput_ToggleBetweenLists(main->KeyInput);
    EXPECT_NE(focused(), QStringLiteral("library"));
}

} // namespace
