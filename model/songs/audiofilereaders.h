// What the model needs of the audio file readers (media/): a song filled
// from a file's tags, and a file's play length and format. The program
// installs the readers at its start (media/audiofilereadersinstall.h); until
// then no file has tags or a length: the song stays as it is (a new one when
// none is given) and the length and format read as none.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <cstdint>

class Song;

class AudioFileReaders {
public:
    virtual ~AudioFileReaders() = default;

    // The song (a new one when none is given) filled from the file's tags,
    // as a tag object bound to no file reads them; nothing for no file.
    // keepBpm not 0 keeps the song's BPM; without artwork the bytes of
    // embedded pictures are skipped.
    virtual platform::Ref<Song> readTags(const platform::Ref<platform::FolderItem>& file, platform::Ref<Song> song,
                                         std::int64_t keepBpm, bool artwork);
    // The file's duration in seconds (0 for none), bit rate in kbit/s (MPEG
    // files only), sample rate and channel count, as duration retrieval
    // gives them; the values are left as they are without readers.
    virtual void fileInfo(const platform::Ref<platform::FolderItem>& /*file*/, double& /*duration*/,
                          std::int64_t& /*bitrate*/, std::int64_t& /*samplerate*/, std::int64_t& /*channels*/)
    {
    }
};

// The readers installed, or a set that reads nothing.
AudioFileReaders& audioFileReaders();
// Installs the readers (nullptr: none again) and gives the ones installed
// before. The caller keeps them alive while they are installed.
AudioFileReaders* setAudioFileReaders(AudioFileReaders* readers);
