// The transitions' fixture with the main song list the model takes its next
// entries from.
#pragma once

#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "tests/model/transitionstest.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

class TransitionViewTest : public TransitionTest {
protected:
    // The main song list showing these rows.
    platform::Ref<songListsc> mainList(const QList<platform::Ref<plit>>& rows)
    {
        auto playlist = platform::New<plitli>();
        playlist->itemvalue = rows;
        auto list = platform::New<songListsc>();
        list->Construct();
        list->Current = platform::New<plitlivie>(playlist);
        list->Load(0);
        mawra::sublist = list;
        return list;
    }
};
