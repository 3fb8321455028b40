// The picture window's web part on the real web view (under an X server):
// the switch file read from an injected folder, pages loaded through the
// address loader with their source fetched again at document begin, only
// pages above 700 characters recorded, the history keeping one entry per
// address at the front with the last title, bookmarks kept twice, Return in
// the address field, and the page saved as PDF into the picture save folder
// (a view that renders no PDF data leaves no file and no message), and the
// cursor hidden while the mouse stands still.
#include "tests/support/guiapp.h"
#include "tests/ui/pictures/localwebserver.h"
#include "tests/ui/pictures/picturetoolstest.h"

#include "base/system/screens.h"
#include "model/library/picmod.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "ui/dialogs/picwin.h"
#include "platform/timer.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/pictures/web/htmlviewera.h"
#include "ui/pictures/web/urlloader.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

using platform::New;
using platform::Ref;

namespace {

// A page of exactly `length` characters with the title given.
QByteArray sizedPage(const QByteArray& title, int length)
{
    QByteArray page = "<html><head><title>" + title + "</title></head><body><p>";
    const QByteArray end = "</p></body></html>";
    // The filler takes up what the markup leaves: for the title "short" the tags and title make 66
    // characters, so a length of 700 gets 634 times "w". The length must be larger than the
    // markup, and the title plain ASCII, for bytes and characters to agree.
    page += QByteArray(length - page.size() - end.size(), 'w');
    return page + end;
}

// The tests drive the static picwin window over a real web view, so SetUp() has to prepare
// everything that picwin::Show() relies on first: the skin, the screen, the switch file and empty
// lists. After that visit() loads pages from the server, and the tests read the state of
// picwin::web, the history and the messages. Because so much of this state is static, TearDown()
// closes the window and then takes back the folders and the screen source.
class WebView : public picturetoolstest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        // A fixed screen of 1280 x 800 keeps the window's layout independent of the display the
        // tests run on.
        windowmod::SetScreenSource([] {
            windowmod::Screen made;
            made.width = made.availableWidth = 1280;
            made.height = made.availableHeight = 800;
            return std::vector<windowmod::Screen>{made};
        });
        ASSERT_TRUE(dir.isValid());
        // The file must be written and closed before Show(), which decides by it whether the web
        // part is made; the two assertions after Show() confirm that it was.
        QFile marker(dir.filePath(QStringLiteral("http1.txt")));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write(picwin::webMarker.toLatin1());
        marker.close();
        picwin::switchFolder = New<platform::FolderItem>(dir.path());
        // Both lists are static, so entries of an earlier test would otherwise be counted here.
        picmod::history[0] = nullptr;
        picmod::bm[0] = nullptr;
        picwin::Show();
        ASSERT_TRUE(picwin::kpic2);
        ASSERT_TRUE(picwin::web);
    }
    void TearDown() override
    {
        if (picwin::window)
            picwin::Closer();
        QApplication::processEvents();
        // The temporary folders go away with the test, and these static references must not point
        // to them afterwards.
        picwin::switchFolder = nullptr;
        picmod::ImagesaveFolder = nullptr;
        windowmod::SetScreenSource({});
        Fixture::TearDown();
    }
    // Loads the address in the web page view and waits for its end.
    bool visit(const QString& address)
    {
        picwin::viewMode(0);
        picwin::loadURL(address);
        // Loading runs in the event loop, so the end is awaited by polling. If curURLComp already
        // holds this address, the wait is over at once; a caller that loads an address again has
        // to clear it first.
        return guitest::waitUntil([&] { return picwin::web->curURLComp == address; }, 8000);
    }
    static QList<Ref<plit>> history() { return picmod::history[0]->itemvalue; }

    LocalWebServer server;
    QTemporaryDir dir;
};

TEST_F(WebView, RecordsOnlyPagesAboveSevenHundredCharactersOncePerAddressWithTheLastTitle)
{
    // The two lengths sit on either side of the limit: 700 is still too short, 701 is the first
    // that is recorded.
    server.page(QStringLiteral("/short"), sizedPage("short", 700));
    server.page(QStringLiteral("/long"), sizedPage("long", 701));
    const QString shortPage = server.address(QStringLiteral("/short"));
    const QString longPage = server.address(QStringLiteral("/long"));

    EXPECT_TRUE(visit(longPage));
    EXPECT_TRUE(picwin::web->sourceValid);
    EXPECT_EQ(picwin::web->source.size(), 701);
    EXPECT_EQ(picwin::web->curURL, longPage);
    EXPECT_EQ(picwin::urlfield->Text(), longPage);
    EXPECT_GE(server.requests.value(QStringLiteral("/long")), 2) << "the view's load and the source fetch";

    picwin::viewMode(0);
    picwin::loadURL(shortPage);
    // The short page is expected to leave the recorded address alone, so the wait goes by the two
    // requests, the view's own and the source fetch.
    ASSERT_TRUE(guitest::waitUntil([&] { return server.requests.value(QStringLiteral("/short")) >= 2; }, 8000));
    // Leaves time for a wrong record to show up after the second request; without it the checks
    // below could pass too early.
    QTest::qWait(300);
    EXPECT_FALSE(picwin::web->sourceValid);
    EXPECT_EQ(picwin::web->curURL, longPage) << "a short page keeps the address before";
    for (const Ref<plit>& entry : history())
        EXPECT_NE(entry->Song()->path1, shortPage) << "a page of 700 characters is not recorded";

    // Three visits of one address, its title changed each time.
    const QString again = server.address(QStringLiteral("/again"));
    for (const char* title : {"first", "second", "third"}) {
        server.page(QStringLiteral("/again"), sizedPage(title, 900));
        ASSERT_TRUE(visit(again)) << title;
        // The title can arrive after the address, so it is awaited on its own before the next
        // visit.
        ASSERT_TRUE(guitest::waitUntil([&] { return picwin::web->curTitle == QLatin1String(title); }, 4000));
        // Without this the next visit() of the same address would return before its page was
        // loaded.
        picwin::web->curURLComp.clear();
    }
    int entries = 0;
    // Each comparison adds 0 or 1, so three visits must still come to a single entry.
    for (const Ref<plit>& entry : history())
        entries += entry->Song()->path1 == again;
    EXPECT_EQ(entries, 1);
    ASSERT_FALSE(history().isEmpty());
    EXPECT_EQ(history().first()->Song()->path1, again) << "at the front";
    EXPECT_EQ(history().first()->Song()->Title(0), QStringLiteral("third"));

    // Unlike the history, the bookmarks do not merge equal addresses, so adding twice gives two
    // entries.
    picwin::AddToBM();
    picwin::AddToBM();
    ASSERT_EQ(picmod::bm[0]->itemvalue.size(), 2);
    EXPECT_EQ(picmod::bm[0]->itemvalue[1]->Song()->path1, again);
}

TEST_F(WebView, ReturnInAnEmptyAddressFieldLoadsNothingAndShowsTheWebPage)
{
    EXPECT_EQ(picwin::loadURL(QString()), 0);
    // Each round starts from a mode other than 0, so the return to the web page is visible as a
    // change.
    for (const std::int64_t mode : {2, 3, 4, 5}) {
        picwin::viewMode(mode);
        picwin::urlfield->textNoChange(QString());
        EXPECT_FALSE(picwin::urlfield_KeyDown(QStringLiteral("\r")));
        EXPECT_EQ(picwin::viewModev, 0) << mode;
    }
    picwin::viewMode(2);
    // The keypad's Enter arrives as character 3 and not as a carriage return, and the mode must
    // stay at 2.
    picwin::urlfield_KeyDown(QString(QChar(3)));
    EXPECT_EQ(picwin::viewModev, 2) << "the keypad's Enter loads nothing";
}

TEST_F(WebView, SavesThePageAsPdfIntoThePictureSaveFolder)
{
    // The page has to be longer than 700 characters, or visit() could not see its address
    // recorded.
    server.page(QStringLiteral("/printed.html"), sizedPage("printed", 2000));
    ASSERT_TRUE(visit(server.address(QStringLiteral("/printed.html"))));
    QTemporaryDir saves;
    // Only the temporary folder exists at this point, so saving has to create "pics" inside it.
    picmod::ImagesaveFolder = New<platform::FolderItem>(saves.path() + QStringLiteral("/pics"));

    const Ref<platform::FolderItem> first = picwin::web->SavePDF();
    ASSERT_TRUE(first);
    // The name is the host, the port and the path with the colon, the slash and the ending left
    // out: "/printed.html" on port 8080 gives "127.0.0.18080printed".
    const QString stem = QStringLiteral("127.0.0.1") + QString::number(server.serverPort()) + QStringLiteral("printed");
    EXPECT_EQ(first->Name(), stem + QStringLiteral(".pdf"));
    QFile pdf(first->NativePath());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // PDF files open with these five bytes, so this tells real output from an empty or foreign
    // file.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    ASSERT_FALSE(windows.messages.isEmpty());
    EXPECT_EQ(windows.messages.last()->text, QStringLiteral("Page PDF saved to ") + QDir(saves.path()).dirName() +
                                                  QStringLiteral("/pics"));
    EXPECT_EQ(windows.messages.last()->autohidesecs, 2);

    picwin::_FileSaveasPDF_Action();
    // The first file is still there, so the second save takes the suffix "_2" instead of writing
    // over it.
    EXPECT_TRUE(QFile::exists(saves.path() + QStringLiteral("/pics/") + stem + QStringLiteral("_2.pdf")));
}

TEST_F(WebView, TheCursorHidesFromTheFifthStillStepUnlessADrawnMenuIsOpen)
{
    // With the timer off, the steps are exactly the calls made below; one extra tick would shift
    // the count.
    picwin::Timer1->SetMode(platform::TimerMode::Off);
    QWidget* surface = picwin::canvas->canvas();
    const auto hidden = [&] { return surface->cursor().shape() == Qt::BlankCursor; };
    picwin::Timer1_Action(); // takes the mouse's place
    // The first call only noted where the mouse was, so these four are the still steps 1 to 4, and
    // the cursor must stay visible through all of them.
    for (int step = 1; step <= 4; ++step) {
        picwin::Timer1_Action();
        EXPECT_FALSE(hidden()) << "still step " << step;
    }
    picwin::Timer1_Action();
    EXPECT_TRUE(hidden()) << "the fifth still step";

    picwin::sxc = 0;
    // Shows the arrow again, so that a blank cursor left from the first half can't be taken for a
    // new one.
    surface->setCursor(Qt::ArrowCursor);
    picwin::canvas->CurrentMenu = New<DMenu>();
    // Six steps are one more than was enough to hide the cursor before, so the open menu is what
    // keeps it visible.
    for (int step = 1; step <= 6; ++step)
        picwin::Timer1_Action();
    EXPECT_FALSE(hidden()) << "a drawn menu is open";
    picwin::canvas->CurrentMenu = nullptr;
}

// A view whose renderer gives no PDF data.
class EmptyPdfView : public htmlviewera {
public:
    // Only the rendering is replaced; SavePDF() still runs as in htmlviewera and meets the empty
    // data.
    QByteArray RenderPDF() override { return QByteArray(); }
};

TEST_F(WebView, AnEmptyPdfFromTheRendererLeavesNoFileAndNoMessage)
{
    QTemporaryDir saves;
    picmod::ImagesaveFolder = New<platform::FolderItem>(saves.path());
    auto view = New<EmptyPdfView>();
    // No page is loaded in this view, so the address is set by hand.
    view->curURL = QStringLiteral("http://127.0.0.1/empty.html");
    // Messages shown while the window was set up would otherwise count against the check at the
    // end.
    windows.messages.clear();
    EXPECT_FALSE(view->SavePDF());
    // This folder exists from the start, so an empty list means that no file was left, not that
    // the folder is missing.
    EXPECT_TRUE(QDir(saves.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(windows.messages.isEmpty());
}

} // namespace
