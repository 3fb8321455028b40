// Shared helpers of the loop panel's tests: the panel built as the main
// window builds one, on the main window's host canvas (its menu dispatch
// included), offscreen, on the generated skin with a manual clock, working
// on a deck without engine players that counts as loaded while it holds an
// entry, plays from a position the test sets and writes down the cues it
// is told.
#pragma once

#include "tests/ui/kit/menus/menurows.h"
#include "tests/ui/kit/menus/menutest.h"

#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "tests/support/guiapp.h"
#include "ui/decks/deckcontrols.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/main/maw.h"
#include "ui/main/mawcanvas.h"

#include <QTest>

namespace looptest {

class Deck : public ppla {
public:
    static platform::Ref<Deck> made(std::int64_t index)
    {
        auto deck = platform::New<Deck>();
        deck->Construct(QStringLiteral("none"), index);
        return deck;
    }
    bool HasContent() override { return bool(TheItem); }
    double Position(std::int64_t) override { return position; }
    bool IsPlaying() override { return playing; }
    bool state_loopactive() override { return false; }
    void Cue(bool, std::int64_t, std::int64_t) override { ++cues; }

    // Holds a new song's entry at that BPM, with no active loop.
    void load(double bpm)
    {
        TheItem = platform::New<plit>(platform::New<Song>());
        deckbpmv = bpm;
        LoopInstance = platform::New<pplaloop>();
    }
    // The entry's current loop memory, made when missing.
    platform::Ref<bookmarkpl> memory() { return TheItem->loopMemGet(); }

    double position = 0;
    bool playing = false;
    int cues = 0;
};

// The panel's top-left corner on the canvas.
constexpr int PanelLeft = 20;
constexpr int PanelTop = 300;

class Fixture : public menutest::Fixture {
protected:
    void SetUp() override
    {
        menutest::Fixture::SetUp();
        ProGrophics::LoadColored();
        savedWindow = Globals::mainWindow;
        main = platform::New<maw>();
        canvas = platform::New<mawcanvas>(main);
        main->interf = canvas;
        canvas->canvas()->resize(600, 360);
        canvas->Construct();
        canvas->unlock();
        canvas->canvas()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas->canvas()));
        Globals::mainWindow = main;
        deck = Deck::made(0);
        panel = platform::New<Loopsc>();
        panel->Constructor();
        panel->wid = 512;
        panel->hei = 29;
        panel->Construct();
        panel->pla = deck;
        deck->cont_loop = panel;
        canvas->adder(0, panel, PanelLeft, PanelTop, false, false);
        canvas->DrawAll(nullptr, false, 0);
    }
    void TearDown() override
    {
        if (canvas->CurrentMenu)
            canvas->StopMenu(true, false);
        canvas->Destruct(0);
        Globals::mainWindow = savedWindow;
        menutest::Fixture::TearDown();
    }

    QWidget* view() const { return canvas->canvas(); }
    platform::Ref<DMenu> open() const { return canvas->CurrentMenu; }
    QImage screen()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
    // The panel's child of that name.
    platform::Ref<sc> child(const QString& name) const
    {
        for (const platform::Ref<sc>& control : panel->Controls)
            if (control->s_name == name)
                return control;
        return nullptr;
    }
    // The middle of the child on the canvas.
    QPoint centre(const platform::Ref<sc>& control) const
    {
        return {int(PanelLeft + control->lef + control->wid / 2), int(PanelTop + control->topp + control->hei / 2)};
    }
    // A click on the child, past the double-click time of the last one.
    void click(const platform::Ref<sc>& control, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(30);
        QTest::mouseClick(view(), button, {}, centre(control));
    }
    // Clicks the item of the open menu.
    void choose(const QString& text)
    {
        menurows::clickRow(view(), clock, open(), menurows::rowOf(open(), text));
    }
    // The panel's answer to the child's report of that kind.
    platform::Variant asked(const QString& name, std::int64_t kind)
    {
        const platform::Ref<sc> control = child(name);
        return panel->interfaceEventsA(name, platform::Variant(std::int64_t(0)), kind, control);
    }

    platform::Ref<maw> main;
    platform::Ref<mawcanvas> canvas;
    platform::Ref<Deck> deck;
    platform::Ref<Loopsc> panel;

private:
    platform::Ref<maw> savedWindow;
};

} // namespace looptest
