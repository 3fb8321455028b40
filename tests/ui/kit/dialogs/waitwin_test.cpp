// The wait dialog against the stand-in engine: the engine form polls the
// decoding position once a second and closes when nothing is left; Cancel
// rebuilds the normal decoding list first; the main-thread form shows its
// hint and leaves the engine alone.
#include "noticestest.h"

#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "tests/support/vorta_standin.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/waitwin.h"
#include "ui/kit/labels/labelsc.h"
#include "platform/usercancel.h"
#include "ui/library/filebrowsermodule.h"

#include <optional>

using namespace noticestest;
using platform::Ref;

namespace {

class WaitDialog : public Fixture {
protected:
    void SetUp() override
    {
        bundle = platform::executableDirectory();
        engine.emplace();
        amo::syshap[0] =
            static_cast<SC*>(VORTA(SoundSystem_Create)(0, -1, 2, 0, -1, false, false, 0, 0, 1, false, nullptr));
        // The stand-in is loaded now; the skin is found in the bundle again.
        platform::SetExecutableDirectory(bundle);
        Fixture::SetUp();
        engine->resultAt("SC_getInt", 0, 0);
        VortaStandin::clear();
    }
    void TearDown() override
    {
        if (waitWin::exists())
            waitWin::instance()->Closer(0);
        amo::syshap[0] = nullptr;
        filemod::modeflag = 0;
        engine.reset();
        platform::SetExecutableDirectory(bundle);
        Fixture::TearDown();
    }
    static std::vector<std::string> engineSwitches() { return VortaStandin::calls({"SC_setInt"}); }

    std::optional<VortaStandin> engine;
    std::filesystem::path bundle;
};

} // namespace

TEST_F(WaitDialog, EngineFormShowsProgressUntilThePollSaysDone)
{
    filemod::modeflag = 1;
    const Ref<waitWin> dialog = waitWin::instance();
    dialog->cc = 12;
    dialog->Construct(QString(), 0);
    dialog->ShowModeless();
    EXPECT_TRUE(FileBrowserModule::waitwinopen);
    EXPECT_EQ(dialog->window()->size(), QSize(410, 143));
    EXPECT_EQ(dialog->labeli->TextValue, QStringLiteral("Processing..."));
    EXPECT_EQ(dialog->labelit->topp, 35);
    EXPECT_EQ(dialog->nappi->lef, 296);
    EXPECT_EQ(dialog->nappi->topp, 113);

    ASSERT_TRUE(guitest::waitUntil([&] { return dialog->labeli->TextValue != QStringLiteral("Processing..."); }));
    EXPECT_EQ(dialog->labeli->TextValue, QStringLiteral("Processing file 1 of 12"));
    save(QStringLiteral("wait_engine"), *dialog->window());

    VortaStandin::clear();
    engine->resultAt("SC_getInt", 0, -1);
    ASSERT_TRUE(guitest::waitUntil([&] { return dialog->IsClosed(); }));
    EXPECT_FALSE(waitWin::exists());
    EXPECT_FALSE(FileBrowserModule::waitwinopen);
    EXPECT_EQ(filemod::modeflag, 0);
    const std::vector<std::string> switches = engineSwitches();
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0], VortaStandin::line("SC_setInt", amo::syshap[0], 2, 0, 0));

    // The next request starts afresh.
    EXPECT_EQ(waitWin::instance()->cc, 0);
}

// Cancel ends the job: the process-all switch goes off; the dialog is gone.
TEST_F(WaitDialog, CancelSwitchesProcessingOff)
{
    const Ref<waitWin> dialog = waitWin::instance();
    dialog->Construct(QString(), 0);
    dialog->ShowModeless();
    const Ref<sc> cancel = dialog->nappi;
    QTest::mouseClick(canvasOf(*dialog->window()), Qt::LeftButton, {},
                      QPoint(int(cancel->lef + 10), int(cancel->topp + 10)));
    EXPECT_TRUE(dialog->IsClosed());
    EXPECT_FALSE(FileBrowserModule::waitwinopen);
    const std::vector<std::string> switches = engineSwitches();
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.back(), VortaStandin::line("SC_setInt", amo::syshap[0], 2, 0, 0));
}

// The main-thread form: text and hint run together, no button, no poll;
// its close leaves the engine alone.
TEST_F(WaitDialog, MainThreadFormShowsTheHintAndNoButton)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    for (const Case& c : {Case{"", "Processing...Hold Cmd and . to Cancel"},
                          Case{"File Copy... ", "File Copy... Hold Cmd and . to Cancel"}}) {
        SCOPED_TRACE(c.text);
        const Ref<waitWin> dialog = waitWin::instance();
        dialog->Construct(QString::fromUtf8(c.text), 1);
        dialog->ShowModeless();
        EXPECT_EQ(dialog->labeli->TextValue, QString::fromUtf8(c.shown));
        EXPECT_FALSE(dialog->nappi->s_Visibleget());
        dialog->labelit->Text(QStringLiteral("3 of 40"));
        if (*c.text == 0)
            save(QStringLiteral("wait_mainthread"), *dialog->window());
        runTimers(1100);
        EXPECT_EQ(dialog->labeli->TextValue, QString::fromUtf8(c.shown));
        dialog->Closer(0);
        EXPECT_FALSE(FileBrowserModule::waitwinopen);
    }
    EXPECT_TRUE(engineSwitches().empty());
}

// "Cmd and ." is Ctrl and period held: the openers' cancel test is true
// while both are down, not for the period alone.
TEST_F(WaitDialog, CtrlAndPeriodHeldCancelsTheOpenersLoop)
{
    const Ref<waitWin> dialog = waitWin::instance();
    dialog->Construct(QStringLiteral("File Copy... "), 1);
    dialog->ShowModeless();
    QWidget* canvas = canvasOf(*dialog->window());
    EXPECT_FALSE(platform::UserCancelled());
    QTest::keyPress(canvas, Qt::Key_Period);
    EXPECT_FALSE(platform::UserCancelled());
    QTest::keyRelease(canvas, Qt::Key_Period);
    QTest::keyPress(canvas, Qt::Key_Control);
    QTest::keyPress(canvas, Qt::Key_Period, Qt::ControlModifier);
    EXPECT_TRUE(platform::UserCancelled());
    QTest::keyRelease(canvas, Qt::Key_Period, Qt::ControlModifier);
    QTest::keyRelease(canvas, Qt::Key_Control);
    EXPECT_FALSE(platform::UserCancelled());
    dialog->Closer(0);
}
