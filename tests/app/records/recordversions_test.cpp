// Version boundaries, one table per record kind: the oldest accepted
// version, a middle one that adds fields, the current one, one above it and
// one below the oldest. Every record is followed by a valid one, which must
// still read: an accepted record is read exactly, a refused one is skipped
// by its end offset.
#include "base/records/columnrecords.h"
#include "base/records/dictrecords.h"
#include "base/records/keyrecords.h"
#include "base/records/midirecords.h"
#include "base/records/records.h"
#include "base/values/midiproperty.h"
#include "recordtest.h"
#include "tools/developer/tasklistrecords.h"
#include "tools/developer/tasklistsc.h"
#include "base/values/devplacement.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/gfx/pocture.h"
#include "base/values/columnstore.h"

#include <QImage>

using platform::Ref;

namespace {

// One row of a version table: the version put in the header and whether the reader must give a
// value for it.
struct Boundary {
    int version;
    bool accepted;
};

using Body = std::function<void(RecordBytes&, int version)>;
// Reads one record; true when it gave a value.
using Reader = std::function<bool(const Ref<bmStream>&)>;

// Each row gets its own bytes and stream, so one failing version does not disturb the next. The
// reader only says whether it got a value; that it stopped at the right place is shown by the
// sentinel behind the record.
void checkBoundaries(const std::vector<Boundary>& table, const Body& body, const Reader& read)
{
    for (const Boundary& row : table) {
        SCOPED_TRACE(testing::Message() << "version " << row.version);
        RecordBytes b;
        // The body is written for refused versions as well, so there are real bytes to skip and a
        // reader that does not skip them misses the sentinel.
        b.record(row.version, [&](RecordBytes& r) { body(r, row.version); });
        b.sentinel();
        const Ref<bmStream> stream = readableStream(b.bytes);
        EXPECT_EQ(read(stream), row.accepted);
        expectSentinel(stream);
    }
}

void keyBody(RecordBytes& b, int v)
{
    b.i8(0).i8(1).i8(0).i8(0).i32(12);
    // The two short indexes belong to version 668 alone. From 669 the six indexes take their
    // place, so this test is for equality and the next one is not.
    if (v == 668)
        b.i16(3).i16(7);
    if (v >= 669) {
        b.i16(2);
        for (int i = 0; i < 6; ++i)
            b.i16(i);
        for (int j = 0; j < 5; ++j)
            b.f32(0.5f).text(QStringLiteral("t"));
        b.i16(1);
    }
    if (v == 670)
        b.i16(1);
}

void midiBody(RecordBytes& b, int v)
{
    b.i32(1).i32(2).i32(3).i32(4).i32(5);
    // The grouping fields stand before the custom type, not at the end, so a reader that ignores
    // the version goes wrong from here on.
    if (v >= 669) {
        b.i16(-1).i16(0);
        for (int i = 0; i < 6; ++i)
            b.i32(i);
    }
    b.i32(0);
    for (int i = 0; i < 128; ++i)
        b.i32(i);
    b.text(QStringLiteral("f"));
    if (v == 668)
        b.i16(1).i16(2);
    if (v >= 669) {
        // The 1 says that a shortcut record follows. It has version 670 even in a mapping of 669,
        // because a nested record carries its own version.
        b.i16(1);
        b.record(670, [](RecordBytes& k) { keyBody(k, 670); });
    }
    if (v == 670)
        b.text(QStringLiteral("dev"));
}

void placementItemBody(RecordBytes& b, int v)
{
    b.i32(1).i32(2).i32(3).i32(4).text(QStringLiteral("knob"));
    // Fields are added at the end and stay in later versions, so an item of version 102 has the
    // parts of 101 and its own.
    if (v >= 101)
        b.i32(0).f64(2.0);
    if (v >= 102)
        b.i32(5);
}

} // namespace

TEST(RecordVersions, KeyboardShortcuts)
{
    checkBoundaries({{666, false}, {667, true}, {668, true}, {669, true}, {670, true}, {671, false}}, keyBody,
                    [](const Ref<bmStream>& st) { return bool(writers::RKeys(st)); });
}

TEST(RecordVersions, MidiProperties)
{
    checkBoundaries({{666, false}, {667, true}, {668, true}, {669, true}, {670, true}, {671, false}}, midiBody,
                    [](const Ref<bmStream>& st) { return bool(writers::RMidiProperty(st)); });
}

TEST(RecordVersions, ColumnSets)
{
    checkBoundaries(
        {{666, false}, {667, true}, {668, false}},
        [](RecordBytes& b, int) { b.i32(1).i32(1).text(QStringLiteral("Title")).i32(90); },
        [](const Ref<bmStream>& st) { return bool(writers::RColumnStore(st)); });
}

TEST(RecordVersions, Dictionaries)
{
    // Both kinds of key have the same version limits; the bodies differ in the key alone, four
    // bytes or a counted text.
    for (bool integerKeys : {true, false}) {
        SCOPED_TRACE(integerKeys ? "integer keys" : "text keys");
        checkBoundaries(
            {{666, false}, {667, true}, {668, false}},
            [&](RecordBytes& b, int) {
                b.i32(1);
                integerKeys ? b.i32(4) : b.text(QStringLiteral("four"));
                b.i32(16);
            },
            [&](const Ref<bmStream>& st) {
                return bool(integerKeys ? writers::RDictInt(st, 1) : writers::RDictString(st, 1));
            });
    }
}

TEST(RecordVersions, Devices)
{
    checkBoundaries(
        {{666, false}, {667, true}, {668, false}},
        [](RecordBytes& b, int) { b.text(QStringLiteral("Speakers")).i32(0); },
        [](const Ref<bmStream>& st) { return bool(writers::RDevice(st)); });
}

TEST(RecordVersions, PlacementItems)
{
    checkBoundaries({{99, false}, {100, true}, {101, true}, {102, true}, {103, false}}, placementItemBody,
                    [](const Ref<bmStream>& st) { return bool(writers::rDevPlacementItem(st)); });
}

TEST(RecordVersions, PlacementLists)
{
    checkBoundaries(
        {{99, false}, {100, true}, {101, false}},
        [](RecordBytes& b, int) {
            // The body is a list of one set, named mixer, with one item. The item is a record of
            // version 101 inside a list of version 100, which shows that the two are numbered
            // apart.
            b.i32(1).text(QStringLiteral("mixer")).i32(1);
            b.record(101, [](RecordBytes& item) { placementItemBody(item, 101); });
        },
        [](const Ref<bmStream>& st) { return writers::rDevPlacementArr(st).has_value(); });
}

TEST(RecordVersions, Pictures)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::green);
    // The data has to be a real picture, since bytes that are no PNG give null and would look like
    // a refused version. It is encoded once and used for every row.
    const QByteArray png = mbsrep::PictureToPNGStringMBSv(pocturemodule::NewPocture(image), 0);
    checkBoundaries(
        {{666, false}, {667, true}, {668, false}}, [&](RecordBytes& b, int) { b.i32(png.size()).raw(png); },
        [](const Ref<bmStream>& st) { return bool(writers::RPocture(st)); });
}

TEST(RecordVersions, TaskLists)
{
    // This kind has its own loop because rTaskList reads from a plain stream and fills a list it
    // is given, which does not fit the reader type used above.
    for (const Boundary row : {Boundary{99, false}, Boundary{100, true}, Boundary{101, false}}) {
        SCOPED_TRACE(testing::Message() << "version " << row.version);
        RecordBytes b;
        b.record(row.version, [](RecordBytes& r) {
            r.i32(1);
            for (int i = 0; i < 11; ++i)
                r.text(QStringLiteral("t%1").arg(i));
        });
        // A plain integer stands in for the device record as the value that must still read
        // afterwards.
        b.i32(55);
        auto block = platform::New<platform::MemoryBlock>(b.bytes);
        auto plain = platform::New<platform::BinaryStream>(block);
        plain->SetLittleEndian(true);
        auto list = platform::New<taskListsc>();
        // The list starts with one task. An accepted record adds its task to make two, and a
        // refused one must leave the first where it is, so the answer is 1 and not 0.
        list->listp.append(platform::New<listt>());
        writers::rTaskList(plain, list);
        EXPECT_EQ(list->Count(), row.accepted ? 2 : 1);
        EXPECT_EQ(writers::rnn(plain), 55);
    }
}
