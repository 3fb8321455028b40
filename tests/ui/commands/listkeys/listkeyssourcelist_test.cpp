// The list key actions on the source list: stepping through its rows and
// to the file browser, the common sources remembered under a letter and
// selected again, and opening and closing a folder row, which on any other
// row ends the handler before its trailing steps.
#include "tests/ui/librarypanels/sourcelisttest.h"

#include "tests/support/mainplaylist.h"

#include "ui/main/keys/listkeys.h"
#include "base/values/keyshortcutcontainer.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Puts a source list of its own behind the globals the key handler works through, with the
// playlist Rock, the closed folder Crate holding Deep, and Jazz. A test selects a row, sends an
// action with press() and reads back the current row, the sources opened or the browser key of the
// tab. TearDown has to undo the globals, since they outlast the test.
class SourceListKeys : public sourcelisttest::Fixture {
protected:
    void SetUp() override
    {
        sourcelisttest::Fixture::SetUp();
        savedWindow = Globals::mainWindow;
        Globals::mainWindow = New<maw>();
        rock = addPlaylist(QStringLiteral("Rock"));
        crate = addPlaylist(QStringLiteral("Crate"), true);
        // Deep names 500 as its parent, which makes it a child of Crate; the two numbers must stay
        // equal. Both are set before LoadList builds the rows.
        crate->UniqueID = 500;
        deep = addPlaylist(QStringLiteral("Deep"), false, 500);
        jazz = addPlaylist(QStringLiteral("Jazz"));
        sources->LoadList(-1, false);
        // press() passes no list, so the handler has to find this one through the global.
        mawra::playlistmenuc = sources;
        // A library list and a tab whose browser keys show whether the
        // trailing steps ran.
        mawra::tlist = guitest::mainPlaylistOf({});
        savedTab = Globals::ctab;
        // A tab of the test's own, so that the browser keys the handler writes do not end up in
        // the saved one.
        Globals::ctab = New<TabClass>();
    }
    void TearDown() override
    {
        // These two go back to null instead of to a saved value, unlike the tab and the main
        // window.
        mawra::playlistmenuc = nullptr;
        mawra::tlist = nullptr;
        Globals::ctab = savedTab;
        Globals::mainWindow = savedWindow;
        sourcelisttest::Fixture::TearDown();
    }
    static void press(const QString& name, std::int64_t grouping = 13, std::initializer_list<std::int64_t> ind = {})
    {
        // The values fill ind from its first place on, and places not given keep their defaults.
        // Nothing here checks the count, so a caller must not pass more values than ind holds.
        auto key = New<KeyShortcutContainer>();
        key->grouping = grouping;
        std::size_t i = 0;
        for (const std::int64_t value : ind)
            key->ind[i++] = value;
        keybmod::listkeyb(name, key);
    }
    // Gives -1 for a playlist the list does not show, such as the child of a closed folder.
    std::int64_t row(const Ref<plitli>& playlist) const { return std::int64_t(rowOf(playlist)); }

    Ref<maw> savedWindow;
    Ref<TabClass> savedTab;
    Ref<plitli> rock, crate, deep, jazz;
};

TEST_F(SourceListKeys, SourceStepsStayWithinTheRows)
{
    // Taken from the list itself, so the case for the lower end holds if the fixture gains rows.
    // The fixed rows used below are 0 for the library and 2 for the file browser.
    const std::int64_t last = sources->ListCount() - 1;
    struct Case {
        std::int64_t from;
        const char* name;
        std::int64_t to;
    };
    const Case cases[] = {
        {last, "Lists: Sources Down", last},
        {2, "Lists: Sources Down", 3},
        {0, "Lists: Sources Up", 0},
        {3, "Lists: Sources Up", 2},
        {4, "Lists: Sources Library", 0},
        {0, "Lists: Sources File Browser", 2},
    };
    for (const Case& c : cases) {
        sources->listn(false, c.from);
        press(QString::fromLatin1(c.name));
        EXPECT_EQ(sources->listn(), c.to) << c.name << " from " << c.from;
    }
}

TEST_F(SourceListKeys, ACommonSourceSetUnderALetterIsSelectedAgain)
{
    sources->listn(false, row(rock));
    // In this group the first index is 1 to remember and 0 to select again, and the second is the
    // letter counted from A as 0: B is 1, C is 2.
    press(QStringLiteral("Lists: Sources Common B Set"), 18, {1, 1});
    sources->listn(false, row(jazz));
    // Emptied so that an entry found afterwards must come from the press that selects the source
    // again.
    sources->loaded.clear();

    press(QStringLiteral("Lists: Sources Common B"), 18, {0, 1});
    EXPECT_EQ(sources->listn(), row(rock));
    ASSERT_FALSE(sources->loaded.isEmpty());
    EXPECT_EQ(sources->loaded.back()->playlist, rock) << "the source opens";

    // Starting from Jazz tells the outcomes apart: if C wrongly used what B remembers, the row
    // would move to Rock.
    sources->listn(false, row(jazz));
    press(QStringLiteral("Lists: Sources Common C"), 18, {0, 2});
    EXPECT_EQ(sources->listn(), row(jazz)) << "nothing remembered under C";
}

TEST_F(SourceListKeys, OpenCloseFolderTogglesAFolderAndEndsTheCallOnAnyOtherRow)
{
    // Group 15 with this name: browser 1 browsing by "Year" shows whether
    // the steps after the chain ran.
    const auto openClose = [] {
        // Cleared first, because an earlier call may have left "Year" here; a true result then
        // comes from this press alone.
        Globals::ctab->BrowserKey[0].clear();
        press(QStringLiteral("Lists: Sources Open/Close Folder"), 15, {0, -2, 22});
        return Globals::ctab->BrowserKey[0] == QStringLiteral("Year");
    };
    ASSERT_EQ(row(deep), -1) << "the closed folder hides its child";
    sources->listn(false, row(crate));
    EXPECT_TRUE(openClose()) << "the trailing steps ran";
    EXPECT_TRUE(crate->IsOpen);
    EXPECT_GE(row(deep), 0) << "the child appears";
    EXPECT_EQ(sources->listn(), row(crate)) << "the folder row stays selected";

    // Crate's row is still the current one after the first press, so the same action now closes
    // it.
    EXPECT_TRUE(openClose());
    EXPECT_FALSE(crate->IsOpen);
    EXPECT_EQ(row(deep), -1);

    sources->listn(false, row(jazz));
    // The rows are read before the press, with the folder closed again, to show that the action
    // changes none of them.
    const QList<QString> before = rows();
    EXPECT_FALSE(openClose()) << "an ordinary playlist row ends the call";
    EXPECT_EQ(rows(), before);
}

} // namespace
