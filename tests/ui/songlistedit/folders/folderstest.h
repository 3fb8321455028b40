// The folder tests' fixture: the editing fixture's library and list (which
// here counts its completed loads and stands as the library list), a
// current tab, and a small disk tree to list in the file browser:
//   <temp>/music/a.mp3, sub/, z.mp3 and sub/c.mp3
// with every file name taken for an audio file.
#pragma once

#include "tests/ui/songlist/edittest.h"

#include "platform/dictionary.h"
#include "platform/folderitem.h"
#include "ui/library/filebrowsermodule.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/folderstructure.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace folderstest {

class CountingList : public edittest::EditList {
public:
    void loaded() override { ++loads; }
    int loads = 0;
};

class Fixture : public edittest::EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        list = platform::New<CountingList>();
        list->Construct();
        mawra::tlist = list;
        savedTab = Globals::ctab;
        Globals::ctab = platform::New<TabClass>();
        savedAnyFile = FileBrowserModule::importAnyfile;
        FileBrowserModule::importAnyfile = 1;
        savedViews = LibFunctions::GroupPlaylistViewDict;
        LibFunctions::GroupPlaylistViewDict = platform::New<platform::Dictionary>();

        ASSERT_TRUE(temp.isValid());
        music = temp.path() + QStringLiteral("/music");
        sub = music + QStringLiteral("/sub");
        ASSERT_TRUE(QDir().mkpath(sub));
        for (const QString& file : {music + QStringLiteral("/a.mp3"), music + QStringLiteral("/z.mp3"),
                                    sub + QStringLiteral("/c.mp3")}) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override
    {
        LibFunctions::GroupPlaylistViewDict = savedViews;
        FileBrowserModule::importAnyfile = savedAnyFile;
        FileBrowserModule::prevLists.clear();
        Globals::filebrowserlistview = nullptr;
        Globals::ctab = savedTab;
        mawra::tlist = nullptr;
        EditFixture::TearDown();
    }

    // A file-browser listing of the folder (nothing: the volumes).
    static platform::Ref<filebrowserplitli> listing(const QString& path)
    {
        auto l = platform::New<filebrowserplitli>();
        l->Location(path.isEmpty() ? nullptr : platform::New<platform::FolderItem>(path));
        l->UpdateList(false, 0);
        return l;
    }
    // The list shows the folder's stored view, as the file browser shows it.
    platform::Ref<plitlivie> browse(const QString& path)
    {
        const platform::Ref<plitlivie> view = FileBrowserModule::GetViewStore(listing(path), true);
        list->LoadPlaylist(view, -1);
        return view;
    }
    // The folder the list's file-browser listing shows, or "-".
    QString shownFolder() const
    {
        const auto* shown = dynamic_cast<filebrowserplitli*>(list->Current->playlist.get());
        return shown && shown->Location() ? shown->Location()->NativePath() : QStringLiteral("-");
    }
    // The list, which counts its loads.
    CountingList& counting() const { return static_cast<CountingList&>(*list); }
    // Selects the rows the way a user's clicks do, the first one current.
    void pick(std::initializer_list<std::int64_t> rowsToPick) { edittest::pick(*list, rowsToPick); }

    QTemporaryDir temp;
    QString music;
    QString sub;
    platform::Ref<TabClass> savedTab;
    platform::Ref<platform::Dictionary> savedViews;
    int savedAnyFile = 0;
};

} // namespace folderstest
