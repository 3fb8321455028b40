// The image list panel built on a canvas in its two forms: its children and
// columns, its layout, the divider between the list and the playlist
// column, its buttons and filter field, the slideshow's start and stop, and
// the panel as drawn. Grabs to build/screens/ui-picturewindow/.
#include "tests/ui/pictures/imagelisttest.h"

#include "base/values/columnstore.h"
#include "platform/gui/cursor.h"
#include "tests/platform/qstring_printer.h"
#include "tests/support/guiapp.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/columnsc.h"
#include "ui/pictures/slideshow/slideshowwin.h"

using namespace imagelisttest;

namespace {

using ImageListPanel = imagelisttest::Fixture;

QStringList columnsOf(const Ref<ColumnStore>& store)
{
    QStringList out;
    for (const Ref<ColumnStoreItem>& column : store->Column)
        out << column->OneName();
    return out;
}

// The same titles for columns made from the given ones.
QStringList columns(std::initializer_list<const char*> titles)
{
    QStringList out;
    for (const char* title : titles)
        out << ColumnStoreItem(QString::fromLatin1(title), 100).OneName();
    return out;
}

TEST_F(ImageListPanel, EachFormBuildsItsChildrenInOrderWithItsColumns)
{
    // The columns as built, before any layout sizes them.
    const Ref<piclistsc> plain = panel(600, 400, 0, QStringLiteral("history"), false);
    EXPECT_EQ(plain->Controls, (std::vector<Ref<sc>>{plain->listview, plain->listScroll, plain->ef}));
    EXPECT_EQ(columnsOf(plain->cols), columns({"Title", "Url"}));
    // Fitted to the list at once: the set keeps its proportions.
    EXPECT_EQ(plain->cols->TotalWidth(), plain->list.Get()->Width());
    EXPECT_GT(plain->cols->Column[0]->Width, plain->cols->Column[1]->Width);
    EXPECT_FALSE(plain->list.Get()->columnsp);
    EXPECT_FALSE(plain->plist || plain->libpop || plain->runb);
    EXPECT_EQ(plain->list.Get()->Current, picmod::historyv[0]) << "the history panel shows the history";

    const Ref<piclistsc> library = panel(800, 500, 2, QStringLiteral("img lib"), false);
    const std::vector<Ref<sc>> expected{library->listview,        library->listScroll, library->listcolumns,
                                        library->ef,              library->libpop,     library->brow->ListView[0],
                                        library->brow->ListView[1], library->plistview, library->plistScroll,
                                        library->plistthumb,      library->runb,       library->optionsb,
                                        library->addbtn};
    EXPECT_EQ(library->Controls, expected);
    EXPECT_EQ(columnsOf(library->cols), columns({"Title", "Fold", "File Size"}));
    EXPECT_EQ(library->cols->TotalWidth(), library->list.Get()->Width());
    EXPECT_GT(library->cols->Column[1]->Width, library->cols->Column[0]->Width) << "Fold started widest";
    EXPECT_EQ(library->list.Get()->columnsp, library->cols);
    EXPECT_EQ(library->plist->id_, QStringLiteral("img libimg plist"));
    EXPECT_EQ(library->libpop->addedFunctions, (QStringList{"New", "Rename", "Delete Library"}));
    EXPECT_EQ(library->runb->s_name, QStringLiteral("Start"));
    EXPECT_EQ((std::vector<std::int64_t>{library->runb->wid, library->optionsb->wid, library->addbtn->wid}),
              (std::vector<std::int64_t>{98, 98, 50}));
    EXPECT_EQ(library->plist->Current, picmod::imglibplistv[0]);
    EXPECT_TRUE(library->Setup()) << "the empty image playlist has its slideshow set-up";
    EXPECT_EQ(library->lastActive.Get(), library->list.Get());

    // A second build of a built panel adds nothing.
    EXPECT_FALSE(library->Event_adders());
    EXPECT_EQ(library->Controls.size(), expected.size());
}

TEST_F(ImageListPanel, TheLayoutPlacesTheBrowserTheListAndThePlaylistColumn)
{
    struct Case {
        std::int64_t width;
        std::int64_t playlistWidth;
        std::int64_t listLeft, listWidth, playlistLeft, playlistWidthShown, maxWidth;
    };
    for (const Case& c : {Case{800, 0, 196, 344, 544, 256, 509}, Case{800, 300, 196, 300, 500, 300, 509},
                          Case{500, 0, 196, 90, 290, 256, 209}}) {
        const Ref<piclistsc> shown = panel(c.width, 500, 2);
        shown->Setup()->plistWidth = c.playlistWidth;
        shown->Resized();
        const std::string at = "width " + std::to_string(c.width) + ", column " + std::to_string(c.playlistWidth);
        EXPECT_EQ(shown->listview->ActualLeft(), c.listLeft) << at;
        EXPECT_EQ(shown->listview->ActualWidth(), c.listWidth) << at;
        EXPECT_EQ(shown->plistview->lef, c.playlistLeft) << at;
        EXPECT_EQ(shown->plistview->ActualWidth(), c.playlistWidthShown) << at;
        EXPECT_EQ(shown->plistmaxw, c.maxWidth) << at;
        // The "Add" button closes the top row at the list's right end.
        EXPECT_EQ(shown->addbtn->lef + shown->addbtn->wid, c.listLeft + c.listWidth) << at;
        EXPECT_EQ(shown->ef->wid, c.listWidth - 55) << at;
    }

    // hei 500 with an 18 high pop-up: two browser lists of 237.
    const Ref<piclistsc> shown = panel(800, 500, 2);
    EXPECT_EQ((std::vector<std::int64_t>{shown->brow->ListView[0]->topp, shown->brow->ListView[1]->topp,
                                         shown->brow->ListView[0]->hei}),
              (std::vector<std::int64_t>{22, 263, 237}));
    // The preview has the main screen's shape: 1080 / 1920 x 256 = 144.
    EXPECT_EQ(shown->plistthumb->hei, 144);
    EXPECT_EQ(shown->plistthumb->topp, 500 - 144 - 3);
    EXPECT_EQ(shown->runb->topp, 25);
    EXPECT_EQ(shown->optionsb->lef, shown->runb->lef + 98 + 4);
    EXPECT_EQ(shown->listview->ActualTop(), 25 + shown->listcolumns->hei);

    // "picwin hide playlist" gives the whole column to the preview.
    Globals::Prefs->SetInt(QStringLiteral("picwin hide playlist"), 1);
    shown->Resized();
    EXPECT_FALSE(shown->plistview->s_Visibleget());
    EXPECT_FALSE(shown->runb->s_Visibleget());
    EXPECT_FALSE(shown->optionsb->s_Visibleget());
    EXPECT_EQ(shown->plistthumb->topp, 25 + shown->runb->hei + 8);
    EXPECT_EQ(shown->plistthumb->topp + shown->plistthumb->hei, 500 - 6);
    Globals::Prefs->SetInt(QStringLiteral("picwin hide playlist"), 0);
    shown->Resized();
    EXPECT_TRUE(shown->plistview->s_Visibleget() && shown->runb->s_Visibleget() && shown->optionsb->s_Visibleget());

    // The plain form: list and filter across the whole width.
    const Ref<piclistsc> plain = panel(600, 400, 0, QStringLiteral("bookmarks"));
    EXPECT_EQ(plain->listview->ActualLeft(), 0);
    EXPECT_EQ(plain->listview->ActualWidth(), 600);
    EXPECT_EQ(plain->listview->ActualTop(), 25);
    EXPECT_EQ((std::vector<std::int64_t>{plain->ef->lef, plain->ef->topp, plain->ef->wid}),
              (std::vector<std::int64_t>{0, 0, 600}));
    EXPECT_EQ(plain->plistmaxw, 505);
    EXPECT_FALSE(plain->Event_mouseDown(300, 100)) << "the plain form has no divider";
}

TEST_F(ImageListPanel, DraggingTheDividerSetsThePlaylistWidthWithinItsBounds)
{
    const Ref<piclistsc> shown = panel(800, 500, 2);
    // The divider runs from the list box's right edge to the playlist's left.
    EXPECT_FALSE(shown->Event_mouseDown(539, 100));
    EXPECT_TRUE(shown->Event_mouseDown(544, 100));
    EXPECT_TRUE(shown->Event_mouseDown(540, 100));
    EXPECT_EQ(shown->dragn, (std::array<std::int64_t, 4>{1, 540, 100, 256}));

    struct Case {
        std::int64_t x;
        std::int64_t width;
    };
    for (const Case& c : {Case{500, 296}, Case{0, 509}, Case{780, 95}}) {
        shown->Event_mousedrag(c.x, 300);
        EXPECT_EQ(shown->Setup()->plistWidth, c.width) << "dragged to " << c.x;
        EXPECT_EQ(shown->plistview->ActualWidth(), c.width) << "laid out again";
    }

    // Through the canvas: a press on the divider and a drag to the left.
    shown->Setup()->plistWidth = 0;
    shown->Resized();
    QWidget* widget = canvas->canvas();
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(542, 300));
    QTest::mouseMove(widget, QPoint(502, 300));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(502, 300));
    EXPECT_EQ(shown->Setup()->plistWidth, 296);

    // The splitter cursor over the divider, the standard one off it.
    shown->Resized();
    shown->Event_mousemove(shown->plistview->lef - 1, 100);
    EXPECT_EQ(canvas->MouseCursorOwner, QStringLiteral("list1"));
    shown->Event_mousemove(300, 100);
    EXPECT_NE(canvas->MouseCursorOwner, QStringLiteral("list1"));
}

TEST_F(ImageListPanel, TheButtonsAndTheFilterReachThePanel)
{
    const Ref<piclistsc> shown = panel(800, 500, 2);
    const auto notify = [&](const Ref<sc>& control, std::int64_t kind) {
        return shown->Event_interfacEvents(control->s_name, platform::Variant(), kind, 0, control, false, false);
    };
    picmod::imglibListn = 0;
    EXPECT_EQ(notify(shown->libpop, 0).IntegerValue(), 0);
    EXPECT_FALSE(notify(shown->runb, 0).BooleanValue());

    // A press on "Start" does nothing; the release starts the slideshow.
    notify(shown->runb, 2);
    EXPECT_EQ(shown->running, 0);
    EXPECT_FALSE(shown->runWin);
    notify(shown->runb, 33);
    EXPECT_EQ(shown->running, 1);
    ASSERT_TRUE(shown->runWin);
    EXPECT_EQ(shown->runWin->weblist.Get(), shown);
    EXPECT_TRUE(shown->runWin->isVisible()) << "shown once started";
    EXPECT_TRUE(notify(shown->runb, 0).BooleanValue());
    // On the main screen the stop closes the window.
    notify(shown->runb, 33);
    EXPECT_EQ(shown->running, 0);
    EXPECT_FALSE(shown->runWin);

    // On a second screen with "Keep Background" on the window stays behind.
    screens({{0, 0, 1920, 1080, 0, 0, 1920, 1080}, {1920, 0, 1280, 1024, 1920, 0, 1280, 1024}});
    shown->Setup()->intv[3] = 1;
    shown->Setup()->intv[1] = 1;
    shown->StartStop(1);
    const Ref<slideshowwin> window = shown->runWin;
    shown->StartStop(1);
    EXPECT_EQ(shown->running, 0);
    EXPECT_EQ(shown->runWin, window) << "kept as the background";
    shown->updateBackground();
    EXPECT_EQ(shown->runWin, window);
    shown->Setup()->intv[1] = 0;
    shown->updateBackground();
    EXPECT_FALSE(shown->runWin);

    // The filter sets the view's search; the timer reloads 41 ticks later.
    const Ref<songListsc> list = shown->list.Get();
    list->Current->playlist->itemvalue = {entry(QStringLiteral("beach")), entry(QStringLiteral("city"))};
    list->Load(-1);
    ASSERT_EQ(list->ListCount(), 2);
    shown->ef->Text(QStringLiteral("bea"));
    notify(shown->ef, 3);
    EXPECT_EQ(list->Current->SearchString(), QStringLiteral("bea"));
    ticks(40);
    shown->timer();
    EXPECT_EQ(list->ListCount(), 2) << "not yet at 40 ticks";
    ticks(1);
    shown->timer();
    EXPECT_EQ(list->ListCount(), 1);
    EXPECT_EQ(shown->listloadtimer, 0);
}

TEST_F(ImageListPanel, ThePreviewShowsTheSelectedPlaylistEntry)
{
    const Ref<piclistsc> shown = panel(800, 500, 2);
    const Ref<plit> first = entry(QStringLiteral("one"));
    shown->plist->Current->playlist->itemvalue = {first, entry(QStringLiteral("two"))};
    shown->plist->Load(-1);
    shown->updThumb();
    EXPECT_FALSE(shown->previewed) << "no row selected";
    shown->plist->listn(false, 0);
    shown->updThumb();
    EXPECT_EQ(shown->previewed, first);
}

TEST_F(ImageListPanel, TheLibraryPanelIsDrawnWithItsListsAndButtons)
{
    picmod::ensureLists();
    picmod::imglib[0]->Name(QStringLiteral("Holiday"));
    picmod::imglib[0]->itemvalue = {entry(QStringLiteral("beach.jpg")), entry(QStringLiteral("city.jpg"))};
    const Ref<piclistsc> shown = panel(900, 640, 2);
    shown->list.Get()->Load(-1);
    shown->plist->Current->playlist->itemvalue = {entry(QStringLiteral("sunset.jpg"))};
    shown->plist->Load(-1);
    shown->Resized();
    shown->Draw(nullptr, false, false);
    canvas->RefreshAll();
    QTest::qWait(60);
    const QImage drawn = canvas->dbpv->pv->image();
    guitest::saveScreen(QStringLiteral("ui-picturewindow"), QStringLiteral("imagelist-panel"), drawn);
    EXPECT_EQ(shown->libpop->Text(), QStringLiteral("Holiday"));
    // The "Start" button is drawn: its box differs from the panel beside it.
    const std::int64_t y = shown->runb->topp + shown->runb->hei / 2;
    EXPECT_NE(drawn.pixel(int(shown->runb->lef + 10), int(y)),
              drawn.pixel(int(shown->runb->lef + shown->runb->wid + 2), int(y)));
}

} // namespace
