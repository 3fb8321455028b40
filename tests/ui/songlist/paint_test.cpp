// The song list's cells on an offscreen canvas with the generated skin: the
// twenty-row list of three stacked lines with its alternating rows, bold top
// line and column separators; the colours of selected and colour-coded rows;
// right-aligned numbers and the widths measured for the column sizing; the
// main playlist's current-track marks; and the icons behind a title.
#include "painttest.h"

#include "base/common/timetext.h"
#include "model/bridge/filemod.h"
#include "platform/folderitem.h"
#include "model/transitions/mixsettings.h"
#include "platform/date.h"
#include "model/library/logmodule.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/lists/tlisttimeadd.h"

#include <QDir>
#include <QFile>

using namespace painttest;
using platform::Color;
using platform::New;
using platform::Ref;

namespace {

class SongListPaint : public Fixture {
protected:
    void TearDown() override
    {
        Globals::MixModeValue = savedMixMode;
        Fixture::TearDown();
    }
    // The standard columns: title, artist and album stacked, the rating,
    // the time.
    static Ref<ColumnStore> standardColumns()
    {
        return columns({{{"Title", "Artist", "Album"}, 200}, {{"My Rating"}, 100}, {{"Time"}, 80}});
    }
    // Canvas x of a list x.
    int cx(std::int64_t x) const { return int(host->lef + x); }
    Color pixel(const QImage& image, std::int64_t x, int y) const { return colourOf(image.pixel(cx(x), y)); }
    // The ink in a band of a row, against the row's background colour.
    int ink(const QImage& image, std::int64_t row, std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1,
            Color back) const
    {
        return inkAgainst(image, QRect(cx(x0), rowTop(row) + int(y0), int(x1 - x0), int(y1 - y0)), back);
    }

    std::int64_t savedMixMode = Globals::MixModeValue;
};

TEST_F(SongListPaint, TwentyRowsOfThreeStackedLinesAlternateWithABoldTopLine)
{
    const Ref<plitli> playlist = songs(20);
    // Row 4 shows the same text on its three lines, so that only the weight
    // tells them apart.
    const Ref<Song> same = playlist->itemvalue[4]->oso;
    same->titlevalue = QStringLiteral("Heart of Glass");
    same->artist(QStringLiteral("Heart of Glass"));
    same->album(QStringLiteral("Heart of Glass"));
    makeList(playlist, standardColumns(), 3);
    ASSERT_EQ(list->ListCount(), 20);
    ASSERT_EQ(list->NumColumnRowsStore, 3);
    ASSERT_FALSE(sameColour(imageModul::ListColor_Mod(), imageModul::ListColor_Back()));
    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen("ui-songlist", "list", image));

    // Even rows (row 0 too) in the alternate colour, odd rows in the list
    // background, each up to the column separator.
    for (std::int64_t row = 0; row < 5; ++row) {
        const Color want = row % 2 == 0 ? imageModul::ListColor_Mod() : imageModul::ListColor_Back();
        EXPECT_TRUE(sameColour(pixel(image, 190, rowTop(row) + 24), want)) << row;
        EXPECT_TRUE(sameColour(pixel(image, 199, rowTop(row) + 24), imageModul::ListColor_Misc())) << row;
    }
    // Every line of a row has text; the top one is bold, the others not.
    const Color back = imageModul::ListColor_Mod();
    const int top = ink(image, 4, 2, 190, 0, 16, back);
    const int second = ink(image, 4, 2, 190, 16, 32, back);
    const int third = ink(image, 4, 2, 190, 32, 48, back);
    EXPECT_GT(second, 20);
    EXPECT_EQ(second, third);
    EXPECT_GT(top, second + second / 10);
}

TEST_F(SongListPaint, TheSongsMarkedAsStyleDecoratesEachOfItsLines)
{
    // Rows 0 and 2 show the same texts on the same background; row 2's song
    // is marked with a line through its texts.
    const Ref<plitli> playlist = songs(3);
    for (const std::int64_t row : {0, 2}) {
        const Ref<Song> song = playlist->itemvalue[row]->oso;
        song->titlevalue = QStringLiteral("Call Me");
        song->artist(QStringLiteral("Blondie"));
        song->album(QStringLiteral("Single"));
    }
    playlist->itemvalue[2]->oso->markedas = 2;
    makeList(playlist, standardColumns(), 3);
    const QImage image = drawn();
    const Color back = imageModul::ListColor_Mod();
    for (const std::int64_t line : {0, 1, 2})
        EXPECT_GT(ink(image, 2, 2, 190, 16 * line, 16 * line + 16, back),
                  ink(image, 0, 2, 190, 16 * line, 16 * line + 16, back) + 10)
            << line;
}

// An entry whose file failed to open is drawn as unavailable, with a line
// through its texts, while the file stays as it was; once the file changes
// (here: it turns up), the row looks like any other.
TEST_F(SongListPaint, AnEntryWhoseFileFailedIsStruckThroughUntilTheFileChanges)
{
    const Ref<plitli> playlist = songs(3);
    const QString file = QDir::home().filePath(QStringLiteral("failed-paint.wav"));
    QFile::remove(file);
    for (const std::int64_t row : {0, 2}) {
        const Ref<Song> song = playlist->itemvalue[row]->oso;
        song->titlevalue = QStringLiteral("Call Me");
        song->artist(QStringLiteral("Blondie"));
        song->album(QStringLiteral("Single"));
        song->path(New<platform::FolderItem>(file)->URLPath());
    }
    // Row 2's entry failed while its file was missing; row 0, with a file
    // of its own, shows the plain look.
    filemod::failedFiles.clear();
    filemod::failedFiles.insert(playlist->itemvalue[2]->Path(), filemod::failedFile{});
    playlist->itemvalue[0]->oso->path(New<platform::FolderItem>(file + QStringLiteral(".other"))->URLPath());
    makeList(playlist, standardColumns(), 3);
    const Color back = imageModul::ListColor_Mod();
    const auto excess = [&](const QImage& image, std::int64_t line) {
        return ink(image, 2, 2, 190, 16 * line, 16 * line + 16, back) -
               ink(image, 0, 2, 190, 16 * line, 16 * line + 16, back);
    };
    const QImage failed = drawn();
    EXPECT_TRUE(guitest::saveScreen("ui-songlist", "failed-entry", failed));
    for (const std::int64_t line : {0, 1, 2})
        EXPECT_GT(excess(failed, line), 10) << line;

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("audio");
    written.close();
    const QImage changed = drawn();
    EXPECT_TRUE(guitest::saveScreen("ui-songlist", "failed-entry-changed", changed));
    for (const std::int64_t line : {0, 1, 2})
        EXPECT_EQ(excess(changed, line), 0) << line;
    filemod::failedFiles.clear();
    QFile::remove(file);
}

TEST_F(SongListPaint, RowsBelowTheLastEntryKeepAlternatingWithSeparatorsAndNoText)
{
    makeList(songs(2), standardColumns(), 1);
    const QImage image = drawn();
    for (std::int64_t row = 2; row < 8; ++row) {
        const Color want = row % 2 == 0 ? imageModul::ListColor_Mod() : imageModul::ListColor_Back();
        EXPECT_EQ(ink(image, row, 0, 198, 0, 16, want), 0) << row;
        EXPECT_TRUE(sameColour(pixel(image, 199, rowTop(row) + 8), imageModul::ListColor_Misc())) << row;
    }
}

TEST_F(SongListPaint, SelectionAndColourCodesChooseTheRowsColours)
{
    ColorCodeModule::ColorCodes[0][2] = Color{200, 230, 250};
    ColorCodeModule::ColorCodes[1][2] = Color{10, 40, 140};
    ColorCodeModule::ColorCodes[2][2] = Color{90, 150, 230};
    ColorCodeModule::ColorCodes[3][2] = Color{250, 250, 120};
    ColorCodeModule::ColorCodes[0][9] = Color{250, 210, 210};
    ColorCodeModule::ColorCodes[1][9] = Color{150, 10, 10};
    const Ref<plitli> playlist = songs(8);
    playlist->itemvalue[5]->ColorIndex = 3;
    playlist->itemvalue[6]->ColorIndex = 15;
    playlist->itemvalue[7]->ColorIndex = 3;
    makeList(playlist, standardColumns(), 1);
    list->Selected(4, true, true);
    list->Selected(5, true, true);
    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen("ui-songlist", "colours", image));

    struct Case {
        std::int64_t row;
        Color back, text;
        bool bevelled;
    };
    const Case cases[] = {
        {3, imageModul::ListColor_Back(), imageModul::ListColor_Text(), false},
        {4, imageModul::ListColor_BackSel(), imageModul::Listcolor_textSelected(), true},
        {5, ColorCodeModule::ColorCodes[2][2], ColorCodeModule::ColorCodes[3][2], true},
        {6, ColorCodeModule::ColorCodes[0][9], ColorCodeModule::ColorCodes[1][9], false},
        {7, ColorCodeModule::ColorCodes[0][2], ColorCodeModule::ColorCodes[1][2], false},
    };
    for (const Case& c : cases) {
        const Color at = pixel(image, 190, rowTop(c.row) + 8);
        if (c.bevelled)
            EXPECT_TRUE(nearColour(at, c.back, 40)) << c.row;
        else
            EXPECT_TRUE(sameColour(at, c.back)) << c.row;
        // The title stands in the row's text colour.
        EXPECT_GT(pixelsOf(image, QRect(cx(2), rowTop(c.row), 100, 16), c.text), 3) << c.row;
    }
    // A bevelled fill has no separator of its own.
    EXPECT_FALSE(sameColour(pixel(image, 199, rowTop(4) + 8), imageModul::ListColor_Misc()));
}

TEST_F(SongListPaint, NumbersAlignRightAndEveryShownColumnIsMeasured)
{
    // Time right-aligned in 80 pixels, then squeezed into 20, the rating and
    // twenty-two title columns after them: 25 columns, more than the 21
    // slots the sizing code started with.
    auto store = columns({{{"Time"}, 80}, {{"Time"}, 20}, {{"My Rating"}, 80}});
    for (int n = 0; n < 22; ++n)
        store->Add(New<ColumnStoreItem>(QStringLiteral("Title"), 20));
    makeList(songs(3), store, 1, 700);
    const QImage image = drawn();
    ASSERT_GE(list->drawnmaxStrWid.size(), 25u);

    // The widest texts drawn, as the context measures them.
    auto g = New<GrophicsCustom>(Ref<Pocture>(Globals::DNewPocture(10, 10)));
    g->TextFont(list->DefaultFont);
    g->TextSize(list->DefaultTextSize);
    g->Bold(false);
    std::int64_t timeWidth = 0, titleWidth = 0;
    for (const Ref<plit>& e : list->Current->playlist->itemvalue) {
        timeWidth = std::max(timeWidth, std::int64_t(g->strWid(e->ValueByKey(1), 1)));
        titleWidth = std::max(titleWidth, std::int64_t(g->strWid(e->ValueByKey(18), 1)));
    }
    EXPECT_EQ(list->drawnmaxStrWid[0], timeWidth);
    EXPECT_EQ(list->drawnmaxStrWid[1], timeWidth);
    EXPECT_EQ(list->drawnmaxStrWid[2], 50);
    EXPECT_EQ(list->drawnmaxStrWid[24], titleWidth);

    // In its 80 pixels the time ends 7 pixels short of the right edge; in
    // 20 it starts at the inset.
    const Color back = imageModul::ListColor_Mod();
    int rightmost = -1, leftmost = 1000;
    for (int x = 0; x < 80; ++x)
        if (ink(image, 0, x, x + 1, 0, 16, back) > 0)
            rightmost = x;
    for (int x = 80; x < 100; ++x)
        if (ink(image, 0, x, x + 1, 0, 16, back) > 0)
            leftmost = std::min(leftmost, x);
    EXPECT_LE(rightmost, 80 - 7);
    EXPECT_GE(rightmost, 80 - 7 - 3);
    EXPECT_LE(leftmost, 80 + 2 + 2);
}

TEST_F(SongListPaint, TheMainPlaylistMarksItsCurrentEntryWhileMixing)
{
    makeList(songs(6), columns({{{"Title"}, 200}}), 1);
    list->ThisIsSublist = true;
    list->rTopRow = 1;
    list->audioNavi = 2;
    auto rowBand = [&](const QImage& image, std::int64_t row) {
        return image.copy(cx(0), rowTop(row), 200, 16);
    };
    Globals::MixModeValue = 0;
    const QImage manual = drawn();
    Globals::MixModeValue = 2;
    const QImage mixing = drawn();
    EXPECT_TRUE(guitest::saveScreen("ui-songlist", "marks", mixing));

    // Rows 1 (the current entry) and 3 (the navigator's) carry a mark, a
    // square as tall as the row at the inset, and their text moves right
    // by one row height; the other rows are as in manual mixing.
    for (std::int64_t row : {0, 2, 4, 5})
        EXPECT_EQ(rowBand(manual, row), rowBand(mixing, row)) << row;
    for (std::int64_t row : {1, 3}) {
        EXPECT_NE(rowBand(manual, row), rowBand(mixing, row)) << row;
        EXPECT_GT(pixelsOf(mixing, QRect(cx(2), rowTop(row), 16, 16), imageModul::ListColor_Text()), 10) << row;
        EXPECT_EQ(rowBand(manual, row).copy(2, 0, 150, 16), rowBand(mixing, row).copy(18, 0, 150, 16)) << row;
    }
    // The two marks differ.
    EXPECT_NE(mixing.copy(cx(2), rowTop(1), 16, 16), mixing.copy(cx(2), rowTop(3), 16, 16));

    // With the navigator on the current entry, that one gets mark 1 only.
    list->audioNavi = 0;
    const QImage same = drawn();
    EXPECT_EQ(rowBand(same, 1), rowBand(mixing, 1));
    EXPECT_EQ(rowBand(same, 3), rowBand(manual, 3));

    // Another list shows no mark.
    list->ThisIsSublist = false;
    EXPECT_EQ(drawn().copy(cx(0), rowTop(0), 200, 96), manual.copy(cx(0), rowTop(0), 200, 96));
}

TEST_F(SongListPaint, IconsFollowTheTitleInTheirOrder)
{
    const Ref<plitli> playlist = songs(1);
    const Ref<plit> entry = playlist->itemvalue[0];
    makeList(playlist, columns({{{"Title"}, 300}}), 1);
    drawn();
    const std::int64_t x0 = 2 + list->drawnmaxStrWid[0] + 10;
    const Color back = imageModul::ListColor_Mod();
    auto inkAt = [&](const QImage& image, std::int64_t from, std::int64_t width) {
        return ink(image, 0, from, from + width, 0, 16, back);
    };
    EXPECT_EQ(inkAt(drawn(), x0 - 8, 60), 0);

    // Preview 10 pixels after the title, the movie mark 2 pixels after it,
    // the recently played mark third.
    list->previewed = entry;
    entry->oso->rareMade().picinfo[2] = 1;
    Globals::MarkSongs = 2;
    entry->lastPla(platform::Date(platform::Date::Now().TotalSeconds() - 60));
    const QImage all = drawn();
    EXPECT_TRUE(guitest::saveScreen("ui-songlist", "title-icons", all));
    const std::int64_t preview = Globals::PreviewActive->width();
    const std::int64_t movie = imageModul::giffAsIcon(QStringLiteral("movmask"), back)->width();
    EXPECT_EQ(inkAt(all, x0 - 8, 8), 0);
    EXPECT_GT(inkAt(all, x0, preview), 3);
    EXPECT_GT(inkAt(all, x0 + preview + 2, movie), 3);
    EXPECT_GT(inkAt(all, x0 + preview + 2 + movie + 2, Globals::AlertActive->width()), 3);
    EXPECT_EQ(inkAt(all, x0 + preview + 2 + movie + 2 + Globals::AlertActive->width() + 1, 40), 0);
}

TEST_F(SongListPaint, TheRecentlyPlayedMarkFollowsTheModeAndTheList)
{
    struct Case {
        std::int64_t mode;
        double minutesAgo;
        bool noTopSongAlert, inRecentlyPlayed;
        bool marked;
    };
    const Case cases[] = {
        {2, 119, false, false, true},  // 1 h 59 min: within the hour counted
        {2, 120, false, false, false}, // 2 h: past it
        {3, 170, false, false, true},
        {7, 48 * 60 + 30, false, false, true},
        {8, 1, false, false, false},   // not a mode
        {0, 1, false, false, false},   // marking off
        {2, 1, true, false, false},    // the first row of the main playlist
        {2, 1, false, true, false},    // the recently played list itself
        {1, 5, false, false, true},    // since the session began, 10 min ago
        {1, 20, false, false, false},  // before it
    };
    const Ref<plitli> savedRecently = Globals::RecentlyPlayed;
    const auto savedSessions = LogModule::SessionDates;
    LogModule::SessionDates = {New<SessionDateClass>(platform::Date::Now().TotalSeconds() - 600)};
    for (const Case& c : cases) {
        const Ref<plitli> playlist = songs(1);
        const Ref<plit> entry = playlist->itemvalue[0];
        entry->lastPla(platform::Date(platform::Date::Now().TotalSeconds() - c.minutesAgo * 60));
        makeList(playlist, columns({{{"Title"}, 300}}), 1);
        list->NoTopSongAlert = c.noTopSongAlert;
        Globals::RecentlyPlayed = c.inRecentlyPlayed ? playlist : nullptr;
        Globals::MarkSongs = c.mode;
        const QImage image = drawn();
        const std::int64_t x0 = 2 + list->drawnmaxStrWid[0] + 10;
        EXPECT_EQ(ink(image, 0, x0, x0 + 12, 0, 16, imageModul::ListColor_Mod()) > 3, c.marked)
            << c.mode << " " << c.minutesAgo;
        dropList();
    }
    Globals::RecentlyPlayed = savedRecently;
    LogModule::SessionDates = savedSessions;
}

TEST_F(SongListPaint, APlaylistChangedElsewhereIsReloadedBeforeItIsPainted)
{
    const Ref<plitli> playlist = songs(3);
    makeList(playlist, standardColumns(), 1);
    ASSERT_EQ(list->ListCount(), 3);
    playlist->itemvalue.append(playlist->itemvalue[0]->Duplicate(QString()));
    const QImage image = drawn();
    EXPECT_EQ(list->ListCount(), 4);
    EXPECT_GT(ink(image, 3, 2, 190, 0, 16, imageModul::ListColor_Back()), 20);

    // Without a playlist to show no row counts as one of its entries.
    view->playlist = nullptr;
    list->Selected(1, true, true);
    drawn();
    EXPECT_TRUE(list->VisibleItem.empty());
    EXPECT_FALSE(list->Selected(1));
}

TEST_F(SongListPaint, IndexCounterAndClockColumnsShowTheRowsTimes)
{
    // 180, 0 and 182 seconds: the second entry is a pause, of no length. The
    // times themselves are the accumulator's (tests/ui/deckwidgets/
    // listtimes_test.cpp); the cells show its texts.
    const Ref<plitli> playlist = songs(4);
    playlist->itemvalue[1]->oso->Action = 1;
    playlist->itemvalue[1]->oso->timev = 0;
    makeList(playlist, columns({{{"Idx"}, 40}, {{"Counter"}, 80}, {{"Clock"}, 80}}), 1);
    const Ref<tlistTimeAdd> times = list->listTimeAdd;
    ASSERT_TRUE(times);
    for (std::int64_t row = 0; row < 4; ++row)
        EXPECT_TRUE(times->rowStr(0, row, 0).startsWith(QStringLiteral("__ "))) << row;

    // The index column numbers the rows from 1; all three are measured.
    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen("ui-songlist", "times", image));
    auto g = New<GrophicsCustom>(Ref<Pocture>(Globals::DNewPocture(10, 10)));
    g->TextFont(list->DefaultFont);
    g->TextSize(list->DefaultTextSize);
    EXPECT_EQ(list->drawnmaxStrWid[0], std::int64_t(g->strWid(QStringLiteral("4"), 0)));
    std::int64_t counterWidth = 0;
    for (std::int64_t row = 0; row < 4; ++row)
        counterWidth = std::max(counterWidth, std::int64_t(g->strWid(times->rowStr(0, row, 0), 0)));
    EXPECT_EQ(list->drawnmaxStrWid[1], counterWidth) << "the widest counter text drawn";
    EXPECT_GT(list->drawnmaxStrWid[2], 0);
}

} // namespace
