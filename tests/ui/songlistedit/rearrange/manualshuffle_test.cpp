// The manual shuffle panel: taps timed on the program's clock become one
// value per entry in each mode and accuracy, the order applied to the main
// playlist, the values file written and read back, a key tap's stale
// key-down, and the order given to a folder's files.
#include "tests/ui/songlistedit/ordering/orderingtest.h"

#include "base/globals/globalsettings.h"
#include "platform/clock.h"
#include "platform/textstream.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/library/manualshufflesc.h"
#include "ui/registry/mawra.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using platform::New;
using platform::Ref;

namespace {

using Values = std::vector<std::int64_t>;

// Runs the manual shuffle panel on a clock the tests set by hand, so the gap between two taps is
// exact. The panel and clock are members, so each test starts with new ones, while the clock
// source and mawra::sublist are global and have to be put back in TearDown.
class ManualShuffle : public orderingtest::Fixture {
protected:
    void SetUp() override
    {
        orderingtest::Fixture::SetUp();
        // The clock goes in after the base fixture's own setup and comes out before its teardown.
        // It is a member, so a source left installed would point at a destroyed object.
        previous = platform::SetClockSource(&clock);
        panel->Construct();
        mawra::sublist = list;
    }
    void TearDown() override
    {
        mawra::sublist = nullptr;
        platform::SetClockSource(previous);
        orderingtest::Fixture::TearDown();
    }
    // Taps with the panel's button at these seconds: the mouse-down moment
    // is the tap's.
    void tapAt(std::initializer_list<double> seconds)
    {
        // The clock counts in microseconds, hence the factor. lastmousedowntime has to be set
        // before the event is sent, because the tap is timed by it.
        for (const double s : seconds) {
            clock.set(s * 1000000);
            Globals::lastmousedowntime = platform::Microseconds();
            panel->interfacEvents(QStringLiteral("tap"), platform::Variant(), 2, 0, nullptr, false, false);
        }
    }

    platform::ManualClock clock{0};
    platform::ClockSource* previous = nullptr;
    Ref<manualshufflesc> panel = New<manualshufflesc>();
};

} // namespace

TEST_F(ManualShuffle, TapsGiveOneValuePerEntryInEachModeAndAccuracy)
{
    struct Case {
        std::int64_t mode;
        std::int64_t accuracy;
        double period;
        bool descending;
        Values values; // ranked
        Values order;
    };
    // Four taps give the intervals 1.0, 0.5 and 2.0. Mode 0 ranks these: at accuracy 3 they are
    // 1000, 500 and 2000, so entry 1 comes first; at accuracy 0 the 0.5 becomes 0. Mode 1 takes
    // each later tap's time modulo the period, and equal results keep their entry order. In mode
    // 2, each interval differs from the other two by 1.5, 2 and 2.5 in total, and the middle one
    // lands at 50, stored as 50000.
    const Case cases[] = {
        {0, 3, 1.0, false, {500, 1000, 2000}, {1, 0, 2}},
        {0, 3, 1.0, true, {2000, 1000, 500}, {2, 0, 1}},
        {0, 0, 1.0, false, {0, 1, 2}, {1, 0, 2}},
        {1, 3, 1.0, false, {0, 500, 500}, {0, 1, 2}},   // 1.0, 1.5, 3.5 folded by 1
        {1, 3, -2, false, {0, 500, 500}, {0, 1, 2}},    // a period of 0 or less folds by 1
        {2, 3, 1.0, false, {0, 50000, 100000}, {0, 1, 2}}, // spreads 1.5, 2, 2.5 to 0 ... 100
    };
    tapAt({0, 1.0, 1.5, 3.5});
    // The first tap only starts the timing, so the count is one less than the taps.
    EXPECT_EQ(panel->Counterstring(), QStringLiteral("  3"));
    for (const Case& c : cases) {
        panel->modeint = c.mode;
        panel->accuracyint = c.accuracy;
        panel->setvalueparam1 = c.period;
        panel->descendingint = c.descending ? 1 : 0;
        // Recomputes values and valueindex from the taps already held, so one set of taps serves
        // all the cases.
        panel->Load_seeitpop();
        EXPECT_EQ(panel->values, c.values) << "mode " << c.mode << ", accuracy " << c.accuracy;
        EXPECT_EQ(panel->valueindex, c.order) << "mode " << c.mode << ", accuracy " << c.accuracy;
        EXPECT_EQ(panel->seeitpop->Count(), 3);
    }

    panel->modeint = 0;
    panel->accuracyint = 3;
    panel->descendingint = 0;
    panel->Load_seeitpop();
    // Each row reads value, then rank <> entry number, both counted from 1: the shortest interval,
    // 0.5, belongs to entry 2. Whole values are shown without decimals.
    EXPECT_EQ(panel->seeitpop->Item,
              (QStringList{"0.500 (1 <> 2)", "1 (2 <> 1)", "2 (3 <> 3)"}));
    // Two values in mode 2 are both 0: the range 0 counts as 1.
    panel->Reset();
    EXPECT_EQ(panel->Counterstring(), QStringLiteral("  0"));
    // The intervals 1 and 2 differ from each other by the same amount, so both entries get one
    // value and the spread has no width to divide by.
    tapAt({10, 11, 13});
    panel->modeint = 2;
    panel->Load_seeitpop();
    EXPECT_EQ(panel->values, (Values{0, 0}));
}

TEST_F(ManualShuffle, MainPlaylistOrdersTheEntriesByTheirValues)
{
    struct Case {
        bool descending;
        QStringList rows;
    };
    const Case cases[] = {{false, {"2", "1", "3"}}, {true, {"3", "1", "2"}}};
    tapAt({0, 1.0, 1.5, 3.5});
    panel->modeint = 0;
    panel->accuracyint = 3;
    panel->selectiononlyint = 0;
    for (const Case& c : cases) {
        // The list is filled anew each round, since the previous case has already reordered it.
        showTitles({"1", "2", "3"});
        panel->descendingint = c.descending ? 1 : 0;
        panel->interfacEvents(QStringLiteral("Main Playlist"), platform::Variant(), 2, 0, panel->mainplaylistb, false,
                              false);
        EXPECT_EQ(rows(), c.rows) << "descending " << c.descending;
    }

    // Two taps, one value: nothing is applied.
    showTitles({"1", "2", "3"});
    panel->Reset();
    tapAt({0, 1});
    panel->Commitchanges(0);
    EXPECT_EQ(rows(), (QStringList{"1", "2", "3"}));
}

TEST_F(ManualShuffle, AValuesFileReadsBackToTheSameSettingsTapsAndOrder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto file = New<platform::FolderItem>(folder.filePath(QStringLiteral("values.txt")));
    // The intervals are 0.5, 1.25, 0.250002 and 2.499998. At accuracy 2 the last is cut to 2.49,
    // not rounded to 2.50, and descending order puts it first, as entry 4.
    tapAt({2, 2.5, 3.75, 4.000002, 6.5});
    panel->modeint = 0;
    panel->accuracyint = 2;
    panel->setvalueparam1 = 0.5;
    panel->descendingint = 1;
    panel->selectiononlyint = 0;
    panel->Load_seeitpop();
    const Values order = panel->valueindex;
    ASSERT_TRUE(panel->Writevaluesfile(file));
    const auto lines = platform::TextInputStream::Open(*file)->ReadAll().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines.mid(0, 7), (QStringList{"Seconds", "1/100th of a Second", "0.5", "Descending", "Entire List", "0",
                                            "0.5 | 2.49 (1 <> 4)"}));

    // A second panel does the reading, so no setting or tap can be left over from the one that
    // wrote.
    const auto read = New<manualshufflesc>();
    read->Construct();
    ASSERT_TRUE(read->Readvaluesfile(file));
    EXPECT_EQ(read->modeint, 0);
    EXPECT_EQ(read->accuracyint, 2);
    EXPECT_DOUBLE_EQ(read->setvalueparam1, 0.5);
    EXPECT_EQ(read->descendingint, 1);
    EXPECT_EQ(read->selectiononlyint, 0);
    ASSERT_EQ(read->taps.size(), 5u);
    // The file keeps times relative to the first tap, so the offset is removed before comparing.
    // The tap at 4.000002 would miss the tolerance of 1 microsecond if the file dropped its last
    // digits.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(read->taps[i], panel->taps[i] - panel->taps[0], 1) << i;
    read->Load_seeitpop();
    EXPECT_EQ(read->valueindex, order);

    // Numbers without a digit on one side of the point, words in any case,
    // a line 4 with a blank after its word, a file that ends after line 5.
    struct Case {
        const char* text;
        std::int64_t mode;
        double period;
        std::int64_t descending;
        std::vector<double> taps;
    };
    const Case cases[] = {
        {"MODULUS\nsecond\n.5\nDescending \nSelected Items\n0\n5. | x\n12.5 | 7 (1 <> 2)\n", 1, 0.5, 0,
         {0, 5000000, 12500000}},
        {"seconds\nSecond\n\nDESCENDING\nEntire List\n", 0, 0, 1, {0}},
    };
    for (const Case& c : cases) {
        QFile raw(file->NativePath());
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
        raw.write(c.text);
        raw.close();
        // The same panel reads both texts, so each read has to replace the earlier taps rather
        // than add to them.
        ASSERT_TRUE(read->Readvaluesfile(file));
        EXPECT_EQ(read->modeint, c.mode) << c.text;
        EXPECT_DOUBLE_EQ(read->setvalueparam1, c.period) << c.text;
        EXPECT_EQ(read->descendingint, c.descending) << c.text;
        EXPECT_EQ(read->taps, c.taps) << c.text;
    }
    EXPECT_FALSE(read->Readvaluesfile(New<platform::FolderItem>(folder.filePath(QStringLiteral("none.txt")))));
}

TEST_F(ManualShuffle, AKeyTapWithAStaleKeyDownIsTimedNow)
{
    struct Case {
        double secondsAfterKeyDown;
        double tappedAt;
    };
    // The key-down is at 100 s. Up to and including 6 s later it still times the tap; at 7 s the
    // current clock, 107, is used instead.
    const Case cases[] = {{7, 107}, {5, 100}, {6, 100}};
    for (const Case& c : cases) {
        panel->Reset();
        clock.set((100 + c.secondsAfterKeyDown) * 1000000);
        panel->addvalue(100 * 1000000.0);
        ASSERT_EQ(panel->taps.size(), 1u);
        EXPECT_EQ(panel->taps[0], c.tappedAt * 1000000) << c.secondsAfterKeyDown << " s after the key-down";
    }
}

TEST_F(ManualShuffle, AFolderIsCopiedInTheNewOrderAndALinkBackEndsTheScan)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("songs/sub")));
    for (const char* name : {"songs/b", "songs/sub/c", "songs/a", "songs/.hidden"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
    }
    // A link to the enclosing folder, inside it.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("songs")), dir.filePath(QStringLiteral("songs/sub/back"))));

    // Values 30, 10, 20 ascending: the order [1, 2, 0].
    tapAt({0, 3, 4, 6});
    panel->modeint = 0;
    panel->accuracyint = 0;
    const std::int64_t copied =
        panel->ApplytoFolderAt(New<platform::FolderItem>(dir.filePath(QStringLiteral("songs"))));
    // The hidden file is left out, and a, b and c are counted once each although the link leads
    // back to them.
    EXPECT_EQ(copied, 3);
    QDir made(dir.filePath(QStringLiteral("songs_2")));
    ASSERT_TRUE(made.exists());
    // The copies lie flat in the new folder, c included, and the leading number is the new place.
    // Listing hidden files too would reveal a copied ".hidden".
    EXPECT_EQ(made.entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"1_3_c", "2_1_a", "3_2_b"}));

    panel->Reset();
    tapAt({0, 1});
    EXPECT_EQ(panel->ApplytoFolderAt(New<platform::FolderItem>(dir.filePath(QStringLiteral("songs")))), -1)
        << "one value copies nothing";
}
