// The masked picture view on a window, the folder and save choosers (with a
// chooser of the test's and with the platform's dialog), the JPEG export and
// the Edit menu items every window enables.
#include "base/globals/skincolors.h"
#include "platform/gui/menubar.h"
#include "tests/platform/qstring_printer.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/gfxtest.h"
#include "ui/kit/platform/choosers.h"
#include "ui/kit/platform/cocoamodule.h"
#include "ui/kit/platform/jpegexporter.h"
#include "ui/kit/platform/maskedimageview.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/filebrowsermodule.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// QImage reports RGB32 pixels with an alpha of 0xFF. The same alpha is set here so that whole
// pixel values can be compared.
QRgb windowColour() { return MoreGlobals::ListColors[17].ToInteger() | 0xFF000000u; }

// A picture of four coloured quarters.
Ref<Pocture> quarters(int width, int height)
{
    // The picture starts all red and three quarters are painted over, which leaves red at the
    // upper left. Widths and heights are taken as the remainder, so odd sizes leave no gap: 101
    // splits into 50 and 51.
    const Ref<Pocture> picture = gfxtest::filled(width, height, qRgb(255, 0, 0));
    const Ref<Grophics> g = picture->Grophics();
    g->ForeColor({0, 255, 0, 0});
    g->FillRect(width / 2, 0, width - width / 2, height / 2);
    g->ForeColor({0, 0, 255, 0});
    g->FillRect(0, height / 2, width / 2, height - height / 2);
    g->ForeColor({255, 255, 0, 0});
    g->FillRect(width / 2, height / 2, width - width / 2, height - height / 2);
    return picture;
}

// Renders the view off its window. The fixed format gives each pixel the opaque alpha that qRgb
// and windowColour also carry.
QImage shown(maskedimageview& view) { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A chooser that answers with the item given and keeps what it was asked.
struct TestChooser {
    // The installed function holds this object's address, so the object has to stay in place until
    // its destructor takes the function out again.
    explicit TestChooser(Ref<FolderItem> answer)
    {
        FileBrowserModule::SetChooser([this, answer](const FileBrowserModule::ChooserRequest& request) {
            requests.push_back(request);
            return answer;
        });
    }
    // The chooser setting outlives the test. Left installed, the function would write to a dead
    // object, and the test of the platform's dialog would never see that dialog.
    ~TestChooser() { FileBrowserModule::SetChooser({}); }
    std::vector<FileBrowserModule::ChooserRequest> requests;
};

} // namespace

TEST(MaskedImageView, AMaskedPictureCentredOnTheWindowColour)
{
    windowm window;
    // The odd width shows how the centring rounds: (301 - 100) / 2 gives 100, and (200 - 100) / 2
    // gives 50, so the picture covers x 100 to 199 and y 50 to 149.
    window.resize(301, 200);
    auto* view = new maskedimageview(&window);
    view->resize(301, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Opaque on the left half, see-through on the right.
    const Ref<Pocture> picture = quarters(100, 100);
    const Ref<Pocture> mask = picture->mask();
    mask->Grophics()->ForeColor({255, 255, 255, 0});
    // White in the mask means see-through. Picture columns 50 to 99 become x 150 to 199 in the
    // view.
    mask->Grophics()->FillRect(50, 0, 50, 100);
    view->set(picture);
    const QImage image = shown(*view);
    guitest::saveScreen(QStringLiteral("ui-services"), QStringLiteral("maskedimageview-301x200"), image);

    EXPECT_EQ(image.pixel(100, 50), qRgb(255, 0, 0)) << "the picture's corner at (100, 50)";
    EXPECT_EQ(image.pixel(99, 50), windowColour());
    EXPECT_EQ(image.pixel(100, 49), windowColour());
    // This is picture pixel (49, 99), the last opaque column and the bottom row, in the blue
    // quarter.
    EXPECT_EQ(image.pixel(149, 149), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(100, 150), windowColour());
    // Picture pixel (50, 10) would be green without the mask.
    EXPECT_EQ(image.pixel(150, 60), windowColour()) << "the window colour through the mask";
    EXPECT_EQ(image.pixel(199, 140), windowColour());
    EXPECT_EQ(image.pixel(0, 0), windowColour());
    EXPECT_EQ(image.pixel(300, 199), windowColour());

    // A picture larger than the view is cropped evenly: (-50, -50).
    view->resize(300, 200);
    view->set(quarters(400, 300));
    const QImage large = shown(*view);
    guitest::saveScreen(QStringLiteral("ui-services"), QStringLiteral("maskedimageview-400x300-in-300x200"), large);
    // These four pixels surround the point where the quarters meet: view (149, 99) is picture
    // (199, 149), the last red pixel before the halves at 200 and 150.
    EXPECT_EQ(large.pixel(149, 99), qRgb(255, 0, 0));
    EXPECT_EQ(large.pixel(150, 99), qRgb(0, 255, 0));
    EXPECT_EQ(large.pixel(149, 100), qRgb(0, 0, 255));
    EXPECT_EQ(large.pixel(150, 100), qRgb(255, 255, 0));

    // Setting no picture must release the old one and also repaint, so that nothing of it remains
    // in the corners or the middle.
    view->set(nullptr);
    EXPECT_FALSE(view->pp);
    const QImage cleared = shown(*view);
    for (const auto& [x, y] : {std::pair{0, 0}, {149, 99}, {299, 199}})
        EXPECT_EQ(cleared.pixel(x, y), windowColour()) << x << "," << y;
}

TEST(Choosers, WhatTheChooserIsAsked)
{
    windowm window;
    const auto start = New<FolderItem>(QDir::homePath());
    const auto picked = New<FolderItem>(QDir::homePath() + QStringLiteral("/Mix.m4a"));
    TestChooser chooser(picked);

    UISelectFolderDialog folder;
    folder.prompttext = QStringLiteral("Choose the folder");
    folder.initialdirectory = start;
    // The window is set on purpose: the request checked below must still arrive without a parent.
    folder.windowm = &window;
    EXPECT_EQ(folder.showmodal(), picked);
    UISaveAsDialog save;
    save.prompttext = QStringLiteral("Save as");
    save.initialdirectory = start;
    save.setSuggestedfilename(QStringLiteral("Mix.m4a"));
    EXPECT_EQ(save.showmodal(), picked);
    // The same dialog asked twice: only showmodalwithin passes a window on as the parent.
    EXPECT_EQ(save.showmodalwithin(&window), picked);

    // Stops the test here if a request is missing, as the lines below index into the list.
    ASSERT_EQ(chooser.requests.size(), 3u);
    EXPECT_EQ(chooser.requests[0].mode, 1);
    EXPECT_EQ(chooser.requests[0].prompt, QStringLiteral("Choose the folder"));
    EXPECT_EQ(chooser.requests[0].initial, start);
    EXPECT_EQ(chooser.requests[0].openFile, 0);
    EXPECT_EQ(chooser.requests[0].parent, nullptr) << "the folder chooser opens without its window";
    EXPECT_EQ(chooser.requests[1].mode, 2);
    EXPECT_EQ(chooser.requests[1].suggestedName, QStringLiteral("Mix.m4a"));
    EXPECT_EQ(chooser.requests[1].parent, nullptr);
    EXPECT_EQ(chooser.requests[2].parent, &window);
}

TEST(Choosers, ThePlatformDialogStartsWithTheSuggestedName)
{
    const QString folder = QDir::homePath() + QStringLiteral("/exports");
    // The folder has to exist for the dialog to open in it.
    QDir().mkpath(folder);
    QStringList offered;
    bool cancelled = false;
    QTimer watcher;
    // showmodal blocks in the dialog's own event loop, where this timer keeps firing. Ticks that
    // come before the dialog is up return and leave the work to a later one.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The offered name is read before the dialog is rejected, while the dialog is still open.
        offered = dialog->selectedFiles();
        cancelled = true;
        dialog->reject();
    });
    watcher.start(20);
    UISaveAsDialog save;
    save.initialdirectory = New<FolderItem>(folder);
    save.setSuggestedfilename(QStringLiteral("Night Mix.aiff"));
    EXPECT_FALSE(save.showmodal()) << "cancelled";
    // Proves that the empty answer came from the rejected dialog and not from a call that never
    // opened one.
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(offered, QStringList{folder + QStringLiteral("/Night Mix.aiff")});
}

TEST(JpegExport, WritesOnlyWithAFileAndAPicture)
{
    const QString path = QDir::homePath() + QStringLiteral("/cover.jpg");
    jpeGexporterMBSv exporter;
    exporter.Pocture = quarters(64, 64);
    exporter.quality = 90;
    // A picture without a file is refused, then a file without a picture. Only the third call has
    // both.
    EXPECT_FALSE(exporter.exportPicture());
    exporter.file = New<FolderItem>(path);
    exporter.Pocture = nullptr;
    EXPECT_FALSE(exporter.exportPicture());
    // The refused export must not leave an empty file behind either.
    EXPECT_FALSE(QFile::exists(path));
    exporter.Pocture = quarters(64, 64);
    EXPECT_TRUE(exporter.exportPicture());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A JPEG stream starts with these three bytes, so the format is checked apart from the file's
    // extension.
    EXPECT_TRUE(written.read(3).startsWith("\xFF\xD8\xFF"));
    const QImage back(path);
    EXPECT_EQ(back.size(), QSize(64, 64));
    // JPEG is lossy, so the red quarter is tested against a threshold and not for exactly 255.
    EXPECT_EQ(QColor(back.pixel(10, 10)).red() > 200, true);
}

TEST(EditMenuItems, EnabledInEveryWindowOnceKnown)
{
    auto bar = New<platform::MenuBar>();
    auto edit = New<platform::MenuItem>(QStringLiteral("EditMenu"), QStringLiteral("Edit"));
    bar->Append(edit);
    for (const char* text : {"Cut", "Copy", "Paste", "Select All"}) {
        auto item = New<platform::MenuItem>(QString(), QString::fromLatin1(text));
        // With AutoEnable off, EnableItems by itself leaves the items disabled, so a later enabled
        // state has to come from the windows.
        item->AutoEnable = false;
        edit->Append(item);
    }
    windowm first;
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));

    // Before the main window has taken the items, enabling touches nothing.
    bar->EnableItems();
    for (int i = 0; i < edit->Count(); ++i)
        EXPECT_FALSE(edit->Item(i)->Enabled) << edit->Item(i)->Text.toStdString();

    // Finds the items in the bar and keeps them in cocoamodule's static members, which the
    // windows' enabling depends on.
    cocoamodule::takeEditItems(bar);
    ASSERT_TRUE(cocoamodule::editcopy);
    EXPECT_EQ(cocoamodule::editcopy->Text, QStringLiteral("Copy"));
    EXPECT_EQ(cocoamodule::editpaste->Text, QStringLiteral("Paste"));
    EXPECT_EQ(cocoamodule::editselectall->Text, QStringLiteral("Select All"));
    windowm second;
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    // One window was made before the items were taken and one after. Both must enable them when in
    // front.
    for (windowm* front : {&second, &first}) {
        front->BringToFront();
        bar->EnableItems();
        EXPECT_FALSE(edit->Item(0)->Enabled) << "Cut is not one of them";
        for (int i = 1; i < 4; ++i)
            EXPECT_TRUE(edit->Item(i)->Enabled) << edit->Item(i)->Text.toStdString();
    }
}
