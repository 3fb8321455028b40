/*
 * Keeps the one installed set of audio file readers and defines what tag reading gives without
 * one.
 */
#include "model/songs/audiofilereaders.h"

#include "base/common/installedanswer.h"
#include "model/songs/song.h"

using platform::Ref;

namespace {

// Initialised at compile time, so it is ready before constructors of other globals run.
constinit InstalledAnswer<AudioFileReaders> audioFileReadersAnswer;

} // namespace

Ref<Song> AudioFileReaders::readTags(const Ref<platform::FolderItem>& file, Ref<Song> song, std::int64_t, bool)
{
    if (!file)
        return nullptr;
    return song ? song : platform::New<Song>();
}

AudioFileReaders& audioFileReaders() { return audioFileReadersAnswer.get(); }

AudioFileReaders* setAudioFileReaders(AudioFileReaders* readers) { return audioFileReadersAnswer.set(readers); }
