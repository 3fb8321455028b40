// The fixture of the housekeeping and once-a-second tests: the whole main
// window constructed offscreen on the generated skin, with the tick clock in
// the test's hand. The slow event's own timed steps and the housekeeping
// pass are run as the scheduler runs them, without the slow pass around them.
#pragma once

#include "tests/ui/mainroad/fast/fasttest.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <gtest/gtest.h>

#include <vector>

namespace onesectest {

using platform::New;
using platform::Ref;

inline const QString label = QStringLiteral("ui-scheduler");

class Fixture : public fasttest::Fixture {
protected:
    void SetUp() override
    {
        fasttest::Fixture::SetUp();
        if (HasFatalFailure())
            return;
        // The library list loads, as once the interface has started.
        mawra::tlist->lockload[0] = 0;
    }

    // The slow event's timed steps at a moment when the once-a-second step is
    // due: more than 60 ticks after it last ran.
    void secondLater()
    {
        clock.advanceTicks(61);
        main->mactimer_slowsteps();
    }

    // An entry of a song with that title.
    static Ref<plit> entry(const QString& title)
    {
        auto song = New<Song>();
        song->titlevalue = title;
        return New<plit>(song);
    }
    // A playlist of entries with those titles.
    static Ref<plitli> playlistOf(const QStringList& titles)
    {
        auto playlist = New<plitli>();
        for (const QString& title : titles)
            playlist->itemvalue.append(entry(title));
        return playlist;
    }
    static void show(const Ref<songListsc>& list, const Ref<plitli>& playlist)
    {
        list->LoadPlaylist(New<plitlivie>(playlist), -1);
    }
    // The rows of the list that are selected.
    static std::vector<std::int64_t> selectedRows(const Ref<songListsc>& list)
    {
        std::vector<std::int64_t> rows;
        for (std::int64_t row = 0; row < list->ListCount(); ++row)
            if (list->RowSelected(row))
                rows.push_back(row);
        return rows;
    }
};

} // namespace onesectest
