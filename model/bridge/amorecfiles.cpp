// The uncompressed files of recordings: the WAV and AIFF header writers that
// every writer of such files uses, and handing a recording to the review
// window for an uncompressed save. Both writers take every size from the
// file's length at the moment they write, so they are called again once the
// sample data is complete.
#include "model/bridge/amo.h"

#include "base/dialogs/messageboxes.h"
#include "base/files/contentcompare.h"
#include "model/bridge/recsavedialogparams.h"
#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "model/bridge/recdonewin.h"
#include "model/bridge/recsettings.h"

#include <algorithm>
#include <limits>

using platform::BinaryStream;
using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace amo {

namespace {

constexpr std::int64_t kWaveHeader = 44;
constexpr std::int64_t kAiffHeader = 54;

// A header's 32-bit size: the value modulo 2^32, as the formats store it.
std::uint32_t size32(std::int64_t value) { return std::uint32_t(std::uint64_t(value)); }

// False, and the user told, when the file holds more sample frames than a
// recording may have: its sizes would no longer fit the header's 32 bits.
bool withinLimit(std::int64_t frames, std::int64_t fileLength)
{
    if (frames <= RecMaxFrames && fileLength - 8 <= std::numeric_limits<std::uint32_t>::max())
        return true;
    Globals::MessD(QStringLiteral("The recording is too long for a WAV or AIFF file (at most 3 hours at 48 kHz): "
                                  "the file was not finished."),
                   0);
    return false;
}

void writeTag(BinaryStream& stream, const char* tag) { stream.Write(QByteArray(tag, 4)); }

Ref<BinaryStream> openExisting(const Ref<FolderItem>& file)
{
    if (!file || !file->Exists() || file->IsFolder())
        return nullptr;
    return BinaryStream::Open(*file, true);
}

} // namespace

bool WriteWaveHeader(const Ref<FolderItem>& file, std::int64_t sampleRate, std::int64_t channels,
                     std::int64_t format, std::uint32_t frames)
{
    const Ref<BinaryStream> stream = openExisting(file);
    if (!stream)
        return false;
    const std::int64_t bytes = format == 1 ? 4 : 2;
    const std::int64_t frameBytes = std::max<std::int64_t>(1, channels) * bytes;
    const std::int64_t dataFrames =
        frames != 0 ? std::int64_t(frames) : std::max<std::int64_t>(0, stream->Length() - kWaveHeader) / frameBytes;
    if (!withinLimit(dataFrames, stream->Length())) {
        stream->Close();
        return false;
    }
    stream->SetPosition(0);
    stream->SetLittleEndian(true);
    writeTag(*stream, "RIFF");
    stream->WriteUInt32(size32(stream->Length() - 8));
    writeTag(*stream, "WAVE");
    writeTag(*stream, "fmt ");
    stream->WriteInt32(16);
    stream->WriteUInt16(format == 1 ? 3 : 1);
    stream->WriteUInt16(quint16(channels));
    stream->WriteInt32(qint32(sampleRate));
    stream->WriteInt32(qint32(sampleRate * channels * bytes));
    stream->WriteUInt16(quint16(channels * bytes));
    stream->WriteUInt16(quint16(bytes * 8));
    writeTag(*stream, "data");
    stream->WriteUInt32(frames != 0 ? size32(channels * std::int64_t(frames) * bytes)
                                    : size32(stream->Length() - kWaveHeader));
    stream->Close();
    return true;
}

bool WriteAIFFHeader(const Ref<FolderItem>& file, std::int64_t sampleRate, std::int64_t channels)
{
    const Ref<BinaryStream> stream = openExisting(file);
    if (!stream)
        return false;
    const std::int64_t frameBytes = 2 * std::max<std::int64_t>(1, channels);
    if (!withinLimit(std::max<std::int64_t>(0, stream->Length() - kAiffHeader) / frameBytes, stream->Length())) {
        stream->Close();
        return false;
    }
    stream->SetPosition(0);
    stream->SetLittleEndian(false);
    writeTag(*stream, "FORM");
    stream->WriteUInt32(size32(stream->Length() - 8));
    writeTag(*stream, "AIFF");
    writeTag(*stream, "COMM");
    stream->WriteInt32(18);
    stream->WriteUInt16(quint16(channels));
    // Taken modulo 2^32 before the division, as a file shorter than its
    // header leaves it until the final write.
    stream->WriteUInt32(
        channels > 0 ? size32(stream->Length() - kAiffHeader) / 2 / std::uint32_t(channels) : 0);
    stream->WriteUInt16(16);
    Globals::WriteDoubleToExtendedStrMBSv(stream, sampleRate);
    writeTag(*stream, "SSND");
    stream->WriteInt32(qint32(size32(stream->Length() - 46)));
    stream->WriteUInt32(0);
    stream->WriteUInt32(0);
    stream->Close();
    return true;
}

void RecSaveUncompressed(convs* handle, const Ref<FolderItem>& folder, const QString& name,
                         const Ref<compLayer>& composition, const QString& afterMode, std::int64_t afterModeN,
                         std::int64_t hidden, std::int64_t format)
{
    auto params = New<recsavedialogparams>();
    params->handle = handle;
    params->fold = folder;
    params->nam = name;
    params->clp1 = composition;
    params->aftermode = afterMode;
    params->aftermoden = afterModeN;
    params->hidden = hidden;
    params->format = format;
    params->childmultiple = 1;
    RecSaveUncompressed(params);
}

void RecSaveUncompressed(const Ref<recsavedialogparams>& params)
{
    if (IsRecordingEditor) {
        // Only one review window at a time: the recording would otherwise be
        // nobody's and never freed.
        if (params->handle != nullptr)
            RecDelete(params->handle);
        return;
    }
    IsRecordingEditor = true;
    if (!precsetting)
        precsetting = New<recSettings>();
    auto window = RecDoneWin::Make();
    window->returnto = params->returnto1;
    window->returnto_id = params->returnto_id;
    precsetting->mode = 0;
    window->hidden1 = params->hidden;
    window->clp = params->clp1;
    window->QuitOnClose = false;
    window->DirectSaveFolder = params->fold;
    window->DirectSaveName = params->nam;
    window->settings = precsetting;
    window->Construct();
    window->stopOpt = 2;
    window->uncompFormat = params->format;
    window->AftermodeStr = params->aftermode;
    window->afterModeN = params->aftermoden;
    window->params = params;
    window->Load(params->handle);
    if (params->hidden == 0)
        window->Show();
}

} // namespace amo
