// Helpers of the model's tests: a fresh model for each test (settings, string
// pools, one empty library, the lookup dictionaries and empty grouping
// playlists of the start-up, an empty "Last Added", the song sampler off),
// and songs and entries made in one line.
#pragma once

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/decks/mawradecks.h"
#include "model/library/filebrowserstate.h"
#include "model/library/libfunctions.h"
#include "model/library/lookupstart.h"
#include "model/library/tabmodule.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "model/transitions/amixmodule.h"
#include "platform/dictionary.h"
#include "tests/app/apptest.h"

#include <gtest/gtest.h>

// What a test program above the model adds to each model test: run first
// in its SetUp, last in its TearDown (tests/ui/modelviews/modelviews.cpp).
struct ModelTestSteps {
    void (*start)() = nullptr;
    void (*end)() = nullptr;
};
inline ModelTestSteps modelTestSteps;

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (modelTestSteps.start)
            modelTestSteps.start();
        // The lookup dictionaries and grouping playlists of the start-up,
        // and "Last Added", which the library's songs feed.
        lookupstart::MakeLookupDictionaries();
        lookupstart::MakeGroupPlaylists();
        Globals::LastImportPlaylist = Globals::Newlastimportplaylist();
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        dcst::Init();
        tabmodule::libraries() = {platform::New<plitLibrary>()};
        tabmodule::curlib = 0;
        Globals::PlaylistTrackDict = platform::New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
        Globals::itunesiddict = platform::New<platform::Dictionary>();
        prefmo::searchMethod = 1;
        prefmo::defsearpre = 0;
        LibFunctions::SkipSearchDictNext = 0;
        FileBrowserModule::filebrowserImportMode = 0;
        amixModule::sSampleMode = {};
    }
    void TearDown() override
    {
        Globals::GroupPlaylistArtist = nullptr;
        Globals::GroupPlaylistAlbum = nullptr;
        Globals::GroupPlaylistGenre = nullptr;
        mawra::pla.clear();
        mawra::PlayerStateGUI = {};
        if (modelTestSteps.end)
            modelTestSteps.end();
    }
};

// A song of that location and title.
inline platform::Ref<Song> song(const QString& path = {}, const QString& title = {})
{
    auto made = platform::New<Song>();
    made->path(path);
    made->SetTitle(title);
    return made;
}

// An entry of a new song of that title.
inline platform::Ref<plit> entry(const QString& title = {}, const QString& path = {})
{
    return platform::New<plit>(song(path, title));
}

// A WAV file of silence: 16-bit, the channels and rate given, `seconds` long.
inline void writeSilentWav(const QString& path, double seconds, int rate = 44100, int channels = 2)
{
    const auto frames = qint32(seconds * rate);
    const qint32 dataBytes = frames * channels * 2;
    QByteArray wav;
    const auto u16 = [&](quint32 v) { wav.append(char(v & 0xff)).append(char(v >> 8 & 0xff)); };
    const auto u32 = [&](quint32 v) { u16(v & 0xffff), u16(v >> 16); };
    wav.append("RIFF");
    u32(36 + dataBytes);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(quint16(channels));
    u32(quint32(rate));
    u32(quint32(rate * channels * 2));
    u16(quint16(channels * 2));
    u16(16);
    wav.append("data");
    u32(quint32(dataBytes));
    wav.append(QByteArray(dataBytes, '\0'));
    writeFile(path, wav);
}

// Binds the bundle's engine for the test's lifetime: songs made from files
// measure their durations through it.
class EngineBound {
public:
    EngineBound() { platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin"); }
    ~EngineBound() { platform::SetExecutableDirectory({}); }
    EngineBound(const EngineBound&) = delete;
    EngineBound& operator=(const EngineBound&) = delete;
};
