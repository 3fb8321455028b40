// A column as text: the values of every row in row order, joined by line
// ends; each value once (letter case aside) or every row's; the clicked
// line of a multi-line row picks the key; a column or line that does not
// exist copies nothing and fails.
#include "tests/ui/songlistedit/clipboard/clipboardtest.h"

#include "base/globals/globalsettings.h"
#include "platform/exceptions.h"
#include "base/values/columnstore.h"

using platform::Ref;

namespace {

class CopyColumn : public clipboardtest::Fixture {
protected:
    void SetUp() override
    {
        clipboardtest::Fixture::SetUp();
        savedRowHeight = Globals::ListRowHeight;
        Globals::ListRowHeight = 18;
    }
    void TearDown() override
    {
        Globals::ListRowHeight = savedRowHeight;
        clipboardtest::Fixture::TearDown();
    }
    // Rows titled with these texts and with them as artists too (the
    // artists' pool keeps one spelling of a name); the list shows the title
    // and the artist column, then a column of artist over album.
    void showArtists(const QStringList& artists)
    {
        show(artists);
        for (qsizetype i = 0; i < artists.size(); ++i) {
            playlist->itemvalue[i]->oso->artist(artists[i]);
            playlist->itemvalue[i]->oso->album(QStringLiteral("al%1").arg(i));
        }
        list->ColumnNameStore = {platform::New<ColumnStoreItem>(QStringLiteral("Title"), 100),
                                 platform::New<ColumnStoreItem>(QStringLiteral("Artist"), 100),
                                 platform::New<ColumnStoreItem>(QStringLiteral("Artist"), QStringLiteral("Album"),
                                                                QString(), 100)};
    }

    std::int64_t savedRowHeight = 0;
};

TEST_F(CopyColumn, DistinctValuesOnceOrEveryRowsValue)
{
    struct Case {
        const char* what;
        QStringList artists;
        std::int64_t column;
        bool duplicates;
        QString text;
    };
    const std::vector<Case> cases = {
        {"distinct, letter case aside", {"A", "B", "a", "A"}, 0, false, "A\nB"},
        {"with duplicates", {"A", "B", "a", "A"}, 0, true, "A\nB\na\nA"},
        {"the artist column", {"X", "Y", "X"}, 1, false, "X\nY"},
        {"empty values count once", {"", "B", ""}, 1, false, "\nB"},
        {"no column: one empty value", {"A", "B", "C"}, -1, false, ""},
        {"no column with duplicates: a line end between rows", {"A", "B", "C"}, -1, true, "\n\n"},
        {"an empty list", {}, 1, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        showArtists(c.artists);
        list->Copycolumnastext(c.column, 0, c.duplicates);
        EXPECT_EQ(clipboardText(), c.text);
    }
}

TEST_F(CopyColumn, TheClickedLineOfATwoLineRowPicksTheKey)
{
    showArtists({"A", "B"});
    list->NumColumnRowsStore = 2;
    const std::int64_t rowHeight = Globals::ListRowHeight;
    list->Copycolumnastext(2, 1, false);
    EXPECT_EQ(clipboardText(), QStringLiteral("A\nB"));
    list->Copycolumnastext(2, rowHeight + 2, false);
    EXPECT_EQ(clipboardText(), QStringLiteral("al0\nal1")) << "the lower line is the album";
}

TEST_F(CopyColumn, AColumnOrLineThatDoesNotExistFailsAndCopiesNothing)
{
    showArtists({"A", "B"});
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    EXPECT_THROW(list->Copycolumnastext(3, 0, false), platform::OutOfRangeException);
    EXPECT_THROW(list->Copycolumnastext(-2, 0, false), platform::OutOfRangeException);
    list->NumColumnRowsStore = 2;
    EXPECT_THROW(list->Copycolumnastext(1, Globals::ListRowHeight + 2, false), platform::OutOfRangeException)
        << "the artist column has no second line";
    // A row whose entry is gone.
    list->VisibleItem.push_back(99);
    list->ListCount(std::int64_t(list->VisibleItem.size()));
    list->NumColumnRowsStore = 1;
    EXPECT_THROW(list->Copycolumnastext(1, 0, true), platform::MissingObjectException);
    EXPECT_EQ(clipboardText(), QStringLiteral("before"));
}

} // namespace
