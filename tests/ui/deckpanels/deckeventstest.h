// Shared pieces of the deck player panel's event tests: two panels as the
// main window makes them, one above the other on an offscreen canvas with
// the generated skin and a manual clock, bound to two decks of the real
// engine (no device stream) that hold generated 10 s WAVs; the main
// window's registry and the settings the panel reads are kept and restored.
#pragma once

#include "tests/support/deckslots.h"
#include "../kit/host/inputtest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "tests/support/guiapp.h"
#include "tests/support/wavefile.h"
#include "tests/ui/deckwidgets/engineburst.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/tempocontrolmode.h"
#include "input/keys/keybmod.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace deckeventstest {

// The second panel's top on the canvas.
constexpr int LowerTop = 160;

// What the engine's stop asks of a deck, for a stop after the fixture let
// its own decks go.
struct NoDeck {
    bool content = false;
    void Reset(bool) {}
    std::nullptr_t inspconv = nullptr;
};

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        ProGrophics::LoadColored();
        savedKeys = mawra::SwitchDeckKeysv;
        savedPlayers = mawra::pla;
        savedSlots = mawra::PlayerStateGUI;
        savedPanels = mawra::plaview;
        savedWindow = Globals::mainWindow;
        savedMixMode = Globals::MixModeValue;
        savedTab = Globals::ctab;
        savedDeckSelect = keybmod::deckselectkeybactive;
        savedPitchTick = maw::pitchdelaytick;
        savedUpdUI = maw::UpdUICount;
        savedLongTime = Globals::isLongTimeval;
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        Globals::MixModeValue = 0;
        Globals::ctab = tab = platform::New<TabClass>();
        tab->Constructor(false);
        Globals::mainWindow = platform::New<maw>();
        guitest::showDecks(0, 1);
    }
    void TearDown() override
    {
        if (canvas)
            canvas->Destruct(0);
        canvas = nullptr;
        Globals::mainWindow = savedWindow;
        for (const platform::Ref<ppla>& deck : decks)
            if (deck && engine.system) {
                deck->Reset(false);
                deck->inspconv = nullptr;
            }
        if (engine.system)
            engine.stop(static_cast<NoDeck*>(nullptr));
        mawra::SwitchDeckKeysv = savedKeys;
        mawra::pla = savedPlayers;
        mawra::PlayerStateGUI = savedSlots;
        mawra::plaview = savedPanels;
        Globals::MixModeValue = savedMixMode;
        Globals::ctab = savedTab;
        keybmod::deckselectkeybactive = savedDeckSelect;
        maw::pitchdelaytick = savedPitchTick;
        maw::UpdUICount = savedUpdUI;
        Globals::isLongTimeval = savedLongTime;
        panels = {};
        decks = {};
        Globals::Prefs = savedPrefs;
        skintest::freshSkin();
        inputtest::Fixture::TearDown();
    }

    // A 10 s WAV of a quiet 440 Hz tone in $HOME.
    static platform::Ref<platform::FolderItem> wave(const char* fileName)
    {
        const std::string path = std::string(std::getenv("HOME")) + "/" + fileName;
        writeWave16(path, 10 * wavetest::kBurstRate, wavetest::kBurstRate, [](std::uint32_t i) {
            const auto s = std::int16_t(3000 * std::sin(2 * M_PI * 440 * i / double(wavetest::kBurstRate)));
            return std::pair{s, s};
        });
        return platform::New<platform::FolderItem>(QString::fromStdString(path));
    }
    // An entry for the file, as a list holds one.
    static platform::Ref<plit> entry(const platform::Ref<platform::FolderItem>& file)
    {
        auto song = platform::New<Song>();
        song->LibraryUniqueID = 1;
        song->path(file->URLPath());
        return platform::New<plit>(song);
    }
    // Opens the file on the deck and waits until it is decoded.
    static void open(ppla& deck, const platform::Ref<platform::FolderItem>& file)
    {
        deck.OpenFile(file, entry(file), nullptr);
        ASSERT_TRUE(deck.inspconv) << "the file opened";
        ASSERT_TRUE(guitest::waitUntil([&] { return deck.inspconv->dispbuf_curwrite(0) == -1; }, 10000))
            << "the file was decoded";
    }
    // The engine, players 0 and 1 with "a.wav" and "b.wav", and the two
    // panels on a canvas, panel i showing on-screen deck i; check with
    // ASSERT_NO_FATAL_FAILURE. Without startEngine the decks hold no engine
    // player (a test against a stand-in engine gives them their own).
    void build(bool loadFiles = true, bool startEngine = true)
    {
        if (startEngine)
            ASSERT_NO_FATAL_FAILURE(engine.start("deckevents"));
        for (std::int64_t i = 0; i < 2; ++i) {
            auto deck = platform::New<ppla>();
            deck->mainpla = 1;
            deck->Construct(QStringLiteral("main"), i);
            deck->indd = i;
            decks[std::size_t(i)] = deck;
        }
        mawra::pla = {decks[0], decks[1]};
        guitest::showDecks(0, 1);
        if (loadFiles) {
            ASSERT_NO_FATAL_FAILURE(open(*decks[0], wave("a.wav")));
            ASSERT_NO_FATAL_FAILURE(open(*decks[1], wave("b.wav")));
        }
        makeCanvas(520, LowerTop + 150);
        Globals::mainWindow->interf = canvas;
        for (std::int64_t slot = 0; slot < 2; ++slot) {
            auto p = platform::New<PlayerContainer>();
            p->Constructor();
            p->index_for_events = slot;
            p->Construct();
            p->mind = slot;
            p->AcceptRepeatMouseDrag = true;
            canvas->adder(0, p, 0, slot == 0 ? 0 : LowerTop, false, false);
            panels[std::size_t(slot)] = p;
        }
        mawra::plaview = panels;
        bindAll();
    }
    // Binds each panel to the deck its on-screen deck shows, as the main
    // window's rebinding does, as far as these tests need.
    void bindAll()
    {
        for (std::int64_t slot = 0; slot < 2; ++slot) {
            const platform::Ref<PlayerContainer>& p = panels[std::size_t(slot)];
            const platform::Ref<ppla> deck = mawra::GuiPlayer(slot);
            p->pla = deck;
            p->UpdatePlayer();
            p->pitchslider->pla1 = deck;
            p->tempocontroldisplay->p = deck;
            p->tempocontroldisplay->ind = slot;
            deck->cont_pitch = p->pitchslider;
        }
    }
    // The middle of a control of panel `slot` on the canvas.
    QPoint at(const platform::Ref<sc>& control, std::int64_t slot = 0) const
    {
        return {int(control->lef + control->wid / 2), int(control->topp + control->hei / 2 + (slot ? LowerTop : 0))};
    }
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(60);
        QTest::mouseClick(canvas->canvas(), button, {}, p);
    }
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(60);
        QTest::mousePress(canvas->canvas(), button, {}, p);
    }
    void release(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(canvas->canvas(), button, {}, p);
    }

    wavetest::EngineBurst engine;
    std::array<platform::Ref<ppla>, 2> decks;
    std::array<platform::Ref<PlayerContainer>, 2> panels;
    platform::Ref<TabClass> tab;

private:
    std::int64_t savedKeys = 0;
    QList<platform::Ref<ppla>> savedPlayers;
    std::array<platform::Ref<pplastate>, 2> savedSlots{};
    std::array<platform::Ref<PlayerContainer>, 2> savedPanels;
    platform::Ref<maw> savedWindow;
    std::int64_t savedMixMode = 0;
    platform::Ref<TabClass> savedTab;
    std::int64_t savedDeckSelect = 0;
    std::int64_t savedPitchTick = 0;
    std::int64_t savedUpdUI = 0;
    std::int64_t savedLongTime = 0;
    platform::Ref<pprefs> savedPrefs;
};

} // namespace deckeventstest
