// The skin's files read and written: a set's "Colors.txt", the start-up
// file "initprefs.pref" and the placements "devplacement.stt", each from
// bytes the test writes, short and odd ones among them.
#include "base/settings/prefmo.h"
#include "platform/folderitem.h"
#include "tests/platform/qstring_printer.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "base/values/devplacement.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/skinmanager/devplacements.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QIODevice>

#include <gtest/gtest.h>

#include <array>

using platform::Color;
using platform::Ref;

namespace {

// A bundle of the test's own whose resources hold what the test writes.
class Resources {
public:
    // Builds a bundle layout in a temporary folder and points the executable directory at its bin,
    // so that resources are looked up in the Resources folder beside it. The mask folder is
    // cleared so that none from the previous bundle stays in use.
    Resources()
    {
        QDir().mkpath(folder.path() + QStringLiteral("/Zembrio/bin"));
        // This also creates images/1_grey, where Colors.txt goes; opening a QFile for writing does
        // not create folders.
        QDir().mkpath(path(QStringLiteral("images/1_grey/images")));
        platform::SetExecutableDirectory((folder.path() + QStringLiteral("/Zembrio/bin")).toStdString());
        imageModul::maskfolder = nullptr;
    }
    // Puts the shared test bundle back. The temporary folder is a member, so it is deleted only
    // after this body has run.
    ~Resources()
    {
        platform::SetExecutableDirectory(skintest::bundleBin.toStdString());
        imageModul::maskfolder = nullptr;
    }
    QString path(const QString& name) const { return folder.path() + QStringLiteral("/Zembrio/Resources/") + name; }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        // A failed ASSERT leaves only this function, and the calling test goes on. On success the
        // file is closed when it goes out of scope, so its bytes are complete before the caller
        // reads them.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private:
    QTemporaryDir folder;
};

QString startupFile() { return prefmo::GetSettingsFolder(0)->Child(QStringLiteral("initprefs.pref"))->NativePath(); }

// The globals the start-up file keeps, to compare a round trip.
struct Kept {
    QString set;
    // All 30 entries are kept although the file stores only 0 to 22, so a comparison also notices
    // a change to the rest.
    std::array<Color, 30> colours;
    std::int64_t buffering, depthChoice, depth, step, amount;
    bool noColorize;
    std::array<std::int64_t, 10> options;
    bool operator==(const Kept&) const = default;
};

Kept kept()
{
    using namespace imageModul;
    return {pGiffName, MoreGlobals::ListColors, macbufferingmode, bitdepthi, bitdepth, rhlinestep, rhlineam,
            noColorize, imageoptions};
}

void clearKept()
{
    using namespace imageModul;
    pGiffName.clear();
    // Only the entries stored in the file are cleared. Those from 23 on keep their values and so
    // still match after a read.
    for (int i = 0; i <= 22; ++i)
        MoreGlobals::ListColors[i] = Color{};
    macbufferingmode = rhlinestep = rhlineam = 0;
    // The setter is used because the bit depth follows from the choice, and writing the choice
    // alone would leave the two out of step.
    bitdepthiSet(0);
    noColorize = false;
    imageoptions.fill(0);
}

// Little-endian record bytes.
class Bytes {
public:
    // QDataStream writes big-endian unless told otherwise. The array is declared before the
    // stream, so it exists when the stream opens on it and outlives it.
    Bytes() : out(&bytes, QIODevice::WriteOnly) { out.setByteOrder(QDataStream::LittleEndian); }
    Bytes& i16(qint16 v) { out << v; return *this; }
    Bytes& i32(qint32 v) { out << v; return *this; }
    Bytes& f64(double v) { out << v; return *this; }
    // Writes a 16-bit byte count and then the bare bytes: "gain" takes 2 + 4 = 6. Streaming the
    // QByteArray directly would put a 32-bit length in front.
    Bytes& text(const QByteArray& t) { out << quint16(t.size()); out.writeRawData(t.constData(), int(t.size())); return *this; }
    qint64 size() const { return bytes.size(); }
    // Sets the 32-bit end position of the record that starts at start.
    void end(qint64 start)
    {
        // The end is known only once the record is written, so it is patched in afterwards, behind
        // the two 16-bit fields and with the low byte first. A size of 300 is stored as 2C 01 00
        // 00.
        const qint32 at = qint32(bytes.size());
        bytes[start + 4] = char(at & 0xFF);
        bytes[start + 5] = char(at >> 8 & 0xFF);
        bytes[start + 6] = char(at >> 16 & 0xFF);
        bytes[start + 7] = char(at >> 24 & 0xFF);
    }
    QByteArray bytes;

private:
    QDataStream out;
};

// Writes one control record, whose tail grows with the version. For "gain" it takes 30 bytes at
// version 100, 42 at 101, 46 at 102 and 54 at 103. Arguments that the version has no room for are
// dropped.
void control(Bytes& b, qint16 version, const QByteArray& name, qint32 l, qint32 w, qint32 h, qint32 vis, qint32 group)
{
    const qint64 start = b.size();
    // The zero after the version holds the place of the end position that b.end fills in.
    b.i16(6692).i16(version).i32(0).i32(l).i32(5).i32(w).i32(h).text(name);
    if (version >= 101)
        b.i32(vis).f64(1.5);
    if (version >= 102)
        b.i32(group);
    if (version > 102)
        b.i32(1234).i32(5678); // fields of a later version
    b.end(start);
}

} // namespace

TEST(SkinColoursFile, LinesAsTheyCome)
{
    struct Case {
        const char* name;
        QByteArray file;
        int entry;
        Color expected;
    };
    QByteArray full = "R,G,B 0-255\n";
    // The heading and 23 data lines make 24 lines. The line for i belongs to entry i, so entry 21
    // reads 21,1,2, while the last line is not taken.
    for (int i = 0; i <= 22; ++i)
        full += QByteArray::number(i) + ",1,2\n";
    // A missing field or one without a number gives 0, a fraction is cut (7.9 gives 7), and values
    // are held to 0 to 255, so 300 gives 255 and -6 gives 0.
    const Case cases[] = {
        {"heading only gives black", "R,G,B 0-255\n", 0, Color{0, 0, 0, 0}},
        {"heading only gives black to the last", "R,G,B 0-255\n", 21, Color{0, 0, 0, 0}},
        {"24 lines leave entry 22", full, 22, Color{9, 9, 9, 0}},
        {"24 lines fill entry 21", full, 21, Color{21, 1, 2, 0}},
        {"two fields", "R,G,B 0-255\n10,20\n", 0, Color{10, 20, 0, 0}},
        {"fractions, letters and too much", "R,G,B 0-255\n7.9,x,300\n", 0, Color{7, 0, 255, 0}},
        {"blanks and below zero", "R,G,B 0-255\n 5, -6 ,  7\n", 0, Color{5, 0, 7, 0}},
    };
    for (const Case& c : cases) {
        Resources resources;
        resources.write(QStringLiteral("images/1_grey/Colors.txt"), c.file);
        skintest::freshSkin();
        // The 9,9,9 marks entries that the load does not touch, which tells them from entries it
        // sets to black.
        MoreGlobals::ListColors.fill(Color{9, 9, 9, 0});
        imageModul::defaultColors(0);
        EXPECT_EQ(MoreGlobals::ListColors[c.entry], c.expected) << c.name;
    }
    // No file: the built-in colours, entry 22 untouched.
    Resources resources;
    // This bundle was just made and has no Colors.txt, so the load has to fall back.
    skintest::freshSkin();
    MoreGlobals::ListColors.fill(Color{9, 9, 9, 0});
    imageModul::defaultColors(0);
    EXPECT_EQ(MoreGlobals::ListColors[0], (Color{71, 67, 64, 0}));
    EXPECT_EQ(imageModul::MenuColor_TextSel(), imageModul::MenuColor_Back());
    EXPECT_EQ(MoreGlobals::ListColors[22], (Color{9, 9, 9, 0}));
}

TEST(SkinStartupFile, RoundTripAndLengths)
{
    using namespace imageModul;
    pGiffName = QStringLiteral("Grün 2");
    // The three channels differ for nearly all entries, so swapped channels or shifted entries
    // would show: entry 2 is 2, 4, 248.
    for (int i = 0; i < 30; ++i)
        MoreGlobals::ListColors[i] = Color{std::uint8_t(i), std::uint8_t(2 * i), std::uint8_t(250 - i), 0};
    macbufferingmode = 1;
    bitdepthiSet(2);
    rhlinestep = 90;
    rhlineam = -250;
    noColorize = true;
    // The options run from -4 to 23, and with the -250 above they check that signs survive the
    // file.
    for (int i = 0; i < 10; ++i)
        imageoptions[i] = i * 3 - 4;
    // Argument 1 writes the file and 0 reads it.
    initPrefs(1);
    // The name has six characters, but ü takes two bytes in UTF-8, so n is 7 and the file 145
    // bytes.
    const qint64 n = pGiffName.toUtf8().size();
    ASSERT_EQ(n, 7) << "measured in bytes";
    EXPECT_EQ(QFileInfo(startupFile()).size(), 138 + n);

    const Kept written = kept();
    // Clearing between writing and reading makes sure that the values compared come from the file.
    clearKept();
    MoreGlobals::ListColors[23] = Color{1, 2, 3, 0};
    initPrefs(0);
    Kept read = kept();
    EXPECT_EQ(read.colours[23], (Color{1, 2, 3, 0})) << "entries 23 and later are not in the file";
    // Entry 23 was changed on purpose after the write, so it is set back before the two states are
    // compared as a whole.
    read.colours[23] = written.colours[23];
    EXPECT_EQ(read, written);
    EXPECT_EQ(bitdepth, 8);

    // A choice outside 0 to 5 is kept and gives 32 bits.
    bitdepthiSet(7);
    initPrefs(1);
    // Choice 0 in between proves that the 7 comes out of the file.
    bitdepthiSet(0);
    initPrefs(0);
    EXPECT_EQ(bitdepthi, 7);
    EXPECT_EQ(bitdepth, 32);

    // A set name past 65535 bytes keeps its first 65535.
    pGiffName = QString(70000, QLatin1Char('a'));
    // 65535 is the largest count that 16 bits hold.
    initPrefs(1);
    EXPECT_EQ(QFileInfo(startupFile()).size(), 138 + 65535);
    pGiffName.clear();
    initPrefs(0);
    EXPECT_EQ(pGiffName.size(), 65535);
    EXPECT_EQ(imageoptions[9], 23) << "the fields after the name are in place";

    // A file that ends early gives zeros for what it lacks.
    QFile file(startupFile());
    // Cuts the file ten bytes after the name, among the colours. Entry 2 still lies whole within
    // them. What is missing is set to zero and does not keep its old value: entry 5 held 5, 10,
    // 245 before this read.
    ASSERT_TRUE(file.resize(6 + 65535 + 10));
    initPrefs(0);
    EXPECT_EQ(MoreGlobals::ListColors[2], (Color{2, 4, 248, 0})) << "colours within the data are read";
    EXPECT_EQ(MoreGlobals::ListColors[5], (Color{0, 0, 0, 0}));
    EXPECT_EQ(macbufferingmode, 0);
    EXPECT_FALSE(noColorize);
    EXPECT_EQ(imageoptions[9], 0);
    skintest::freshSkin();
}

TEST(SkinStartupFile, MissingFileLoadsTheSetsColoursOnly)
{
    // An earlier test may have left the file behind.
    QFile::remove(startupFile());
    skintest::freshSkin(QStringLiteral("2_White"));
    MoreGlobals::ListColors.fill(Color{9, 9, 9, 0});
    // A value other than 0 shows whether the load resets it. It is put back at the end because it
    // is global.
    imageModul::macbufferingmode = 1;
    imageModul::initPrefs(0);
    EXPECT_EQ(MoreGlobals::ListColors[0], (Color{222, 222, 220, 0})) << "the first line of 2_White's colours";
    EXPECT_EQ(imageModul::macbufferingmode, 1) << "the other values keep theirs";
    imageModul::macbufferingmode = 0;
}

TEST(PanelPlacements, RecordsOfOtherVersionsAreSkipped)
{
    Bytes b;
    // The head of the file: a record number, version 100, the end position filled in by b.end(0),
    // and the number of entries.
    b.i16(6692).i16(100).i32(0).i32(2);
    // Each entry is a device name, a count of controls and then their records.
    b.text("mixerdev").i32(3);
    // Version 100 stores no visibility, scale or group, so the zeros passed here are not written
    // and the values checked below are the reader's defaults.
    control(b, 100, "gain", -20, 30, 40, 0, 0);
    // Carries eight bytes more than version 102. The "cue" behind it has to be read whole all the
    // same.
    control(b, 103, "later", 10, 10, 10, 1, 1);
    control(b, 102, "cue", 50, 1, 50, 0, 7);
    b.text("mixerdev").i32(1);
    control(b, 101, "gain", 99, 30, 40, 1, 0);
    // The end of the whole file can be set only after its last record.
    b.end(0);
    Resources resources;
    resources.write(QStringLiteral("devplacement.stt"), b.bytes);
    imageModul::readDevPlacements();

    ASSERT_EQ(imageModul::devPlacementp.size(), 2);
    const Ref<devPlacement> entry = imageModul::devPlacementFor(QStringLiteral("mixerdev"));
    ASSERT_EQ(entry, imageModul::devPlacementp[0]) << "the first of two like entries";
    ASSERT_EQ(entry->item.size(), 2) << "the version-103 record is left out";
    const Ref<devPlacementItem> gain = entry->item[0];
    const Ref<devPlacementItem> cue = entry->item[1];
    EXPECT_EQ(gain->sn, QStringLiteral("gain"));
    EXPECT_EQ(gain->vis, 1);
    EXPECT_EQ(gain->scal, 1.0);
    EXPECT_EQ(gain->group, 0);
    EXPECT_EQ(cue->sn, QStringLiteral("cue"));
    EXPECT_EQ(cue->scal, 1.5);
    EXPECT_EQ(cue->group, 7);

    sc control;
    // This size differs from both records, so the 30 below must come from "gain".
    control.wid = 11;
    control.hei = 12;
    imageModul::devPlacementPlace(control, *gain);
    EXPECT_EQ(control.lef, 0) << "left -20 counts as 0";
    EXPECT_EQ(control.topp, 5);
    EXPECT_EQ(control.wid, 30);
    // The same control is placed again, so its size is still the 30 x 40 from "gain". Visibility 0
    // moves it to 6000 whatever its stored left of 50, and width 1 makes the stored height of 50
    // count for nothing too.
    imageModul::devPlacementPlace(control, *cue);
    EXPECT_EQ(control.lef, 6000) << "hidden";
    EXPECT_EQ(control.wid, 30) << "width 1 leaves the size";
    EXPECT_EQ(control.hei, 40);
    EXPECT_EQ(control.group, 7);
}

TEST(PanelPlacements, ShortFilesKeepWhatWasReadAndOtherVersionsGiveNothing)
{
    Bytes b;
    // The counts promise 1000 entries and 50 controls, far more than follows, so reading has to
    // end with the data and not with the counts.
    b.i16(6692).i16(100).i32(0).i32(1000);
    b.text("deck").i32(50);
    control(b, 102, "one", 1, 20, 20, 1, 0);
    control(b, 102, "two", 2, 20, 20, 1, 0);
    b.end(0);
    {
        Resources resources;
        // Dropping three bytes leaves one byte of the last group field of "two". Whether that
        // record is kept is left open, so only "one" is required below.
        resources.write(QStringLiteral("devplacement.stt"), b.bytes.left(b.size() - 3));
        imageModul::readDevPlacements();
        ASSERT_EQ(imageModul::devPlacementp.size(), 1);
        ASSERT_GE(imageModul::devPlacementp[0]->item.size(), 1);
        EXPECT_EQ(imageModul::devPlacementp[0]->item[0]->sn, QStringLiteral("one"));
    }
    {
        Bytes other;
        // A complete head of 2 + 2 + 4 + 4 = 12 bytes, but with version 101. The list still holds
        // "deck" from the block above, so an empty one shows that it was dropped.
        other.i16(6692).i16(101).i32(12).i32(0);
        Resources resources;
        resources.write(QStringLiteral("devplacement.stt"), other.bytes);
        imageModul::readDevPlacements();
        EXPECT_TRUE(imageModul::devPlacementp.isEmpty());
    }
    // The shipped placements: a valid, empty list.
    imageModul::readDevPlacements();
    EXPECT_TRUE(imageModul::devPlacementp.isEmpty());
    // Confirms that the file is there, so the empty list above does not stem from a missing one.
    EXPECT_TRUE(QFile::exists(QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Resources/devplacement.stt")));
}
