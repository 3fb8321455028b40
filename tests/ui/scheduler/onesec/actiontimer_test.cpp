// The main thread's action timer: posts queue and arm one firing 100 ms
// later that runs them in posting order; the playlists-file import and
// export are picked by their whole names, letter case aside; a failing
// action has already left the queue, so the next post does not run it again.
// The file choosers are replaced by a recorder: an import asks for a file to
// open, an export for a place to save.
#include "app/library/export/exportmodule.h"
#include "model/lists/plitli.h"
#include "platform/exceptions.h"
#include "tests/support/guiapp.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/main/window/mainthreadtimer.h"

#include <gtest/gtest.h>

namespace {

using platform::New;
using platform::Ref;

class FiringCounter : public MainThreadTimer {
public:
    void Event_Action() override
    {
        ++firings;
        MainThreadTimer::Event_Action();
    }
    int firings = 0;
};

class ActionTimer : public testing::Test {
protected:
    void SetUp() override
    {
        savedExportList = ExportModule::ExportList;
        // Something to export, so that the export asks where to save.
        ExportModule::ExportList = {New<plitli>()};
        FileBrowserModule::SetChooser([this](const FileBrowserModule::ChooserRequest& request) {
            const bool import = request.mode == 1 && request.openFile == 1;
            asked.append(import ? QStringLiteral("import") : QStringLiteral("export"));
            if (import && failImports > 0) {
                --failImports;
                throw platform::RuntimeException("the dialog failed");
            }
            return Ref<platform::FolderItem>();
        });
    }
    void TearDown() override
    {
        FileBrowserModule::SetChooser(nullptr);
        ExportModule::ExportList = savedExportList;
    }

    QStringList asked;
    int failImports = 0;
    QList<Ref<plitli>> savedExportList;
};

TEST_F(ActionTimer, TwoPostsRunInPostingOrderInOneFiring)
{
    const auto timer = New<FiringCounter>();
    EXPECT_EQ(timer->Mode(), platform::TimerMode::Off);
    timer->addAction(QStringLiteral("import playlists..."));
    timer->addAction(QStringLiteral("export playlists..."));
    EXPECT_EQ(timer->Mode(), platform::TimerMode::Single);
    EXPECT_EQ(timer->Period(), 100);
    EXPECT_TRUE(asked.isEmpty()) << "nothing runs inside a post";
    ASSERT_TRUE(guitest::waitUntil([&] { return timer->firings > 0; }));
    EXPECT_EQ(asked, (QStringList{"import", "export"}));
    EXPECT_TRUE(timer->action.isEmpty());
    EXPECT_EQ(timer->Mode(), platform::TimerMode::Off) << "fired once";
    QTest::qWait(250);
    EXPECT_EQ(timer->firings, 1);
}

TEST_F(ActionTimer, ActionsArePickedByTheirWholeNameInAnyLetterCase)
{
    const struct {
        const char* name;
        QStringList runs;
    } cases[] = {
        {"EXPORT playlists...", {"export"}},
        {"Export Playlists...", {"export"}},
        {"Import Playlists...", {"import"}},
        {"export playlists", {}},
        {"import playlists", {}},
        {"export list", {}},
    };
    const auto timer = New<MainThreadTimer>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        timer->addAction(QString::fromLatin1(c.name));
        timer->Event_Action();
        EXPECT_EQ(asked, c.runs);
        EXPECT_TRUE(timer->action.isEmpty()) << "an unknown name leaves the queue too";
    }
}

TEST_F(ActionTimer, AFailedImportIsNotRunAgainByTheNextPost)
{
    const auto timer = New<MainThreadTimer>();
    failImports = 1;
    timer->addAction(QStringLiteral("import playlists..."));
    timer->addAction(QStringLiteral("export playlists..."));
    EXPECT_THROW(timer->Event_Action(), platform::RuntimeException);
    EXPECT_EQ(asked, (QStringList{"import"}));
    EXPECT_EQ(timer->action, (QStringList{"export playlists..."})) << "the name behind it waits";

    timer->addAction(QStringLiteral("export playlists..."));
    timer->Event_Action();
    EXPECT_EQ(asked, (QStringList{"import", "export", "export"}));
    EXPECT_TRUE(timer->action.isEmpty());
}

} // namespace
