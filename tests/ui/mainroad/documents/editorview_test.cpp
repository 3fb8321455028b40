// The composition editor's view in the started program: "Decks" →
// "Editor A" shows it; a right click on its part list and "Add Part" makes
// a part; two song-list rows dragged onto its track list become that part's
// tracks; a right click on the part row and "Duplicate" copies the part
// with its tracks. Grab to build/screens/composition-view/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "composition/complayerpart.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "model/decks/ppla.h"
#include "ui/composition/complayerlistsc.h"
#include "ui/composition/view/complayerview.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenu.h"

using platform::New;
using platform::Ref;

namespace {

class EditorViewInTheProgram : public roadtest::StartedProgram {
protected:
    // A right click at the point and a click on the menu's entry, under a
    // still clock so that the release does not close the menu.
    static bool chooseFromMenuAt(QPoint at, const QString& entry)
    {
        platform::ManualClock clock(1e9);
        const platform::ScopedClockSource still(clock);
        QTest::qWait(700);
        QTest::mouseClick(view(), Qt::RightButton, {}, at);
        if (!guitest::waitUntil([] { return bool(main()->interf->CurrentMenu); }))
            return false;
        return clickMenuEntry(main()->interf->CurrentMenu, entry);
    }
};

TEST_F(EditorViewInTheProgram, TracksDraggedFromTheLibraryAndAPartDuplicatedFromItsMenu)
{
    const Ref<compLayer> document = Globals::complayerp[0];
    ASSERT_TRUE(document);
    const Ref<DMenu> decks = openBarMenu(QStringLiteral("Decks"));
    ASSERT_TRUE(decks);
    ASSERT_TRUE(clickMenuEntry(decks, QStringLiteral("Editor A")));
    const Ref<complayerview> editor = playbackOptions::complview[0];
    ASSERT_TRUE(guitest::waitUntil([&] { return editor->s_Visibleget() && editor->partlistview->s_Visibleget(); }));
    const Ref<compLayerListsc> parts = editor->listviews[0];
    const Ref<compLayerListsc> tracks = editor->listviews[1];

    // A part from the part list's menu.
    document->fold[0]->part.clear();
    editor->updateLists();
    ASSERT_TRUE(chooseFromMenuAt(roadtest::onCanvas(editor->partlistview).center(), QStringLiteral("Add Part")));
    ASSERT_TRUE(guitest::waitUntil([&] { return document->PartCount() == 1 && document->Curp(); }));

    // Two songs in a song list, both selected, dragged onto the track list.
    // The main playlist stands beside the editor; the library list lies
    // below the window's height while the editor is shown.
    const QString folder = roadtest::homeFolder(QStringLiteral("editorview"));
    auto playlist = Module2::NewEditPlaylist();
    for (const char* name : {"one.wav", "two.wav"}) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        roadtest::writeTone(path, 2, 440);
        auto song = New<Song>();
        song->titlevalue = QString::fromLatin1(name);
        song->path(New<platform::FolderItem>(path)->URLPath());
        playlist->itemvalue.append(New<plit>(song));
    }
    const Ref<songListsc> library = mawra::sublist;
    library->lockload[0] = 0;
    library->LoadPlaylist(New<plitlivie>(playlist), -1);
    ASSERT_EQ(library->ListCount(), 2);
    library->listn(false, 0);
    library->Selected(1, false, true);
    QTest::qWait(600);
    dragWithMouse(roadtest::rowPoint(library, 0), roadtest::onCanvas(editor->filelistview).center(), 10);
    ASSERT_TRUE(guitest::waitUntil([&] { return document->Curp() && document->Curp()->layer.size() == 2; }, 10000))
        << (document->Curp() ? document->Curp()->layer.size() : 0);

    // "Duplicate" from the menu of the part's row.
    ASSERT_TRUE(chooseFromMenuAt(roadtest::rowPoint(parts, 0), QStringLiteral("Duplicate")));
    ASSERT_TRUE(guitest::waitUntil([&] { return document->PartCount() == 2; }));
    for (const Ref<compLayerPart>& part : document->CurFold()->part)
        EXPECT_EQ(part->layer.size(), 2u) << part->name.toStdString();
    EXPECT_EQ(parts->ListCount(), 2);
    EXPECT_EQ(tracks->ListCount(), 2);

    // The lists show their rows: the rows' area differs from the empty
    // storage list's.
    QTest::qWait(300);
    const QImage image = main()->interf->dbpv->pv->image();
    guitest::saveScreen(QStringLiteral("composition-view"), QStringLiteral("editor"), image);
    const auto coloursIn = [&](const QRect& area) {
        std::set<QRgb> seen;
        for (int y = area.top(); y < area.top() + 30 && y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                seen.insert(image.pixel(x, y));
        return seen.size();
    };
    EXPECT_GT(coloursIn(roadtest::onCanvas(editor->partlistview)), 3u) << "the part rows are drawn";
    EXPECT_GT(coloursIn(roadtest::onCanvas(editor->filelistview)), 3u) << "the track rows are drawn";

    // The first track's "Load to Deck" ▸ "A" puts its song on deck A, in
    // manual mixing.
    Globals::SetMixMode(false, 0);
    ASSERT_TRUE(Globals::mmoMan());
    tracks->listn(false, 0);
    const Ref<complayerLayer> first = document->Curp()->layer[0];
    ASSERT_TRUE(first->selected);
    const QString firstPath = first->item->Song()->path();
    {
        platform::ManualClock clock(1e9);
        const platform::ScopedClockSource still(clock);
        QTest::qWait(700);
        QTest::mouseClick(view(), Qt::RightButton, {}, roadtest::rowPoint(tracks, 0));
        ASSERT_TRUE(guitest::waitUntil([] { return bool(main()->interf->CurrentMenu); }));
        const Ref<DMenu> menu = main()->interf->CurrentMenu;
        Ref<DMenu> decksMenu;
        for (std::size_t i = 0; i < menu->Items.size(); ++i)
            if (menu->Items[i]->text == QStringLiteral("Load to Deck")) {
                decksMenu = menu->Items[i]->SubMenu;
                // Resting on the entry opens its submenu.
                const QPoint at(int(menu->left + 30), int(menu->top + menu->ItemTop[i] + menu->RowHeight() / 2));
                QTest::mouseMove(view(), at + QPoint(3, 0));
                QTest::mouseMove(view(), at);
            }
        ASSERT_TRUE(decksMenu);
        EXPECT_EQ(decksMenu->name, QStringLiteral("layer load menu 1"));
        // The submenu is drawn beside its entry, in the menu's picture.
        ASSERT_TRUE(guitest::waitUntil([&] { return decksMenu->ItemTop.size() == 5; }));
        save(QStringLiteral("load-to-deck"));
        ASSERT_FALSE(menu->menuOnLeft);
        const QPoint entryA(int(menu->left + menu->width + 15),
                            int(menu->top + menu->submenutop + decksMenu->ItemTop[0] + decksMenu->RowHeight() / 2));
        QTest::mouseMove(view(), entryA);
        QTest::qWait(600);
        QTest::mouseClick(view(), Qt::LeftButton, {}, entryA);
    }
    const auto onDeckA = [&] {
        const Ref<ppla>& deck = platform::At(mawra::pla, mawra::TrueIndex(0));
        return deck && deck->TheItem && deck->TheItem->Song() && deck->TheItem->Song()->path() == firstPath;
    };
    EXPECT_TRUE(guitest::waitUntil(onDeckA, 10000)) << firstPath.toStdString();
}

} // namespace
