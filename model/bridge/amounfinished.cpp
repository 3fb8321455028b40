// Recordings an earlier run left unfinished in the audio cache folder (the
// program stopped while recording; app/lifecycle/unfinishedrecordings.cpp
// finds them at start and offers them to the user): saved into a chosen
// folder as 32-bit float WAV or normalised 16-bit AIFF files, or kept in
// place as WAV files that a start 42 hours later deletes.
// The engine's recording files are 44 reserved bytes followed by
// interleaved little-endian 32-bit floats; they record neither their channel
// count nor their rate, which are taken from the current output.
#include "model/bridge/amo.h"

#include "base/common/texthelpers.h"
#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/files/folders.h"
#include "base/files/safereplace.h"
#include "platform/binarystream.h"
#include "platform/date.h"
#include "platform/doevents.h"
#include "platform/exceptions.h"
#include "platform/fileerrors.h"
#include "platform/folderitem.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

using platform::BinaryStream;
using platform::FolderItem;
using platform::Ref;

namespace amo {

QList<Ref<FolderItem>> recFilesPrevious;

namespace {

constexpr std::int64_t kRecordingHeader = 44;
constexpr std::int64_t kBlockFrames = 44100;
constexpr std::int64_t kCopyBlock = 1 << 20;

void failedWrite(const Ref<BinaryStream>& stream)
{
    const int code = stream->LastErrorCode();
    if (code != platform::FileError::None && code != platform::FileError::EndOfFile)
        throw platform::RuntimeException("Writing the recorded audio failed (file error "
                                         + std::to_string(code) + ")");
}

// Reads the block of float frames at the stream's position; the frames read.
std::int64_t readBlock(BinaryStream& in, std::vector<float>& block, std::int64_t frames, std::int64_t channels)
{
    const QByteArray bytes = in.Read(frames * channels * 4);
    const std::int64_t got = bytes.size() / (channels * 4);
    for (std::int64_t i = 0; i < got * channels; ++i)
        block[std::size_t(i)] = qFromLittleEndian<float>(bytes.constData() + i * 4);
    return got;
}

// The recording as a normalised 16-bit AIFF file at the target: two passes,
// one block at a time, the first for the peak. The file is made under a
// temporary name beside the target and takes the target's name only once it
// is whole (never over an existing file), so neither a failure nor a kill
// leaves it half written there. False when it could not be made.
bool saveAs16BitAiff(const Ref<FolderItem>& source, const Ref<FolderItem>& target, std::int64_t channels)
{
    const Ref<BinaryStream> in = BinaryStream::Open(*source, false);
    if (!in) {
        Globals::MessD(QStringLiteral("Unable to open temp audio file!"), 0);
        return false;
    }
    FileReplacement made(target);
    const Ref<BinaryStream>& out = made.stream();
    if (!out || target->Exists()) {
        Globals::MessD(QStringLiteral("Unable to create file!"), 0);
        in->Close();
        return false;
    }
    const Ref<FolderItem>& file = made.temporary();
    file->SetMacType(QStringLiteral("AIFF"));
    // The header's room: the samples start at byte 54.
    out->Write(QByteArray(54, '\0'));
    out->Flush();
    WriteAIFFHeader(file, OutputSampleRate, channels);
    out->SetPosition(54);
    in->SetLittleEndian(true);
    const std::int64_t frames = std::max<std::int64_t>(0, in->Length() - kRecordingHeader) / 4 / channels;
    std::vector<float> block(std::size_t(kBlockFrames * channels));
    std::vector<short> shorts(std::size_t(kBlockFrames * channels));

    float peak = 0;
    in->SetPosition(kRecordingHeader);
    for (std::int64_t done = 0; done < frames;) {
        const std::int64_t got = readBlock(*in, block, std::min(kBlockFrames, frames - done), channels);
        if (got <= 0)
            break;
        peak = std::max(peak, VORTA(extFindMaxSample)(block.data(), int(got), int(channels)));
        done += got;
        platform::DoEvents();
    }
    const float gain = peak == 0 ? 1.0f : 1.0f / peak;

    in->SetPosition(kRecordingHeader);
    for (std::int64_t done = 0; done < frames;) {
        const std::int64_t got = readBlock(*in, block, std::min(kBlockFrames, frames - done), channels);
        if (got <= 0)
            break;
        VORTA(extNormalizeFloat2Short)(block.data(), shorts.data(), int(got), int(channels), gain);
        QByteArray bytes(qsizetype(got * channels * 2), '\0');
        for (std::int64_t i = 0; i < got * channels; ++i)
            qToBigEndian<qint16>(shorts[std::size_t(i)], bytes.data() + i * 2);
        out->Write(bytes);
        failedWrite(out);
        done += got;
        platform::DoEvents();
    }
    in->Close();
    out->Flush();
    failedWrite(out);
    return WriteAIFFHeader(file, OutputSampleRate, channels) && made.Commit(false);
}

// The recording as a 32-bit float WAV file at the target: a copy whose
// reserved bytes become its header, made under a temporary name beside the
// target that takes the target's name only once it is whole. False when the
// copy is not complete.
bool saveAsFloatWave(const Ref<FolderItem>& source, const Ref<FolderItem>& target, std::int64_t channels)
{
    const Ref<BinaryStream> in = BinaryStream::Open(*source, false);
    FileReplacement made(target);
    const Ref<BinaryStream>& out = made.stream();
    if (!in || !out || target->Exists()) {
        Globals::MessD(QStringLiteral("Unable to create file!"), 0);
        return false;
    }
    for (QByteArray block = in->Read(kCopyBlock); !block.isEmpty(); block = in->Read(kCopyBlock)) {
        out->Write(block);
        failedWrite(out);
        platform::DoEvents();
    }
    in->Close();
    out->Flush();
    failedWrite(out);
    if (made.temporary()->Length() != source->Length()) {
        Globals::MessD(QStringLiteral("Unable to create file!"), 0);
        return false;
    }
    return WriteWaveHeader(made.temporary(), OutputSampleRate, channels, 1, 0) && made.Commit(false);
}

// The recording kept where it is as a WAV file named "unsavedrec_...".
void keepInPlace(const Ref<FolderItem>& file, std::int64_t channels)
{
    const Ref<FolderItem> folder = file->Parent();
    const Ref<FolderItem> name =
        libpaths::ChildMultiple(folder, QStringLiteral("unsavedrec_") + file->Name() + QStringLiteral(".wav"), 0, 0);
    if (!name)
        return;
    // The header first: a recording too long for one stays as it was, and is
    // offered again.
    if (!WriteWaveHeader(file, OutputSampleRate, channels, 1, 0))
        return;
    file->SetName(name->Name());
}

} // namespace

void recFilesPreviousSave(std::int64_t keep)
{
    bool asFloat = false;
    Ref<FolderItem> folder;
    if (keep == 0) {
        asFloat = Globals::messAsker(QStringLiteral("Save as 32-bit float (quicker) or 16-bit (Normalized)?"),
                                     QStringLiteral("16-bit"), QStringLiteral("32-bit"), QString(), 0)
                  == 1;
        while (!folder) {
            FolderChoiceWindow choice;
            choice.prompt = QStringLiteral("Select a folder for the recorded audio files");
            choice.initial = platform::SpecialFolder::Desktop();
            Windows().ChooseFolder(choice);
            folder = choice.chosen;
            if (folder)
                break;
            if (Globals::messAsker(QStringLiteral("Are you sure you want to cancel saving the recorded audio?"),
                                   QStringLiteral("Save"), QStringLiteral("Cancel"), QString(), 0)
                == 1)
                return;
        }
    }
    const std::int64_t channels = sysMonoMixAsChans();
    for (const Ref<FolderItem>& file : recFilesPrevious) {
        if (keep == 1) {
            keepInPlace(file, channels);
            continue;
        }
        const Ref<FolderItem> target = libpaths::ChildMultiple(
            folder, QStringLiteral("zembrio_unfinished_rec") + (asFloat ? QStringLiteral(".wav") : QStringLiteral(".aif")),
            0, 0);
        if (!target)
            continue;
        const bool saved =
            asFloat ? saveAsFloatWave(file, target, channels) : saveAs16BitAiff(file, target, channels);
        if (!saved)
            continue;
        file->SetName(QStringLiteral("__") + file->Name());
        file->Delete();
    }
}

} // namespace amo
