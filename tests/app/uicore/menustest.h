// Shared pieces of the deck and effect menu tests: a main window whose host
// canvas is the real one (its menu dispatcher included), offscreen, on the
// generated skin, against the recording stand-in engine; decks that count
// what they are told; and clicks on the rows of the open drawn menu.
#pragma once

#include "tests/ui/kit/menus/menurows.h"
#include "tests/ui/kit/menus/menutest.h"

#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "platform/softlib.h"
#include "tests/support/vorta_standin.h"
#include "ui/decks/deckcontrols.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/main/maw.h"
#include "ui/main/mawcanvas.h"

#include <QTest>

#include <filesystem>
#include <optional>

namespace menustest {

class CountingSlider : public pitchslidersc {
public:
    void upd() override { ++redraws; }
    int redraws = 0;
};

class CountingLoopPanel : public Loopsc {
public:
    void DrawAllControls2() override { ++redraws; }
    int redraws = 0;
};

// A deck without engine players that counts what it is told.
class Deck : public ppla {
public:
    // Constructed as a deck of no mixer family, with counting controls.
    static platform::Ref<Deck> made(std::int64_t index)
    {
        auto deck = platform::New<Deck>();
        deck->Construct(QStringLiteral("none"), index);
        deck->cont_pitch = deck->slider;
        deck->cont_loop = deck->loopPanel;
        return deck;
    }
    void Rate() override { ++rates; }
    bool state_loopactive() override { return false; }
    // Loaded while it holds an entry; no engine players are made.
    bool HasContent() override { return bool(TheItem); }
    std::int64_t isrecordthis(std::int64_t) override { return recording ? 1 : 0; }
    void recordThis(std::int64_t, const QString&) override { ++recordRequests; }

    // Holds a new entry of that BPM, its deck loop of that length, at tempo 1.
    void load(double bpm, double loop = 0)
    {
        TheItem = platform::New<plit>(platform::New<Song>());
        deckbpmv = bpm;
        LoopInstance = platform::New<pplaloop>();
        LoopInstance->loopout = loop;
        pst()->bpmSet(bpm);
    }

    bool recording = false;
    int rates = 0;
    int recordRequests = 0;
    platform::Ref<CountingSlider> slider = platform::New<CountingSlider>();
    platform::Ref<CountingLoopPanel> loopPanel = platform::New<CountingLoopPanel>();
};

class Fixture : public menutest::Fixture {
protected:
    void SetUp() override
    {
        bundle = platform::executableDirectory();
        engine.emplace();
        platform::SetExecutableDirectory(bundle);
        menutest::Fixture::SetUp();
        // The skin's pictures for the windows the menus open (the notes).
        imageModul::UpdateSkin();
        main = platform::New<maw>();
        canvas = platform::New<mawcanvas>(main);
        main->interf = canvas;
        canvas->canvas()->resize(1000, 640);
        canvas->Construct();
        canvas->unlock();
        // Shown, so that pointer moves without a button reach the canvas.
        canvas->canvas()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas->canvas()));
        Globals::mainWindow = main;
    }
    void TearDown() override
    {
        if (canvas->CurrentMenu)
            canvas->StopMenu(true, false);
        canvas->Destruct(0);
        Globals::mainWindow = nullptr;
        menutest::Fixture::TearDown();
        engine.reset();
        platform::SetExecutableDirectory(bundle);
    }

    QWidget* view() const { return canvas->canvas(); }
    platform::Ref<DMenu> open() const { return canvas->CurrentMenu; }
    QImage screen() const { return canvas->dbpv->pv->image(); }

    // The texts of the menu's rows ("-" for a separator).
    static QStringList texts(const platform::Ref<DMenu>& menu) { return menurows::texts(menu); }
    static std::int64_t rowOf(const platform::Ref<DMenu>& menu, const QString& text)
    {
        return menurows::rowOf(menu, text);
    }
    // The point of the row on the canvas; a submenu's rows stand right of
    // its parent's column.
    static QPoint rowPoint(const platform::Ref<DMenu>& menu, std::int64_t row)
    {
        return menurows::rowPoint(menu, row);
    }
    void moveTo(QPoint at)
    {
        QTest::mouseMove(view(), at + QPoint(3, 0));
        QTest::mouseMove(view(), at);
    }
    // Points at the row of the open menu, grabs it when asked, and clicks
    // it, past the double-click time of the opening.
    void choose(const QString& text, const QString& grab = {})
    {
        const platform::Ref<DMenu> menu = open();
        ASSERT_TRUE(menu) << "no menu open for " << text.toStdString();
        const std::int64_t row = rowOf(menu, text);
        ASSERT_GE(row, 0) << text.toStdString() << " not in " << texts(menu).join('|').toStdString();
        moveTo(rowPoint(menu, row));
        ASSERT_EQ(menu->SelectedItem(), row);
        if (!grab.isEmpty())
            EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-uicore"), grab, screen()));
        clock.advanceTicks(30);
        QTest::mouseClick(view(), Qt::LeftButton, {}, rowPoint(menu, row));
        EXPECT_FALSE(open()) << "the click on " << text.toStdString() << " closes the menu";
    }
    // Opens the submenu of the parent row, moves into it and clicks its item.
    void chooseIn(const QString& parent, const QString& text, const QString& grab = {})
    {
        const platform::Ref<DMenu> menu = open();
        ASSERT_TRUE(menu);
        const std::int64_t row = rowOf(menu, parent);
        ASSERT_GE(row, 0) << parent.toStdString();
        const QPoint on = rowPoint(menu, row);
        moveTo(on);
        const platform::Ref<DMenu> sub = menu->submenu;
        ASSERT_TRUE(sub) << parent.toStdString() << " opens no submenu";
        ASSERT_FALSE(menu->menuOnLeft);
        const std::int64_t subRow = rowOf(sub, text);
        ASSERT_GE(subRow, 0) << text.toStdString() << " not in " << texts(sub).join('|').toStdString();
        const int x = int(menu->left + menu->width + 30);
        const int y = int(menu->top + menu->submenutop + sub->ItemTop[std::size_t(subRow)] + sub->RowHeight() / 2);
        QTest::mouseMove(view(), QPoint(x, on.y()));
        QTest::mouseMove(view(), QPoint(x, y));
        ASSERT_EQ(sub->SelectedItem(), subRow) << text.toStdString();
        if (!grab.isEmpty())
            EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-uicore"), grab, screen()));
        clock.advanceTicks(30);
        QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(x, y));
        EXPECT_FALSE(open());
    }

    std::filesystem::path bundle;
    std::optional<VortaStandin> engine;
    platform::Ref<maw> main;
    platform::Ref<mawcanvas> canvas;
};

} // namespace menustest
