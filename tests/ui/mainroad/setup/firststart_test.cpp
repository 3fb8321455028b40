// The first start in a fresh home as a user meets it: the licence question
// is answered by a click on "Agree", the audio set-up lists the JACK
// server's outputs and its "Continue" restarts the engine on the one chosen;
// the settings then hold "audiosetupdone". Grabs to
// build/screens/ui-preferences/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "app/lifecycle/interfacesteps.h"
#include "base/globals/globalsettings.h"
#include "base/settings/preffile.h"
#include "base/settings/prefs.h"
#include "ui/dialogs/lagwin.h"
#include "ui/kit/dialogs/audiosetupdialog.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/labels/labelsc.h"

namespace {

const QString screens = QStringLiteral("ui-preferences");

// What the start showed, seen by a watcher that answers the windows with
// synthetic clicks as they come.
struct Seen {
    bool licence = false;
    QString licenceCaption;
    QStringList buttons;
    bool licenceAnsweredBeforeSetup = false;
    bool setup = false;
    QStringList outputs;
    bool launchedBeforeDone = false;
};
Seen seen;

void clickOn(DrawnDialog& dialog, const platform::Ref<sc>& control)
{
    QTest::mouseClick(dialog.Main->canvas(), Qt::LeftButton, {}, roadtest::onCanvas(control).center());
}

void watch()
{
    if (!seen.licence && lagwin::exists() && lagwin::instance()->IsVisible()) {
        const platform::Ref<lagwin> window = lagwin::instance();
        seen.licence = true;
        seen.licenceCaption = window->RevisionCaption->TextValue;
        for (const auto& button : window->okcancb)
            seen.buttons << button->Labeli;
        guitest::saveScreen(screens, QStringLiteral("licence"), window->window()->grab().toImage());
        clickOn(*window, window->okcancb[1]);
        return;
    }
    if (!seen.setup && AudioSetupDialog::exists() && AudioSetupDialog::instance()->IsVisible()) {
        const platform::Ref<AudioSetupDialog> window = AudioSetupDialog::instance();
        seen.setup = true;
        seen.licenceAnsweredBeforeSetup = Globals::LicenseAgreementShownv2 && Globals::LicenseAgreementShownv3;
        seen.outputs = window->AudioPopup[0]->Item;
        seen.launchedBeforeDone = app().Launched;
        guitest::saveScreen(screens, QStringLiteral("audiosetup"), window->window()->grab().toImage());
        // The JACK server's output for speaker and headphones, as a choice in
        // the pop-ups sets it.
        const qsizetype jack = seen.outputs.indexOf(QStringLiteral("system"));
        for (const auto& popup : window->AudioPopup)
            popup->listn(jack);
        clickOn(*window, window->donebutton);
    }
}

class FirstStart : public roadtest::StartedProgram {
protected:
    static void SetUpTestSuite()
    {
        lifecycle::answerStartupWindows = false;
        static QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, watch);
        watcher.start(100);
        StartedProgram::SetUpTestSuite();
        watcher.stop();
    }
};

TEST_F(FirstStart, TheLicenceIsAgreedToByAClickAndTheAudioSetUpRestartsTheEngineOnTheJackOutput)
{
    ASSERT_TRUE(seen.licence) << "the licence window never showed";
    EXPECT_FALSE(seen.licenceCaption.isEmpty());
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("Disagree"), QStringLiteral("Agree")}));
    ASSERT_TRUE(seen.setup) << "the audio set-up window never showed";
    EXPECT_TRUE(seen.licenceAnsweredBeforeSetup) << "the agreement is recorded when Agree is clicked";
    EXPECT_TRUE(seen.outputs.contains(QStringLiteral("system"))) << seen.outputs.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(seen.launchedBeforeDone) << "the start waits for the set-up's Continue";
    EXPECT_FALSE(AudioSetupDialog::exists()) << "Continue closes the set-up window";
    EXPECT_FALSE(lagwin::exists()) << "Agree closes the licence window";
    ASSERT_TRUE(amo::CurrentOutput && amo::CurrentCueOutput);
    EXPECT_EQ(amo::CurrentOutput->Name, QStringLiteral("system"));
    EXPECT_EQ(amo::CurrentCueOutput->Name, QStringLiteral("system"));
    EXPECT_TRUE(amo::audioStartupOK) << "the engine restarted on the chosen output";

    // The settings written now record that the set-up was done.
    ASSERT_TRUE(Globals::Prefs->Write());
    EXPECT_TRUE(Globals::Prefs->ss()->GetBoolean(QStringLiteral("audiosetupdone")));
}

} // namespace
