// The manual shuffle panel in the started program: the current tab shows
// "Clicks List Shuffle", its "tap" button is clicked at moments of the
// injected clock, and "Main Playlist" puts the playlist's entries in the
// order of the tapped intervals, then, with "Descending", in the reverse.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalobjects.h"
#include "base/values/tabclass.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "ui/library/manualshufflesc.h"
#include "ui/library/tabs/maintabs.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

const QString shuffleGrabs = QStringLiteral("ui-rearrange-tabs");

class ManualShuffleInTheProgram : public roadtest::StartedProgram {
protected:
    static QStringList playlistTitles()
    {
        QStringList out;
        const Ref<songListsc>& list = mawra::sublist;
        for (std::int64_t i = 0; list && i < list->ListCount(); ++i)
            if (const Ref<plit> entry = list->plit(i))
                out.append(entry->Title(0));
        return out;
    }
    // The panel's child of that name.
    static Ref<sc> child(const Ref<manualshufflesc>& panel, const QString& name)
    {
        for (const Ref<sc>& c : panel->Controls)
            if (c && c->s_name == name)
                return c;
        return nullptr;
    }
};

} // namespace

TEST_F(ManualShuffleInTheProgram, TappedIntervalsOrderTheMainPlaylist)
{
    // Three entries "1", "2", "3" in the main playlist, nothing else.
    const Ref<songListsc> list = mawra::sublist;
    ASSERT_TRUE(list);
    list->bRemoveRows([&] {
        std::vector<std::int64_t> rows;
        for (std::int64_t i = 0; i < list->ListCount(); ++i)
            rows.push_back(i);
        return rows;
    }(), true, false);
    std::vector<Ref<plit>> entries;
    for (const char* title : {"1", "2", "3"}) {
        auto song = platform::New<Song>();
        song->SetTitle(QString::fromLatin1(title));
        entries.push_back(platform::New<plit>(song));
    }
    list->Addrows(entries);
    ASSERT_EQ(playlistTitles(), (QStringList{"1", "2", "3"}));

    // The current tab shows the panel.
    ASSERT_TRUE(Globals::ctab);
    if (!Globals::ctab->Shown.contains(QStringLiteral("Clicks List Shuffle")))
        Globals::ctab->Shown.prepend(QStringLiteral("Clicks List Shuffle"));
    tabmodule::tabwinApply(-1);
    const Ref<manualshufflesc> panel = platform::Cast<manualshufflesc>(mawra::manualshufflep);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(guitest::waitUntil([&] { return panel->s_Visibleget(); })) << "the tab shows the panel";
    const Ref<sc> tap = child(panel, QStringLiteral("tap"));
    ASSERT_TRUE(tap);

    platform::ManualClock clock(1e9);
    {
        const platform::ScopedClockSource injected(clock);
        panel->Reset();
        for (const double seconds : {0.0, 1.0, 1.5, 3.5}) {
            clock.set(1e9 + seconds * 1e6);
            const QPoint at = roadtest::onCanvas(tap).center();
            QTest::mousePress(view(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(view(), Qt::LeftButton, {}, at);
            QTest::qWait(30);
        }
    }
    EXPECT_EQ(panel->Counterstring(), QStringLiteral("  3"));
    panel->modeint = 0;
    panel->accuracyint = 3;
    panel->Load_seeitpop();
    EXPECT_EQ(panel->values, (std::vector<std::int64_t>{500, 1000, 2000})) << "the values ranked";
    QTest::qWait(100);
    const QImage image = main()->interf->dbpv->pv->image();
    guitest::saveScreen(shuffleGrabs, QStringLiteral("manualshuffle"), image);

    // "Selected Items" off, so the whole playlist takes the order; "Main
    // Playlist" applies it, "Descending" reverses it.
    if (panel->selectiononlyint == 1)
        click(child(panel, QStringLiteral("Selection Only")));
    EXPECT_EQ(panel->selectiononlyint, 0);
    click(child(panel, QStringLiteral("Main Playlist")));
    EXPECT_EQ(playlistTitles(), (QStringList{"2", "1", "3"}));
    list->bRemoveRows({0, 1, 2}, true, false);
    list->Addrows(entries);
    click(child(panel, QStringLiteral("Descending")));
    EXPECT_EQ(panel->descendingint, 1);
    click(child(panel, QStringLiteral("Main Playlist")));
    EXPECT_EQ(playlistTitles(), (QStringList{"3", "1", "2"}));
}
