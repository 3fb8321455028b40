// The tag reader of one audio file: fills a song from the file. Reading the
// tag formats themselves (ID3, MP4 atoms, the ID3 chunk of AIFF) comes with
// the tag subsystem; until then a file gives the values its name, size and
// folders tell: the file type, the title of a song without one (the file name
// without its extension), and, in the file browser's skip-tags modes, artist
// and album from the folder names.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <cstdint>

class Song;

class AudioInfoBaseClass {
public:
    // Bound to the file, or to none until Read is given one.
    explicit AudioInfoBaseClass(const platform::Ref<platform::FolderItem>& file);

    // Fills the song (a new one when none is given) from the file and
    // returns it. keepBPM not 0 keeps the song's BPM whatever the tags say.
    platform::Ref<Song> Read(const platform::Ref<platform::FolderItem>& file, platform::Ref<Song> song,
                             std::int64_t keepBPM);

    // Embedded pictures are not read.
    bool skipartworkreading = false;

private:
    platform::Ref<platform::FolderItem> file_;
};

// The file-information reader: a file's duration, bit rate, sample rate and
// channel count.
class DurationRetrieveClass {
public:
    // Fills duration (0 for none, or for a value that is not a number) and
    // the sample rate from the decoder module; bitrate and channels stay as
    // they are until the MPEG scanner of the tag subsystem reads MP3 files.
    // No file raises MissingObjectException; the stream is not used.
    void FileInfo(const platform::Ref<platform::FolderItem>& file, double& duration, std::int64_t& bitrate,
                  const platform::Ref<platform::Object>& stream);

    std::int64_t samplerate = 0;
    std::int64_t channels = 0;
};
