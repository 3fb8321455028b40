/*
 * Keeps a group of global settings in step with one small binary file. The fields carry no names
 * or lengths of their own, so read and the writing half of initPrefs must go through them in the
 * same order and with the same widths; a change to one needs the same change in the other. Reading
 * puts the values straight into the globals, and writing goes to a replacement stream that is
 * committed at the end.
 */
#include "ui/kit/skinmanager/initprefs.h"

#include "base/files/safereplace.h"
#include "base/globals/skincolors.h"
#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "base/settings/prefmo.h"
#include "platform/binarystream.h"
#include "platform/memoryblock.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace imageModul {

std::int64_t macbufferingmode = 0;
std::int64_t bitdepthi = 0;
std::int64_t bitdepth = 32;
std::int64_t rhlinestep = 0;
std::int64_t rhlineam = 0;
std::array<std::int64_t, 10> imageoptions{};

namespace {

constexpr std::int64_t formatNumber = 660;
// Entries 0 to 22. Each colour takes three bytes, so another count would shift every field after
// the colours.
constexpr int storedColours = 23;

Ref<platform::FolderItem> startupFile()
{
    const Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0);
    return settings ? settings->Child(QStringLiteral("initprefs.pref")) : nullptr;
}

void read(bmStream& in)
{
    in.readint32();
    pGiffName = in.ReadString();
    for (int i = 0; i < storedColours; ++i) {
        // Each declarator is finished before the next begins, which fixes the byte order; reads
        // placed as arguments of one function call would have no fixed order.
        const std::uint8_t red = in.readUint8(), green = in.readUint8(), blue = in.readUint8();
        MoreGlobals::ListColors[i] = platform::Color{red, green, blue, 0};
    }
    macbufferingmode = in.readint32();
    // Goes through the setter so that bitdepth follows: a stored 1 gives 16. A stored 7 gives 32,
    // while bitdepthi keeps the 7 and writes it back later.
    bitdepthiSet(in.readint16());
    rhlinestep = in.readint32();
    rhlineam = in.readint32();
    noColorize = in.readUint8() != 0;
    // Skipped only to keep the position: the writer puts a zero here.
    in.readint32();
    for (std::int64_t& option : imageoptions)
        option = in.readint32();
    in.readint32();
}

} // namespace

std::int64_t bitdepthFor(std::int64_t choice)
{
    static constexpr std::int64_t depths[] = {32, 16, 8, 4, 2, 1};
    return choice >= 0 && choice <= 5 ? depths[choice] : 32;
}

void bitdepthiSet(std::int64_t choice)
{
    bitdepthi = choice;
    bitdepth = bitdepthFor(choice);
}

void initPrefs(std::int64_t write)
{
    const Ref<platform::FolderItem> file = startupFile();
    if (write == 0) {
        const Ref<platform::BinaryStream> in = file ? platform::BinaryStream::Open(*file) : nullptr;
        if (!in) {
            defaultColors(0);
            return;
        }
        // Read whole into memory: reads past the end give zeros there.
        auto block = platform::New<platform::MemoryBlock>(in->Read(in->Length()));
        in->Close();
        bmStream stream(block);
        read(stream);
        return;
    }
    if (!file)
        return;
    FileReplacement replacement(file);
    const Ref<platform::BinaryStream>& out = replacement.stream();
    if (!out)
        return;
    // Set before the first field is written, since the byte order has to hold for the whole file.
    out->SetLittleEndian(true);
    const Ref<bmStream> stream = platform::New<bmStream>(out);
    stream->writeint32(formatNumber);
    stream->WriteString(pGiffName);
    for (int i = 0; i < storedColours; ++i)
        writers::WriteColor(stream, MoreGlobals::ListColors[i]);
    stream->writeint32(macbufferingmode);
    stream->writeint16(bitdepthi);
    stream->writeint32(rhlinestep);
    stream->writeint32(rhlineam);
    stream->writeUint8(noColorize ? 1 : 0);
    stream->writeint32(0);
    for (const std::int64_t option : imageoptions)
        stream->writeint32(option);
    stream->writeint32(0);
    // Comes after the last field, so that the old file gives way only to a full layout.
    replacement.Commit();
}

} // namespace imageModul
