// The library search's fixture: an offscreen canvas with the search field
// above the library list in its host, the library panel with its tab strip
// readied on the list's view, a window object with that canvas, fresh
// settings and the manual clock; the list shows a playlist of four titled
// songs, which the library playlist holds too.
#pragma once

#include "painttest.h"

#include "base/settings/prefs.h"
#include "model/lists/playlistkinds.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/library/browsers/alphabetcanvasclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/ptabviesc.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "tests/support/mawrequests.h"

namespace searchtest {

class Fixture : public painttest::Fixture {
protected:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        savedWindow = Globals::mainWindow;
        makeCanvas(520, 330);
        field = platform::New<searchfieldsc>();
        field->wid = 200;
        field->hei = 22;
        canvas->adder(0, field, 10, 5, false, false);

        host = platform::New<plistertsyd>();
        host->bounder(10, 40, 460, 250);
        host->AddTo(canvas, 10, 40);
        tlist = platform::New<tlistsc>();
        tlist->Construct();
        tlist->DefaultRowHeight(lineHeight, lineHeight);
        tlist->DefaultTextSize = 12;
        tlist->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(tlist);
        tlist->UpdateColumns(columns({{{QStringLiteral("Title")}, 200}, {{QStringLiteral("Artist")}, 160}}), 1);

        window = platform::New<maw>();
        window->interf = canvas;
        Globals::mainWindow = window;
        mawra::sourcesextp = platform::New<sourcesext>();
        library = platform::New<LibraryContainer>();
        library->statusbar = platform::New<StatusBarsc>();
        library->Alphabets = platform::New<AlphabetCanvasClasssc>();
        library->SearchField = field;
        mawra::libraryarea = library;
        mawra::searchfieldp = field;
        mawra::tlist = tlist;
        mawra::tlistview = host;
        mawra::SearchTicks = 0;

        crate = titled({"Alpha", "Alpine", "Beta", "Gamma"});
        for (const platform::Ref<plit>& entry : crate->itemvalue)
            tabmodule::libraryPlaylist()->itemvalue.append(platform::New<plit>(entry->Song()));
        tlist->LoadPlaylist(platform::New<plitlivie>(crate), -1);
        tabs().lister = tlist;
        tabs().init();
        field->SetFocus();
    }
    void TearDown() override
    {
        if (tlist)
            tlist->preparetoClose();
        tlist = nullptr;
        mawra::tlist = nullptr;
        mawra::tlistview = nullptr;
        mawra::libraryarea = nullptr;
        mawra::searchfieldp = nullptr;
        mawra::sourcesextp = nullptr;
        mawra::SearchTicks = 0;
        maw::LastFocus = nullptr;
        library = nullptr;
        field = nullptr;
        if (window)
            window->interf = nullptr;
        window = nullptr;
        Globals::mainWindow = savedWindow;
        painttest::Fixture::TearDown();
    }

    // An editable playlist of songs with these titles, artist "Band".
    static platform::Ref<plitli> titled(std::initializer_list<const char*> titles)
    {
        auto playlist = Module2::NewEditPlaylist();
        for (const char* title : titles) {
            auto song = platform::New<Song>();
            song->titlevalue = QString::fromLatin1(title);
            song->artist(QStringLiteral("Band"));
            playlist->itemvalue.append(platform::New<plit>(song));
        }
        return playlist;
    }

    ptabviesc& tabs() const { return *library->LibraryTabs; }
    qsizetype tabCount() const { return tabs().tcon.size(); }
    void setting(const char* key, std::int64_t value) { Globals::Prefs->SetInt(QString::fromLatin1(key), value); }

    // The field's text replaced, then Return pressed in it.
    void searchByReturn(const QString& text)
    {
        field->Text(0, text);
        QTest::keyClick(canvas->canvas(), Qt::Key_Return);
    }
    void type(const QString& text) { QTest::keyClicks(canvas->canvas(), text); }
    // One slow event of the window's timer per tick, for that many ticks;
    // answers the ticks after which a search ran.
    std::vector<std::int64_t> passTicks(std::int64_t ticks)
    {
        std::vector<std::int64_t> at;
        for (std::int64_t t = 1; t <= ticks; ++t) {
            const std::int64_t before = requests.searchesRun;
            clock.advanceTicks(1);
            window->mactimer_slowsteps();
            if (requests.searchesRun != before)
                at.push_back(t);
        }
        return at;
    }

    guitest::MawRequests requests;
    platform::Ref<searchfieldsc> field;
    platform::Ref<tlistsc> tlist;
    platform::Ref<LibraryContainer> library;
    platform::Ref<maw> window;
    platform::Ref<maw> savedWindow;
    platform::Ref<plitli> crate;
};

} // namespace searchtest
