// The first look at the decks on the started program: a library row dragged
// onto a deck as a tool or a quick hand drags it (press, a jump to the deck
// and the release, faster than the canvas paces its drags) loads the deck
// and leaves no drag picture behind.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "base/values/tabclass.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/playerjogwheelra.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

const QString shots = QStringLiteral("ui-newcomer");

class FirstLook : public roadtest::StartedProgram {
protected:
    // Two tones in the library and the Manual tab, whose decks show their
    // player panels.
    static void SetUpTestSuite()
    {
        roadtest::StartedProgram::SetUpTestSuite();
        if (!up)
            return;
        const QString folder = roadtest::homeFolder(QStringLiteral("look"));
        roadtest::writeTone(folder + QStringLiteral("/1 first.wav"), 30, 440);
        roadtest::writeTone(folder + QStringLiteral("/2 second.wav"), 30, 550);
        const Ref<songListsc> library = mawra::tlist;
        const QPoint middle(int(library->Left() + library->Width() / 2), int(library->Top() + library->Height() / 2));
        dropFiles({folder}, middle);
        guitest::waitUntil([&] { return library->ListCount() == 2; }, 10000);
        for (qsizetype i = 0; i < Globals::MainTabs.size(); ++i)
            if (Globals::MainTabs[i]->Name == QStringLiteral("Manual"))
                main()->MainTabPanel_Loadtcon(main()->MainTabPanel, i);
        QTest::qWait(500);
    }

    static void move(QPoint at)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), view()->mapToGlobal(QPointF(at)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view(), &event);
    }
};

QString titleOf(const Ref<ppla>& deck)
{
    return deck->TheItem && deck->TheItem->oso ? deck->TheItem->oso->Title(0) : QString();
}

TEST_F(FirstLook, AQuickDragOfALibraryRowOntoADeckLoadsItAndLeavesNoPicture)
{
    const Ref<songListsc> library = mawra::tlist;
    ASSERT_EQ(library->ListCount(), 2);
    const struct {
        const char* name;
        std::int64_t row, deck;
        int pauseMs; // after the press
    } cases[] = {{"first-to-A", 0, 0, 0}, {"second-to-B", 1, 1, 0}, {"first-to-B-after-a-pause", 0, 1, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<PlayerContainer> panel = mawra::plaview[std::size_t(c.deck)];
        ASSERT_TRUE(panel && panel->s_Visibleget());
        const QPoint from = roadtest::rowPoint(library, c.row);
        const QPoint to = roadtest::onCanvas(panel->jog).center();
        QTest::mouseClick(view(), Qt::LeftButton, {}, from);
        QTest::qWait(700);
        // The press, a first step out of the row, the jump and the release
        // at once: the jump comes sooner after the step than the canvas
        // delivers drags.
        QTest::mousePress(view(), Qt::LeftButton, {}, from);
        if (c.pauseMs > 0)
            QTest::qWait(c.pauseMs);
        move(from + QPoint(6, -6));
        move(to);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, to);
        const QString expected = library->plit(c.row)->oso->Title(0);
        EXPECT_TRUE(guitest::waitUntil([&] { return titleOf(mawra::pla[std::size_t(c.deck)]) == expected; }, 10000))
            << "the deck holds " << qPrintable(titleOf(mawra::pla[std::size_t(c.deck)]));
        // Past the canvas's drag pacing and a few of the window's ticks.
        QTest::qWait(800);
        const Ref<pgui> host = main()->interf;
        EXPECT_FALSE(host->CurrentDragItem) << "no drag runs after the release";
        EXPECT_FALSE(host->OverPocture) << "no picture over the canvas";
        EXPECT_EQ(host->OverLastX, -1);
        // The canvas as shown against the controls composed alone, where the
        // drag's picture would stand.
        const QImage shown = main()->interf->dbpv->pv->image();
        const QRect around = QRect(to - QPoint(120, 30), to + QPoint(220, 30)).intersected(shown.rect());
        auto composed = platform::New<Pocture>(shown.width(), shown.height(), 32);
        host->DrawAll(composed->Grophics(), false, 2);
        const QImage controls = composed->pv->image();
        int differing = 0;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                differing += shown.pixel(x, y) != controls.pixel(x, y);
        EXPECT_LT(differing, 20) << "pixels near the drop that no control drew";
        guitest::saveScreen(shots, QStringLiteral("look-drag-%1").arg(QLatin1String(c.name)), shown);
    }
}

} // namespace
