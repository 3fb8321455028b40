// A sampler's data set written and read: the "setup" file (version, magic,
// the in-memory flag, the slot count, the labels and the bank and sampler
// parameters) and the slot files; the export and import of a data set to
// and from a folder the user chooses. The older forms (setup versions 100
// and 101, and the single file "samplerstatedata" of the first sampler) are
// read and rewritten as version 102.
#include "app/system/chooserservice.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/files/safereplace.h"
#include "base/settings/folders/settingsfolders.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/sampler/samplerdatafile.h"

#include "platform/exceptions.h"

using platform::BinaryStream;
using platform::FolderItem;
using platform::Ref;

namespace {

// Saves and loads a sampler's slots, labels and parameters, as a whole set (count 40) or as the
// current bank alone. exportData and importData choose a folder and pass it to Write and Read; a
// null folder there means the sampler's own one. Read checks the header before it changes
// anything, then fills the slots, then the texts and parameters, and finally has Write store
// imported or single-file data in the own folder. The setup file is read strictly in sequence, so
// a change to the field order in Write must be matched in Read.
void writeDataMagic(BinaryStream& out)
{
    out.WriteInt32(sampmo::kDataVersion);
    // 7 is the length of the magic without its terminating zero, the same length Read compares.
    out.Write(QByteArray(sampmo::kDataMagic, 7));
}

} // namespace

// ind counts from 0 and the folders from 1, so sampler 0 owns "sampler_1". Null when there is no
// settings folder.
Ref<FolderItem> SamplerClass::OwnFolder() const
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    return settings ? settings->Child(QStringLiteral("sampler_%1").arg(ind + 1)) : nullptr;
}

void SamplerClass::Write(const Ref<FolderItem>& given, std::int64_t count, bool force)
{
    // Read skips the slots' audio while mLoaded is false, so an export calls MLoad before it
    // writes any slot.
    if (given && !mLoaded) {
        MLoad();
        if (display)
            display->DrawAllControls2();
    }
    // A sampler that is not loaded is not written to its own folder unless force is set.
    if (!given && !mLoaded && !force)
        return;
    const Ref<FolderItem> folder = given ? given : OwnFolder();
    if (!folder)
        return;
    Globals::existsC(folder);
    // The setup file is opened first but committed last: if a slot file fails, the exception
    // leaves before the new setup is committed.
    FileReplacement setup(folder->Child(QStringLiteral("setup")));
    if (!setup.stream())
        return;
    BinaryStream& out = *setup.stream();
    out.SetLittleEndian(true);
    writeDataMagic(out);
    out.WriteBoolean(mLoaded);
    out.WriteInt32(qint32(count));
    for (std::int64_t j = 0; j < count; ++j) {
        // Files are numbered by position, not by slot: the first slot of any exported bank becomes
        // "sample01", so a bank can be imported into a different one.
        SamplerItemClass& slot = *Item(count == 40 ? j : bns(j));
        // An unallocated slot gets no file; Read passes over a missing file and leaves that slot
        // as it is.
        if (!slot.allocb)
            continue;
        FileReplacement file(folder->Child(sampmo::slotFileName(j + 1)));
        if (!file.stream())
            throw platform::RuntimeException("The sampler's slot file cannot be written.");
        file.stream()->SetLittleEndian(true);
        writeDataMagic(*file.stream());
        sampmo::writeSlot(slot, *file.stream(), bool(given));
        if (!file.Commit())
            throw platform::RuntimeException("The sampler's slot file cannot be written.");
    }
    sampmo::writeText16(out, label);
    const auto writeBank = [&](std::int64_t b) {
        sampmo::writeText16(out, labelb[std::size_t(b)]);
        for (std::int64_t k = 0; k < 5; ++k)
            out.WriteSingle(float(fvalv(b, k)));
    };
    // A whole set ends with eight bank blocks and the integer table, of which Read takes back ten
    // values; a bank set ends with a single block and no integers.
    if (count == 40) {
        for (std::int64_t b = 0; b < 8; ++b)
            writeBank(b);
        for (std::int64_t v : ivalTable)
            out.WriteInt32(qint32(v));
    } else {
        writeBank(bankval);
    }
    setup.Commit();
}

void SamplerClass::Read(const Ref<FolderItem>& given, std::int64_t count, std::int64_t memoryMode)
{
    const Ref<FolderItem> folder = given ? given : OwnFolder();
    if (!folder)
        return;
    // The single old file is considered for sampler 0 alone, and just while its own folder does
    // not exist.
    const bool singleFile = !folder->Exists() && ind == 0 && !given;
    Ref<FolderItem> setupItem;
    if (singleFile) {
        const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
        setupItem = settings ? settings->Child(QStringLiteral("samplerstatedata")) : nullptr;
    } else {
        setupItem = folder->Child(QStringLiteral("setup"));
    }
    const Ref<BinaryStream> stream = setupItem ? BinaryStream::Open(*setupItem) : nullptr;
    if (!stream)
        return;
    BinaryStream& in = *stream;
    in.SetLittleEndian(true);
    const std::int32_t version = in.ReadInt32();
    // These defaults serve the older headers, which carry neither field; such data therefore loads
    // only when count is 40.
    bool loaded = true;
    std::int64_t fileCount = 40;
    if (version >= sampmo::kDataVersion) {
        if (in.Read(7) != QByteArray(sampmo::kDataMagic, 7)) {
            Globals::MessD(QStringLiteral("not a valid sampler data file."), 0);
            return;
        }
        loaded = in.ReadBoolean();
        fileCount = in.ReadInt32();
    } else {
        // Versions 100 and 101 are accepted from the sampler's own storage but refused as an
        // import.
        if (version < 100 || given) {
            Globals::MessD(QStringLiteral("not a valid sampler data file!"), 0);
            return;
        }
        // Two unused integers of the older header, read to bring the stream to what follows them.
        in.ReadInt32();
        in.ReadInt32();
    }
    // A bank set and a whole set are not interchangeable, because the end of the setup file is
    // laid out differently for each.
    if (fileCount != count) {
        // A refused data set changes nothing, the in-memory flag included.
        Globals::MessD(QStringLiteral("error: trying to open (%1) sampler data with (%2) file.")
                           .arg(count)
                           .arg(fileCount),
                       0);
        return;
    }
    // -1 takes the flag from the file, 1 sets it and other values clear it. This must come before
    // the slot loop, where mLoaded decides whether the audio is skipped.
    mLoaded = memoryMode == -1 ? loaded : memoryMode == 1;
    // The old records lie back to back in one stream, so after a bad one the start of the next is
    // unknown and reading stops.
    if (singleFile) {
        for (std::int64_t k = 0; k < 40; ++k)
            if (!sampmo::readSlot(*Item(k), in, false, version))
                break;
    } else {
        for (std::int64_t i = 0; i < count; ++i) {
            const Ref<FolderItem> item = folder->Child(sampmo::slotFileName(i + 1));
            const Ref<BinaryStream> file = item ? BinaryStream::Open(*item) : nullptr;
            if (!file)
                continue;
            file->SetLittleEndian(true);
            SamplerItemClass& slot = *Item(count == 40 ? i : bns(i));
            sampmo::readSlot(slot, *file, !mLoaded, version);
            if (given)
                slot.datamodif = 1;
            file->Close();
        }
    }
    if (version >= sampmo::kDataVersion) {
        QString text;
        // The read must stay the left operand: a bank set discards the label but still has to move
        // past it to reach the bank block.
        if (sampmo::readText16(in, text) && count == 40)
            label = text;
        const auto readBank = [&](std::int64_t b) {
            if (!sampmo::readText16(in, labelb[std::size_t(b)]))
                return false;
            for (std::int64_t k = 0; k < 5; ++k) {
                const float v = in.ReadSingle();
                // The error is checked before the value is stored, so a file that ends early
                // leaves the remaining parameters as they were.
                if (in.LastErrorCode() != 0)
                    return false;
                fvalL(b, k, v);
            }
            return true;
        };
        if (count == 40) {
            bool ok = true;
            for (std::int64_t b = 0; b < 8 && ok; ++b)
                ok = readBank(b);
            for (std::int64_t k = 0; k < 10 && ok; ++k) {
                const qint32 v = in.ReadInt32();
                ok = in.LastErrorCode() == 0;
                if (ok)
                    ival(k, v);
            }
        } else {
            readBank(bankval);
        }
    }
    in.Close();
    // Stores all 40 slots even after a bank import. Without force, Write returns at once if
    // mLoaded ended up false.
    if (singleFile || given)
        Write(nullptr, 40, false);
}

void SamplerClass::exportData(std::int64_t count)
{
    const Ref<FolderItem> folder =
        FileBrowserModule::UIGetSaveFolderitem(QString(), QStringLiteral("sampler data"), nullptr, QString(), nullptr);
    if (!folder)
        return;
    Write(folder, count, false);
}

void SamplerClass::importData(std::int64_t count)
{
    const Ref<FolderItem> folder = FileBrowserModule::UIselectFolder(nullptr, QString(), 1, QString(), 0, nullptr);
    if (!folder)
        return;
    // Read ends by writing all 40 slots, so those the imported set does not replace must be loaded
    // beforehand.
    if (!mLoaded)
        MLoad();
    Read(folder, count, -1);
    if (display && display->cnt)
        display->cnt->DrawAllControls2();
}
