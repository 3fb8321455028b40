#include "model/songs/audiofilereaders.h"

#include "model/songs/song.h"

using platform::Ref;

namespace {

AudioFileReaders noReaders;
AudioFileReaders* installedReaders = nullptr;

} // namespace

Ref<Song> AudioFileReaders::readTags(const Ref<platform::FolderItem>& file, Ref<Song> song, std::int64_t, bool)
{
    if (!file)
        return nullptr;
    return song ? song : platform::New<Song>();
}

AudioFileReaders& audioFileReaders() { return installedReaders ? *installedReaders : noReaders; }

AudioFileReaders* setAudioFileReaders(AudioFileReaders* readers)
{
    AudioFileReaders* const before = installedReaders;
    installedReaders = readers;
    return before;
}
