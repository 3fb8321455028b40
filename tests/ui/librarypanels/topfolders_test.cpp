// The top folders of the source list: unique names through the "name N"
// rule, letter case aside; deleting the current last user folder after the
// question moves the current folder back, then to "Not In Any"; a stored
// list reads back with its repeated name dropped; which playlists belong to
// the current folder; a new playlist takes the current user folder.

#include "tests/ui/kit/dialogs/dialogtest.h"

#include "base/settings/preffilest.h"
#include "model/lists/plitli.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

class TopFolders : public dialogtest::Fixture {
protected:
    void SetUp() override
    {
        dialogtest::Fixture::SetUp();
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        tabmodule::curlibp()->topfolders = tabmodule::topfolders_init();
        sources = New<sourcesext>();
    }
    void TearDown() override
    {
        sources = nullptr;
        tabmodule::libraries().clear();
        dialogtest::Fixture::TearDown();
    }
    QStringList names() const
    {
        QStringList out;
        for (const Ref<topfolder>& f : tabmodule::curlibp()->topfolders->item)
            out << f->name;
        return out;
    }
    // Deletes the current folder, answering the question with the key.
    void removeAnswering(Qt::Key key)
    {
        whenShown([key](windowm& w) { dialogtest::Fixture::key(w, key); });
        sources->removecurrenttopfolder();
    }

    Ref<sourcesext> sources;
};

TEST_F(TopFolders, NewNamesAreMadeUniqueLetterCaseAside)
{
    const QStringList program{"All Playlists", "Not In Any", "-"};
    struct Case {
        QStringList existing;
        QString asked;
        QString made;
    };
    const std::vector<Case> cases = {
        {{"Rock", "Rock 2"}, "Rock", "Rock 3"},
        {{"Rock"}, "rock", "rock 2"},
        {{}, "All Playlists", "All Playlists 2"},
        {{"Pop"}, "Jazz", "Jazz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.toStdString());
        tabmodule::curlibp()->topfolders = tabmodule::topfolders_init();
        for (const QString& name : c.existing)
            tabmodule::curlibp()->topfolders->append(New<topfolder>(name));
        sources->newtopfolder_gotname(c.asked);
        EXPECT_TRUE(names().contains(c.made));
        EXPECT_EQ(sources->Currenttopfolder_name(0), c.made) << "the new folder is current";
        // The user folders stay in name order behind the program entries.
        QStringList users = names().mid(3);
        QStringList sorted = users;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        EXPECT_EQ(names().mid(0, 3), program);
        EXPECT_EQ(users, sorted);
    }
    // A new name for the current folder: its own name again keeps it.
    sources->setcurrenttopfolder(names().indexOf("Jazz"));
    sources->renametopfolder_gotname("JAZZ");
    EXPECT_EQ(sources->Currenttopfolder_name(0), "JAZZ");
    sources->renametopfolder_gotname("pop");
    EXPECT_EQ(sources->Currenttopfolder_name(0), "pop 2");
}

TEST_F(TopFolders, DeletingTheLastUserFolderMovesTheCurrentOneBack)
{
    for (const char* name : {"Pop", "Rock"})
        tabmodule::curlibp()->topfolders->append(New<topfolder>(QString::fromLatin1(name)));
    sources->setcurrenttopfolder(4);
    // Cancel leaves everything.
    removeAnswering(Qt::Key_Escape);
    EXPECT_EQ(names().size(), 5);
    EXPECT_EQ(sources->currenttopfolder, 4);

    removeAnswering(Qt::Key_Return);
    EXPECT_EQ(names(), QStringList({"All Playlists", "Not In Any", "-", "Pop"}));
    EXPECT_EQ(sources->currenttopfolder, 3);
    removeAnswering(Qt::Key_Return);
    EXPECT_EQ(names().size(), 3);
    EXPECT_EQ(sources->currenttopfolder, 1);
    EXPECT_EQ(sources->Currenttopfolder_name(0), "Not In Any");
    // A program entry is never deleted, nor asked about.
    sources->removecurrenttopfolder();
    EXPECT_EQ(names().size(), 3);
}

TEST_F(TopFolders, AStoredListReadsBackWithoutItsRepeatedName)
{
    for (const char* name : {"Rock", "Pop", "Rock"})
        tabmodule::curlibp()->topfolders->append(New<topfolder>(QString::fromLatin1(name)));
    sources->writetopfolders(0);
    const Ref<topfolderscontainer> read = sources->readtopfolders(0);
    ASSERT_TRUE(read);
    QStringList got;
    for (const Ref<topfolder>& f : read->item)
        got << f->name + (f->programtype() ? "*" : "");
    EXPECT_EQ(got, QStringList({"All Playlists*", "Not In Any*", "-*", "Rock", "Pop"}));
    EXPECT_FALSE(sources->readtopfolders(7)) << "nothing stored for that library";
}

TEST_F(TopFolders, PlaylistsBelongToTheCurrentFolderByName)
{
    tabmodule::curlibp()->topfolders->append(New<topfolder>(QStringLiteral("Rock")));
    const auto tagged = [](const QString& top) {
        auto p = New<plitli>();
        p->topfolder_id = top;
        return p;
    };
    struct Case {
        std::int64_t current;
        QString top;
        bool listed;
    };
    const std::vector<Case> cases = {
        {0, "", true},     {0, "Rock", true},   {1, "", true},     {1, "Gone", true},
        {1, "rock", false}, {2, "", false},      {3, "ROCK", true}, {3, "", false},
        {9, "Rock", true}, // past the end: "All Playlists"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        SCOPED_TRACE(c.top.toStdString());
        sources->currenttopfolder = c.current;
        EXPECT_EQ(sources->listplaylist(tagged(c.top)), c.listed);
    }
    EXPECT_FALSE(sources->listplaylist(nullptr));

    for (const auto& [current, expected] : std::vector<std::pair<std::int64_t, QString>>{{3, "Rock"}, {0, ""}, {1, ""}}) {
        auto fresh = New<plitli>();
        sources->currenttopfolder = current;
        sources->applytonewlycreated(fresh);
        EXPECT_EQ(fresh->topfolder_id, expected);
    }
    EXPECT_EQ(sources->firstusertopfolder(), 3);
    tabmodule::curlibp()->topfolders = tabmodule::topfolders_init();
    EXPECT_EQ(sources->firstusertopfolder(), -1);
}

} // namespace
