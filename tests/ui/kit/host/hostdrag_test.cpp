// Drags: files dropped from outside through synthetic Qt drag events, the
// program's own drags driven by QTest with their floating picture and drop
// targets, and the drag picture's two boxes; grabs to
// build/screens/ui-input/.
#include "inputtest.h"

#include "model/bridge/filemod.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skin/dragpicture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "tests/support/guiapp.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace inputtest;
using hosttest::at;
using platform::New;
using platform::Ref;

namespace {

// The boxes are one flat colour, so a pixel that differs from it must belong to the drawn text.
const platform::Color boxColour{0x20, 0x90, 0x40};

Ref<giffext> solid(int w, int h, platform::Color colour)
{
    // A uniform picture of the given size, which makes the result of a pixel check independent of
    // where in it the pixel lies.
    auto picture = New<giffext>(w, h);
    picture->Grophics()->ForeColor(colour);
    picture->Grophics()->FillRect(0, 0, w, h);
    return picture;
}

// A control that starts a drag of its payload at its first drag.
class Source : public Probe {
public:
    using Probe::Probe;
    void MouseDrag(std::int64_t x, std::int64_t y) override
    {
        // One press brings many drag calls, and started lets only the first begin a drag. Without
        // an item the control starts nothing.
        if (!started && item) {
            started = true;
            // Converts from the control's coordinates to the canvas's: (15, 12) in a control
            // placed at (10, 10) becomes (25, 22).
            StartDrag(item, x + lef, y + topp);
        }
    }
    Ref<InternalDragItem> item;
    bool started = false;
};

// Replaces the four shared drag pictures with plain ones for the length of a test, so the checks
// do not depend on a loaded skin.
class Drags : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // Saved before anything is overwritten. TearDown puts the pictures back by index, so the
        // order here and there must stay the same.
        saved = {ProGrophics::DPDragPocture, ProGrophics::DPDragPoctureMask, ProGrophics::DPSingleDragPocture,
                 ProGrophics::DPSingleDragPoctureMask};
        // The two boxes differ in width, 48 against 90, so the width of a finished picture tells
        // which of them was used.
        ProGrophics::DPDragPocture = solid(48, 36, boxColour);
        ProGrophics::DPDragPoctureMask = solid(48, 36, platform::Color{0, 0, 0});
        ProGrophics::DPSingleDragPocture = solid(90, 18, boxColour);
        ProGrophics::DPSingleDragPoctureMask = solid(90, 18, platform::Color{0, 0, 0});
    }
    void TearDown() override
    {
        ProGrophics::DPDragPocture = saved[0];
        ProGrophics::DPDragPoctureMask = saved[1];
        ProGrophics::DPSingleDragPocture = saved[2];
        ProGrophics::DPSingleDragPoctureMask = saved[3];
        Fixture::TearDown();
    }
    Ref<Probe> target(const QString& name, std::int64_t l, std::int64_t t)
    {
        auto p = probe(name, 60, 40);
        // Set before the control goes onto the canvas; the tests built on this helper expect it to
        // be offered drags.
        p->s_AcceptDragAndDrop = true;
        canvas->adder(0, p, l, t, false, false);
        return p;
    }
    // Sends enter, two moves and the drop of these URLs at the point.
    void dropFiles(const QList<QUrl>& urls, QPoint at)
    {
        QWidget* view = canvas->canvas();
        // Qt's drag events keep a pointer to this data and do not copy it, so it has to live until
        // the drop has been handled.
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        // Two moves are needed because the first arrival at a target is reported as enter and only
        // a further move as over.
        for (int i = 0; i < 2; ++i) {
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
            // Holds even for the case in which the canvas takes no files: the move is accepted
            // there too, yet no target hears of it.
            EXPECT_TRUE(move.isAccepted());
        }
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &drop);
    }
    std::array<Ref<giffext>, 4> saved;
};

} // namespace

TEST_F(Drags, FilesFromOutsideBecomeAPayloadOfTheTakenFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir("music");
    for (const char* name : {"a.mp3", "b.png", "c.txt"}) {
        QFile file(dir.filePath(name));
        // Opening for writing creates the file and leaves it empty, so the choice between the
        // files cannot rest on their content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The extension lists as start-up reads them.
    const QStringList audio = filemod::fileExtensionsmac;
    const QStringList pictures = filemod::fileExtensionsImage;
    // The lists are in capitals and the file names in lower case, so the match has to ignore case.
    filemod::fileExtensionsmac = {"MP3", "WAV"};
    filemod::fileExtensionsImage = {"PNG", "JPG"};
    QList<QUrl> urls;
    for (const char* name : {"music", "a.mp3", "b.png", "c.txt"})
        urls << QUrl::fromLocalFile(dir.filePath(name));

    struct Case {
        bool accepts;
        std::int64_t imagedrop;
        QStringList titles;
    };
    // With imagedrop 0 the audio file is taken and with 1 the picture. The folder is taken both
    // times and c.txt never. The last case refuses files altogether.
    const Case cases[] = {
        {true, 0, {"music", "a.mp3"}},
        {true, 1, {"music", "b.png"}},
        {false, 0, {}},
    };
    for (const Case& c : cases) {
        makeCanvas(300, 200);
        // The shift moves content 100 to the left edge of the widget, so the drop point has to be
        // translated before a target is looked up.
        canvas->smsc_x = 100;
        canvas->finderDragDrop = c.accepts;
        canvas->imagedrop1 = c.imagedrop;
        auto t = target("target", 110, 20);
        // The log is shared by the three cases, so each must begin with an empty one.
        log.clear();
        dropFiles(urls, QPoint(30, 40));
        if (!c.accepts) {
            EXPECT_TRUE(log.isEmpty());
            EXPECT_FALSE(t->dropped);
            continue;
        }
        // Native (30, 40) is content (130, 40): (20, 20) in the target.
        EXPECT_EQ(log, QStringList({"target:enter:20,20", "target:over:20,20", "target:drop", "target:exit:0,0"}));
        // Stops the test here if nothing was dropped, because the next line dereferences the
        // pointer.
        ASSERT_TRUE(t->dropped);
        const InternalDragItem& item = *t->dropped;
        EXPECT_EQ(item.Origin, "winexp");
        EXPECT_TRUE(item.external);
        EXPECT_TRUE(item.NoPocture);
        QStringList titles;
        std::vector<bool> folders;
        // The entries keep the order of the URLs, folder first. The title is the file name with
        // its extension.
        for (const Ref<plit>& entry : item.plit) {
            titles << entry->Title(0);
            folders.push_back(entry->Song()->rare().FileBrowserFileListFolder);
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(folders, (std::vector<bool>{true, false}));
        // The drop has to end the drag on the canvas as well; a leftover item would look like a
        // drag still going on.
        EXPECT_FALSE(canvas->CurrentDragItem);
        // The canvas is taken down before the next case makes its own, so no state is carried
        // over.
        canvas->Destruct(0);
        canvas = nullptr;
    }
    // The extension lists are shared by the whole program, so later tests would otherwise see the
    // short ones.
    filemod::fileExtensionsmac = audio;
    filemod::fileExtensionsImage = pictures;
}

TEST_F(Drags, DropTargetsGetEnterExitAndTheDropInOrder)
{
    makeCanvas(300, 200, false);
    auto a = target("A", 10, 10);
    auto b = target("B", 100, 10);
    auto item = New<InternalDragItem>();
    // Without a picture StartDrag shows nothing floating, which is why OverPocture is expected to
    // be empty below.
    item->NoPocture = true;
    canvas->StartDrag(item, 0, 0);
    EXPECT_EQ(canvas->CurrentDragItem, item);
    EXPECT_FALSE(canvas->OverPocture);
    // From no target to no target is no change and logs nothing.
    canvas->SetCurrentDragTarget(nullptr, 1, 1);
    canvas->SetCurrentDragTarget(a, 2, 3);
    canvas->SetCurrentDragTarget(a, 4, 4);
    // A change of target tells the old one first. Both calls carry the new position (5, 7), so A
    // hears a point that belongs to the move onto B.
    canvas->SetCurrentDragTarget(b, 5, 7);
    EXPECT_EQ(log, QStringList({"A:enter:2,3", "A:over:4,4", "A:exit:5,7", "B:enter:5,7"}));
    log.clear();
    // The point (110, 20) lies in B, which spans x 100 to 159 and y 10 to 49. The drop comes
    // before the closing exit, and that exit always reports 0,0 in these tests.
    canvas->Event_DMouseUp(110, 20, false);
    EXPECT_EQ(log, QStringList({"B:drop", "B:exit:0,0"}));
    EXPECT_FALSE(canvas->CurrentDragItem);
    EXPECT_FALSE(canvas->CurrentDragTarget);
}

TEST_F(Drags, InternalDragFollowsThePointerWithItsPicture)
{
    makeCanvas(300, 200);
    QWidget* view = canvas->canvas();
    auto source = New<Source>("src");
    source->wid = 60;
    source->hei = 40;
    canvas->adder(0, source, 10, 10, false, false);
    auto b = target("B", 150, 100);
    auto item = New<InternalDragItem>("list");
    // Offsets of the picture from the pointer; a start at (100, 50) puts it at (90, 70).
    item->BaseX = -10;
    item->BaseY = 20;
    for (int i = 0; i < 5; ++i)
        item->plit.push_back(New<plit>(New<Song>()));
    source->item = item;

    // The picture starts at the pointer plus the item's offset.
    canvas->StartDrag(item, 100, 50);
    EXPECT_EQ(canvas->lastoverstartxy, (std::vector<std::int64_t>{90, 70}));
    // Ends this trial drag by hand, so that the item found after the mouse move below can only
    // come from the source's own start.
    canvas->OverStop(false);
    canvas->CurrentDragItem = nullptr;

    // The press is inside the source, and the short move that follows stays there, so it is
    // Source::MouseDrag that starts the drag.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(view, QPoint(25, 22));
    ASSERT_EQ(canvas->CurrentDragItem, item);
    // Over its own source the picture stays hidden.
    EXPECT_EQ(canvas->OverLastX, -1);
    // The first move onto B gives its enter at (170 - 150, 110 - 100) = (20, 10), the second its
    // over at (25, 12).
    QTest::mouseMove(view, QPoint(170, 110));
    QTest::mouseMove(view, QPoint(175, 112));
    // The picture keeps the item's offset while it moves: 175 - 10 = 165 and 112 + 20 = 132.
    EXPECT_EQ(canvas->OverLastX, 165);
    EXPECT_EQ(canvas->OverLastY, 132);
    const QImage shown = view->grab().toImage();
    EXPECT_TRUE(guitest::saveScreen("ui-input", "internal-drag", shown));
    // The several-entries box is on the screen where it was put.
    EXPECT_EQ(at(shown, 166, 133), boxColour);
    // The source still holds the mouse, so it gets the release in its own coordinates though the
    // pointer is far outside: (175 - 10, 112 - 10) = (165, 102).
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(175, 112));
    // The captured source hears its release before the target its drop.
    EXPECT_EQ(log.mid(log.size() - 5),
              QStringList({"B:enter:20,10", "B:over:25,12", "src:up:165,102", "B:drop", "B:exit:0,0"}));
    EXPECT_FALSE(canvas->OverPocture);
}

TEST_F(Drags, DragPictureBoxes)
{
    struct Case {
        const char* name;
        int entries;
        QString title;
        int width;
    };
    // Five entries lead to the 48-pixel box and one entry to the 90-pixel box. The long title must
    // be made to fit, and the short one shows that the centring also works with room to spare.
    const Case cases[] = {
        {"several", 5, QString(), 48},
        {"single", 1, "A title far too long for the box it is shown in", 90},
        {"short", 1, "Go", 90},
    };
    for (const Case& c : cases) {
        auto item = New<InternalDragItem>("list");
        for (int i = 0; i < c.entries; ++i) {
            auto song = New<Song>();
            song->SetTitle(c.title);
            item->plit.push_back(New<plit>(song));
        }
        const Ref<Pocture> picture = ProGrophics::CreateDragPocture(item, false);
        // The loops and margins below rely on this width, so a wrong box ends the test at once.
        ASSERT_EQ(picture->width(), c.width) << c.name;
        const QImage image = picture->pv->image();
        EXPECT_TRUE(guitest::saveScreen("ui-input", QStringLiteral("drag-") + c.name, image));
        // The text: pixels not of the box, between the 3-pixel margins.
        int first = -1;
        int last = -1;
        // The columns are walked from left to right, so first keeps the leftmost column with text
        // and last ends as the rightmost.
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (at(image, x, y) != boxColour) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
        // A value of -1 would mean that no text was drawn, and the margin check would then say
        // little about the cause.
        ASSERT_GE(first, 0) << c.name;
        EXPECT_GE(first, 3) << c.name;
        // For the 48-pixel box the last allowed column is 44, for the 90-pixel box it is 86.
        EXPECT_LE(last, c.width - 4) << c.name;
        // Centred to within a pixel or two.
        EXPECT_LE(std::abs(first - (c.width - 1 - last)), 2) << c.name;
    }
    // A ready picture comes back as it is; one text shows that text.
    auto ready = New<InternalDragItem>();
    // The item has no entries, so a picture built from them could not stand in for this one. The
    // comparison is of the reference, not of the pixels.
    ready->Pic = Globals::DNewPocture(10, 10);
    EXPECT_EQ(ProGrophics::CreateDragPocture(ready, true), ready->Pic);
}
