// A drop of file-browser entries onto the library: dragged files are read
// and added at once in drag order, their entries then standing on the
// library songs; dragged folders go together to the folder import, whose
// tracks land after the files; library songs and unreadable files stay as
// they are. True only when a folder went to the import.
#include "tests/ui/mainlibrary/import/importtest.h"

#include "platform/dictionary.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/library/dragaddtolibrary.h"

using namespace importtest;

namespace {

// A file-browser entry for the path: a file, or a folder.
Ref<plit> browserEntry(const QString& path, bool folder)
{
    auto song = platform::New<Song>();
    song->rareMade().FileBrowserSourceFile = platform::New<platform::FolderItem>(path);
    song->rareMade().FileBrowserFileListFolder = folder;
    return platform::New<plit>(song);
}

TEST_F(Import, FilesAreAddedAtOnceAndFoldersGoToTheImportAfterThem)
{
    const QString home = roadtest::homeFolder(QStringLiteral("dragged"));
    folderOf(QStringLiteral("dragged"), {"x file.wav", "y file.wav", "folder/f1.wav", "folder/f2.wav"});
    const QString folder = home + QStringLiteral("/folder");
    // An earlier import gives "Last Added" something the folder import empties.
    main()->AddToLibrary(tabmodule::libraryPlaylist(), library().size(), items({folder + QStringLiteral("/f1.wav")}));
    ASSERT_TRUE(imported());
    ASSERT_EQ(Globals::LastImportPlaylist->itemvalue.size(), 1);
    const Ref<plit> libraryEntry = library().last();
    const Ref<Song> librarySong = libraryEntry->oso;

    const struct Case {
        const char* what;
        std::vector<std::pair<QString, bool>> entries; // path, folder
        bool result;
        QStringList added;      // new library tracks, in order
        QStringList lastAdded;  // "Last Added" afterwards
    } cases[] = {
        {"a missing file", {{home + QStringLiteral("/gone.wav"), false}}, false, {}, {"f1.wav"}},
        {"a file, the folder, a file",
         {{home + QStringLiteral("/x file.wav"), false}, {folder, true}, {home + QStringLiteral("/y file.wav"), false}},
         true,
         {"x file.wav", "y file.wav", "f2.wav"},
         {"f2.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto drag = platform::New<InternalDragItem>(QStringLiteral("file browser"));
        std::vector<Ref<Song>> dragged;
        for (const auto& [path, isFolder] : c.entries) {
            drag->plit.push_back(browserEntry(path, isFolder));
            dragged.push_back(drag->plit.back()->oso);
        }
        drag->plit.push_back(libraryEntry);
        const qsizetype before = library().size();
        EXPECT_EQ(Globals::dragItemAddtoLibrary(drag), c.result);
        EXPECT_EQ(main()->folderAddRunning, c.result) << "the folders go to the import, which runs on";
        ASSERT_TRUE(imported());
        EXPECT_EQ(fileNames(library().mid(before)), c.added);
        EXPECT_EQ(fileNames(Globals::LastImportPlaylist->itemvalue), c.lastAdded);
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const auto& [path, isFolder] = c.entries[i];
            const QString key = platform::New<platform::FolderItem>(path)->URLPath();
            if (isFolder || !tabmodule::trackdict()->HasKey(key))
                EXPECT_EQ(drag->plit[i]->oso, dragged[i]) << "left as it was: " << i;
            else
                EXPECT_EQ(drag->plit[i]->oso, tabmodule::trackdict()->Value(key).ObjectValue<Song>())
                    << "the entry stands on the library song: " << i;
        }
        EXPECT_EQ(drag->plit.back()->oso, librarySong) << "a library song is left alone";
    }
}

} // namespace
