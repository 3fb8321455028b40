/*
 * Compares two contents by length first and then piece by piece up to the first mismatch, and adds
 * byte helpers for blocks, audio headers and tag sizes. Anything compared with a stream goes in
 * steps of four bytes, two files go in larger blocks, and two memory blocks are wrapped in streams
 * and take the stream comparison.
 */
#include "base/files/contentcompare.h"

#include "base/records/bmstream.h"
#include "base/system/mbsrepsystem.h"
#include "platform/softlib.h"
#include "platform/thread.h"
#include "platform/usercancel.h"
#include "vorta.h"

#include <new>

using platform::Ref;
using platform::BinaryStream;

namespace MoreGlobals {

namespace {

constexpr qint64 fileBlock = 8192;

Ref<BinaryStream> openComparedFile(const platform::Ref<platform::FolderItem>& file)
{
    return file ? BinaryStream::Open(*file) : nullptr;
}

} // namespace

bool isDifferent(bmStream& first, bmStream& second)
{
    if (first.Length() != second.Length())
        return true;
    second.SetPosition(0);
    while (!first.Eof() || !second.Eof()) {
        // Int32 values are compared while both sides have four bytes left, then single bytes: two
        // 10-byte streams read from 0 take two int32 steps and two byte steps.
        if (bytesRemaining(first) >= 4 && bytesRemaining(second) >= 4) {
            if (first.readint32() != second.readint32())
                return true;
        } else if (first.readUint8() != second.readUint8()) {
            return true;
        }
        platform::YieldToNextThread();
    }
    return false;
}

bool isDifferent(const platform::Ref<platform::FolderItem>& file, bmStream& stream)
{
    const Ref<BinaryStream> bytes = openComparedFile(file);
    if (!bytes)
        return true;
    // The int32 values must be put together in the stream's byte order, or equal bytes would give
    // different numbers.
    bytes->SetLittleEndian(true);
    bool different = bytes->Length() != stream.Length();
    stream.SetPosition(0);
    while (!different && (!bytes->Eof() || !stream.Eof())) {
        const std::int64_t fileLeft = bytes->Length() - bytes->Position();
        if (fileLeft >= 4 && bytesRemaining(stream) >= 4)
            different = bytes->ReadInt32() != stream.readint32();
        else
            different = bytes->ReadUInt8() != stream.readUint8();
        platform::YieldToNextThread();
    }
    bytes->Close();
    return different;
}

bool isDifferent(const platform::Ref<platform::FolderItem>& a, const platform::Ref<platform::FolderItem>& b, int letCancel)
{
    const Ref<BinaryStream> first = openComparedFile(a);
    const Ref<BinaryStream> second = openComparedFile(b);
    // The null tests come first, so a missing file is never asked for its length and the loop is
    // skipped.
    bool different = !first || !second || first->Length() != second->Length();
    while (!different && (!first->Eof() || !second->Eof())) {
        // A cancel ends the loop as a difference, which the caller cannot tell from a real one.
        if (letCancel == 1 && platform::UserCancelled())
            different = true;
        else
            different = first->Read(fileBlock) != second->Read(fileBlock);
    }
    // One file may be open although the other could not be opened.
    if (first)
        first->Close();
    if (second)
        second->Close();
    return different;
}

bool isDifferent(const platform::Ref<platform::MemoryBlock>& a, const platform::Ref<platform::MemoryBlock>& b)
{
    bmStream first(a);
    bmStream second(b);
    return isDifferent(first, second);
}

} // namespace MoreGlobals

namespace Globals {

platform::Ref<platform::MemoryBlock> dnewblock(std::int64_t size)
{
    if (size < 0)
        return nullptr;
    try {
        auto block = platform::New<platform::MemoryBlock>(size);
        // Null data is accepted only for size 0, where no byte needs an address.
        if (block->Size() != size || (size != 0 && block->Data() == nullptr))
            return nullptr;
        return block;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

QByteArray utf8bom() { return QByteArrayLiteral("\xEF\xBB\xBF"); }

void WriteDoubleToExtendedStrMBSv(const Ref<BinaryStream>& stream, std::int64_t sampleRate)
{
    if (!stream)
        platform::throwMissingObject();
    stream->Write(mbsrep::DoubleToExtendedStrMBSv(double(sampleRate)));
}

} // namespace Globals

namespace libpaths {

// Only the low 32 bits reach the engine: 0x100000005 is passed as 5 and 0xFFFFFFFF as -1.
std::int64_t SyncSafeInt(std::int64_t value) { return VORTA(cSyncSafeInt)(int(std::uint32_t(value))); }

} // namespace libpaths
