// A song's stored loops copied to another song, and the lookup of its
// duration, sample rate, channels and bit rate.
#include "model/songs/song.h"

#include "model/files/filelookup.h"
#include "model/songs/audiofilereaders.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "platform/thread.h"

#include <cmath>

using platform::Ref;

void Song::CopyLoopto(const Ref<Song>& target) const
{
    QList<Ref<bookmarkpl>>& into = target->loopp;
    const qsizetype count = loopp.size();
    into.resize(count);
    for (qsizetype i = 0; i < count; ++i) {
        if (const Ref<bookmarkpl>& from = loopp[i]) {
            auto copy = platform::New<bookmarkpl>();
            copy->p = from->p;
            copy->l = from->l;
            copy->cr = from->cr;
            copy->s = from->s;
            into[i] = copy;
        }
        platform::YieldToNextThread();
    }
}

void Song::FindTime(std::int64_t mode, const Ref<bmStream>&)
{
    const bool lookUp = mode == 1 || timev == 0 || (mode == 2 && (samplerate == 0 || channels == 0));
    if (!lookUp)
        return;
    const Ref<platform::FolderItem> file =
        FileLookupModule::ResolvePath(platform::New<plit>(platform::Self(this)), QString(), false, 0);
    std::int64_t rate = 0;
    std::int64_t fileRate = 0;
    std::int64_t fileChannels = 0;
    if (file) {
        audioFileReaders().fileInfo(file, timev, rate, fileRate, fileChannels);
        // Without a rate from the file, the average over the whole file.
        if (rate <= 0 && timev > 0 && filesizei > 0)
            rate = std::int64_t(std::llround(double(filesizei) * 8 / timev / 1000));
    }
    if (rate > 0 && bitrate().isEmpty())
        bitrate(QString::number(rate));
    samplerate = fileRate;
    channels = fileChannels;
    DurGroup(timev);
}
