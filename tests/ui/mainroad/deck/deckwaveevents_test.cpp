// The window's own deck wave views hand their events to the window: a drop
// on the right view is a drop on on-screen deck 1 under the target "wave1".
#include "tests/ui/mainwindow/objecttest.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/controls/internaldragitem.h"
#include "tests/support/mawrequests.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

using DeckWaveEvents = objecttest::Fixture;

// Calls the view's drop handler directly with a hand-built drag item, then reads the outcome from
// the recorded user loads.
TEST_F(DeckWaveEvents, ADropOnAWindowDeckWaveViewReachesTheWindowWithItsTarget)
{
    guitest::MawRequests requests;
    const std::int64_t savedMode = Globals::MixModeValue;
    Globals::MixModeValue = 0;
    Globals::mainWindow = main;
    auto song = New<Song>();
    song->titlevalue = QStringLiteral("dropped");
    const Ref<plit> entry = New<plit>(song);
    struct Case {
        const char* origin;
        bool loads;
    };
    // The origin decides the outcome: an item from "songlist" gives one load, while one whose
    // origin equals the view's own target "wave1" gives none.
    for (const Case c : {Case{"songlist", true}, Case{"wave1", false}}) {
        SCOPED_TRACE(c.origin);
        // The recorder outlives each pass; without this the load from "songlist" would still be
        // counted in the "wave1" pass, giving 1 instead of 0.
        requests.userLoads.clear();
        auto item = New<InternalDragItem>(QString::fromLatin1(c.origin));
        item->plit = {entry};
        ASSERT_TRUE(main->entwa(1)->events.DropObject);
        main->entwa(1)->events.DropObject(item);
        // Must be fatal, since the checks below index the first load.
        ASSERT_EQ(requests.userLoads.size(), c.loads ? 1u : 0u);
        if (c.loads) {
            EXPECT_EQ(requests.userLoads[0].first, 1);
            EXPECT_EQ(requests.userLoads[0].second->oso, song);
        }
    }
    // View 0 is only checked for an attached position handler, which is not called.
    EXPECT_TRUE(main->entwa(0)->events.PositionChange);
    Globals::MixModeValue = savedMode;
}

} // namespace
