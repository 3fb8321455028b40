// The whole program on the JACK server, driven by keys pressed on its real
// window: two tones loaded on decks A and B, Space bound to "Deck Left:
// play/pause" and Right Arrow to "Deck Left: forward". Space plays deck A,
// holding Right Arrow on the paused deck seeks it at factor 2 and the
// release pauses it again; a back step of 5 s at 3 s stands the deck at 0.
#include "tests/ui/mainroad/road/startedprogram.h"
#include "tests/support/jackserver.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/keys/keybmod.h"
#include "model/decks/ppla.h"
#include "platform/dictionary.h"
#include "platform/gui/keystate.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

const QString screens = QStringLiteral("input-deck-keys");
// Mac virtual key codes.
constexpr std::int64_t spaceKey = 49;
constexpr std::int64_t rightArrowKey = 124;
constexpr std::int64_t bKey = 11;

class DeckKeysOnJack : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
        savedGroups = keybmod::ksdi_user;
        keybmod::ksdi_user = {platform::New<platform::Dictionary>()};
    }
    void TearDown() override
    {
        platform::KeyState::Clear();
        keybmod::ksdi_user = savedGroups;
    }
    Ref<KeyShortcutContainer> bind(const QString& name, std::int64_t code)
    {
        auto shortcut = platform::New<KeyShortcutContainer>(code, false, false, false, false);
        keybmod::ksdi_user[0]->SetValue(platform::Variant(name), platform::Variant(shortcut));
        return shortcut;
    }
    static void toFront()
    {
        main()->window->raise();
        main()->window->activateWindow();
        guitest::waitUntil([] { return Globals::fwindow(0) == main()->window.get(); }, 2000);
        main()->interf->canvas()->setFocus();
    }
    // A key held for the time and released; the scheduler's passes poll it.
    static void hold(Qt::Key key, int ms)
    {
        QTest::keyPress(view(), key);
        QTest::qWait(ms);
        QTest::keyRelease(view(), key);
        QTest::qWait(150);
    }
    decltype(keybmod::ksdi_user) savedGroups;
};

TEST_F(DeckKeysOnJack, SpacePlaysHeldRightArrowSeeksAndABackStepStopsAtTheStart)
{
    const QString folder = roadtest::homeFolder(QStringLiteral("deckkeys"));
    roadtest::writeTone(folder + QStringLiteral("/1 one.wav"), 20, 440);
    roadtest::writeTone(folder + QStringLiteral("/2 two.wav"), 20, 550);
    const Ref<songListsc> library = mawra::tlist;
    ASSERT_TRUE(library);
    const QPoint listMiddle(int(library->Left() + library->Width() / 2), int(library->Top() + library->Height() / 2));
    ASSERT_TRUE(dropFiles({folder}, listMiddle));
    ASSERT_TRUE(guitest::waitUntil([&] { return library->ListCount() >= 2; }, 10000)) << library->ListCount();
    ASSERT_TRUE(folderAddEnded());
    const Ref<ppla> deckA = mawra::GuiPlayer(0);
    const Ref<ppla> deckB = mawra::GuiPlayer(1);
    library->UnSelectAll();
    library->Selected(0, true, true);
    main()->MenuLoadSong(0, library);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckA->HasContent(); }, 20000)) << "deck A loaded";
    library->UnSelectAll();
    library->Selected(1, true, true);
    main()->MenuLoadSong(1, library);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckB->HasContent(); }, 20000)) << "deck B loaded";
    ASSERT_FALSE(deckA->IsPlaying());

    bind(QStringLiteral("Deck Left: play/pause"), spaceKey);
    bind(QStringLiteral("Deck Left: forward"), rightArrowKey);
    bind(QStringLiteral("Deck Left: back step b"), bKey)->fval[0] = 5;
    toFront();

    // Space plays deck A: its engine position advances.
    hold(Qt::Key_Space, 120);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckA->IsPlaying(); }, 3000)) << "Space started deck A";
    const double playing = deckA->Position(0);
    EXPECT_TRUE(guitest::waitUntil([&] { return deckA->Position(0) > playing + 0.3; }, 5000));
    EXPECT_FALSE(deckB->IsPlaying()) << "deck B stays";
    hold(Qt::Key_Space, 120);
    ASSERT_TRUE(guitest::waitUntil([&] { return !deckA->IsPlaying(); }, 3000)) << "Space paused deck A";

    // Right Arrow held on the paused deck: it seeks at factor 2 while held
    // and stands paused again after the release.
    const double paused = deckA->Position(0);
    QTest::keyPress(view(), Qt::Key_Right);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckA->forwardbackwarddirection == 1; }, 2000)) << "the seek began";
    EXPECT_DOUBLE_EQ(deckA->forbaratev, 2.0);
    EXPECT_TRUE(guitest::waitUntil([&] { return deckA->Position(0) > paused + 0.5; }, 5000)) << "it seeks forward";
    QTest::keyRelease(view(), Qt::Key_Right);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckA->forwardbackwarddirection == 0; }, 2000)) << "the release";
    QTest::qWait(300);
    EXPECT_FALSE(deckA->IsPlaying()) << "paused again";
    const double released = deckA->Position(0);
    QTest::qWait(400);
    EXPECT_NEAR(deckA->Position(0), released, 0.05) << "it stands";

    // The back step of 5 s at 3 s hands -2 s: the deck stands at the start.
    deckA->Position(true, false, 0, 3.0);
    ASSERT_TRUE(guitest::waitUntil([&] { return std::abs(deckA->Position(0) - 3.0) < 0.1; }, 3000));
    hold(Qt::Key_B, 120);
    EXPECT_TRUE(guitest::waitUntil([&] { return deckA->Position(0) < 0.05; }, 3000)) << deckA->Position(0);
    QTest::qWait(200);
    guitest::saveScreen(screens, QStringLiteral("seek"), main()->interf->dbpv->pv->image());
}

} // namespace
