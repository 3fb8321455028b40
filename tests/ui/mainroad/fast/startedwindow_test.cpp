// The heartbeat on the started window with each factory tab laid out: a
// stretch of firings runs every pass to its end, and a deck that plays and
// a deck that is cued light their lamps on the canvas.
#include "tests/ui/layout/pass/passtest.h"
#include "tests/ui/mainroad/fast/fasttest.h"

#include "input/keys/idletimer.h"
#include "ui/library/sourcesext.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/controls/advancedbuttonra.h"

#include <gtest/gtest.h>

namespace {

using platform::New;
using platform::Ref;

class StartedWindowTest : public passtest::Fixture {
protected:
    void SetUp() override
    {
        passtest::Fixture::SetUp();
        // The sources panel's extension, which the slow pass refreshes, is
        // made by the library's start-up, not by the window.
        mawra::sourcesextp = New<sourcesext>();
        savedQueue = Globals::threadsuip;
        if (!Globals::threadsuip)
            Globals::threadsuip = New<threadsuiclass>();
    }
    void TearDown() override
    {
        decks.restore();
        mawra::sourcesextp = nullptr;
        Globals::threadsuip = savedQueue;
        passtest::Fixture::TearDown();
    }
    void showFactoryTab(const QString& name)
    {
        buildWindow(1280, 800);
        factoryTabs(name);
        start();
        main->FastTimer->Action = [this] {
            ++fastPasses;
            main->FastTimer_Action();
        };
    }
    // Firings 39 ms apart, raised as the timer raises them.
    void run(int count)
    {
        timertimer& timer = *main->mactimer;
        for (int f = 0; f < count; ++f) {
            clock.advance(39000);
            timer.actionfast();
            timer.ActionFastB();
            if (firings++ > 0)
                timer.actionslow();
        }
    }
    void save(const QString& name) const
    {
        main->interf->DrawAll(nullptr, false, 0);
        const QImage image = main->window->grab().toImage();
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(guitest::saveScreen(fasttest::label, name, image));
    }

    platform::ManualClock clock{1e9};
    platform::ScopedClockSource clockScope{clock};
    fasttest::FakeDecks decks;
    Ref<threadsuiclass> savedQueue;
    int firings = 0;
    int fastPasses = 0;
};

TEST_F(StartedWindowTest, FiringsRunEveryPassOnEachFactoryTab)
{
    showFactoryTab(QStringLiteral("Manual"));
    run(1); // the first firing raises no slow event
    for (qsizetype t = 0; t < Globals::MainTabs.size(); ++t) {
        SCOPED_TRACE(Globals::MainTabs[t]->Name.toStdString());
        main->MainTabPanel_Loadtcon(main->MainTabPanel, t);
        const int before = fastPasses;
        EXPECT_NO_THROW(run(60));
        EXPECT_EQ(fastPasses - before, 60);
        if (t == 0)
            save(QStringLiteral("fast-started-window"));
    }
}

TEST_F(StartedWindowTest, PlayingAndCuedDecksLightTheirLampsOnTheCanvas)
{
    showFactoryTab(QStringLiteral("Manual"));
    decks.install();
    decks.decks[0]->playing = true;
    decks.decks[0]->position = 61;
    decks.decks[1]->IsCued = true;
    run(4);
    EXPECT_TRUE(mawra::plaview[0]->playbutton->Value());
    EXPECT_TRUE(mawra::wavedeckbottom[0]->playbuttonWD->Value());
    EXPECT_TRUE(mawra::plaview[1]->cuebutton->Value());
    EXPECT_FALSE(mawra::plaview[0]->cuebutton->Value());
    save(QStringLiteral("fast-lamps"));
}

} // namespace
