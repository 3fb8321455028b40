// The whole program on the JACK server: the menus' deck loads put the first
// selected library rows onto decks A and B, and switching from manual to
// automatic mixing places both decks' entries at the head of the main
// playlist, the now-playing deck's first.
#include "tests/ui/mainroad/road/startedprogram.h"
#include "tests/support/jackserver.h"

#include "base/globals/globalsettings.h"
#include "base/system/device.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "ui/library/librarycontainer.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <QFileInfo>
#include <QUrl>

using platform::Ref;

namespace {

constexpr std::uint32_t rate = 48000;

QString fileOf(const Ref<plit>& entry)
{
    return entry && entry->oso ? QFileInfo(QUrl(entry->oso->path()).toLocalFile()).fileName() : QString();
}

class MenuLoadOnJack : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
    }
};

TEST_F(MenuLoadOnJack, MenuLoadsFillBothDecksAndTheAutomaticModePlacesThemAtTheHead)
{
    const QString folder = roadtest::homeFolder(QStringLiteral("adding"));
    const char* names[] = {"1 one.wav", "2 two.wav", "3 three.wav"};
    for (int i = 0; i < 3; ++i)
        roadtest::writeTone(folder + QLatin1Char('/') + QLatin1String(names[i]), 6 + i, 440 + 110 * i, rate);
    const Ref<songListsc> library = mawra::tlist;
    ASSERT_TRUE(library);
    const QPoint listMiddle(int(library->Left() + library->Width() / 2), int(library->Top() + library->Height() / 2));
    ASSERT_TRUE(dropFiles({folder}, listMiddle));
    ASSERT_TRUE(guitest::waitUntil([&] { return library->ListCount() == 3; }, 10000)) << library->ListCount();
    ASSERT_EQ(Globals::MixMode(), 0) << "a first start mixes by hand";

    // Deck A from the given list: row 2 is the current row, row 0 the first
    // selected one.
    const Ref<ppla> deckA = mawra::pla[0];
    const Ref<ppla> deckB = mawra::pla[1];
    library->listn(false, 2);
    library->Selected(0, true, true);
    main()->MenuLoadSong(0, library);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckA->HasContent(); }, 20000)) << "deck A loaded";
    EXPECT_EQ(fileOf(deckA->TheItem), QLatin1String(names[0]));

    // Deck B with no list given: the focused library list's selection.
    main()->interf->SetFocusedControl(mawra::tlistview);
    library->UnSelectAll();
    library->Selected(1, true, true);
    main()->MenuLoadSong(1, nullptr);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckB->HasContent(); }, 20000)) << "deck B loaded";
    EXPECT_EQ(fileOf(deckB->TheItem), QLatin1String(names[1]));

    // Neither deck plays and the crossfader stands in the middle: deck A is
    // the now-playing deck once the automatic mix takes over.
    const Ref<songListsc> playlist = mawra::sublist;
    const std::int64_t before = playlist->ListCount();
    Globals::SetMixMode(false, 2);
    ASSERT_EQ(Globals::NowPlaying, 0);
    EXPECT_EQ(playlist->ListCount(), before + 2);
    EXPECT_EQ(playlist->AudioItemT(0, 0), deckA->TheItem) << "deck A's entry itself heads the automatic part";
    EXPECT_EQ(playlist->AudioItemT(1, 0), deckB->TheItem);
    QTest::qWait(100);
    guitest::saveScreen(QStringLiteral("ui-library-import"), QStringLiteral("menu-placed"),
                        main()->interf->dbpv->pv->image());

    // Back to manual and on again: both already stand there, nothing more.
    Globals::SetMixMode(false, 0);
    Globals::SetMixMode(false, 2);
    EXPECT_EQ(playlist->ListCount(), before + 2);
    Globals::SetMixMode(false, 0);
}

} // namespace
