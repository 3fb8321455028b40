// Folder entries dropped from the file browser into a playlist: before a
// list loads the view they leave the playlist and their folders go to the
// library's folder add (or, beside a picture list, to the picture import).
// The add is held queued behind a running one, so the test reads the
// request as the window received it and nothing is imported.
#include "tests/ui/songlistedit/views/viewstest.h"

#include "model/bridge/filemod.h"
#include "model/library/picmod.h"
#include "platform/exceptions.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"

using namespace viewstest;

namespace {

class CheckFileBrowser : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedWindow = Globals::mainWindow;
        window = New<maw>();
        window->folderAddRunning = true;
        Globals::mainWindow = window;
    }
    void TearDown() override
    {
        window->folderAddRequests.clear();
        window->folderAddRunning = false;
        Globals::mainWindow = savedWindow;
        Fixture::TearDown();
    }

    static QString folderPath(const QString& name) { return QDir::tempPath() + QStringLiteral("/dropped/") + name; }
    // A file-browser entry standing for the folder.
    static Ref<plit> folderEntry(const QString& name)
    {
        auto song = New<Song>();
        song->rareMade().FileBrowserSourceFile = New<platform::FolderItem>(folderPath(name));
        song->rareMade().FileBrowserFileListFolder = true;
        return New<plit>(song);
    }
    // Titles of the entries, "<folder>" for a folder entry.
    static QStringList titles(const Ref<plitli>& playlist)
    {
        QStringList made;
        for (const Ref<plit>& item : playlist->itemvalue)
            made << (item->FileBrowserFolder() ? QStringLiteral("<folder>") : item->oso->titlevalue);
        return made;
    }
    static QStringList paths(const std::vector<Ref<platform::FolderItem>>& folders)
    {
        QStringList made;
        for (const Ref<platform::FolderItem>& item : folders)
            made << item->NativePath();
        return made;
    }
    // The playlist a, [f1], b, [f3], c.
    static Ref<plitli> withFolders()
    {
        const Ref<plitli> playlist = named(QStringLiteral("Party"));
        playlist->itemvalue = {entry(QStringLiteral("a")), folderEntry(QStringLiteral("f1")),
                               entry(QStringLiteral("b")), folderEntry(QStringLiteral("f3")),
                               entry(QStringLiteral("c"))};
        return playlist;
    }

    Ref<maw> window;
    Ref<maw> savedWindow;
};

TEST_F(CheckFileBrowser, FolderEntriesLeaveThePlaylistForTheLibraryAdd)
{
    const Ref<plitli> pictures = picmod::newimglib(QStringLiteral("Not dropped here"));
    const Ref<plitli> playlist = withFolders();
    plitlivie view(playlist);
    EXPECT_TRUE(view.CheckFileBrowser(nullptr)) << "the list must not load the view";

    EXPECT_EQ(titles(playlist), (QStringList{"a", "b", "c"}));
    ASSERT_EQ(window->folderAddRequests.size(), 1u);
    const maw::FolderAddRequest& request = window->folderAddRequests.front();
    EXPECT_EQ(request.target, playlist);
    EXPECT_EQ(request.position, 1) << "where the first folder entry stood";
    EXPECT_EQ(paths(request.items), (QStringList{folderPath("f3"), folderPath("f1")})) << "last entry first";
    EXPECT_TRUE(pictures->itemvalue.isEmpty()) << "no picture import";
}

TEST_F(CheckFileBrowser, PlaylistsWithoutFolderEntriesAndFolderListingsAreLeftAlone)
{
    const Ref<plitli> plain = named(QStringLiteral("Party"));
    plain->itemvalue = {entry(QStringLiteral("a")), entry(QStringLiteral("b"))};
    const Ref<filebrowserplitli> folderListing = listing(QStringLiteral("Crates"));
    folderListing->itemvalue = {folderEntry(QStringLiteral("f1")), entry(QStringLiteral("x"))};

    for (const Ref<plitli>& playlist : {plain, Ref<plitli>(folderListing)}) {
        SCOPED_TRACE(playlist->Name().toStdString());
        const QStringList before = titles(playlist);
        plitlivie view(playlist);
        EXPECT_FALSE(view.CheckFileBrowser(nullptr));
        EXPECT_EQ(titles(playlist), before);
    }
    EXPECT_TRUE(window->folderAddRequests.empty());

    plitlivie empty;
    EXPECT_THROW(empty.CheckFileBrowser(nullptr), platform::MissingObjectException);
}

TEST_F(CheckFileBrowser, BesideAPictureListTheFoldersGoToThePictureImportAndTheListLoads)
{
    // A picture in each dropped folder, so the import shows which it walked.
    for (const char* name : {"f1/one.png", "f3/three.png"}) {
        const QString path = QDir::tempPath() + QStringLiteral("/dropped/") + QLatin1String(name);
        QDir().mkpath(QFileInfo(path).path());
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(path, "PNG"));
    }
    const QStringList savedExtensions = filemod::fileExtensionsImage;
    filemod::fileExtensionsImage = {QStringLiteral("png")};
    const Ref<plitli> library = picmod::newimglib(QStringLiteral("Dropped here"));
    const Ref<plitli> playlist = withFolders();
    auto list = New<songListsc>();
    list->weblist = New<piclistsc>();
    plitlivie view(playlist);
    EXPECT_FALSE(view.CheckFileBrowser(list));

    EXPECT_EQ(titles(playlist), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(titles(library), (QStringList{"three.png", "one.png"})) << "the folders in the order they were found";
    EXPECT_TRUE(window->folderAddRequests.empty());
    list->weblist = nullptr;
    filemod::fileExtensionsImage = savedExtensions;
}

} // namespace
