// A track decoded into a source cache file, chunk by chunk: the header
// first (with a provisional clip), then the frames as they come with the
// overview computed from every 8th frame, then the overview and the final
// counts. The end of a load is handed to the main thread as deferred action
// 15, which opens the file and ejects the clip into the editor's sampler.
#include "app/system/threadsuiclass.h"
#include "base/files/fileops.h"
#include "base/globals/globalobjects.h"
#include "model/bridge/decoderbounds.h"
#include "model/bridge/filemod.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/files/filelookup.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "platform/thread.h"
#include "ui/sampler/samplerdatafile.h"
#include "ui/sampler/samplersourcefile.h"
#include "ui/sampler/samplersourceview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using platform::BinaryStream;
using platform::FolderItem;
using platform::MemoryBlock;
using platform::Ref;

namespace {

constexpr std::int64_t kChunkFrames = 7680;
constexpr std::int64_t kChunkBytes = kChunkFrames * 4;

// The temporary name a load writes under until it has finished.
QString loadingName(const QString& name) { return QStringLiteral(".loading-") + name; }

} // namespace

void SamplerSourceView::Loading(bool value)
{
    LoadingVal = value;
    Draw(nullptr, false, false);
}

void SamplerSourceView::LoadFile(const Ref<plit>& entry, std::int64_t wait, std::int64_t lengthrule,
                                 const Ref<ppla>& deck)
{
    if (IsBusy())
        return;
    ClearSample(false, false, QString());
    const QString name = getname(CurrentSample());
    // A load without a cache name has nowhere to write.
    if (name.isEmpty())
        return;
    const Ref<FolderItem> folder = sampmo::dataFolder();
    if (!folder)
        return;
    auto state = platform::New<SamplerLoadingClass>();
    const Ref<plit> source = deck ? deck->TheItem : entry;
    if (!source)
        return;
    const Ref<FolderItem> file = FileLookupModule::ResolvePath(source, QString(), false, 0);
    if (!file)
        return;
    auto settings = platform::New<converterSettings>();
    const std::int64_t kind = filemod::getConvUsed(file);
    settings->finishonload = kind == 0 || kind == 4 ? 2 : 1;
    state->AudioConverter = filemod::Getpconv(source, settings);
    if (!state->AudioConverter)
        return;
    pconv& decoder = *state->AudioConverter;
    decoder.seek(0);
    // The new file is written beside the old one, which stays until the
    // load has finished.
    state->target = folder->Child(name);
    state->outstream = BinaryStream::Create(*folder->Child(loadingName(name)), true);
    if (!state->outstream) {
        state->AudioConverter = nullptr;
        return;
    }
    state->name = name;
    BinaryStream& out = *state->outstream;
    out.SetLittleEndian(true);
    const std::int64_t R = decoder.samplerate();
    const std::int64_t F = decoder.filesize();
    const double D = decoder.Duration();
    sampmo::SourceFileHeader header;
    header.rate = R;
    if (!deck) {
        const bool cut = (D > 15 && lengthrule == 0) || (lengthrule == 1 && D > 60);
        header.clipLength = cut ? 15 * R : F;
        clipped1 = cut ? 1 : 0;
    } else {
        const Ref<pplaloop>& loop = deck->LoopInstance;
        if (deck->state_loopactive() && loop) {
            header.clipStart = std::int64_t(double(R) * loop->loopin);
            header.clipLength = std::min<std::int64_t>(std::max<std::int64_t>(0, F - header.clipStart),
                                                       std::int64_t(double(R) * loop->loopout));
        } else {
            header.clipStart = std::int64_t(double(R) * deck->Position(0));
            header.clipLength = std::min<std::int64_t>(std::max<std::int64_t>(0, F - header.clipStart), 15 * R);
        }
        clipped1 = 1;
    }
    header.path = source->Path();
    header.title = source->Title(0);
    sampmo::writeSourceHeader(out, header, true);
    state->buff = platform::New<MemoryBlock>(kChunkBytes);
    state->zoomblock = platform::New<MemoryBlock>(std::max<std::int64_t>(0, (4 * F + 79) / 80));
    loadingfile = state;
    LoadingMode = true;
    LoadingProgress = 0;
    ++fileLoads;
    lastFileLoaded = source;
    if (wait != 1)
        return;
    // A waiting load opens its file and hands the clip on before it
    // returns, so that the caller sees the clip in its slot.
    lf1 = 1;
    while (LoadFileContinue())
        platform::YieldToNextThread();
    lf1 = 0;
    LoadSample(QString(), name);
    Eject();
}

bool SamplerSourceView::LoadFileContinue()
{
    const Ref<SamplerLoadingClass> state = loadingfile;
    if (!state)
        return false;
    pconv& decoder = *state->AudioConverter;
    BinaryStream& out = *state->outstream;
    const std::int64_t n = decoder.readtobuffer(state->buff, kChunkFrames, 2);
    std::int64_t b = 4 * std::max<std::int64_t>(0, n);
    if (b > 0) {
        out.Write(state->buff->Bytes().left(qsizetype(b)));
        state->written += b;
        const auto* frames = reinterpret_cast<const std::int16_t*>(state->buff->Data());
        auto* overview = reinterpret_cast<float*>(state->zoomblock->Data());
        for (std::int64_t f = 0; f < n; f += 8) {
            state->zoominc += 8;
            state->zoomtemp = std::abs(int(frames[2 * f])) + std::abs(int(frames[2 * f + 1]));
            state->zoomadd += 8 * state->zoomtemp;
            if (state->zoominc < 80)
                continue;
            state->zoommaxamp = std::max(state->zoommaxamp, state->zoomadd);
            if (state->zoomblock->Size() < 4 * state->zoompos + 4) {
                b = 0;
                break;
            }
            overview[state->zoompos] = float(state->zoomadd);
            ++state->zoompos;
            state->zoomadd = 0;
            state->zoominc = 0;
        }
    }
    if (b >= kChunkBytes) {
        LoadingProgress = double(state->written) / double(std::max<std::int64_t>(1, 4 * decoder.filesize()));
        return true;
    }
    sampmo::normaliseOverview(*state->zoomblock, state->zoompos, state->zoommaxamp);
    out.Write(state->zoomblock->Bytes().left(qsizetype(4 * state->zoompos)));
    out.SetPosition(8);
    out.WriteInt32(qint32(state->zoompos));
    out.SetPosition(4);
    out.WriteInt32(qint32(state->written / 4));
    out.SetPosition(20);
    out.WriteInt32(qint32(std::min<std::int64_t>(15 * decoder.samplerate(), state->written / 4)));
    state->AudioConverter = nullptr;
    out.Close();
    // The finished file takes the cache name's place.
    const Ref<FolderItem> written = sampmo::dataFolder()->Child(loadingName(state->name));
    if (state->target && state->target->Exists())
        state->target->Delete();
    written->SetName(state->name);
    if (lf1 != 1 && Globals::threadsuip)
        Globals::threadsuip->add(15, false, 0, state->name, nullptr, platform::Variant(platform::Self(this)));
    loadingfile = nullptr;
    LoadingMode = false;
    LoadingProgress = 1;
    return false;
}

bool SamplerSourceView::CheckLoadFileContinue()
{
    if (lf1 == 1)
        return false;
    bool r = LoadFileContinue();
    if (r)
        r = LoadFileContinue();
    if (r)
        r = LoadFileContinue();
    return r;
}
