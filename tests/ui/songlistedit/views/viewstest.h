// The view tests' fixture: a fresh model with its one library, browser
// columns listing genre, artist and album (composer, folder and parent
// folder for folder listings), a current tab whose artwork browser is shown,
// and selections written in one line.
#pragma once

#include "tests/model/modeltest.h"

#include "base/globals/globalobjects.h"
#include "model/lists/views/browserkeys.h"
#include "model/lists/playlistkinds.h"
#include "model/songs/dcst.h"
#include "model/library/zembrioartworkitem.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"

#include <QDir>

#include <initializer_list>

namespace viewstest {

using platform::New;
using platform::Ref;
using Dict = plitlivie::Dict;

inline constexpr int genre = 3, artist = 1, album = 2, composer = 5, folder = 12, parentFolder = 13;

// Every key picked (true).
inline Dict pick(std::initializer_list<std::int64_t> keys)
{
    Dict made;
    for (const std::int64_t key : keys)
        made.insert(key, true);
    return made;
}

// The pool index of the text, added when new.
inline std::int64_t key(int pool, const QString& text) { return std::int64_t(dcst::set(pool, text)); }

class Fixture : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        savedKeys = prefmo::browserkey;
        savedKeysfb = prefmo::browserkeyfb;
        savedTab = Globals::ctab;
        prefmo::browserkey = {genre, artist, album};
        prefmo::browserkeyfb = {composer, folder, parentFolder};
        Globals::ctab = New<TabClass>();
        Globals::ctab->Constructor(false);
        Globals::ctab->ShowArtworkBrowser(true);
    }
    void TearDown() override
    {
        prefmo::browserkey = savedKeys;
        prefmo::browserkeyfb = savedKeysfb;
        Globals::ctab = savedTab;
        ModelTest::TearDown();
    }

    static Ref<plitli> named(const QString& name)
    {
        const Ref<plitli> playlist = Module2::NewEditPlaylist();
        playlist->Name(name);
        return playlist;
    }
    // A folder listing of a folder of that name; nothing is listed.
    static Ref<filebrowserplitli> listing(const QString& name)
    {
        auto playlist = New<filebrowserplitli>();
        playlist->Location(New<platform::FolderItem>(QDir::tempPath() + QLatin1Char('/') + name));
        return playlist;
    }
    static Ref<zembrioartworkitem> albumFilter(const QString& name, std::int64_t code)
    {
        auto item = New<zembrioartworkitem>();
        item->album = name;
        item->streamposition = code;
        return item;
    }

    std::array<std::int64_t, 3> savedKeys{}, savedKeysfb{};
    Ref<TabClass> savedTab;
};

} // namespace viewstest
