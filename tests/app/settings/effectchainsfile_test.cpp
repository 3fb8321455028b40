// The effect chains section file: the preset list and the staged chain
// presets written and read back, the older layouts the reader accepts, and
// the older program's file.
#include "app/settings/effectchainsfile.h"
#include "base/records/records.h"
#include "base/settings/sectionfiles.h"
#include "model/effects/effepres.h"
#include "model/effects/effgrid.h"
#include "model/effects/effpresetlist.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "sectiontest.h"

using platform::New;
using platform::Ref;

namespace {

// A stand-in preset record that keeps the preset's name: header, int16
// presence flag, name. Version 672; 667 to 672 read.
Ref<effepres> readPreset(const Ref<bmStream>& stream)
{
    if (writers::checkHeader(stream, 672, 667) == 0)
        return nullptr;
    if (stream->readint16() != 1)
        return nullptr;
    auto preset = New<effepres>(effepres::kindChain);
    preset->nname = stream->ReadString();
    return preset;
}

void writePreset(const Ref<bmStream>& stream, const Ref<effepres>& preset)
{
    const std::int64_t end = writers::writeheader(stream, 672);
    stream->writeint16(preset ? 1 : 0);
    if (preset)
        stream->WriteString(preset->nname);
    writers::writenewPos(stream, end);
}

const effectchainsfile::PresetRecord record{readPreset, writePreset};

Ref<effepres> named(const QString& name)
{
    auto preset = New<effepres>(effepres::kindChain);
    preset->nname = name;
    return preset;
}

QString nameOf(const Ref<effepres>& preset) { return preset ? preset->nname : QStringLiteral("-"); }

// The cell's name, "-" for no preset.
QString staged(std::int64_t slot, std::int64_t index) { return nameOf(effm::PrefPreset[slot][index]); }

QString cellName(std::int64_t slot, std::int64_t index)
{
    return QStringLiteral("c%1_%2").arg(slot).arg(index);
}

class EffectChainsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        app().AfterActivate();
        clearSettingsFolder();
        effm::Presets.clear();
        effm::PrefPreset = {};
    }
    // Every cell staged as "old", to see which ones a read replaces.
    static void stageOld()
    {
        for (auto& slot : effm::PrefPreset)
            for (auto& cell : slot)
                cell = named(QStringLiteral("old"));
    }
    // The chain presets of a file: `rows` × `perSlot` records named after
    // their cell, every third one without a preset.
    static void writeCells(const Ref<bmStream>& stream, std::int64_t rows, std::int64_t perSlot)
    {
        for (std::int64_t s = 0; s < rows; ++s)
            for (std::int64_t i = 0; i < perSlot; ++i)
                writePreset(stream, (s * perSlot + i) % 3 == 2 ? nullptr : named(cellName(s, i)));
    }
    static QString expectedCell(std::int64_t s, std::int64_t i, std::int64_t perSlot)
    {
        return (s * perSlot + i) % 3 == 2 ? QStringLiteral("old") : cellName(s, i);
    }
};

TEST_F(EffectChainsFile, WrittenFileReadsBackTheListAndEveryCell)
{
    effm::Presets = {named(QStringLiteral("B")), named(QStringLiteral("A"))};
    ASSERT_TRUE(sectionfiles::write(QStringLiteral("effect chains_"), [](const Ref<bmStream>& stream) {
        effectchainsfile::write(stream, record, [](std::int64_t s, std::int64_t i) {
            return (s + i) % 4 == 0 ? nullptr : named(cellName(s, i));
        });
    }));

    effm::Presets = {named(QStringLiteral("kept"))};
    stageOld();
    ASSERT_TRUE(sectionfiles::read(QStringLiteral("effect chains_"),
                                   [](const Ref<bmStream>& stream) { effectchainsfile::read(stream, record); }));
    // Appended in file order behind what the list held, never sorted.
    ASSERT_EQ(effm::Presets.size(), 3u);
    EXPECT_EQ(effm::Presets[0]->nname, QStringLiteral("kept"));
    EXPECT_EQ(effm::Presets[1]->nname, QStringLiteral("B"));
    EXPECT_EQ(effm::Presets[2]->nname, QStringLiteral("A"));
    for (std::int64_t s = 0; s < 10; ++s)
        for (std::int64_t i = 0; i < 10; ++i)
            EXPECT_EQ(staged(s, i), (s + i) % 4 == 0 ? QStringLiteral("old") : cellName(s, i)) << s << " " << i;
    EXPECT_EQ(staged(10, 0), QStringLiteral("old"));
}

TEST_F(EffectChainsFile, EmptyListIsItsCountFollowedByTheMarker)
{
    sectionfiles::write(QStringLiteral("effect chains_"), [](const Ref<bmStream>& stream) {
        effectchainsfile::write(stream, record, [](std::int64_t, std::int64_t) { return nullptr; });
    });
    const QByteArray bytes = settingsBytes(QStringLiteral("effect chains_"));
    EXPECT_EQ(bytes.left(10), QByteArray::fromHex("0100" "00000000" "af020000"));
}

// Which rows each layout of the file restores, from hand-written files.
TEST_F(EffectChainsFile, OlderLayoutsRestoreTheirSlots)
{
    struct Case {
        const char* what;
        std::function<void(const Ref<bmStream>&)> body;
        std::int64_t rows;
    };
    const Case cases[] = {
        {"marker 686", [](const Ref<bmStream>& s) { s->writeint32(5); s->writeint32(686); writeCells(s, 8, 10); }, 8},
        {"oldest", [](const Ref<bmStream>& s) { s->writeint32(99); writeCells(s, 5, 10); }, 5},
        // Whatever its value, the one int32 of the oldest layout is skipped:
        // here it is 686, which is only a marker in second place.
        {"oldest, 686 first", [](const Ref<bmStream>& s) { s->writeint32(686); writeCells(s, 5, 10); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effm::Presets.clear();
        stageOld();
        writeSection(QStringLiteral("effect chains_"), [&](const Ref<bmStream>& stream) {
            stream->writeint32(1);
            writePreset(stream, named(QStringLiteral("P")));
            c.body(stream);
        });
        sectionfiles::read(QStringLiteral("effect chains_"),
                           [](const Ref<bmStream>& stream) { effectchainsfile::read(stream, record); });
        ASSERT_EQ(effm::Presets.size(), 1u);
        for (std::int64_t s = 0; s < 10; ++s)
            for (std::int64_t i = 0; i < 10; ++i)
                EXPECT_EQ(staged(s, i), s < c.rows ? expectedCell(s, i, 10) : QStringLiteral("old")) << s << " " << i;
    }
}

// A file that ends early stages what it holds; a count past the records
// that follow ends at the end; a damaged record ends the read quietly.
TEST_F(EffectChainsFile, ShortOrDamagedFileStagesWhatItHolds)
{
    struct Case {
        const char* what;
        std::function<void(const Ref<bmStream>&)> body;
        std::vector<QString> presets;
        std::int64_t cells; // how many cells of the 687 layout are staged
    };
    const Case cases[] = {
        {"count past the end", [](const Ref<bmStream>& s) { s->writeint32(40); writePreset(s, named("P")); }, {"P"}, 0},
        {"ends inside the cells",
         [](const Ref<bmStream>& s) {
             s->writeint32(0);
             s->writeint32(687);
             for (std::int64_t i = 0; i < 12; ++i)
                 writePreset(s, named(cellName(i / 10, i % 10)));
         },
         {}, 12},
        {"a record cut short",
         [](const Ref<bmStream>& s) {
             s->writeint32(2);
             writePreset(s, named("P"));
             s->writeint16(7); // no record header
         },
         {"P"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effm::Presets.clear();
        stageOld();
        writeSection(QStringLiteral("effect chains_"), c.body);
        EXPECT_TRUE(sectionfiles::read(QStringLiteral("effect chains_"),
                                       [](const Ref<bmStream>& stream) { effectchainsfile::read(stream, record); }));
        std::vector<QString> names;
        for (const Ref<effepres>& p : effm::Presets)
            names.push_back(p->nname);
        EXPECT_EQ(names, c.presets);
        for (std::int64_t n = 0; n < 100; ++n)
            EXPECT_EQ(staged(n / 10, n % 10), n < c.cells ? cellName(n / 10, n % 10) : QStringLiteral("old")) << n;
    }
}

TEST_F(EffectChainsFile, OlderProgramsFileStagesThreeChainsOfFiveSlots)
{
    writeSection(QStringLiteral("effect chains"), [](const Ref<bmStream>& stream) {
        stream->writeint32(1);
        writePreset(stream, named(QStringLiteral("P")));
        writeCells(stream, 45, 3);
        stream->writeint32(12345); // after the 135 records: never read
    });
    stageOld();
    ASSERT_TRUE(sectionfiles::read(QStringLiteral("effect chains"),
                                   [](const Ref<bmStream>& stream) { effectchainsfile::readOlder(stream, record); }));
    ASSERT_EQ(effm::Presets.size(), 1u);
    for (std::int64_t s = 0; s < 10; ++s)
        for (std::int64_t i = 0; i < 10; ++i)
            EXPECT_EQ(staged(s, i), s < 5 && i < 3 ? expectedCell(s, i, 3) : QStringLiteral("old")) << s << " " << i;
}

// The cells of the shown playlist's preset table take the place of their
// chains once the start-up has finished; index 1 carries index 0's preset.
TEST_F(EffectChainsFile, TableCellsOfTheShownPlaylistAreSavedInPlaceOfTheirChains)
{
    auto playlist = New<plitli>();
    mawra::sublist = New<songListsc>();
    mawra::sublist->Construct();
    mawra::sublist->ThisIsSublist = true;
    mawra::sublist->Current = New<plitlivie>(playlist);
    playlist->plainpreset[8][0] = named(QStringLiteral("t8_0"));
    playlist->plainpreset[8][9] = named(QStringLiteral("t8_9"));
    playlist->plainpreset[9][1] = named(QStringLiteral("t9_1"));
    playlist->plainpreset[7][0] = named(QStringLiteral("not a table cell"));
    struct Case {
        std::int64_t row, index;
        const char* saved;
    };
    // Cells without a table preset, and (9, 1), whose index 0 has none, save
    // their chain's preset: none here, as the test's grid holds no chains.
    const Case cases[] = {{8, 0, "t8_0"}, {8, 1, "-"}, {8, 9, "t8_9"}, {9, 0, "-"}, {9, 1, "-"}, {7, 0, "-"}};
    app().LaunchFinished = true;
    for (const Case& c : cases)
        EXPECT_EQ(nameOf(effectchainsfile::savedPreset(c.row, c.index)), QString::fromUtf8(c.saved))
            << c.row << " " << c.index;
    playlist->plainpreset[8][1] = named(QStringLiteral("t8_1"));
    EXPECT_EQ(nameOf(effectchainsfile::savedPreset(8, 1)), QStringLiteral("t8_0"));
    // During the start-up the table is not asked.
    app().LaunchFinished = false;
    EXPECT_EQ(nameOf(effectchainsfile::savedPreset(8, 0)), QStringLiteral("-"));
    mawra::sublist = nullptr;
}

} // namespace
