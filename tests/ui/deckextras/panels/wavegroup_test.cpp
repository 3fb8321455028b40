// The group that sets all wave pictures of a waveform view at once: the
// pictures present are marked to clear or put into whole-wave mode and the
// empty slots stay empty, the view uses it with its width less 4, and a
// group without its view is a missing object.
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wave/wavecmultiple.h"
#include "ui/decks/wavecpic.h"

#include "platform/exceptions.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

Ref<wavec> viewWith(std::initializer_list<std::size_t> filled)
{
    const Ref<wavec> view = New<wavec>();
    view->Constructor();
    for (const std::size_t slot : filled) {
        view->WavePocture[slot] = New<wavecpic>(40, 20, 32, 1.0);
        view->WavePocture[slot]->nzoom(3);
        view->WavePocture[slot]->kbuffersize = 7;
    }
    return view;
}

TEST(WaveGroup, ClearAndWholeWaveReachEveryPicturePresentAndSkipTheEmptySlots)
{
    const Ref<wavec> view = viewWith({0, 2});
    ASSERT_TRUE(view->wavePoctureall);
    EXPECT_EQ(view->wavePoctureall->wave.Get(), view) << "the view's own group";

    view->wavePoctureall->Clearb(true);
    EXPECT_TRUE(view->WavePocture[0]->clearb);
    EXPECT_TRUE(view->WavePocture[2]->clearb);
    EXPECT_FALSE(view->WavePocture[1]);
    EXPECT_FALSE(view->WavePocture[3]);
    view->wavePoctureall->Clearb(false);
    EXPECT_FALSE(view->WavePocture[0]->clearb || view->WavePocture[2]->clearb);

    // A view 404 wide asks for 400 values.
    view->wid = 404;
    view->wavePoctureall->setwhole(view->wid - 4);
    for (const std::size_t slot : {0u, 2u}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(view->WavePocture[slot]->kbuffersize, 400);
        EXPECT_EQ(view->WavePocture[slot]->nzoomv, -1) << "to be computed anew";
    }
    EXPECT_FALSE(view->WavePocture[1] || view->WavePocture[3]);
}

TEST(WaveGroup, AGroupWithoutItsViewIsAMissingObject)
{
    const Ref<wavecmultiple> group = New<wavecmultiple>();
    EXPECT_THROW(group->Clearb(true), platform::MissingObjectException);
    EXPECT_THROW(group->setwhole(400), platform::MissingObjectException);

    // A view gone since: the same.
    {
        const Ref<wavec> view = viewWith({1});
        group->wave = view;
        group->Clearb(true);
        EXPECT_TRUE(view->WavePocture[1]->clearb);
    }
    EXPECT_THROW(group->Clearb(true), platform::MissingObjectException);
}

} // namespace
