// Shared pieces of the deck strip tests: strips of each marker mode on the
// main window's real canvas (its menus included), offscreen with the
// generated skin, bound to a deck on one engine player of the recording
// stand-in engine, which answers the deck's play and loop state as a test
// sets it. Dialogs are answered by scripted windows. Presses are real QTest
// clicks on the strip's children.
#pragma once

#include "tests/app/uicore/menustest.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/settings/prefs.h"
#include "model/decks/pplasettings.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/registry/mawra.h"

#include <cmath>
#include <string>
#include <vector>

namespace stripstest {

using Log = std::vector<std::string>;

// A deck whose play position a test sets; whether it plays and what loop it
// holds come from the stand-in engine. It writes down when it is cued and
// paused.
class Deck : public ppla {
public:
    double Position(std::int64_t) override { return position; }
    double position = 0;
    int cues = 0;
    int pauses = 0;
};

// An entry of a new song of that title.
inline platform::Ref<plit> entry(const QString& title)
{
    auto song = platform::New<Song>();
    song->titlevalue = title;
    song->path1 = QStringLiteral("/music/") + title + QStringLiteral(".mp3");
    return platform::New<plit>(song);
}

class Fixture : public menustest::Fixture {
protected:
    void SetUp() override
    {
        menustest::Fixture::SetUp();
        // Room for a deck-view strip's full 1024 pixels.
        canvas->canvas()->resize(1100, 640);
        previousWindows = SetWindows(&windows);
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        deck = platform::New<Deck>();
        deck->Construct(QStringLiteral("none"), 0);
        deck->events.Cued = [d = deck.get()] { ++d->cues; };
        deck->events.PlayerPaused = [d = deck.get()] { ++d->pauses; };
        player = VORTA(player_create)(44100 * 600, 44100, 44100, false, false, false, 0);
        deck->phanv[0] = player;
        playing(false);
        engineLoop(0, 0);
        deck->TheItem = entry(QStringLiteral("Title"));
        // An entry's own start point takes its deck state from deck A's.
        savedDecks = mawra::pla;
        mawra::pla = {deck};
    }
    void TearDown() override
    {
        strips.clear();
        mawra::pla = savedDecks;
        deck->phanv[0] = nullptr;
        VORTA(player_delete)(player);
        deck = nullptr;
        Globals::Prefs = savedPrefs;
        SetWindows(previousWindows);
        menustest::Fixture::TearDown();
    }

    // The engine reports the deck's player as playing or not (until the
    // next VortaStandin::clear, which forgets the answers too).
    static void playing(bool value) { VortaStandin::result("player_state_playing", value ? 1 : 0); }
    // The engine holds a loop of that start and length, seconds; a length of
    // 0 is no loop.
    static void engineLoop(double start, double length)
    {
        VortaStandin::result("GetLoopStart", std::trunc(start * 44100));
        VortaStandin::result("GetLoopLength", std::trunc(length * 44100));
        VortaStandin::result("player_state_loopactive", length != 0);
    }

    // A strip of the marker mode on the canvas at (left, top), bound to the
    // deck as its owners bind it; altmode 1 makes a deck-view strip 1024 wide.
    platform::Ref<splitterViewsc> strip(std::int64_t ttmode, std::int64_t altmode = 0, std::int64_t top = 40)
    {
        auto s = platform::New<splitterViewsc>();
        s->Constructor(0, 0, false);
        s->wid = altmode == 1 ? 1024 : ttmode == 0 ? 700 : 512;
        s->hei = altmode == 1 ? 29 : 27;
        s->ttmode = ttmode;
        s->altmode = altmode;
        s->Construct();
        canvas->adder(0, s, 0, top, false, false);
        s->pset(deck, ttmode == 2 ? 1 : 0, nullptr);
        canvas->DrawAll(nullptr, false, 0);
        strips.push_back(s);
        return s;
    }
    static platform::Ref<sc> child(const platform::Ref<splitterViewsc>& s, const QString& name)
    {
        for (const platform::Ref<sc>& c : s->Controls)
            if (c->s_name == name)
                return c;
        ADD_FAILURE() << "no child " << name.toStdString();
        return nullptr;
    }
    // The middle of the strip's child on the canvas.
    static QPoint at(const platform::Ref<splitterViewsc>& s, const QString& name)
    {
        const platform::Ref<sc> c = child(s, name);
        return c ? QPoint(int(s->lef + c->lef + c->wid / 2), int(s->topp + c->topp + c->hei / 2)) : QPoint();
    }
    // A click on the child, past the double-click time of the last one.
    void click(const platform::Ref<splitterViewsc>& s, const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(60);
        QTest::mouseClick(view(), button, {}, at(s, name));
    }
    // Two presses within the double-click time.
    void doubleClick(const platform::Ref<splitterViewsc>& s, const QString& name)
    {
        click(s, name);
        clock.advanceTicks(5);
        QTest::mouseClick(view(), Qt::LeftButton, {}, at(s, name));
    }
    // What the child is answered when it asks with that kind.
    static platform::Variant ask(const platform::Ref<splitterViewsc>& s, const QString& name, std::int64_t kind)
    {
        return s->interfaceEventsme(child(s, name), platform::Variant(std::int64_t(0)), kind);
    }
    static QString label(const platform::Ref<splitterViewsc>& s) { return ask(s, "labeli", 1).StringValue(); }
    // The strip as drawn on the canvas.
    QImage grab(const platform::Ref<splitterViewsc>& s)
    {
        canvas->DrawAll(nullptr, false, 0);
        return screen().copy(int(s->lef), int(s->topp), int(s->wid), int(s->hei));
    }

    ScriptedWindows windows;
    platform::Ref<Deck> deck;
    BC* player = nullptr;
    std::vector<platform::Ref<splitterViewsc>> strips;

private:
    DialogWindows* previousWindows = nullptr;
    platform::Ref<pprefs> savedPrefs;
    QList<platform::Ref<ppla>> savedDecks;
};

} // namespace stripstest
