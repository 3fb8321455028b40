/*
 * Answers the model's requests for tags and durations by forwarding each one to a reader object
 * built for that call, so no reader state carries over from one file to the next.
 */
#include "media/audiofilereadersinstall.h"

#include "media/audioinfo.h"
#include "media/durationretrieve.h"
#include "model/songs/audiofilereaders.h"
#include "model/songs/song.h"

using platform::FolderItem;
using platform::Ref;

namespace {

class MediaReaders final : public AudioFileReaders {
public:
    Ref<Song> readTags(const Ref<FolderItem>& file, Ref<Song> song, std::int64_t keepBpm, bool artwork) override
    {
        AudioInfoBaseClass reader(nullptr);
        reader.skipartworkreading = !artwork;
        return reader.Read(file, std::move(song), keepBpm);
    }

    void fileInfo(const Ref<FolderItem>& file, double& duration, std::int64_t& bitrate, std::int64_t& samplerate,
                  std::int64_t& channels) override
    {
        DurationRetrieveClass reader;
        reader.FileInfo(file, duration, bitrate, nullptr);
        samplerate = reader.samplerate;
        channels = reader.channels;
    }
};

} // namespace

void InstallAudioFileReaders()
{
    // Static because setAudioFileReaders receives a bare pointer: the object has to outlive this
    // function.
    static MediaReaders readers;
    setAudioFileReaders(&readers);
}
