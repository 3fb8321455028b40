// An audio file without a deck: the whole file decoded into memory as 16-bit
// samples, and a file's length and sample rate asked of the engine.
#include "model/bridge/filemod.h"

#include "model/files/audiofiletypes.h"
#include "base/files/paths.h"
#include "model/songs/songfromfile.h"
#include "model/bridge/audiodata.h"
#include "model/bridge/decoderbounds.h"
#include "model/bridge/pconv.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <algorithm>

using platform::Ref;

namespace filemod {

namespace {

constexpr std::int64_t blockFrames = 8192;

} // namespace

Ref<audioData> audiofileToData(const Ref<platform::FolderItem>& file, const Ref<audiofiletodataoptions>& options)
{
    const Ref<plit> entry = Globals::FileToplit(QString(), file, false, nullptr);
    auto settings = platform::New<converterSettings>();
    settings->finishonload = 1;
    const Ref<pconv> decoder = entry ? Getpconv(entry, settings) : nullptr;
    if (!decoder)
        return nullptr;
    // A file that announced no length is read to its end: its decoded length.
    decoder->awaitLength();
    const std::int64_t rate = decoder->samplerate();
    const auto frames = std::int64_t(double(rate) * decoder->Duration());
    decoder->seek(0);
    std::int64_t chans = decoder->Chans();
    if (options && options->outchans != -1)
        chans = options->outchans;
    auto result = platform::New<audioData>();
    result->initAlloc(chans, rate, frames, 0);
    audioData buffer;
    buffer.initAlloc(chans, rate, blockFrames, -1);
    for (std::int64_t total = 0; total < frames;) {
        const std::int64_t wanted = std::min(blockFrames, frames - total);
        const std::int64_t got = decoder->readtobuffer(buffer.data, wanted, chans);
        if (got <= 0)
            break;
        result->memWrite(buffer.data, got, -1);
        total += got;
    }
    return result;
}

double getduration(const Ref<platform::FolderItem>& file, int& rate)
{
    if (!file)
        return 0;
    // The engine opens FLAC and Ogg files only as they are already decoded
    // under their POSIX path; every other file it reads by its URL.
    if (AudioFileTypes::IsFLAC(file) || AudioFileTypes::IsOgg(file))
        return VORTA(conv_createduration)(Globals::POSIXPath(file).toUtf8().constData(), 1, &rate);
    return VORTA(conv_createduration)(file->URLPath().toUtf8().constData(), 0, &rate);
}

} // namespace filemod
