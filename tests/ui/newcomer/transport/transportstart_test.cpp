// The automatic mix started from the Playback Ctrl panel as a user's real
// mouse starts it, on the program started in the test process with the real
// engine on the JACK server's paced device. A real quick click reaches the
// program as a press and a release queued together: the press of AUTO loads
// the decks and lets the event loop turn meanwhile, so its release comes
// while the press is still being handled. The next click, on the panel's
// start button, must still start deck A. Grabs to build/screens/ui-newcomer/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "tests/support/jackserver.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "ui/controls/genbutra.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

class NewcomerTransport : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
    }

    static Ref<maincontrolssc> controls() { return platform::Cast<maincontrolssc>(mawra::maincontrolsp); }

    // A click as real input brings it: the release already queued when the
    // press is handled. On the main window in front, as click() has it.
    static void queuedClick(const Ref<sc>& control)
    {
        QTest::qWait(700);
        if (Globals::fwindow(0) != main()->window.get()) {
            main()->window->raise();
            main()->window->activateWindow();
            ASSERT_TRUE(guitest::waitUntil([] { return Globals::fwindow(0) == main()->window.get(); }, 2000));
        }
        const QPointF at = onCanvasCenter(control);
        QCoreApplication::postEvent(view(), new QMouseEvent(QEvent::MouseButtonRelease, at, view()->mapToGlobal(at),
                                                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QTest::mousePress(view(), Qt::LeftButton, {}, at.toPoint());
        QTest::qWait(20);
    }

    static QPointF onCanvasCenter(const Ref<sc>& control) { return QPointF(roadtest::onCanvas(control).center()); }
};

TEST_F(NewcomerTransport, ThePanelsStartButtonStartsTheMixAfterAQuickClickOnAuto)
{
    // Three tones dropped on the library list, all of them added to the
    // main playlist with the library's add button.
    const QString folder = roadtest::homeFolder(QStringLiteral("tones"));
    for (int i = 1; i <= 3; ++i)
        roadtest::writeTone(folder + QStringLiteral("/%1 tone.wav").arg(i), 20, 300 + 110 * i);
    const Ref<songListsc> library = mawra::tlist;
    ASSERT_TRUE(library && library->Library());
    ASSERT_TRUE(dropFiles({folder}, QPoint(int(library->Left() + library->Width() / 2),
                                           int(library->Top() + library->Height() / 2))));
    ASSERT_TRUE(guitest::waitUntil([&] { return library->ListCount() == 3; }, 10000)) << library->ListCount();
    QTest::mouseClick(view(), Qt::LeftButton, {}, roadtest::rowPoint(library, 0));
    QTest::qWait(600);
    library->SetSelection(0, library->ListCount());
    click(mawra::libraryarea->AddToPlaylistButton);
    ASSERT_TRUE(guitest::waitUntil([] { return mawra::sublist->ListCount() == 3; }, 10000))
        << mawra::sublist->ListCount();

    ASSERT_NO_FATAL_FAILURE(queuedClick(controls()->autobutton));
    ASSERT_EQ(Globals::MixMode(), 2);
    ASSERT_TRUE(guitest::waitUntil([] { return mawra::pla[0]->HasContent() && mawra::pla[1]->HasContent(); }, 20000))
        << "both decks loaded";
    // A user looks before the next click: longer than the canvas waits for
    // a press's lost release.
    QTest::qWait(2500);
    EXPECT_FALSE(mawra::pla[0]->IsPlaying());

    click(controls()->automixb[0]);
    EXPECT_TRUE(guitest::waitUntil([] { return mawra::pla[0]->IsPlaying(); }, 10000))
        << "the start button started no deck; now playing " << Globals::NowPlaying;
    EXPECT_FALSE(mawra::pla[1]->IsPlaying());
    QTest::qWait(500);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-newcomer"), QStringLiteral("transport-start-after-auto"),
                                    main()->interf->dbpv->pv->image()));
}

} // namespace
