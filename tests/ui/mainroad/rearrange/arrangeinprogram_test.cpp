// The Arrange tool in the started program: five entries of the main
// playlist, the song list's context menu opened by a right click, "Order",
// "Rearrange by Numbers...", numbers typed on the panel's window with the
// prelisten following the current entry, the rest appended after a
// question, "Done" reordering the list.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/settings/prefs.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/dialogs/confirmmodalrect.h"
#include "ui/lists/rearrange/freerect.h"
#include "ui/lists/rearrange/secondrearrange.h"
#include "ui/lists/rearrange/secondrearrangesc.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/mawra.h"


using platform::Ref;

namespace {

const QString grabs = QStringLiteral("ui-rearrange-tabs");

class ArrangeInTheProgram : public roadtest::StartedProgram {
protected:
    static QStringList titles()
    {
        QStringList out;
        const Ref<songListsc>& list = mawra::sublist;
        for (std::int64_t i = 0; list && i < list->ListCount(); ++i)
            if (const Ref<plit> entry = list->plit(i))
                out.append(entry->Title(0));
        return out;
    }
    // Five two-second tones "1" ... "5" appended to the main playlist.
    static void fillPlaylist()
    {
        const QString folder = roadtest::homeFolder(QStringLiteral("arrange"));
        std::vector<Ref<plit>> entries;
        for (int n = 1; n <= 5; ++n) {
            const QString path = folder + QStringLiteral("/%1.wav").arg(n);
            roadtest::writeTone(path, 2, 220.0 * n);
            auto song = platform::New<Song>();
            song->SetTitle(QString::number(n));
            song->path(platform::New<platform::FolderItem>(path)->URLPath());
            entries.push_back(platform::New<plit>(song));
        }
        mawra::sublist->Addrows(entries);
    }
    // The main window's canvas as drawn, saved under the name.
    static void grab(const QString& name)
    {
        QTest::qWait(60);
        guitest::saveScreen(grabs, name, main()->interf->dbpv->pv->image());
    }
    // A press and a release in the middle of the panel's control.
    static void clickOn(QWidget* canvas, const Ref<sc>& control)
    {
        const QPoint at(int(control->lef + control->wid / 2), int(control->topp + 16 + control->hei / 2));
        QTest::mousePress(canvas, Qt::LeftButton, {}, at);
        QTest::qWait(80);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
        QTest::qWait(20);
    }
    static void typeOn(QWidget* canvas, const QString& keys)
    {
        for (const QChar c : keys) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(canvas, Qt::Key_Return);
            else
                QTest::keyClick(canvas, char(c.unicode()));
            QTest::qWait(30);
        }
    }
};

} // namespace

TEST_F(ArrangeInTheProgram, NumbersTypedOnThePanelReorderTheMainPlaylistOnDone)
{
    Globals::Prefs->SetInt(QStringLiteral("rearrange auto play"), 1);
    fillPlaylist();
    const Ref<songListsc> list = mawra::sublist;
    ASSERT_TRUE(list);
    const QStringList before = titles();
    ASSERT_GE(before.size(), 5);
    const QStringList own = before.mid(before.size() - 5);
    ASSERT_EQ(own, (QStringList{"1", "2", "3", "4", "5"}));
    ASSERT_EQ(before.size(), 5) << "a first start has an empty main playlist";

    QTest::qWait(700);
    QTest::mouseClick(view(), Qt::RightButton, {}, roadtest::rowPoint(list, 1));
    ASSERT_TRUE(guitest::waitUntil([] { return bool(main()->interf->CurrentMenu); })) << "the list menu opens";
    const Ref<DMenu> menu = main()->interf->CurrentMenu;
    // The pointer rests on "Order", which opens its submenu; the keys enter
    // it and walk down to its last entry.
    const qsizetype order = menu->ItemTexts().indexOf(QStringLiteral("Order"));
    ASSERT_GE(order, 0) << menu->ItemTexts().join('|').toStdString();
    const QPoint onOrder(int(menu->left + 30), int(menu->top + menu->ItemTop[std::size_t(order)] + menu->RowHeight() / 2));
    QTest::mouseMove(view(), onOrder + QPoint(3, 0));
    QTest::mouseMove(view(), onOrder);
    ASSERT_TRUE(guitest::waitUntil([&] { return bool(menu->submenu); })) << "the order submenu opens";
    const Ref<DMenu> submenu = menu->submenu;
    QTest::keyClick(view(), Qt::Key_Right);
    for (int step = 0; step < 15 && submenu->selectedtext() != QLatin1String("Rearrange by Numbers..."); ++step)
        QTest::keyClick(view(), Qt::Key_Down);
    ASSERT_EQ(submenu->selectedtext(), "Rearrange by Numbers...");
    grab(QStringLiteral("arrange-menu"));
    QTest::keyClick(view(), Qt::Key_Return);
    ASSERT_TRUE(guitest::waitUntil([&] { return list->secondrearrangeviewp && list->secondrearrangeviewp->freerectp; }))
        << "the Arrange panel opens";
    const Ref<secondrearrangesc> panel = list->secondrearrangeviewp;
    const Ref<secondrearrange> model = list->secondrearrangep;
    ASSERT_EQ(model->Count(), 5) << "all entries, since fewer than two are selected";
    DrawnDialog& window = *panel->freerectp;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
    QWidget* canvas = window.Main->canvas();

    typeOn(canvas, QStringLiteral("3"));
    const Ref<ppla> preview = mainwindow::PreviewPlayer;
    ASSERT_TRUE(preview);
    ASSERT_TRUE(guitest::waitUntil([&] { return preview->TheItem && preview->TheItem->Title(0) == "3"; }))
        << "the prelisten follows the complete number";
    QTest::qWait(100);
    guitest::saveScreen(grabs, QStringLiteral("arrange-program"), window.window()->grab().toImage());
    typeOn(canvas, QStringLiteral("\n1\n"));
    EXPECT_EQ(model->numlist, (std::vector<std::int64_t>{3, 1}));

    // "Remaining To" asks first; Return on the question appends the rest in
    // their order. "Done" closes the window and the list takes the order.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        if (!confirmmodalrect::exists() || !confirmmodalrect::instance()->IsVisible())
            return;
        answer.stop();
        const Ref<confirmmodalrect> question = confirmmodalrect::instance();
        guitest::saveScreen(grabs, QStringLiteral("arrange-question"), question->window()->grab().toImage());
        QTest::keyClick(question->Main->canvas(), Qt::Key_Return);
    });
    answer.start();
    clickOn(canvas, panel->remainb);
    answer.stop();
    EXPECT_EQ(model->numlist, (std::vector<std::int64_t>{3, 1, 2, 4, 5}));
    clickOn(canvas, panel->doneb);
    ASSERT_TRUE(guitest::waitUntil([&] { return !window.IsVisible(); })) << "Done closes the panel";
    EXPECT_EQ(titles(), (QStringList{"3", "1", "2", "4", "5"}));
    grab(QStringLiteral("arrange-done"));
    Globals::Prefs->SetInt(QStringLiteral("rearrange auto play"), 0);
}
