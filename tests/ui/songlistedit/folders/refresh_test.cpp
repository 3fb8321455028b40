// The refresh after a load: a list showing a disk folder comes back at the
// row and scroll position recorded under the folder's absolute path, on a
// painted list offscreen (grab build/screens/ui-songlist-edit/
// folder-update.png); any other playlist is left alone.
#include "tests/ui/songlist/painttest.h"

#include "base/system/systemqueries.h"
#include "model/lists/sourceplaylists.h"
#include "platform/dictionary.h"
#include "model/lists/filebrowserplitli.h"

#include <QTemporaryDir>

using platform::New;
using platform::Ref;

namespace {

class FolderUpdate : public painttest::Fixture {
protected:
    // The colour in the middle of the empty part of a visible row.
    platform::Color rowColour(const QImage& image, std::int64_t visibleRow) const
    {
        return painttest::colourOf(image.pixel(at(150, 0).x(), rowTop(visibleRow) + int(lineHeight / 2)));
    }
};

TEST_F(FolderUpdate, AFolderComesBackAtItsRecordedRowAndScrollPosition)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    auto folder = New<FolderPlaylist>();
    folder->Folderitem = New<platform::FolderItem>(temp.path());
    folder->itemvalue = songs(30)->itemvalue;
    makeList(folder, columns({{{"Title"}, 200}}), 1);
    const QString key = libpaths::AbsolutePathd(folder->Folderitem);
    ASSERT_FALSE(key.isEmpty());

    // The same folder as an ordinary playlist, a folder playlist without
    // its folder, and the folder as a file-browser listing: none of them
    // is a disk-folder playlist with a folder.
    auto ordinary = New<plitli>();
    ordinary->itemvalue = folder->itemvalue;
    auto withoutFolder = New<FolderPlaylist>();
    withoutFolder->itemvalue = folder->itemvalue;
    auto listing = New<filebrowserplitli>();
    listing->Location(folder->Folderitem);
    listing->itemvalue = folder->itemvalue;

    struct Case {
        const char* what;
        Ref<plitli> shown;
        std::int64_t row;
        std::int64_t scroll;
        std::int64_t listn;
        std::int64_t scrollAfter;
    };
    const Case cases[] = {
        {"row and scroll position", folder, 12, 8, 12, 8},
        {"the row alone", folder, 12, -1, 12, 0},
        {"the scroll position alone", folder, -1, 8, -1, 8},
        {"neither", folder, -1, -1, -1, 0},
        {"an ordinary playlist", ordinary, 12, 8, -1, 0},
        {"a folder playlist without folder", withoutFolder, 12, 8, -1, 0},
        {"a file-browser listing", listing, 12, 8, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->FolderlistnDict->Clear();
        list->FolderScrollpositionDict->Clear();
        for (const QString& k : {key, listing->locationpath}) {
            if (c.row != -1)
                list->FolderlistnDict->SetValue(k, c.row);
            if (c.scroll != -1)
                list->FolderScrollpositionDict->SetValue(k, c.scroll);
        }
        list->LoadPlaylist(New<plitlivie>(c.shown), -1);
        EXPECT_EQ(list->listn(), c.listn);
        EXPECT_EQ(list->Selcount(), c.listn == -1 ? 0 : 1);
        EXPECT_EQ(list->ScrollPosition(), c.scrollAfter);
    }

    // The recorded row stands selected four rows below the top row 8.
    list->FolderlistnDict->SetValue(key, 12);
    list->FolderScrollpositionDict->SetValue(key, 8);
    list->LoadPlaylist(New<plitlivie>(folder), -1);
    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-songlist-edit"), QStringLiteral("folder-update"), image));
    EXPECT_EQ(rowColour(image, 2), rowColour(image, 6)) << "ordinary rows of one stripe";
    EXPECT_FALSE(painttest::sameColour(rowColour(image, 4), rowColour(image, 2))) << "the selected row";
    EXPECT_FALSE(painttest::sameColour(rowColour(image, 4), rowColour(image, 6)));
}

} // namespace
