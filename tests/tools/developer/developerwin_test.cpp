// The developer window offscreen: its controls, the try-lock flag it sends
// to the engine, the engine's debug value, the random fonts and the drop of
// a folder.
#include "developertest.h"

#include "tests/app/apptest.h"
#include "tests/support/guiapp.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "composition/complayermod.h"
#include "platform/folderitem.h"
#include "tools/developer/developerwin.h"
#include "ui/library/filebrowsermodule.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QUrl>

namespace {

class DeveloperWindow : public developertest::Fixture {
protected:
    void SetUp() override
    {
        developertest::Fixture::SetUp();
        // Kept before freshSettings() runs, so that TearDown can give back the settings that were
        // there before the test.
        savedPrefs = Globals::Prefs;
        freshSettings();
    }
    void TearDown() override
    {
        Globals::Prefs = savedPrefs;
        // Deleted outright, because closing alone leaves the window alive until its deferred
        // delete is handled.
        if (developerwin::exists())
            delete developerwin::instance();
        // The flag is static and a new window shows it in its check box, so a leftover true would
        // tick the box in the next test.
        complayermod::debug_trylock_enable = false;
        developertest::Fixture::TearDown();
    }
    // The sends of the try-lock flag, setting 10.
    static std::vector<std::string> flagSends()
    {
        // Gathered in the order of sending, so a test can check both the number of sends and their
        // sequence.
        std::vector<std::string> sends;
        for (const std::string& line : VortaStandin::calls({"setCompLayer_globalSetting(10"}))
            sends.push_back(line);
        return sends;
    }
    // A drag that enters the widget and drops there, as the platform sends
    // them: the drop goes to the widget the drag entered.
    static void dropOn(QWidget* target, QMimeData& data, Qt::DropAction action)
    {
        QDragEnterEvent enter(QPoint(50, 50), action, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A failed ASSERT returns from this helper alone; the calling test goes on and then fails
        // at its own expectations.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), action, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    platform::Ref<pprefs> savedPrefs;
};

} // namespace

TEST_F(DeveloperWindow, TheControlsStandAtTheirPlacesAndTheWindowIsOneOfItsKind)
{
    developerwin* window = developerwin::instance();
    // Visibility and places are checked below, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->size(), QSize(600, 418));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Places are relative to each control's parent. The caption also names the case in a failure's
    // trace.
    const struct {
        QWidget* control;
        const char* caption;
        QRect place;
    } cases[] = {
        {window->GroupBox1, "Create Resources Archive", {16, 19, 307, 225}},
        {window->PushButton1, "Debu value", {375, 83, 116, 20}},
        {window->PushButton2, "Random Fonts", {368, 165, 162, 46}},
        {window->PushButton3, "malloc mb", {65, 360, 94, 20}},
        {window->PushButton4, "malloc load", {171, 360, 106, 20}},
        {window->lastf, "", {79, 326, 80, 22}},
        {window->PushButton5, "get last", {171, 327, 80, 20}},
        {window->compdebugbox, "comp debug trylock", {352, 285, 178, 20}},
        {window->PushButton6, "malloc list", {65, 386, 94, 20}},
        {window->PushButton7, "cstring test", {394, 359, 94, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        ASSERT_TRUE(c.control);
        EXPECT_EQ(c.control->geometry(), c.place);
        EXPECT_TRUE(c.control->isVisible());
        // Controls that are not buttons have no text to compare here; the check box is a
        // QAbstractButton too and is compared.
        if (auto* button = qobject_cast<QAbstractButton*>(c.control)) {
            EXPECT_EQ(button->text(), QString::fromLatin1(c.caption));
        }
    }
    EXPECT_TRUE(window->GroupBox1->acceptDrops());
    EXPECT_EQ(developerwin::instance(), window);

    // The buttons without an action send nothing and show nothing.
    VortaStandin::clear();
    for (QPushButton* idle : {window->PushButton3, window->PushButton4, window->PushButton5, window->PushButton6})
        QTest::mouseClick(idle, Qt::LeftButton);
    QTest::keyClicks(window->lastf, QStringLiteral("12"));
    EXPECT_TRUE(VortaStandin::calls().empty());
    // Counts the visible developer windows among all top-level ones; the cast gives null for
    // windows of other kinds.
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        windows += dynamic_cast<developerwin*>(top) && top->isVisible() ? 1 : 0;
    EXPECT_EQ(windows, 1);

    const QImage grab = window->grab().toImage();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("tools-wording"), QStringLiteral("developer"), grab));
    // Not blank: the frame, the captions and the buttons show.
    QSet<QRgb> colours;
    // Every second pixel in both directions is enough: at 600 x 418 that makes 300 x 209 samples.
    // A blank window would give a single colour.
    for (int y = 0; y < grab.height(); y += 2)
        for (int x = 0; x < grab.width(); x += 2)
            colours.insert(grab.pixel(x, y));
    EXPECT_GT(colours.size(), 4);
}

TEST_F(DeveloperWindow, TheCheckBoxSendsTheFlagAndShowsItAgainAfterAReopen)
{
    developerwin* window = developerwin::instance();
    EXPECT_FALSE(window->compdebugbox->isChecked());
    // Opening the window sends nothing; a send comes from a click on the box.
    EXPECT_TRUE(flagSends().empty());
    QTest::mouseClick(window->compdebugbox, Qt::LeftButton);
    EXPECT_TRUE(complayermod::debug_trylock_enable);
    window->close();
    QApplication::processEvents();
    // processEvents() leaves deferred deletes waiting when called outside an event loop, so they
    // are sent by hand. Without this the old window would still exist, and the reopening below
    // would prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(developerwin::exists());

    window = developerwin::instance();
    // The new window takes its tick from the static flag, as the old box is gone.
    EXPECT_TRUE(window->compdebugbox->isChecked());
    QTest::mouseClick(window->compdebugbox, Qt::LeftButton);
    EXPECT_FALSE(complayermod::debug_trylock_enable);
    const std::vector<std::string> sends = flagSends();
    // Exactly two, one for each click: showing the stored flag after the reopen must not send it
    // again.
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(sends[0], VortaStandin::line("setCompLayer_globalSetting", 10, 0, 1));
    EXPECT_EQ(sends[1], VortaStandin::line("setCompLayer_globalSetting", 10, 0, 0));
}

TEST_F(DeveloperWindow, DebugValueShowsTheEnginesNumberAndTheTextTestAsksTheEngine)
{
    developerwin* window = developerwin::instance();
    // Zero is tried as well, so an engine value of 0 must still be shown as "0".
    for (const double value : {0.0, 42.0}) {
        SCOPED_TRACE(value);
        VortaStandin::result("convrun_debug_get", value);
        QString shown;
        // The click below does not return while the message box is open. This timer is therefore
        // set beforehand and fires inside the box's own event loop, where it reads the text and
        // accepts the box so the click can end. If no box appears, the text stays empty and the
        // comparison fails.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(window->PushButton1, Qt::LeftButton);
        EXPECT_EQ(shown, QString::number(int(value)));
    }
    // Looks at the latest call, the one made for 42.
    EXPECT_EQ(VortaStandin::calls({"convrun_debug_get"}).back(), VortaStandin::line("convrun_debug_get", 0));

    VortaStandin::clear();
    QTest::mouseClick(window->PushButton7, Qt::LeftButton);
    EXPECT_EQ(VortaStandin::calls({"debug_cstring_test"}).size(), 1u);
}

TEST_F(DeveloperWindow, RandomFontsNeverPickTheLastFont)
{
    const QStringList fonts = QFontDatabase::families();
    ASSERT_FALSE(fonts.isEmpty());
    // The pick is random, so a single draw would say little about its limits.
    for (int draw = 0; draw < 300; ++draw) {
        const std::int64_t index = developerwin::randomfontint();
        EXPECT_GE(index, 0);
        // With 10 families the index runs from 0 to 8, leaving out 9, the last. With one family
        // the limit is held at 0 instead of dropping to -1.
        EXPECT_LE(index, std::max<std::int64_t>(0, fonts.size() - 2));
        const QString name = developerwin::randomfonttt();
        // A lone family is both first and last, so it has to be allowed.
        if (fonts.size() > 1) {
            EXPECT_NE(name, fonts.last());
        }
        EXPECT_TRUE(fonts.contains(name));
    }
}

TEST_F(DeveloperWindow, ADroppedFolderWithTheChooserCancelledLeavesNoFile)
{
    const QString source = scratchFolder("devdrop").NativePath();
    writeFile(source + QStringLiteral("/a.txt"), "a");
    QStringList prompts;
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest& request) {
        prompts << request.prompt;
        // A null folder stands for a cancelled chooser.
        return platform::Ref<platform::FolderItem>();
    });
    developerwin* window = developerwin::instance();
    QMimeData data;
    // Two items are dropped together, yet the chooser is asked once for the whole drop.
    data.setUrls({QUrl::fromLocalFile(source), QUrl::fromLocalFile(source + QStringLiteral("/a.txt"))});
    dropOn(window->GroupBox1, data, Qt::CopyAction);
    // The chooser refers to this test's local variables, so it is taken out as soon as the drop is
    // done.
    FileBrowserModule::SetChooser({});
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(source + QStringLiteral("/ZembrioResources")));

    // A chosen folder receives the packed file of the first dropped item.
    const QString target = scratchFolder("devdroptarget").NativePath();
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest&) {
        return platform::New<platform::FolderItem>(target);
    });
    // The same data dropped as a move, to show that the box takes that action as well as a copy.
    dropOn(window->GroupBox1, data, Qt::MoveAction);
    FileBrowserModule::SetChooser({});
    // QFileInfo gives size 0 for a file that is not there, so this one check also covers that the
    // file was written.
    EXPECT_GT(QFileInfo(target + QStringLiteral("/ZembrioResources")).size(), 16);
}
