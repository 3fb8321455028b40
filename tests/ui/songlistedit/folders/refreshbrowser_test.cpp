// The browser refresh after a load: a song list of a picture list reloads
// its own browser's columns 0 and 1 from the given column on, and tells its
// owner in every case, so that the owner can reload a browser of its own.
#include "tests/ui/librarypanels/browsertest.h"

#include "tests/platform/qstring_printer.h"
#include "ui/lists/piclistsc.h"

using namespace browsertest;

namespace {

class OwnedList : public songListsc {
public:
    void UpdateBrowsere(std::int64_t first) override { told.push_back(first); }
    std::vector<std::int64_t> told;
};

using BrowserRefresh = browsertest::Fixture;

TEST_F(BrowserRefresh, APictureListsSongListReloadsItsBrowserAndTellsItsOwner)
{
    auto pictures = New<piclistsc>();
    auto songs = New<OwnedList>();
    songs->Construct();
    songs->weblist = pictures;
    pictures->brow = browser;
    browser->weblist = pictures;
    browser->lister = songs;
    for (qsizetype i = 0; i < playlist->itemvalue.size(); ++i) {
        playlist->itemvalue[i]->oso->dictn[13] = dcst::set(13, i < 8 ? QStringLiteral("Music") : QStringLiteral("Old"));
        playlist->itemvalue[i]->oso->dictn[12] = dcst::set(12, QStringLiteral("F%1").arg(i % 3));
    }
    songs->LoadPlaylist(New<plitlivie>(playlist), -1);
    EXPECT_EQ(songs->told, std::vector<std::int64_t>{0});
    EXPECT_EQ(rows(0), (QStringList{"---", "Music (8)", "Old (4)"}));
    EXPECT_EQ(rows(1), (QStringList{"---", "F0 (4)", "F1 (4)", "F2 (4)"}));

    // From column 2 on: nothing of the picture list's browser, the owner
    // is told all the same.
    for (const Ref<plit>& e : playlist->itemvalue)
        e->oso->dictn[13] = dcst::set(13, QStringLiteral("New"));
    songs->UpdateBrowser(2);
    EXPECT_EQ(songs->told, (std::vector<std::int64_t>{0, 2}));
    EXPECT_EQ(rows(0), (QStringList{"---", "Music (8)", "Old (4)"}));

    pictures->brow = nullptr;
    songs->UpdateBrowser(0);
    EXPECT_EQ(songs->told, (std::vector<std::int64_t>{0, 2, 0})) << "a picture list without browser";
    songs->weblist = nullptr;
    browser->weblist = nullptr;
}

} // namespace
