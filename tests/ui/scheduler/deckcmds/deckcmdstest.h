// The fixture of the small deck command tests: the whole main window on the
// generated skin over the recording stand-in engine, shown offscreen with
// the factory "Manual" tab laid out, a still clock in the test's hand, and
// two fake main decks in place of the window's own, shown on on-screen
// decks 0 and 1. Each fake deck has a stand-in engine player, so the gain
// the engine last applied is what the test tells the stand-in to answer.
#pragma once

#include "tests/support/deckslots.h"
#include "tests/support/vorta_standin.h"
#include "tests/ui/layout/pass/passtest.h"

#include "base/globals/globalsettings.h"
#include "model/decks/pplastate.h"
#include "platform/clock.h"
#include "platform/softlib.h"
#include "ui/main/registry/mawpla.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTest>

#include <array>
#include <algorithm>
#include <cmath>
#include <memory>

namespace deckcmdstest {

inline const QString label = QStringLiteral("ui-scheduler");

// A main deck that plays, holds a track, stands at a position and carries a
// BPM and an output tempo as the test says.
class Deck : public mawpla {
public:
    bool HasContent() override { return content; }
    bool IsPlaying() override { return playing; }
    double Position(std::int64_t) override { return position; }
    using ppla::Position;
    double DeckBPM() override { return bpm; }
    using ppla::DeckBPM;
    double OutputTempo() override { return tempo; }
    bool content = true;
    bool playing = false;
    double position = 0;
    double bpm = 0;
    double tempo = 1;
};

class Fixture : public passtest::Fixture {
protected:
    void SetUp() override
    {
        passtest::Fixture::SetUp();
        clockScope = std::make_unique<platform::ScopedClockSource>(clock);
        saved = {Globals::MixModeValue, Globals::NowPlaying, Globals::otherdeck, Globals::BPMDetectionDecimal};
        savedLink = Globals::LinkMicandTalkover;
        savedAmount = Globals::TalkoverAmount;
        buildWindow(1024, 700);
        if (HasFatalFailure())
            return;
        factoryTabs(QStringLiteral("Manual"));
        start();
        ASSERT_FALSE(main->interf->LockDrawing) << "the layout pass has run";
        installDecks();
        VortaStandin::clear();
    }
    void TearDown() override
    {
        restoreDecks();
        Globals::MixModeValue = saved[0];
        Globals::NowPlaying = saved[1];
        Globals::otherdeck = saved[2];
        Globals::BPMDetectionDecimal = saved[3];
        Globals::LinkMicandTalkover = savedLink;
        Globals::TalkoverAmount = savedAmount;
        passtest::Fixture::TearDown();
        clockScope.reset();
    }

    // The mix mode and now-playing deck set as the setters leave them, and
    // the on-screen decks bound again by them.
    void mix(std::int64_t mode, std::int64_t nowPlaying)
    {
        Globals::MixModeValue = mode;
        Globals::NowPlaying = nowPlaying;
        Globals::otherdeck = 1 - nowPlaying;
        mawra::SetPlayerStateGUI(0);
    }

    // The canvas drawn as it stands now.
    QImage drawn()
    {
        main->interf->DrawAll(nullptr, false, 0);
        return main->interf->dbpv->pv->image();
    }
    // Where a control stands on the canvas.
    static QRect onCanvas(const platform::Ref<sc>& control)
    {
        return QRect(int(control->RealLeft()), int(control->RealTop()), int(control->widout()),
                     int(control->heiout()));
    }
    // A press and release in the middle of the control, a second after the
    // last input.
    void click(const platform::Ref<sc>& control)
    {
        clock.advanceTicks(60);
        const QPoint at = onCanvas(control).center();
        QTest::mousePress(main->interf->canvas(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(main->interf->canvas(), Qt::LeftButton, {}, at);
    }
    // Bright, saturated pixels of the hue (0 to 1, red at both ends) inside
    // the control's place on the canvas: a lit LED.
    static int litPixels(const QImage& image, const platform::Ref<sc>& control, double hue)
    {
        const QRect area = onCanvas(control).intersected(image.rect());
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c(image.pixel(x, y));
                const double h = c.hsvHueF() < 0 ? 0 : c.hsvHueF();
                const double apart = std::min(std::abs(h - hue), 1 - std::abs(h - hue));
                if (c.hsvSaturation() > 120 && c.value() > 170 && apart < 0.06)
                    ++count;
            }
        return count;
    }

    platform::ManualClock clock{1e9};
    guitest::MainDecks<Deck> mainDecks;
    std::array<platform::Ref<Deck>, 2>& decks = mainDecks.decks;

private:
    void installDecks()
    {
        // Each deck gets an engine player, so that the calls it makes reach
        // the stand-in engine.
        mainDecks.install([](Deck& deck) {
            if (!deck.phanv[0])
                deck.phanv[0] = VORTA(player_create)(0, 44100, 44100, false, false, false, 0);
        });
    }
    void restoreDecks() { mainDecks.restore(); }

    // Loaded before the window, so that the whole program runs on it.
    VortaStandinLoaded standin;
    std::unique_ptr<platform::ScopedClockSource> clockScope;
    std::array<std::int64_t, 4> saved{};
    bool savedLink = false;
    double savedAmount = 0;
};

} // namespace deckcmdstest
