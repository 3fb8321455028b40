// One slot's record in a data set: its audio block as held in memory, then
// its name, settings, texts and parameters.
#include "base/settings/folders/settingsfolders.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplerdatafile.h"

#include "base/files/fileops.h"

#include <cstring>

using platform::BinaryStream;
using platform::FolderItem;
using platform::MemoryBlock;
using platform::Ref;

namespace sampmo {

namespace {

// Bytes left between the stream's position and the end of the file.
qint64 bytesLeft(const BinaryStream& in) { return in.Length() - in.Position(); }

bool readOk(const BinaryStream& in) { return in.LastErrorCode() == 0; }

// The older naming of the source cache files, "mainsample" + slot, becomes
// the first sampler's, unless that file already exists.
void renameOlderCacheFiles()
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    const Ref<FolderItem> folder = settings ? settings->Child(QStringLiteral("SamplerData")) : nullptr;
    if (!folder || !folder->Exists())
        return;
    // Slot 7, for example, goes from "mainsample7.zirw" to "mainsample1_7.zirw". After one pass
    // there is normally nothing left to rename, so repeated calls do no harm.
    for (int j = 0; j < 40; ++j) {
        const Ref<FolderItem> older = folder->Child(QStringLiteral("mainsample%1.zirw").arg(j));
        const QString newer = QStringLiteral("mainsample1_%1.zirw").arg(j);
        if (older && older->Exists() && !folder->Child(newer)->Exists())
            older->SetName(newer);
    }
}

} // namespace

// Returns the folder of the cache files and creates it when it is missing. The result is null when
// there is no settings folder, so callers must test it.
Ref<FolderItem> dataFolder()
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    if (!settings)
        return nullptr;
    Ref<FolderItem> folder = settings->Child(QStringLiteral("SamplerData"));
    if (folder && !folder->Exists())
        Globals::CreateAsFolderM(folder);
    return folder;
}

void deleteCacheFile(const QString& name)
{
    if (name.isEmpty())
        return;
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    const Ref<FolderItem> folder = settings ? settings->Child(QStringLiteral("SamplerData")) : nullptr;
    // Deleting looks the folder up without creating it, unlike dataFolder.
    if (!folder || !folder->Exists())
        return;
    const Ref<FolderItem> file = folder->Child(name);
    if (file && file->Exists())
        file->Delete();
}

// Pads the number to two digits: 7 gives "sample07" and 12 gives "sample12".
QString slotFileName(std::int64_t number) { return QStringLiteral("sample%1").arg(number, 2, 10, QLatin1Char('0')); }

// Writes the length in UTF-8 bytes, not characters, and then the bytes. 65535 is the largest
// length the 16-bit count can hold, so longer texts are cut.
void writeText16(BinaryStream& out, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > 65535)
        bytes.truncate(65535);
    out.WriteUInt16(quint16(bytes.size()));
    out.Write(bytes);
}

bool readText16(BinaryStream& in, QString& text)
{
    const quint16 count = in.ReadUInt16();
    // The count is checked against the rest of the file before reading, so a cut or damaged record
    // fails here and leaves the text as it was.
    if (!readOk(in) || count > bytesLeft(in))
        return false;
    text = QString::fromUtf8(in.Read(count));
    return readOk(in);
}

// Writes a slot from its audio size onwards. The order and widths of the fields must match the
// current branch of readSlot, which expects the version and the magic ahead of them.
void writeSlot(SamplerItemClass& slot, BinaryStream& out, bool exportFlag)
{
    if (slot.data) {
        out.WriteInt32(qint32(slot.data->Size()));
        out.Write(slot.data->Bytes());
    } else {
        // A size of 0 tells readSlot that the slot has no audio.
        out.WriteInt32(0);
    }
    writeText16(out, slot.Name);
    out.WriteDouble(slot.gainval);
    out.WriteDouble(slot.fadein);
    out.WriteDouble(slot.fadeout);
    out.WriteDouble(slot.Pitch());
    out.WriteDouble(slot.Tempo());
    out.WriteDouble(slot.Rate());
    out.WriteBoolean(slot.Reverse());
    out.WriteSingle(float(slot.loopfadesecs));
    out.WriteDouble(slot.loopfadeval);
    out.WriteInt32(qint32(slot.samplerate));
    writeText16(out, slot.fid);
    writeText16(out, slot.fpa);
    for (double v : slot.fvalv)
        out.WriteSingle(float(v));
    for (std::int64_t v : slot.ivalv)
        out.WriteInt32(qint32(v));
    // A save clears the modified mark, while an export leaves it, since the slot's own data set
    // has not been written.
    if (!exportFlag)
        slot.datamodif = 0;
}

// Reads one slot in either of two layouts. Current records hold version, magic, audio, name and
// settings; older ones start with name and gain and lack the texts and parameters. On false the
// slot may already hold some of the values read.
bool readSlot(SamplerItemClass& slot, BinaryStream& in, bool skipAudio, std::int32_t version)
{
    const bool current = version >= kDataVersion;
    if (current) {
        if (in.ReadInt32() != kDataVersion || !readOk(in))
            return false;
        const QByteArray magic = in.Read(7);
        if (magic != QByteArray(kDataMagic, 7))
            return false;
    } else {
        QString name;
        if (!readText16(in, name))
            return false;
        slot.Name = name;
        slot.Gain(in.ReadDouble());
        // Reading an older record also moves the cache files to their newer names.
        renameOlderCacheFiles();
    }
    const qint32 n = in.ReadInt32();
    // The size is compared with what the file still holds before any memory is reserved for it.
    if (!readOk(in) || n > bytesLeft(in))
        return false;
    if (n > 0) {
        if (skipAudio) {
            slot.data = nullptr;
            // The audio is stepped over, not read, so the following fields are still found at
            // their place.
            in.SetPosition(in.Position() + n);
        } else {
            slot.alloc();
            auto block = platform::New<MemoryBlock>(n);
            const QByteArray bytes = in.Read(n);
            std::memcpy(block->Data(), bytes.constData(), std::size_t(bytes.size()));
            slot.data = block;
        }
    }
    // A frame takes 8 bytes, so 80000 bytes are 10000 frames. The length is set even when the
    // audio was skipped.
    slot.length = n > 0 ? n / 8 : 0;
    if (current) {
        QString name;
        if (!readText16(in, name))
            return false;
        slot.Name = name;
        slot.Gain(in.ReadDouble());
    }
    slot.fadein = in.ReadDouble();
    slot.fadeout = in.ReadDouble();
    slot.Pitch(in.ReadDouble());
    slot.Tempo(in.ReadDouble());
    slot.Rate(in.ReadDouble());
    slot.Reverse(in.ReadBoolean());
    if (current)
        slot.loopfadesecs = in.ReadSingle();
    slot.loopfadeval = in.ReadDouble();
    // Older records store a single loop fade value, which then serves for both fields.
    if (!current)
        slot.loopfadesecs = slot.loopfadeval;
    slot.samplerate = in.ReadInt32();
    if (!readOk(in))
        return false;
    if (current) {
        if (!readText16(in, slot.fid) || !readText16(in, slot.fpa))
            return false;
        for (std::int64_t k = 0; k < 10; ++k)
            slot.fval(k, in.ReadSingle());
        for (std::int64_t k = 0; k < 10; ++k)
            slot.ival(k, in.ReadInt32());
        if (!readOk(in))
            return false;
    }
    // A rate of 0 is replaced, as it could not serve to turn frames into time.
    if (slot.samplerate == 0)
        slot.samplerate = 44100;
    slot.setdata(slot.data);
    // A slot from an older record counts as modified until writeSlot saves it in the current
    // layout.
    slot.datamodif = current ? 0 : 1;
    slot.UpdateSampleValues();
    return true;
}

} // namespace sampmo
