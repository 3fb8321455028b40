// The first launch's import thread: its messages in order, the songs it
// adds, `done` at its end and the stop request cleared.
#include "tests/app/libraryimport/drops/dropfixture.h"

#include "app/library/import/fileimportthread.h"

using platform::Ref;

namespace {

class FirstLaunchImport : public DropFixture {
protected:
    void run(FileImportThread& thread)
    {
        thread.Run();
        for (int i = 0; i < 20000 && !thread.done; ++i)
            platform::SleepYielding(1);
        while (thread.State() != platform::ThreadState::NotRunning)
            platform::SleepYielding(1);
    }
};

TEST_F(FirstLaunchImport, PostsItsMessagesSetsDoneAndClearsTheStopRequest)
{
    wave(QStringLiteral("music/one.wav"));
    wave(QStringLiteral("music/two.wav"));
    const struct {
        const char* what;
        QList<Ref<platform::FolderItem>> files;
        bool stopBefore;
        std::vector<Posted> messages;
        int added;
    } cases[] = {
        {"empty selection", {}, false, {{3, false, 0}, {4, true, 0}, {6, false, 0}, {2, false, 0}}, 0},
        // A stop asked for before the start is not cleared by the start:
        // the scan ends at the first entry and one file is imported.
        {"stop asked before",
         {item(QStringLiteral("music"))},
         true,
         {{1, false, 0}, {4, false, 0}, {3, false, 0}, {4, true, 0}, {6, false, 1}, {5, false, 0}, {2, false, 0}},
         1},
        {"a folder of two",
         {item(QStringLiteral("music"))},
         false,
         {{1, false, 0},
          {4, false, 0},
          {4, false, 0},
          {3, false, 0},
          {4, true, 0},
          {6, false, 2},
          {5, false, 0},
          {5, false, 0},
          {2, false, 0}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tabmodule::trackdict()->Clear();
        Globals::threadsuip = platform::New<threadsuiclass>();
        Globals::StopFileImportThread = c.stopBefore;
        auto thread = platform::New<FileImportThread>();
        thread->files = c.files;
        run(*thread);
        EXPECT_TRUE(thread->done);
        EXPECT_FALSE(Globals::StopFileImportThread);
        EXPECT_EQ(posted(), c.messages);
        EXPECT_EQ(tabmodule::trackdict()->Count(), c.added);
    }
}

} // namespace
