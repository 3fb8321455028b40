// The system service and platform object wrappers: numbers and bytes of AIFF
// recordings, colours, picture coding and scaling, folder listings, URLs,
// the timed wait, the fixed answers, and the full-screen switch on the main
// window.
#include "app/appobject.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/gui/menubar.h"
#include "platform/memoryblock.h"
#include "tests/platform/qstring_printer.h"
#include "tests/platform/scratch.h"
#include "tests/ui/kit/gfxtest.h"
#include "app/lifecycle/applicationb.h"
#include "base/system/cfurlmbsv.h"
#include "base/files/filelistmbsv.h"
#include "base/system/fixedobjects.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/platform/movie.h"
#include "ui/kit/windows/macmenu.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QStandardPaths>

#include <gtest/gtest.h>

using gfxtest::at;
using gfxtest::filled;
using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// The assertion returns from this helper only, so a caller carries on after a failed open.
// WriteOnly empties a file that is already there, and the bytes reach the disk when the QFile
// closes at the end of the scope.
void touch(const QString& path, const QByteArray& bytes = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A manual clock that moves one tick forward at every reading.
class SteppingClock : public platform::ClockSource {
public:
    // Hands out the time before stepping it, so the first reading is 0 and the n-th lies n - 1
    // ticks later. The members are mutable because the overridden method is const.
    double microseconds() const override
    {
        const double now = now_;
        now_ += 1e6 / 60;
        ++readings;
        return now;
    }
    mutable double now_ = 0;
    mutable int readings = 0;
};

} // namespace

TEST(SystemWrappers, NumbersBytesAndColours)
{
    struct Rate {
        double value;
        QByteArray bytes;
    };
    // Negative zero must give the same ten zero bytes as zero, so its sign is dropped.
    const Rate rates[] = {
        {44100, QByteArray::fromHex("400EAC44000000000000")},
        {48000, QByteArray::fromHex("400EBB80000000000000")},
        {96000, QByteArray::fromHex("400FBB80000000000000")},
        {0, QByteArray(10, '\0')},
        {-0.0, QByteArray(10, '\0')},
    };
    // Both sides are compared as hex text, which keeps a failure readable.
    for (const Rate& r : rates)
        EXPECT_EQ(mbsrep::DoubleToExtendedStrMBSv(r.value).toHex(), r.bytes.toHex()) << r.value;

    struct Swap {
        QByteArray before;
        std::int64_t offset, length;
        QByteArray after;
    };
    // Bytes change places in pairs counted from the offset, not from the start of the block: with
    // offset 1, 02 03 becomes 03 02 and 04 05 becomes 05 04, while 01 stays. An odd length leaves
    // its last byte where it was, and a length of 0 changes nothing.
    const Swap swaps[] = {
        {QByteArray::fromHex("01020304"), 0, 4, QByteArray::fromHex("02010403")},
        {QByteArray::fromHex("01020304"), 0, 0, QByteArray::fromHex("01020304")},
        {QByteArray::fromHex("0102030405"), 0, 5, QByteArray::fromHex("0201040305")},
        {QByteArray::fromHex("0102030405"), 1, 4, QByteArray::fromHex("0103020504")},
    };
    for (const Swap& s : swaps) {
        platform::MemoryBlock block(s.before);
        // Set before the swap so that the check below can tell that swapping bytes leaves the
        // block's own byte order setting alone.
        block.SetLittleEndian(false);
        mbsrep::SwapBytes16MBSv(block, s.offset, s.length);
        EXPECT_EQ(block.Bytes().toHex(), s.after.toHex()) << s.before.toHex().constData() << " " << s.offset;
        EXPECT_FALSE(block.LittleEndian());
    }
    platform::MemoryBlock small(QByteArray(2, '\0'));
    // A range that runs past the block raises; it is not shortened to the two bytes there are.
    EXPECT_THROW(mbsrep::SwapBytes16MBSv(small, 0, 4), platform::OutOfRangeException);

    // Red goes into the lowest byte and blue into the third: 255 * 65536 = 16711680. The fourth
    // component leaves no trace, as the 200 two lines down shows.
    EXPECT_EQ(mbsrep::Color2IntegerMBSv({255, 0, 0, 0}), 255);
    EXPECT_EQ(mbsrep::Color2IntegerMBSv({0, 0, 255, 0}), 16711680);
    EXPECT_EQ(mbsrep::Color2IntegerMBSv({1, 2, 3, 200}), 0x030201);
    EXPECT_EQ(mbsrep::MenuBarHeightMBSv(), 22);
    EXPECT_EQ(mbsrep::GetDoubleClickIntervalMBSv(), 16);
}

TEST(SystemWrappers, PicturesScaledAndCoded)
{
    // A 200 × 200 picture, red on the left half and blue on the right.
    const Ref<Pocture> source = filled(200, 200, qRgb(255, 0, 0));
    source->Grophics()->ForeColor({0, 0, 255, 0});
    source->Grophics()->FillRect(100, 0, 100, 200);

    // The two scalers take their arguments in a different order but must give the same result. The
    // width is halved and the height quartered, so the border between the colours moves from x =
    // 100 to x = 50. The sampled columns 10 and 90 stay well clear of it, where smoothing could
    // mix red and blue.
    for (const Ref<Pocture>& scaled : {mbsrep::scaleMBSv(source, 100, 50, true, 7), mbsrep::scalingMBSv(source, 3, 100, 50)}) {
        ASSERT_TRUE(scaled);
        EXPECT_EQ(scaled->width(), 100);
        EXPECT_EQ(scaled->height(), 50);
        EXPECT_EQ(scaled->Depth(), source->Depth());
        EXPECT_EQ(at(scaled, 10, 25), qRgb(255, 0, 0));
        EXPECT_EQ(at(scaled, 90, 25), qRgb(0, 0, 255));
        // A scaler that kept the proportions would make 50 × 50 of the square source and leave
        // part of the 100 × 50 result unpainted.
        EXPECT_EQ(at(scaled, 10, 0), qRgb(255, 0, 0)) << "stretched over all of it";
    }
    EXPECT_EQ(at(source, 150, 100), qRgb(0, 0, 255)) << "the source stays";
    EXPECT_EQ(mbsrep::scaleMBSv(New<Pocture>(4, 4, 0), 2, 2, false, 0)->Depth(), 32);

    // The decoders read whatever format the bytes hold.
    const QByteArray png = mbsrep::PictureToPNGStringMBSv(source, 0);
    // The hex escape ends after 89 because P is not a hex digit.
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    const Ref<Pocture> back = mbsrep::JPEGStringToPictureMBSv(png, true);
    ASSERT_TRUE(back);
    // PNG keeps pixels exactly, so the colour can be compared for equality. JPEG is lossy, so the
    // picture decoded from it below is checked by its width only.
    EXPECT_EQ(at(back, 150, 100), qRgb(0, 0, 255));
    const QByteArray jpeg = source->GetData(QStringLiteral("public.jpeg"), 90);
    ASSERT_TRUE(mbsrep::PNGStringToPictureMBSv(jpeg, 0));
    EXPECT_EQ(mbsrep::PNGStringToPictureMBSv(jpeg, 0)->width(), 200);
    // Bytes that are no picture, and no bytes at all, give a null picture and raise nothing.
    EXPECT_FALSE(mbsrep::PNGStringToPictureMBSv("not a picture", 0));
    EXPECT_FALSE(mbsrep::JPEGStringToPictureMBSv({}, false));

    // The fixed picture operations give back the very picture.
    EXPECT_EQ(mbsrep::VMirrorMBSv(source), source);
    EXPECT_EQ(mbsrep::HMirrorMBSv(source), source);
    EXPECT_EQ(mbsrep::rotate90MBSv(source), source);
    EXPECT_EQ(mbsrep::rotate180MBSv(source), source);
    EXPECT_EQ(mbsrep::rotate270MBSv(source), source);
    EXPECT_EQ(mbsrep::rotateMBSv(source, 45, {}), source);
    EXPECT_EQ(mbsrep::changecontrastmbsv(source, 2), source);
    EXPECT_EQ(mbsrep::changebrightnessabsoluteMBSv(source, 2), source);
    // Getting the same object back would not reveal a change made in place, so a pixel is read
    // once all the operations have run.
    EXPECT_EQ(at(source, 10, 10), qRgb(255, 0, 0));
    EXPECT_FALSE(mbsrep::hmirrorPocturembsv(nullptr));
    EXPECT_TRUE(mbsrep::BitmapMBSv(source));
    EXPECT_FALSE(mbsrep::CGCreateImageMBSv(nullptr, nullptr));
    EXPECT_TRUE(mbsrep::RenderDocumentToPDFMBSv(nullptr).isEmpty());

    // Movies: a poster of 32 × 32 and a duration of 1.
    const QString folder = scratchPath(QStringLiteral("movies"));
    // Four bytes hold neither a frame nor a duration, so the poster's size and the duration
    // expected below cannot come from the file's content.
    touch(folder + QStringLiteral("/clip.mov"), "moov");
    const Ref<Movie> movie = mbsrep::OpenAsMovieWithPropertiesMBS(New<FolderItem>(folder + QStringLiteral("/clip.mov")), true, false, 3);
    ASSERT_TRUE(movie);
    const Ref<Pocture> poster = mbsrep::PosterPoctureMBSv(movie);
    ASSERT_TRUE(poster);
    EXPECT_EQ(poster->width(), 32);
    EXPECT_EQ(poster->height(), 32);
    EXPECT_EQ(poster->Depth(), 32);
    EXPECT_FALSE(mbsrep::PosterPoctureMBSv(nullptr));
    EXPECT_EQ(mbsrep::DurationMBSv(movie), 1.0);
    // This file was never created; opening it gives null, where the existing one gave a movie.
    EXPECT_FALSE(mbsrep::OpenAsMovieWithPropertiesMBS(New<FolderItem>(folder + QStringLiteral("/none.mov")), false, false, 0));
}

TEST(SystemWrappers, FolderListingsAndURLs)
{
    const QString folder = scratchPath(QStringLiteral("listing"));
    touch(folder + QStringLiteral("/b"), "12345");
    touch(folder + QStringLiteral("/.c"));
    QDir().mkpath(folder + QStringLiteral("/a"));

    // The entries were created in the order b, .c, a, so the order expected below comes from
    // sorting by name: the dot sorts before the letters. Hidden entries are listed too and only
    // marked as not visible.
    fileListMBSV listing(New<FolderItem>(folder));
    touch(folder + QStringLiteral("/d")); // after the listing: not in it
    ASSERT_EQ(listing.Count(), 3);
    const QStringList names{listing.name(0), listing.name(1), listing.name(2)};
    EXPECT_EQ(names, (QStringList{".c", "a", "b"}));
    EXPECT_FALSE(listing.visible(0));
    EXPECT_TRUE(listing.visible(1));
    EXPECT_TRUE(listing.Directory(1));
    EXPECT_FALSE(listing.Directory(2));
    EXPECT_EQ(listing.PhysicalDataLength(2), 5u);
    EXPECT_EQ(listing.folder()->NativePath(), folder);
    // Closing does not drop the entries: the count and the items can still be read afterwards.
    // Valid indexes run from 0 to Count() - 1, and both 3 and -1 raise.
    listing.Close();
    EXPECT_EQ(listing.Count(), 3);
    EXPECT_EQ(listing.item(2)->Name(), QStringLiteral("b"));
    EXPECT_THROW(listing.item(3), platform::OutOfRangeException);
    EXPECT_THROW(listing.name(-1), platform::OutOfRangeException);
    // A listing of a plain file is empty, just like that of an empty folder, and raises nothing.
    EXPECT_EQ(fileListMBSV(New<FolderItem>(folder + QStringLiteral("/b"))).Count(), 0);
    EXPECT_EQ(fileListMBSV(New<FolderItem>(folder + QStringLiteral("/a"))).Count(), 0);

    // A URL keeps the first object it named when set to one that is missing.
    CFURLMBSv url;
    EXPECT_EQ(url.posixFileSystemPath(), QString());
    // The folder has to be an absolute path: its leading slash follows the empty host and makes
    // the third slash of the URL.
    url.setAbsoluteURL(QStringLiteral("file://") + folder + QStringLiteral("/b"));
    ASSERT_TRUE(url.file);
    EXPECT_EQ(url.posixFileSystemPath(), folder + QStringLiteral("/b"));
    url.setAbsoluteURL(QStringLiteral("file://") + folder + QStringLiteral("/missing"));
    EXPECT_EQ(url.posixFileSystemPath(), folder + QStringLiteral("/b"));
    url.setAbsoluteURL(QStringLiteral("not a url"));
    EXPECT_EQ(url.posixFileSystemPath(), folder + QStringLiteral("/b"));
    // After two refused values the URL still accepts a good one: the target moves from b to a. The
    // host name localhost is read like an empty host.
    url.setAbsoluteURL(QStringLiteral("file://localhost") + folder + QStringLiteral("/a"));
    EXPECT_EQ(url.file->NativePath(), folder + QStringLiteral("/a"));
    // A missing target still yields a URL object, with only its file null; the member access here
    // relies on that.
    EXPECT_FALSE(mbsrep::NewCFURLMBSStrv(QStringLiteral("file:///no/such/file"), nullptr)->file);
    EXPECT_TRUE(mbsrep::NewCFURLMBSStrv(QStringLiteral("file://") + folder + QStringLiteral("/b"), nullptr)->file);
    EXPECT_TRUE(mbsrep::CGMakeRectMBSv(1, 2, 3, 4));

    struct Special {
        const char* what;
        Ref<FolderItem> folder;
        QString path;
    };
    // The expected paths are asked of QStandardPaths when the test runs, so they follow the user
    // and environment it runs under.
    const Special specials[] = {
        {"preferences", mbsrep::preferencesFolderMBSv(-32763), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)},
        {"application data", mbsrep::ApplicationSupportFolderMBSv(-32767), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)},
        {"documents", mbsrep::documentsfolderMBSv(-32763), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
        {"music", mbsrep::MusicDocumentsFolderMBSv(-32763), QStandardPaths::writableLocation(QStandardPaths::MusicLocation)},
        {"trash", mbsrep::TrashFolderMBSv(-32763), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files")},
    };
    for (const Special& s : specials) {
        // Stops the test at the first null folder, since the next line dereferences it; the label
        // tells which row it was.
        ASSERT_TRUE(s.folder) << s.what;
        EXPECT_EQ(s.folder->NativePath(), s.path) << s.what;
    }
}

TEST(SystemWrappers, TheTimedWaitCountsTicks)
{
    // Declared before the scoped installation, so it is destroyed after it and is never in use
    // once gone.
    SteppingClock clock;
    const platform::ScopedClockSource installed(clock);
    // 0.2 seconds are 12 ticks of a sixtieth. The start is read at tick 0 and the 13th reading is
    // the first to show 12 ticks passed.
    mbsrep::delaymbsv(0.2);
    // The start, then one reading per tick until 12 have passed.
    EXPECT_EQ(clock.readings, 13);
    // Only the count is reset; the clock's time runs on, so the wait has to measure from its own
    // start.
    clock.readings = 0;
    mbsrep::delaymbsv(0);
    // One reading for the start and one for the check, which is already a tick later. That also
    // covers the 0.6 ticks below.
    EXPECT_EQ(clock.readings, 2);
    clock.readings = 0;
    mbsrep::delaymbsv(0.01); // 0.6 ticks: no wait
    EXPECT_EQ(clock.readings, 2);
}

TEST(PlatformObjects, FixedAnswers)
{
    AppleScriptMBSv script;
    EXPECT_EQ(script.lasterror(), 0);
    EXPECT_EQ(script.result(), QString());
    script.SetUnicodeText(true);
    script.Compile(QStringLiteral("tell application \"iTunes\" to play"));
    script.SetScriptPropertyValue(QStringLiteral("a"), QStringLiteral("b"));
    script.execute();
    // Compiling and executing leave the error and the result as they were on the new object.
    EXPECT_EQ(script.lasterror(), 0);
    EXPECT_EQ(script.result(), QString());
    EXPECT_EQ(script.scriptproperty(1), QString());
    EXPECT_EQ(TimeZoneMBSv().GmtDeltaHours(), 2);
    EXPECT_EQ(SystemInformationMBSv::username(), QStringLiteral("user"));
    EXPECT_EQ(SystemInformationMBSv::AvailableRam(), std::int64_t(4294967296));
    EXPECT_FALSE(carbonapplicationeventsmbsv().KeyboardRawKeyModifiersChanged(4096));

    // Frontmost between the application's activate and deactivate events.
    EXPECT_TRUE(app().frontMostt());
    // The flag is set by hand in place of a deactivate event, and the differently named queries
    // must all follow it.
    app().AppLostFocus = true;
    EXPECT_FALSE(app().frontmostmbsv());
    EXPECT_FALSE(app().frontmostmbs_782());
    // The application object is shared, so a flag left set would make later tests in this process
    // see it in the background.
    app().AppLostFocus = false;
    EXPECT_TRUE(app().frontmostmbsv());
}

TEST(FullScreen, TheSwitchOnTheMainWindow)
{
    // The mode switch takes no window as an argument, so the global main window has to be in place
    // before the first call.
    Globals::mainWindow = New<maw>();
    Globals::mainWindow->window = New<windowm>();
    windowm& window = *Globals::mainWindow->window;
    window.resize(400, 300);
    window.show();

    // The mode is recorded and sets the window's resizability; the menu bar
    // stays the one drawn in the window, no menu bar of the platform's comes
    // up over it.
    mbsrep::SetSystemUIModeMBSv(0, 0);
    EXPECT_EQ(window.uimode, (std::array<std::int64_t, 2>{0, 0}));
    EXPECT_TRUE(window.Resizable());
    EXPECT_FALSE(window.MenuBar());

    mbsrep::SetSystemUIModeMBSv(3, 1);
    EXPECT_EQ(window.uimode, (std::array<std::int64_t, 2>{3, 1}));
    EXPECT_FALSE(window.MenuBar());
    EXPECT_TRUE(window.Resizable()) << "the window's style is left as it was";

    // Starting from false shows that this mode leaves the setting alone; from true, it could not
    // be told apart from a mode that turns resizing on.
    window.SetResizable(false);
    mbsrep::SetSystemUIModeMBSv(5, 7);
    EXPECT_EQ(window.uimode, (std::array<std::int64_t, 2>{5, 7}));
    EXPECT_FALSE(window.Resizable());

    mbsrep::SetSystemUIModeMBSv(0, 0);
    // Mode (0, 0) does write the setting: it turns resizing back on even though the test itself,
    // not a mode, had turned it off.
    EXPECT_TRUE(window.Resizable());
    EXPECT_FALSE(window.MenuBar());
    EXPECT_TRUE(window.findChildren<QMenuBar*>().isEmpty());
    // Clears the global for later tests. The window reference above must not be used after this.
    Globals::mainWindow = nullptr;
}
