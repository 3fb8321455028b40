// The adding tests' fixture: the library panel offscreen with the generated
// skin, its library list showing eight generated songs ("Title n"); beside
// it the main playlist panel's host showing the main playlist's list (or,
// switched, the Requests list); two main decks whose content and playing
// state each case sets; a current library of its own and a main window
// object on the panel's canvas. Grabs to build/screens/ui-library-import/.
#pragma once

#include "tests/ui/commands/listkeys/listkeystest.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/transitions/mixsettings.h"
#include "tests/support/guiapp.h"
#include "tests/support/mainplaylist.h"
#include "model/library/tabmodule.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <initializer_list>

namespace addingtest {

using platform::New;
using platform::Ref;

// A main deck whose content and playing state the test sets; it has no
// engine player, so it always counts as paused.
class FakeDeck : public ppla {
public:
    bool IsPlaying() override { return playing; }
    bool HasContent() override { return loaded; }
    void load(const Ref<plit>& entry)
    {
        TheItem = entry;
        loaded = bool(entry);
    }
    bool playing = false;
    bool loaded = false;
};

class Fixture : public listkeystest::Fixture {
protected:
    void SetUp() override
    {
        listkeystest::Fixture::SetUp();
        savedLibraries = tabmodule::libraries();
        savedCurlib = tabmodule::curlib;
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        savedMode = Globals::MixModeValue;
        savedNow = Globals::NowPlaying;
        savedOther = Globals::otherdeck;
        savedRealtime = Globals::RealtimeAutolistval;
        Globals::MixModeValue = 0;
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
        decks = {New<FakeDeck>(), New<FakeDeck>()};
        mawra::pla = {decks[0], decks[1]};

        // The library panel on the left, the main playlist panel's host on
        // the right, tall enough for six rows.
        layout(0, 0, 620, 600);
        liveHost = New<plistertsyd>();
        liveHost->s_name = QStringLiteral("mainplaylist");
        liveHost->bounder(640, 20, 320, 6 * lineHeight);
        liveHost->AddTo(canvas, 640, 20);
        live->DefaultRowHeight(lineHeight, lineHeight);
        live->DefaultTextSize = 12;
        live->DefaultFont = QStringLiteral("Geneva");
        liveHost->SetItem(live);
        live->UpdateColumns(columns({{{"Title"}, 200}, {{"Artist"}, 100}}), 1);
        mawra::sublistview = liveHost;

        requests = New<songListsc>();
        requests->Construct();
        requestsPlaylist = songs(0);
        requests->LoadPlaylist(New<plitlivie>(requestsPlaylist), -1);
        mawra::requestsbox = requests;
    }
    void TearDown() override
    {
        if (liveHost)
            liveHost->SetItem(nullptr);
        mawra::sublistview = nullptr;
        mawra::requestsbox = nullptr;
        mawra::fadeview = nullptr;
        mawra::pla.clear();
        if (requests)
            requests->preparetoClose();
        requests = nullptr;
        liveHost = nullptr;
        decks = {};
        Globals::MixModeValue = savedMode;
        Globals::NowPlaying = savedNow;
        Globals::otherdeck = savedOther;
        Globals::RealtimeAutolistval = savedRealtime;
        tabmodule::libraries() = savedLibraries;
        tabmodule::curlib = savedCurlib;
        listkeystest::Fixture::TearDown();
    }

    // The main playlist holds entries titled as given and shows them.
    void showLive(const QStringList& titles)
    {
        livePlaylist = titled(titles);
        live->LoadPlaylist(New<plitlivie>(livePlaylist), -1);
    }
    // A playlist of new songs with those titles.
    static Ref<plitli> titled(const QStringList& titles)
    {
        const Ref<plitli> playlist = songs(int(titles.size()));
        for (qsizetype i = 0; i < titles.size(); ++i)
            playlist->itemvalue[i]->Song()->titlevalue = titles[i];
        return playlist;
    }
    static QStringList titlesOf(const Ref<plitli>& playlist)
    {
        QStringList out;
        for (std::int64_t i = 0; i <= playlist->Ubound(); ++i)
            out.append(playlist->Item(i)->Title(0));
        return out;
    }
    // The main playlist panel's host shows the Requests list instead.
    void showRequests() { liveHost->SetItem(requests); }

    std::array<Ref<FakeDeck>, 2> decks;
    Ref<plistertsyd> liveHost;
    Ref<songListsc> requests;
    Ref<plitli> requestsPlaylist;
    QList<Ref<plitLibrary>> savedLibraries;
    qsizetype savedCurlib = 0;
    std::int64_t savedMode = 0;
    std::int64_t savedNow = 0;
    std::int64_t savedOther = 1;
    bool savedRealtime = false;
};

} // namespace addingtest
