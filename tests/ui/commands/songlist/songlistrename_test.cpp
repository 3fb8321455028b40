// The song-list menu's "Rename" on files in a temporary folder: the typed
// name keeps the file's extension and becomes the song's title; a name that
// is empty, "." or "..", holds "/" or NUL, or is another file's name in any
// letter case changes neither the files nor the song, and all but the
// empty answer (the naming window's cancel) say why.
#include "songlisttest.h"

#include "base/dialogs/scriptedwindows.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using platform::New;
using platform::Ref;

namespace {

class SongListRename : public songlisttest::Fixture {
protected:
    void SetUp() override
    {
        songlisttest::Fixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"old song.mp3", "Taken.mp3"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
        // Row 1 of the main playlist stands for the file.
        entry = mainList->plit(1);
        entry->oso->path(New<platform::FolderItem>(folder.filePath(QStringLiteral("old song.mp3")))->URLPath());
        entry->oso->SetTitle(QStringLiteral("Old Title"));
        savedWindows = SetWindows(&windows);
    }
    void TearDown() override
    {
        SetWindows(savedWindows);
        songlisttest::Fixture::TearDown();
    }
    // The user types the text in the naming window of "Rename".
    void renameTo(const QString& typed)
    {
        windows.Script(ScriptedWindows::Type(typed));
        mainList->listn(true, 1);
        pick(window->songlistMenuBuild(1, mainList, 0, -1, QString()), QStringLiteral("Misc"),
             QStringLiteral("Rename"));
    }
    QStringList files() const
    {
        QStringList names = QDir(folder.path()).entryList(QDir::Files);
        names.sort();
        return names;
    }

    QTemporaryDir folder;
    ScriptedWindows windows;
    DialogWindows* savedWindows = nullptr;
    Ref<plit> entry;
};

TEST_F(SongListRename, TheNewNameKeepsTheExtensionAndBecomesTheTitle)
{
    renameTo(QStringLiteral("new"));
    ASSERT_EQ(windows.nameWindows.size(), 1);
    EXPECT_EQ(windows.nameWindows[0]->text, QStringLiteral("new"));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Taken.mp3"), QStringLiteral("new.mp3")}));
    EXPECT_EQ(entry->oso->titlevalue, QStringLiteral("new"));
    EXPECT_EQ(New<platform::FolderItem>(folder.filePath(QStringLiteral("new.mp3")))->URLPath(), entry->oso->path());
    EXPECT_TRUE(windows.modalMessages.isEmpty());
}

TEST_F(SongListRename, UnsafeOrTakenNamesAreRefusedAndChangeNothing)
{
    struct Case {
        const char* name;
        QString typed;
        bool told;
    };
    const std::vector<Case> cases = {
        {"a path", QStringLiteral("a/b"), true},
        {"the parent folder", QStringLiteral(".."), true},
        {"the folder itself", QStringLiteral("."), true},
        {"a NUL", QStringLiteral("bad") + QChar(u'\0') + QStringLiteral("name"), true},
        {"a sibling's name", QStringLiteral("Taken"), true},
        {"a sibling's name in other letters", QStringLiteral("tAKEN"), true},
        {"the empty answer", QString(), false},
    };
    const QStringList before = files();
    const QString path = entry->oso->path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype told = windows.modalMessages.size();
        renameTo(c.typed);
        EXPECT_EQ(files(), before);
        EXPECT_EQ(entry->oso->path(), path);
        EXPECT_EQ(entry->oso->titlevalue, QStringLiteral("Old Title"));
        EXPECT_EQ(windows.modalMessages.size(), told + (c.told ? 1 : 0));
    }
    ASSERT_FALSE(windows.modalMessages.isEmpty());
    EXPECT_TRUE(windows.modalMessages.back()->text.contains(QStringLiteral("Taken.mp3")))
        << windows.modalMessages.back()->text.toStdString();
}

} // namespace
