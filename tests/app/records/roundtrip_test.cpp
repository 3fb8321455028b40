// Write, read and write again gives the same bytes, for every record kind,
// over seeded random values: empty objects, texts of 0, 65,535 and 70,000
// bytes (with a multi-byte character at the cut), extreme numbers and a date
// of 0 among them. The reader must also take exactly the bytes written.
#include "base/records/columnrecords.h"
#include "base/records/dictrecords.h"
#include "base/records/foldersmodule.h"
#include "base/records/keyrecords.h"
#include "base/system/macfullscreen.h"
#include "base/records/midirecords.h"
#include "base/settings/preffile.h"
#include "base/settings/preffile54.h"
#include "base/settings/prefmo.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/records/records.h"
#include "base/values/midiproperty.h"
#include "base/records/p662.h"
#include "recordtest.h"
#include "tools/developer/tasklistrecords.h"
#include "tools/developer/tasklistsc.h"
#include "ui/kit/gfx/pocture.h"
#include "base/values/columnstore.h"

#include <QImage>

#include <limits>
#include <random>

using platform::New;
using platform::Ref;

namespace {

// Seeds run from 0 to 11. SCOPED_TRACE prints the seed beside a failure, which is enough to repeat
// that round.
constexpr int rounds = 12;

// Draws all its values from one generator, so every value depends on the draws before it. Adding,
// removing or moving a call changes everything drawn later for the same seed.
class Values {
public:
    explicit Values(unsigned seed) : random_(seed) {}

    // One call in three takes an edge value. The others shift a 32-bit draw down by 2^31, which
    // covers -2147483648 to 2147483647.
    std::int64_t integer()
    {
        // 1LL << 40 needs more than 32 bits, and its low 32 bits are all zero. A record that keeps
        // 32 bits of it therefore stores 0, which still counts as stable because the tests compare
        // bytes and not the drawn numbers.
        static const std::int64_t edges[] = {0, -1, 1, 32767, -32768, 70000, std::numeric_limits<std::int32_t>::max(),
                                             std::numeric_limits<std::int32_t>::min(), 1LL << 40};
        if (pick(3) == 0)
            return edges[pick(std::size(edges))];
        return std::int64_t(random_()) - (1LL << 31);
    }
    double real()
    {
        // -0.0 equals 0.0 as a number but differs from it in the sign bit, so the byte comparison
        // notices a lost sign. The denormal shows up any detour through a shorter or rounded form.
        static const double edges[] = {0.0, -0.0, 1e300, -2.5, 0.1, std::numeric_limits<double>::denorm_min()};
        return pick(3) == 0 ? edges[pick(std::size(edges))] : std::uniform_real_distribution<double>(-1e6, 1e6)(random_);
    }
    bool boolean() { return pick(2) == 1; }
    // Three cases in eight are the fixed lengths 0, 65,535 and 70,000. The other five build short
    // mixed texts, which can also come out empty.
    QString text()
    {
        switch (pick(8)) {
        case 0: return {};
        case 1: return QString(65535, QLatin1Char('a'));
        // In UTF-8 this is 65,534 + 3 + 4,463 = 70,000 bytes. The three-byte character fills
        // offsets 65,534 to 65,536, so a cut after 65,535 bytes would keep just its first byte.
        case 2: return QString(65534, QLatin1Char('b')) + QString::fromUtf8("\xE2\x82\xAC") + QString(4463, QLatin1Char('c'));
        default: {
            // The pieces take one to four bytes in UTF-8, and the four-byte one takes two QChars.
            // Byte counts and QString lengths therefore differ, and a reader that mixes them up
            // loses its place in the stream.
            static const char* const pieces[] = {"a", "Z", " ", "é", "€", "\xF0\x9F\x8E\xB5", ":", "/", "0"};
            QString s;
            const int length = int(pick(20));
            for (int i = 0; i < length; ++i)
                s += QString::fromUtf8(pieces[pick(std::size(pieces))]);
            return s;
        }
        }
    }
    // Braces evaluate their elements from left to right, so the three draws come in a fixed order.
    // The fourth component stays 0 and is not varied by these tests.
    platform::Color colour() { return {std::uint8_t(pick(256)), std::uint8_t(pick(256)), std::uint8_t(pick(256)), 0}; }
    // Gives 0 to n - 1 and uses up one draw even when n is 1. n must not be 0, since it is the
    // divisor.
    std::size_t pick(std::size_t n) { return std::size_t(random_() % n); }

    Ref<KeyShortcutContainer> shortcut()
    {
        auto key = New<KeyShortcutContainer>(integer(), boolean(), boolean(), boolean(), boolean());
        key->grouping = integer();
        for (std::int64_t& v : key->ind)
            v = integer();
        // One index walks both containers, so fvaltypestr must have at least as many elements as
        // fval.
        for (std::size_t j = 0; j < key->fval.size(); ++j) {
            key->fval[j] = real();
            key->fvaltypestr[j] = text();
        }
        key->repeat = integer();
        key->notJustMaw = integer();
        return key;
    }
    Ref<MidiProperty> midi()
    {
        // One property in three has no message at all, which makes the records cover the null case
        // too.
        auto p = New<MidiProperty>(pick(3) ? New<MidiMessage>(integer(), integer(), integer(), 0) : nullptr, integer());
        p->group = integer();
        p->several = integer();
        p->grouping = integer();
        for (std::int64_t& v : p->ind)
            v = integer();
        p->CustomType = integer();
        for (std::int64_t& v : p->CustomOutput)
            v = integer();
        p->field1 = text();
        // In about half the draws the key keeps whatever a new MidiProperty starts with.
        if (pick(2))
            p->key = shortcut();
        p->devicestr = text();
        return p;
    }
    // Both counts run from 0 to 3, so a set without columns and a column without names both turn
    // up.
    Ref<ColumnStore> columns()
    {
        auto set = New<ColumnStore>();
        const std::size_t count = pick(4);
        for (std::size_t c = 0; c < count; ++c) {
            auto column = New<ColumnStoreItem>();
            const std::size_t names = pick(4);
            for (std::size_t n = 0; n < names; ++n)
                column->names.append(int(pick(50)));
            // Narrowed to int before it is stored: the edge value 1LL << 40 becomes 0 here and not
            // in the writer.
            column->Width = int(integer());
            set->Add(column);
        }
        return set;
    }
    // One device in four is null. The added "x" means that a device which does exist has a name
    // that is not empty, and it turns the 65,535-byte text into one of 65,536 bytes.
    Ref<Device> device() { return pick(4) ? New<Device>(text() + QStringLiteral("x"), integer(), 0, 0) : nullptr; }
    // Holds 0 to 5 drawn entries. The caller must pass the same kind here as to the writer and the
    // reader, because it decides the type of the values.
    Ref<platform::Dictionary> dictionary(bool integerKeys, std::int64_t kind)
    {
        auto dict = New<platform::Dictionary>();
        const std::size_t count = pick(6);
        for (std::size_t i = 0; i < count; ++i) {
            // Integer keys are cut to 32 bits, so 1LL << 40 becomes 0 and may meet another 0:
            // drawn keys can repeat. The text keys k0 to k4 cannot.
            const platform::Variant key =
                integerKeys ? platform::Variant(std::int64_t(std::int32_t(integer()))) : platform::Variant(QStringLiteral("k%1").arg(i));
            // Kinds other than 1 and 2 get texts, which is how both kind 3 and kind 7 are filled
            // below.
            dict->SetValue(key, kind == 1 ? platform::Variant(integer()) : kind == 2 ? platform::Variant(real())
                                                                                     : platform::Variant(text()));
        }
        return dict;
    }

private:
    std::mt19937 random_;
};

using Writer = std::function<void(const Ref<bmStream>&)>;
using Rewriter = std::function<void(const Ref<bmStream>& in, const Ref<bmStream>& out)>;

// Writes the objects once, then lets the second function read those bytes and write what it read
// to a new stream. That function must handle the same items in the same order as the first. The
// drawn objects are not compared with the read ones, so a value shortened by the first write
// passes if it stays the same afterwards.
void expectStable(const Writer& write, const Rewriter& readAndWrite)
{
    const QByteArray first = bytesOf(write);
    const Ref<bmStream> in = readableStream(first);
    const QByteArray second = bytesOf([&](const Ref<bmStream>& out) { readAndWrite(in, out); });
    // Equal output alone would not show a reader that stops early or runs past its record; the
    // position does.
    EXPECT_EQ(in->Position(), first.size());
    // A size mismatch leaves this function but not the calling test, so the next seed still runs.
    // The contents are compared as a plain truth value, which keeps texts of 70,000 bytes out of
    // the failure message.
    ASSERT_EQ(second.size(), first.size());
    EXPECT_TRUE(second == first);
}

} // namespace

TEST(RecordRewrite, PrimitivesAndFileReferences)
{
    for (unsigned seed = 0; seed < rounds; ++seed) {
        SCOPED_TRACE(seed);
        Values v(seed);
        const QString text = v.text();
        const QByteArray data = v.text().toUtf8();
        const platform::Color colour = v.colour();
        // A third of the dates are absent, and about half of the others are exactly 0. Absent and
        // 0 must stay distinct through the record.
        const std::optional<platform::Date> date =
            v.pick(3) ? std::optional<platform::Date>(platform::Date(v.pick(2) ? 0.0 : v.real())) : std::nullopt;
        // The path mixes a space, a colon and non-ASCII characters, and one item in three is null.
        const Ref<platform::FolderItem> item =
            v.pick(3) ? New<platform::FolderItem>(QStringLiteral("/tmp/%1 é€:x%2.mp3").arg(seed).arg(v.integer())) : nullptr;
        // All six items share one stream, so a reader that takes a byte too many or too few upsets
        // those after it. The same text goes through both string formats.
        expectStable(
            [&](const Ref<bmStream>& out) {
                out->WriteString(text);
                writers::WriteData(out, data);
                writers::WriteColor(out, colour);
                writers::wDate(out, date);
                p662::WriteString662(out, text);
                FoldersModule::WriteFolderitem(out, item);
            },
            [](const Ref<bmStream>& in, const Ref<bmStream>& out) {
                out->WriteString(in->ReadString());
                writers::WriteData(out, writers::ReadData(in));
                writers::WriteColor(out, writers::ReadColor(in));
                writers::wDate(out, writers::rDate(in));
                p662::WriteString662(out, p662::readString662(in));
                FoldersModule::WriteFolderitem(out, FoldersModule::ReadFolderitem(in));
            });
    }
}

TEST(RecordRewrite, ShortcutsMidiColumnsDevicesDictionaries)
{
    for (unsigned seed = 0; seed < rounds; ++seed) {
        SCOPED_TRACE(seed);
        Values v(seed);
        // Seed 0 uses freshly made objects in place of drawn ones for these three. The device and
        // the dictionaries are still drawn for that seed.
        const Ref<KeyShortcutContainer> key = seed == 0 ? New<KeyShortcutContainer>() : v.shortcut();
        const Ref<MidiProperty> midi = seed == 0 ? New<MidiProperty>(nullptr, 0) : v.midi();
        const Ref<ColumnStore> columns = seed == 0 ? New<ColumnStore>() : v.columns();
        const Ref<Device> device = v.device();
        const Ref<platform::Dictionary> ints = v.dictionary(true, 1);
        const Ref<platform::Dictionary> reals = v.dictionary(false, 2);
        const Ref<platform::Dictionary> texts = v.dictionary(false, 3);
        const Ref<platform::Dictionary> positions = v.dictionary(false, 7);
        // The number given to a dictionary reader must be the one it was written with. Byte
        // equality also needs the entries to come back in their written order.
        expectStable(
            [&](const Ref<bmStream>& out) {
                writers::WKeys(out, key);
                writers::WMidiProperty(out, midi);
                writers::WColumnStore(out, columns);
                writers::WDevice(out, device);
                writers::WDictInt(out, ints, 1);
                writers::WDictString(out, reals, 2);
                writers::WDictString(out, texts, 3);
                writers::WDictString(out, positions, 7);
            },
            [](const Ref<bmStream>& in, const Ref<bmStream>& out) {
                writers::WKeys(out, writers::RKeys(in));
                writers::WMidiProperty(out, writers::RMidiProperty(in));
                writers::WColumnStore(out, writers::RColumnStore(in));
                writers::WDevice(out, writers::RDevice(in));
                writers::WDictInt(out, writers::RDictInt(in, 1), 1);
                writers::WDictString(out, writers::RDictString(in, 2), 2);
                writers::WDictString(out, writers::RDictString(in, 3), 3);
                writers::WDictString(out, writers::RDictString(in, 7), 7);
            });
    }
}

TEST(RecordRewrite, Pictures)
{
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(qRgba(12, 200, 7, 128));
    // Covers no picture and a half-transparent one. Nothing is random here, so there is no seed
    // loop.
    for (const Ref<Pocture>& picture : {Ref<Pocture>(), pocturemodule::NewPocture(image)}) {
        expectStable([&](const Ref<bmStream>& out) { writers::WPocture(out, picture); },
                     [](const Ref<bmStream>& in, const Ref<bmStream>& out) { writers::WPocture(out, writers::RPocture(in)); });
    }
}

TEST(RecordRewrite, TaskLists)
{
    for (unsigned seed = 0; seed < rounds; ++seed) {
        SCOPED_TRACE(seed);
        Values v(seed);
        // Task lists go through a plain BinaryStream, so the steps of expectStable are repeated
        // here by hand. The reader fills a list that the caller supplies.
        auto list = New<taskListsc>();
        for (std::size_t e = 0, n = v.pick(3); e < n; ++e) {
            auto entry = New<listt>();
            entry->na = v.text();
            for (QString& t : entry->tex)
                t = v.text();
            list->listp.append(entry);
        }
        auto firstBlock = New<platform::MemoryBlock>(0);
        writers::wTaskList(New<platform::BinaryStream>(firstBlock), list);
        auto in = New<platform::BinaryStream>(New<platform::MemoryBlock>(firstBlock->Bytes()));
        auto read = New<taskListsc>();
        writers::rTaskList(in, read);
        EXPECT_EQ(in->Position(), firstBlock->Size());
        auto secondBlock = New<platform::MemoryBlock>(0);
        writers::wTaskList(New<platform::BinaryStream>(secondBlock), read);
        EXPECT_TRUE(secondBlock->Bytes() == firstBlock->Bytes());
    }
}

// Every round overwrites the same files in the settings folder. A failed ASSERT ends the whole
// test, including the remaining seeds.
TEST(RecordRewrite, PreferenceFilesSetUpFilesAndTheFrameFile)
{
    const Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0);
    const auto fileOf = [&](const QString& name) { return fileBytes(settings->Child(name)->NativePath()); };
    for (unsigned seed = 0; seed < rounds; ++seed) {
        SCOPED_TRACE(seed);
        Values v(seed);
        auto prefs = New<pprefFile>();
        auto setup = New<pprefFile54>();
        // Seed 0 writes files without entries; the other seeds write 1 to 12, each under its own
        // key.
        const std::size_t count = seed == 0 ? 0 : 1 + v.pick(12);
        for (std::size_t i = 0; i < count; ++i) {
            const QString key = QStringLiteral("key %1").arg(i);
            switch (v.pick(11)) {
            case 0: prefs->PutBoolean(v.boolean(), key); break;
            case 1: prefs->pin(v.integer(), key); break;
            case 2: prefs->PutDouble(v.real(), key); break;
            case 3: prefs->PutString(v.text(), key); break;
            case 4: prefs->PutColor(v.colour(), key); break;
            case 5: prefs->PutFolderitem(v.pick(2) ? settings : nullptr, key); break;
            case 6: prefs->PutDevice(v.device(), key); break;
            case 7: prefs->PutData(v.text().toUtf8(), key); break;
            case 8: prefs->PutKeyShortcutContainer(v.shortcut(), key); break;
            case 9: prefs->PutMidiProperty(v.midi(), key); break;
            default: prefs->PutColumnStore(v.columns(), key); break;
            }
            if (v.pick(2))
                setup->PutMidiProperty(v.midi(), key);
            else
                setup->pin(v.integer(), key);
        }
        ASSERT_TRUE(prefs->WritePref(QStringLiteral("first")));
        auto readPrefs = New<pprefFile>();
        ASSERT_TRUE(readPrefs->ReadPref(QStringLiteral("first")));
        ASSERT_TRUE(readPrefs->WritePref(QStringLiteral("second")));
        EXPECT_TRUE(fileOf(QStringLiteral("first")) == fileOf(QStringLiteral("second")));

        ASSERT_TRUE(setup->WritePref(QStringLiteral("first"), nullptr));
        pprefFile54 readSetup;
        // The name given to WritePref gains a prefix on disk, which also keeps this file apart
        // from the preference file called "first".
        readSetup.ReadPref(settings->Child(QStringLiteral("Zembrio first")));
        ASSERT_TRUE(readSetup.WritePref(QStringLiteral("second"), nullptr));
        EXPECT_TRUE(fileOf(QStringLiteral("Zembrio first")) == fileOf(QStringLiteral("Zembrio second")));

        // These are process-wide values and keep the last round's contents after the test.
        Globals::IsFullscreen = v.boolean();
        macfullscreenmodule::mawleft = v.integer();
        macfullscreenmodule::mawtop = v.integer();
        macfullscreenmodule::mawwidth = v.integer();
        macfullscreenmodule::mawheight = v.integer();
        macfullscreenmodule::mawmaximized = v.boolean();
        macfullscreenmodule::writetodisk();
        const QByteArray frame = fileOf(QStringLiteral("macfullscreen.pref"));
        // The fixed size keeps two equally short files from passing as a match.
        ASSERT_EQ(frame.size(), 18);
        macfullscreenmodule::readfromdisk();
        macfullscreenmodule::writetodisk();
        EXPECT_EQ(fileOf(QStringLiteral("macfullscreen.pref")), frame);
    }
}
