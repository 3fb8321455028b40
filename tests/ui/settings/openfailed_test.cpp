// The open-failed list reaching the real open-failed window: the path with
// "%20" shown as blanks, an entry left out until the set is emptied, two
// entries of one file as two keys, and a missing entry that raises; a grab
// of the window.
#include "tests/ui/kit/dialogs/listdialogstest.h"

#include "model/lists/openfailed.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "ui/kit/dialogs/openfailedwin.h"
#include "ui/kit/labels/labelscmultiline.h"

using platform::New;
using platform::Ref;

namespace {

// Runs the open-failed list against the real window. The reports and the left-out set are globals
// that outlive a test, so both are emptied before and after each one.
class OpenFailedList : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        prefmo::openfailedwin.clear();
        prefmo::openfailedignoreClear();
        openfailedwin::Install();
    }
    void TearDown() override
    {
        // The window exists only once a report has opened it, hence the guard. It is closed before
        // the base fixture is torn down.
        if (openfailedwin::exists())
            openfailedwin::instance()->Closewin();
        prefmo::openFailedwinShow = nullptr;
        prefmo::openfailedwin.clear();
        prefmo::openfailedignoreClear();
        listdialogs::Fixture::TearDown();
    }
    // Each call makes a new song, so two entries share one only when built from the same Song().
    static Ref<plit> entryOf(const QString& location)
    {
        auto song = New<Song>();
        song->path(location);
        return New<plit>(song);
    }
    static qsizetype reports() { return prefmo::openfailedwin.size(); }
};

} // namespace

TEST_F(OpenFailedList, ReportsReachTheWindowUnlessTheEntryIsLeftOut)
{
    const Ref<plit> first = entryOf(QStringLiteral("file:///music/My%20Song%20One.mp3"));
    // Shares the song but is a separate entry object, which is what the left-out set is keyed by.
    const Ref<plit> sameFile = New<plit>(first->Song());

    prefmo::openFailedwinAdd(true, first, 0, 0);
    // Stops the test here on failure, since the lines below use the window instance.
    ASSERT_EQ(reports(), 1);
    ASSERT_TRUE(openfailedwin::exists());
    const Ref<openfailedwin> window = openfailedwin::instance();
    EXPECT_EQ(window->paths, QStringList({"file:///music/My Song One.mp3"})) << "\"%20\" shows as blanks";
    EXPECT_EQ(window->pathtext->TextValue, "file:///music/My Song One.mp3");
    EXPECT_EQ(window->err, QStringList({"File Not Found"}));
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-settings"), QStringLiteral("openfailed-blanks"),
                                    grab(window->window())));

    prefmo::openfailedignoreSet(first);
    prefmo::openFailedwinAdd(false, first, 0, 0);
    EXPECT_EQ(reports(), 1) << "left out";
    EXPECT_EQ(window->paths.size(), 1);

    // The count goes 1, still 1 for the left-out entry, 2 for this one, then 3 once the set is
    // emptied.
    prefmo::openFailedwinAdd(false, sameFile, 0, 0);
    EXPECT_EQ(reports(), 2) << "another entry of the same file is reported";
    EXPECT_TRUE(prefmo::openfailedignore->HasKey(platform::Variant(first)));
    EXPECT_FALSE(prefmo::openfailedignore->HasKey(platform::Variant(sameFile)));

    prefmo::openfailedignoreClear();
    prefmo::openFailedwinAdd(false, first, 0, 0);
    EXPECT_EQ(reports(), 3) << "reported again once the set is emptied";
    // The stored report has the blanks too, so the replacement isn't confined to the window's
    // display.
    EXPECT_EQ(prefmo::openfailedwin.last().path, "file:///music/My Song One.mp3");

    // A null entry and an entry without a song both raise before anything is added, so the count
    // stays at 3.
    EXPECT_THROW(prefmo::openFailedwinAdd(true, nullptr, 0, 0), platform::MissingObjectException);
    EXPECT_THROW(prefmo::openFailedwinAdd(true, New<plit>(), 0, 0), platform::MissingObjectException);
    EXPECT_EQ(reports(), 3);
}
