// The message over a search that leaves a song list empty, read back from
// the painted canvas: one or two lines centred just below the middle, the
// place named by the playlist or a folder listing's location, nothing when
// rows remain or nothing is searched, and the owner's overlay in every case.
#include "tests/ui/songlist/painttest.h"

#include "model/lists/views/browserkeys.h"
#include "model/songs/dcst.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/pocture.h"
#include "model/lists/filebrowserplitli.h"

#include <QDir>

using platform::New;
using platform::Ref;

namespace {

const QString label = QStringLiteral("ui-songlist-edit");
const platform::Color marker{200, 30, 160};

// A song list whose owner marks a small square at its bottom left corner.
class MarkingList : public songListsc {
public:
    void DrawOvere(const Ref<GrophicsCustom>& g) override
    {
        ++overlays;
        g->ForeColor(marker);
        g->FillRect(0, g->Height() - 6, 6, 6);
    }
    int overlays = 0;
};

// Leftmost and rightmost columns with ink in the rows, -1 when none.
struct Extent {
    int left = -1, right = -1;
    bool empty() const { return left < 0; }
    double middle() const { return (left + right) / 2.0; }
    int width() const { return right - left + 1; }
};

class NoResults : public painttest::Fixture {
protected:
    // The view of the playlist, searched for the text, in a list 500 × 250.
    void show(const Ref<plitli>& playlist, const QString& search)
    {
        if (marking)
            marking->preparetoClose();
        marking = nullptr;
        dropList();
        makeCanvas(560, 300);
        host = New<plistertsyd>();
        host->s_name = QStringLiteral("songs");
        host->bounder(10, 10, 500, 250);
        host->AddTo(canvas, 10, 10);
        marking = New<MarkingList>();
        marking->Construct();
        marking->DefaultRowHeight(lineHeight, lineHeight);
        marking->DefaultTextSize = 12;
        marking->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(marking);
        marking->UpdateColumns(columns({{{"Title"}, 200}, {{"Artist"}, 200}}), 1);
        view = New<plitlivie>(playlist);
        view->SearchString(search);
        marking->LoadPlaylist(view, -1);
    }
    void TearDown() override
    {
        if (marking)
            marking->preparetoClose();
        marking = nullptr;
        painttest::Fixture::TearDown();
    }

    // The width of a line of the message.
    static double widthOf(const QString& text)
    {
        auto g = New<GrophicsCustom>(New<Pocture>(32, 32, 32));
        g->TextFont(Globals::ListTextFont);
        g->TextSize(17);
        return g->strWid(text, 0);
    }
    // The ink of the rows top to bottom (list coordinates): pixels that stand
    // out from the same place four empty rows higher, which has the same row
    // stripe and column lines and no message.
    Extent inkIn(const QImage& image, int top, int bottom) const
    {
        const int above = 4 * int(lineHeight);
        Extent found;
        for (int x = 0; x < int(marking->Width()); ++x) {
            bool inked = false;
            for (int y = top; y <= bottom && !inked; ++y)
                inked = !painttest::nearColour(painttest::colourOf(image.pixel(at(x, y))),
                                               painttest::colourOf(image.pixel(at(x, y - above))), 40);
            if (!inked)
                continue;
            if (found.left < 0)
                found.left = x;
            found.right = x;
        }
        return found;
    }
    // Rows of the glyphs of line i (0 or 1) around its baseline.
    int baseline(int i) const { return int(marking->Height() / 2 + 4 + 19 * i); }

    Ref<MarkingList> marking;
};

TEST_F(NoResults, AnEmptySearchResultIsNamedInCentredLines)
{
    const Ref<plitli> party = songs(6);
    party->Name(QStringLiteral("Party"));
    auto crates = New<filebrowserplitli>();
    crates->Location(New<platform::FolderItem>(QDir::tempPath() + QStringLiteral("/Crates")));

    const struct Case {
        const char* what;
        Ref<plitli> playlist;
        bool picked;
        QString line0, line1;
    } cases[] = {
        {"a playlist", party, false, "No results for \"abc\" in Party", ""},
        {"a folder listing: its location", crates, false, "No results for \"abc\" in Crates", ""},
        {"a browser selection: a second line", party, true, "No results for \"abc\" in Party", "Artist 2, Artist 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.playlist, QStringLiteral("abc"));
        ASSERT_EQ(marking->ListCount(), 0);
        if (c.picked) {
            const int pool = int(prefmo::browserkey[1]);
            view->browsel[1] = {{dcst::set(pool, QStringLiteral("Artist 4")), true},
                                {dcst::set(pool, QStringLiteral("Artist 2")), true}};
        }
        const QImage image = drawn();
        if (c.picked)
            EXPECT_TRUE(guitest::saveScreen(label, QStringLiteral("noresults"), image));

        const double middle = double(marking->Width()) / 2.0;
        const Extent first = inkIn(image, baseline(0) - 14, baseline(0) + 5);
        ASSERT_FALSE(first.empty());
        EXPECT_NEAR(first.middle(), middle, 2.5) << "centred in the list";
        EXPECT_NEAR(first.width(), widthOf(c.line0), 3.0) << "the line drawn is " << c.line0.toStdString();
        EXPECT_TRUE(inkIn(image, baseline(0) - 30, baseline(0) - 18).empty()) << "nothing above the line";
        EXPECT_GT(painttest::pixelsOf(image, QRect(at(first.left, baseline(0) - 14), at(first.right, baseline(0) + 5)),
                                      Colormods::gettextcolor),
                  0)
            << "in the list's text colour";

        const Extent second = inkIn(image, baseline(1) - 12, baseline(1) + 5);
        if (c.line1.isEmpty()) {
            EXPECT_TRUE(second.empty()) << "no second line";
        } else {
            ASSERT_FALSE(second.empty());
            EXPECT_NEAR(second.middle(), middle, 2.5);
            EXPECT_NEAR(second.width(), widthOf(c.line1), 3.0);
        }
        EXPECT_EQ(painttest::colourOf(image.pixel(at(2, marking->Height() - 3))).red, marker.red)
            << "the owner's overlay";
    }
}

TEST_F(NoResults, NoMessageWhileRowsRemainOrNothingIsSearched)
{
    const Ref<plitli> party = songs(6);
    party->Name(QStringLiteral("Party"));
    const Ref<plitli> empty = Module2::NewEditPlaylist();
    empty->Name(QStringLiteral("Empty"));

    const struct Case {
        const char* what;
        Ref<plitli> playlist;
        QString search;
        std::int64_t rows;
    } cases[] = {
        {"a search that leaves a row", party, "Title 3", 1},
        {"an empty playlist, nothing searched", empty, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.playlist, c.search);
        ASSERT_EQ(marking->ListCount(), c.rows);
        const int overlaysBefore = marking->overlays;
        const QImage image = drawn();
        EXPECT_TRUE(inkIn(image, baseline(0) - 14, baseline(1) + 5).empty());
        EXPECT_GT(marking->overlays, overlaysBefore) << "the owner's overlay is still asked for";
        EXPECT_EQ(painttest::colourOf(image.pixel(at(2, marking->Height() - 3))).red, marker.red);
    }
}

} // namespace
