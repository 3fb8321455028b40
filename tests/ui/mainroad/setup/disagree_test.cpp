// A first start whose licence question is answered by a click on
// "Disagree": the program quits there, before the sound system and the main
// window, and the agreement stays unrecorded. The quit request is caught
// (the application's quit seam) instead of ending the test's event loop.
// Grab: build/screens/ui-preferences/licence-disagree.png.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "app/lifecycle/interfacesteps.h"
#include "base/globals/globalsettings.h"
#include "ui/dialogs/lagwin.h"
#include "ui/kit/dialogs/dialogbuttons.h"

namespace {

int quitRequests = 0;
bool disagreed = false;
bool licenceVisibleAfterClick = true;

void watch()
{
    if (disagreed || !lagwin::exists() || !lagwin::instance()->IsVisible())
        return;
    const platform::Ref<lagwin> window = lagwin::instance();
    if (window->mode1 != 0)
        return;
    disagreed = true;
    guitest::saveScreen(QStringLiteral("ui-preferences"), QStringLiteral("licence-disagree"),
                        window->window()->grab().toImage());
    const platform::Ref<dialogbutton> button = window->okcancb[0];
    ASSERT_EQ(button->Labeli, QStringLiteral("Disagree"));
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, roadtest::onCanvas(button).center());
    licenceVisibleAfterClick = lagwin::exists() && lagwin::instance()->IsVisible();
}

class DisagreedStart : public roadtest::StartedProgram {
protected:
    static void SetUpTestSuite()
    {
        lifecycle::answerStartupWindows = false;
        app().quitRequest = [] { ++quitRequests; };
        userEnlarges = false;
        startEnded = [] { return quitRequests > 0; };
        static QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, watch);
        watcher.start(100);
        StartedProgram::SetUpTestSuite();
        watcher.stop();
        // What a start still queued would do next comes now.
        QTest::qWait(500);
    }
};

TEST_F(DisagreedStart, DisagreeQuitsBeforeTheSoundSystemAndTheMainWindow)
{
    ASSERT_TRUE(disagreed) << "the licence question never showed";
    EXPECT_EQ(quitRequests, 1);
    EXPECT_TRUE(app().Quitting);
    EXPECT_FALSE(licenceVisibleAfterClick) << "Disagree closes the licence window";
    EXPECT_FALSE(lagwin::exists());
    EXPECT_FALSE(Globals::LicenseAgreementShownv2);
    EXPECT_FALSE(Globals::LicenseAgreementShownv3);
    EXPECT_FALSE(app().LaunchFinished);
    EXPECT_FALSE(Globals::mainWindow) << "the start went on to the main window";
    EXPECT_FALSE(amo::audioStartupOK) << "the start went on to the sound system";
}

} // namespace
