// The fixture of the song lookup's tests: songs from files in a folder of
// their own, and entries rated for the tapped-BPM store.
#pragma once

#include "model/bridge/filemod.h"
#include "model/songs/bpmratingdict.h"
#include "tests/model/modeltest.h"

// Songs from files in the folder "Artist/Album" below HOME; WAV and MP3
// names count as audio, PNG names as pictures.
class Lookup : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        folder = emptyFolder(QStringLiteral("Artist"))->Child(QStringLiteral("Album"));
        folder->CreateAsFolder();
        filemod::fileExtensionsmac = {"wav", "mp3"};
        filemod::fileExtensionsImage = {"png"};
        BPMRatingDict::ReadDict();
    }
    void TearDown() override
    {
        filemod::fileExtensionsmac.clear();
        filemod::fileExtensionsImage.clear();
        FileBrowserModule::importAnyfile = 0;
        ModelTest::TearDown();
    }
    platform::Ref<platform::FolderItem> wav(const QString& name, double seconds = 2)
    {
        const platform::Ref<platform::FolderItem> file = folder->Child(name);
        writeSilentWav(file->NativePath(), seconds);
        return file;
    }

    EngineBound engine;
    platform::Ref<platform::FolderItem> folder;
};

// An entry of that title, artist and album with a tapped BPM and a rating.
inline platform::Ref<plit> rated(const char* title, const char* artist, const char* album, double bpm, std::int64_t rating)
{
    const platform::Ref<plit> e = entry(QString::fromUtf8(title));
    e->Artist(QString::fromUtf8(artist));
    e->Album(QString::fromUtf8(album));
    e->BPM(bpm);
    e->oso->Rating = rating;
    return e;
}
