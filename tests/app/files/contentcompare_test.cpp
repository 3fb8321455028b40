// Whether contents differ, exact-size blocks, the byte-order mark, the
// extended-precision rate of AIFF headers and synchsafe integers.
#include "base/files/contentcompare.h"

#include "base/records/bmstream.h"
#include "apptest.h"
#include "platform/binarystream.h"
#include "platform/exceptions.h"
#include "platform/softlib.h"
#include "platform/usercancel.h"
#include "ui/kit/platform/mbsrep.h"

using platform::BinaryStream;
using platform::FolderItem;
using platform::MemoryBlock;
using platform::New;
using platform::Ref;

namespace {

Ref<MemoryBlock> block(const QByteArray& bytes) { return New<MemoryBlock>(bytes); }

// Neighbouring bytes differ by 7, and since 7 is odd all 256 values occur before the pattern
// repeats. A comparison that is off by a byte therefore finds a difference.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}

} // namespace

TEST(ContentComparison, StreamsAndBlocks)
{
    struct Case {
        const char* what;
        QByteArray a;
        QByteArray b;
        bool different;
    };
    // The lengths are chosen around groups of four bytes: seven and six leave a remainder, and
    // nine puts the only difference in the single byte after two full groups. A comparison that
    // stopped at the last full group would call those contents equal.
    const Case cases[] = {
        {"two empty contents", {}, {}, false},
        {"lengths 4 and 5", "abcd", "abcde", true},
        {"equal, not a multiple of four", "abcdefg", "abcdefg", false},
        {"the last byte of six", QByteArray("abcdef"), QByteArray("abcdeX"), true},
        {"the first byte", QByteArray("abcdefgh"), QByteArray("Xbcdefgh"), true},
        {"a byte in the tail after the last group", QByteArray("abcdefghi"), QByteArray("abcdefghX"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same pair goes through both overloads, blocks and streams, which have to agree.
        EXPECT_EQ(MoreGlobals::isDifferent(block(c.a), block(c.b)), c.different);
        bmStream first(block(c.a));
        bmStream second(block(c.b));
        second.SetPosition(3); // moved back to 0 by the comparison
        EXPECT_EQ(MoreGlobals::isDifferent(first, second), c.different);
    }
    // A null block throws, unlike a null file item, which simply counts as different.
    EXPECT_THROW(MoreGlobals::isDifferent(Ref<MemoryBlock>(), block("a")), platform::MissingObjectException);
}

TEST(ContentComparison, FileAndStream)
{
    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("compare"));
    const Ref<FolderItem> file = folder->Child(QStringLiteral("doc.bin"));
    writeFile(file->NativePath(), QByteArray("abcdefghij"));

    bmStream same(block("abcdefghij"));
    // The stream starts in the middle, yet the contents count as equal, so it is the whole stream
    // that is compared and not the rest from its position.
    same.SetPosition(5);
    EXPECT_FALSE(MoreGlobals::isDifferent(file, same));
    bmStream tail(block("abcdefghiX"));
    EXPECT_TRUE(MoreGlobals::isDifferent(file, tail));
    bmStream longer(block("abcdefghijk"));
    EXPECT_TRUE(MoreGlobals::isDifferent(file, longer));
    bmStream any(block("abcdefghij"));
    // A missing file, a null item and a folder all count as different and none of them throws. A
    // caller can therefore take the answer as "has to be written" without checking the file first.
    EXPECT_TRUE(MoreGlobals::isDifferent(folder->Child(QStringLiteral("gone.bin")), any));
    EXPECT_TRUE(MoreGlobals::isDifferent(Ref<FolderItem>(), any));
    EXPECT_TRUE(MoreGlobals::isDifferent(folder, any));
}

TEST(ContentComparison, TwoFilesInBlocks)
{
    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("twofiles"));
    const auto path = [&](const char* name) { return folder->Child(QString::fromLatin1(name)); };
    const QByteArray content = pattern(20000); // three blocks: 8192, 8192, 3616
    writeFile(path("a")->NativePath(), content);
    writeFile(path("b")->NativePath(), content);
    QByteArray changed = content;
    // Index 19999 is the last byte of the third, partly filled block, so the difference is found
    // only if the remainder is compared as well.
    changed[19999] = char(changed[19999] + 1);
    writeFile(path("c")->NativePath(), changed);
    // One byte shorter with the same beginning: only the length tells the two apart.
    writeFile(path("short")->NativePath(), content.left(19999));

    EXPECT_FALSE(MoreGlobals::isDifferent(path("a"), path("b"), 0));
    EXPECT_TRUE(MoreGlobals::isDifferent(path("a"), path("c"), 0));
    EXPECT_TRUE(MoreGlobals::isDifferent(path("a"), path("short"), 0));
    EXPECT_TRUE(MoreGlobals::isDifferent(path("a"), path("none"), 0));
    EXPECT_TRUE(MoreGlobals::isDifferent(Ref<FolderItem>(), path("a"), 0));

    // The user's cancel makes them different, when the caller lets it.
    const auto previous = platform::SetUserCancelledSource([] { return true; });
    EXPECT_TRUE(MoreGlobals::isDifferent(path("a"), path("b"), 1));
    EXPECT_FALSE(MoreGlobals::isDifferent(path("a"), path("b"), 0));
    // The source is global to the process, so the former one has to be put back for later tests.
    platform::SetUserCancelledSource(previous);
}

TEST(ByteUtilities, ExactBlocksAndTheByteOrderMark)
{
    // A size of zero gives a real, empty block; a negative size gives null. Callers can thus test
    // the reference for failure without mistaking an empty block for one.
    const Ref<MemoryBlock> none = Globals::dnewblock(0);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Size(), 0);
    const Ref<MemoryBlock> some = Globals::dnewblock(1000);
    ASSERT_TRUE(some);
    EXPECT_EQ(some->Size(), 1000);
    EXPECT_FALSE(Globals::dnewblock(-1));
    EXPECT_EQ(Globals::utf8bom(), QByteArray("\xEF\xBB\xBF"));
}

TEST(ByteUtilities, SampleRatesAsExtendedPrecision)
{
    struct Case {
        double rate;
        QByteArray bytes;
    };
    // Two bytes hold the sign and an exponent biased by 16383, eight hold the mantissa with its
    // leading 1 written out. For 44100 the highest power of two is 2^15, so the exponent is 16398
    // = 400E, and 44100 = AC44 already has its top bit set. 96000 needs 2^16, hence 400F with the
    // same mantissa as 48000. For -2 the sign bit turns 4000 into C000. Zero is all zero bytes.
    const Case cases[] = {
        {44100, QByteArray::fromHex("400EAC44000000000000")},
        {48000, QByteArray::fromHex("400EBB80000000000000")},
        {96000, QByteArray::fromHex("400FBB80000000000000")},
        {1, QByteArray::fromHex("3FFF8000000000000000")},
        {0, QByteArray::fromHex("00000000000000000000")},
        {-2, QByteArray::fromHex("C0008000000000000000")},
        {0.5, QByteArray::fromHex("3FFE8000000000000000")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mbsrep::DoubleToExtendedStrMBSv(c.rate).toHex(), c.bytes.toHex()) << c.rate;

    auto target = New<MemoryBlock>(0);
    const auto stream = New<BinaryStream>(target);
    // The byte written first shows that the ten bytes are added at the stream's position and do
    // not overwrite its start.
    stream->Write("x");
    Globals::WriteDoubleToExtendedStrMBSv(stream, 44100);
    EXPECT_EQ(target->Bytes(), "x" + QByteArray::fromHex("400EAC44000000000000"));
    EXPECT_THROW(Globals::WriteDoubleToExtendedStrMBSv(nullptr, 44100), platform::MissingObjectException);
}

TEST(ByteUtilities, SynchsafeIntegersThroughTheEngine)
{
    platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    // Each byte contributes its low seven bits: 02 01 gives 2 * 128 + 1 = 257.
    EXPECT_EQ(libpaths::SyncSafeInt(0x00000201), 257);
    EXPECT_EQ(libpaths::SyncSafeInt(0x7F7F7F7F), 268435455);
    // The top bit of each byte is ignored, so this gives the same 2^28 - 1 as 7F7F7F7F.
    EXPECT_EQ(libpaths::SyncSafeInt(0xFFFFFFFF), 268435455);
    // The lowest bit of the highest byte has three groups of seven bits below it, so it lands at
    // bit 21.
    EXPECT_EQ(libpaths::SyncSafeInt(0x01000000), 1 << 21);
    EXPECT_EQ(libpaths::SyncSafeInt(0), 0);
    platform::SetExecutableDirectory({});
}
