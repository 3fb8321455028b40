// The library panel's locations list, driven by QTest on an offscreen
// canvas: rows painted from the stored locations, choosing a row shows its
// folder in the library track list (not on a right click), Backspace
// removes the selected location, folders dropped from outside are added at
// the end, a dragged location moves, and the list follows the library list
// into and out of folder listings.
#include "locationstest.h"

#include "model/bridge/filemod.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "platform/gui/picture.h"
#include "model/lists/plitlivie.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using locationstest::FolderItem;
using locationstest::New;
using locationstest::Ref;

class Locations : public locationstest::Fixture {
protected:
    // The right end of the ink of a row's text area, -1 for none: pixels
    // that differ clearly from the row's background on their line (the
    // selected row's shading changes from line to line), inside the focus
    // ring that the list draws along its edges.
    int inkEnd(const QImage& image, std::int64_t row) const
    {
        int end = -1;
        for (int y = int(listTop + row * 16 + 1); y < int(listTop + row * 16 + 16); ++y) {
            const platform::Color back = painttest::colourOf(image.pixel(int(listLeft + listWidth - 10), y));
            for (int x = int(listLeft + 14); x < int(listLeft + listWidth - 4); ++x)
                if (painttest::colourDistance(QColor(image.pixel(x, y)), back) > 120)
                    end = std::max(end, x);
        }
        return end;
    }
    // The width of the text in the list's font.
    static double textWidth(const QString& text)
    {
        auto picture = New<Pocture>(200, 20, 32);
        auto g = New<GrophicsCustom>(picture);
        g->TextFont(QStringLiteral("System"));
        g->TextSize(10);
        return g->strWid(text, -1);
    }
    // Which pixel columns of the area carry ink: a pixel that differs
    // clearly from the background. The pattern is the shape of the letters
    // along the line, whatever the baseline.
    static std::vector<bool> inkColumns(const QImage& image, QRect area, platform::Color back)
    {
        std::vector<bool> columns;
        for (int x = area.left(); x <= area.right(); ++x) {
            bool ink = false;
            for (int y = area.top(); y <= area.bottom() && !ink; ++y)
                ink = painttest::colourDistance(QColor(image.pixel(x, y)), back) > 120;
            columns.push_back(ink);
        }
        return columns;
    }
    // The ink columns of the text drawn in the list's font and text colour
    // on its background, from the text's start on.
    static std::vector<bool> textColumns(const QString& text, int width)
    {
        auto picture = New<Pocture>(200, 20, 32);
        auto g = New<GrophicsCustom>(picture);
        g->ForeColor(imageModul::ListColor_Back());
        g->FillRect(0, 0, 200, 20);
        g->ForeColor(imageModul::ListColor_Text());
        g->TextFont(QStringLiteral("System"));
        g->TextSize(10);
        g->DrawStrTC(text, -1, 0, 14);
        return inkColumns(picture->pv->image(), QRect(0, 0, width, 20), imageModul::ListColor_Back());
    }
    // Enter, two moves and the drop of the URLs at the point, as the system
    // delivers files dragged from outside; whether the drop line showed
    // while the files were over the list.
    bool dropFiles(const QList<QUrl>& urls, QPoint at)
    {
        QWidget* on = canvas->canvas();
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &enter);
        // The first move brings the drag into the list, the second over it.
        for (int i = 0; i < 2; ++i) {
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(on, &move);
        }
        const bool line = locations->ShowDropRow;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &drop);
        return line;
    }
};

TEST_F(Locations, RowsShowEachLocationWithItsIconAndComputerForTheTopLevel)
{
    const Ref<FolderItem> music = folder(QStringLiteral("Music"));
    build({nullptr, music});
    ASSERT_EQ(locations->ListCount(), 2);
    EXPECT_EQ(locations->listn(), -1);
    EXPECT_EQ(FileBrowserModule::FileBrowserFolderItemName(nullptr), QStringLiteral("Computer"));

    clickRow(1);
    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-extras"), QStringLiteral("locations"),
                                    image.copy(0, 0, int(listLeft + listWidth + 30), int(listTop + listHeight + 30))));

    // The top level's row reads "Computer": its letters have the shape of
    // that text in the list's font, which a lower-case "computer" has not.
    constexpr int span = 70;
    const QRect topLevel(int(listLeft + 2 + 12), int(listTop + 1), span, 14);
    const std::vector<bool> computer = textColumns(QStringLiteral("Computer"), span);
    ASSERT_NE(computer, textColumns(QStringLiteral("computer"), span));
    EXPECT_EQ(inkColumns(image, topLevel, imageModul::ListColor_Back()), computer);

    // Each name starts 12 pixels after the icon and is as wide as its text.
    const struct {
        std::int64_t row;
        QString name;
    } rows[] = {{0, QStringLiteral("Computer")}, {1, QStringLiteral("Music")}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name.toStdString());
        const int expectedEnd = int(listLeft + 2 + 12 + textWidth(r.name));
        EXPECT_NEAR(inkEnd(image, r.row), expectedEnd, 2);
        // The icon: ink in the 8 pixels at the cell's left inset.
        const QRect icon(int(listLeft + 2), int(listTop + r.row * 16), 8, 16);
        const platform::Color back = r.row == 1 ? imageModul::ListColor_BackSel() : imageModul::ListColor_Back();
        EXPECT_GT(painttest::inkAgainst(image, icon, back), 10);
    }
    // The unselected row lies on the list background, the selected one on
    // the selected-row shading.
    const QRect plain(int(listLeft + 100), int(listTop + 2), 40, 12);
    const QRect chosen(int(listLeft + 100), int(listTop + 18), 40, 12);
    EXPECT_EQ(painttest::pixelsOf(image, plain, imageModul::ListColor_Back()), plain.width() * plain.height());
    EXPECT_EQ(painttest::pixelsOf(image, chosen, imageModul::ListColor_Back()), 0);
    EXPECT_EQ(inkEnd(image, 2), -1) << "no row past the last location";
}

TEST_F(Locations, ChoosingALocationShowsItsFolderButARightClickDoesNot)
{
    const Ref<FolderItem> music = folder(QStringLiteral("Music"));
    folder(QStringLiteral("Music/Live"));
    folder(QStringLiteral("Music/Studio"));
    build({nullptr, music});
    mawra::libraryarea->ShowFileBrowser = false;
    EXPECT_EQ(shown(), QStringLiteral("(library)"));
    const std::int64_t layouts = maw::UpdUICount;

    // The library list entering the folder listing brings the panel's file
    // browser up, with one layout pass.
    clickRow(1);
    EXPECT_EQ(shown(), platform::AbsolutePath(*music));
    EXPECT_EQ(tracks->ListCount(), 2) << "the folder's two sub-folders";
    EXPECT_TRUE(mawra::libraryarea->ShowFileBrowser);
    EXPECT_EQ(maw::UpdUICount, layouts + 1);

    // A right click selects the row but leaves the library list alone.
    clickRow(0, Qt::RightButton);
    EXPECT_EQ(locations->listn(), 0);
    EXPECT_EQ(shown(), platform::AbsolutePath(*music));

    clickRow(1);
    clickRow(0);
    EXPECT_EQ(shown(), QStringLiteral("computer"));
    EXPECT_EQ(maw::UpdUICount, layouts + 1) << "from folder to folder the layout stays";

    // Leaving the folder listings for a library playlist takes the file
    // browser down, with one more layout pass.
    tracks->LoadPlaylist(New<plitlivie>(songs(2)), -1);
    EXPECT_EQ(shown(), QStringLiteral("(library)"));
    EXPECT_FALSE(mawra::libraryarea->ShowFileBrowser);
    EXPECT_EQ(maw::UpdUICount, layouts + 2);
}

TEST_F(Locations, BackspaceRemovesTheSelectedLocationAndLeavesNoneSelected)
{
    const Ref<FolderItem> a = folder(QStringLiteral("A"));
    const Ref<FolderItem> b = folder(QStringLiteral("B"));
    const Ref<FolderItem> c = folder(QStringLiteral("C"));
    build({a, b, c});
    const QStringList all = stored();

    clickRow(1);
    ASSERT_EQ(locations->listn(), 1);
    // Another key leaves the locations as they are.
    QTest::keyClick(canvas->canvas(), Qt::Key_X);
    EXPECT_EQ(stored(), all);
    QTest::keyClick(canvas->canvas(), Qt::Key_Backspace);
    EXPECT_EQ(stored(), (QStringList{a->NativePath(), c->NativePath()}));
    EXPECT_EQ(locations->ListCount(), 2);
    EXPECT_EQ(locations->listn(), -1);
    // With nothing selected Backspace does nothing.
    QTest::keyClick(canvas->canvas(), Qt::Key_Backspace);
    EXPECT_EQ(stored(), (QStringList{a->NativePath(), c->NativePath()}));
}

TEST_F(Locations, FoldersDroppedFromOutsideAreAddedAtTheEnd)
{
    const QStringList extensions = filemod::fileExtensionsmac;
    filemod::fileExtensionsmac = {QStringLiteral("MP3")};
    const Ref<FolderItem> home = folder(QStringLiteral("Home"));
    const Ref<FolderItem> x = folder(QStringLiteral("X"));
    const Ref<FolderItem> y = folder(QStringLiteral("Y"));
    const Ref<FolderItem> song = file(QStringLiteral("song.mp3"));
    const auto url = [](const Ref<FolderItem>& f) { return QUrl::fromLocalFile(f->NativePath()); };

    const struct {
        const char* what;
        QList<QUrl> dropped;
        QStringList added;
        bool line;
    } cases[] = {
        {"two folders and a file", {url(x), url(song), url(y)}, {x->NativePath(), y->NativePath()}, true},
        {"a folder that is a location already", {url(home)}, {home->NativePath()}, true},
        {"a file alone", {url(song)}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dropList();
        build({nullptr, home});
        canvas->finderDragDrop = true;
        const QStringList before = stored();
        EXPECT_EQ(dropFiles(c.dropped, locationPoint(40, 20)), c.line);
        EXPECT_EQ(stored(), before + c.added);
        EXPECT_EQ(locations->ListCount(), before.size() + c.added.size());
        EXPECT_EQ(locations->listn(), -1);
        EXPECT_FALSE(locations->ShowDropRow) << "the line goes when the drag leaves";
        locations->preparetoClose();
    }
    filemod::fileExtensionsmac = extensions;
}

TEST_F(Locations, ADraggedLocationMovesToTheDropLine)
{
    const struct {
        const char* what;
        std::int64_t from;
        std::int64_t dropY;
        QStringList order;
        std::int64_t selected;
    } cases[] = {
        {"onto its own row", 0, 6, {"", "A", "B"}, 0},
        {"onto the next row", 0, 22, {"", "A", "B"}, 0},
        {"below the last row", 0, 120, {"A", "B", ""}, 2},
        {"to the top", 2, 3, {"B", "", "A"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dropList();
        const Ref<FolderItem> a = folder(QStringLiteral("A"));
        const Ref<FolderItem> b = folder(QStringLiteral("B"));
        build({nullptr, a, b});
        const auto name = [&](const QString& path) {
            return path.isEmpty() ? QString() : QFileInfo(path).fileName();
        };

        const QPoint from = rowPoint(c.from);
        const QPoint to = locationPoint(40, c.dropY);
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas->canvas(), from + QPoint(0, 8));
        QTest::mouseMove(canvas->canvas(), to + QPoint(0, -2));
        QTest::mouseMove(canvas->canvas(), to);
        ASSERT_TRUE(canvas->CurrentDragItem) << "the drag started";
        const InternalDragItem& payload = *canvas->CurrentDragItem;
        EXPECT_EQ(payload.Origin, QStringLiteral("locationslist"));
        EXPECT_EQ(payload.intvalue, std::vector<std::int64_t>{c.from});
        EXPECT_EQ(payload.StringValue,
                  QStringList{c.from == 0 ? QStringLiteral("Computer") : name(stored()[c.from])});
        EXPECT_TRUE(locations->ShowDropRow);
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, to);

        QStringList order;
        for (const QString& path : stored())
            order << name(path);
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(locations->listn(), c.selected);
        const Ref<FolderItem> selected = FileBrowserModule::mawLocations[c.selected];
        EXPECT_EQ(shown(), selected ? platform::AbsolutePath(*selected) : QStringLiteral("computer"));
        locations->preparetoClose();
    }
}

TEST_F(Locations, TheListFollowsTheLibraryListIntoAndOutOfFolderListings)
{
    const Ref<FolderItem> a = folder(QStringLiteral("A"));
    build({nullptr});
    // A chosen location, then back to a library playlist: the file browser
    // goes down and the location stays selected.
    locations->listn(true, 0);
    tracks->LoadPlaylist(New<plitlivie>(songs(3)), -1);
    ASSERT_FALSE(mawra::libraryarea->ShowFileBrowser);
    ASSERT_EQ(locations->listn(), 0);
    FileBrowserModule::mawLocations.append(a);
    const std::int64_t layouts = maw::UpdUICount;

    const auto listing = [](const Ref<FolderItem>& location) {
        auto l = Module2::NewFileBrowserPlaylist(1);
        l->Location(location);
        return New<plitlivie>(l);
    };
    tracks->LoadPlaylist(listing(a), -1);
    EXPECT_TRUE(mawra::libraryarea->ShowFileBrowser);
    EXPECT_EQ(maw::UpdUICount, layouts + 1);
    EXPECT_EQ(locations->ListCount(), 2) << "reloaded from the stored locations";
    EXPECT_EQ(locations->listn(), -1);

    // Another folder: neither a reload nor a layout.
    FileBrowserModule::mawLocations.append(nullptr);
    tracks->LoadPlaylist(listing(nullptr), -1);
    EXPECT_EQ(maw::UpdUICount, layouts + 1);
    EXPECT_EQ(locations->ListCount(), 2);

    tracks->LoadPlaylist(New<plitlivie>(songs(1)), -1);
    EXPECT_FALSE(mawra::libraryarea->ShowFileBrowser);
    EXPECT_EQ(maw::UpdUICount, layouts + 2);
    maw::Updatelocations();
    EXPECT_EQ(maw::UpdUICount, layouts + 2);
}

} // namespace
