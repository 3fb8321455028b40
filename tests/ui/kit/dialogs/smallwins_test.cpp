// The silent track, song sampler, playback options and shortcut list
// windows driven by synthetic keys and clicks: what they show from the
// stored values, what they store and post, and how they close.
#include "tests/ui/kit/dialogs/smallwinstest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/shortcuts/shortcutgroups.h"
#include "model/transitions/amixmodule.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/dictionary.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/dialogs/playbackoptionswin.h"
#include "ui/dialogs/shortwinb.h"
#include "ui/dialogs/shortwinbparts.h"
#include "ui/dialogs/silenttrackwin.h"
#include "ui/dialogs/songsamplerwin.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plistertsyd.h"

#include <QImage>

using platform::New;
using platform::Ref;

namespace {

using SmallWindows = smallwinstest::Fixture;

// ---- Silent track ------------------------------------------------------

TEST_F(SmallWindows, SilentTrackShowsTheLastLengthAndPostsWholeMinutesAndSecondsWithinEightHours)
{
    struct Case {
        const char* minutes;
        const char* seconds;
        std::int64_t total;
    };
    // The limit applies to the sum, not to each field: -1 min 30 s is -30 s and becomes 0, not 30.
    // 600 min is 36000 s and is cut to 28800. Text that is no number counts as 0, 1.5 min gives 90
    // s, and 59.9 s loses its fraction.
    const Case cases[] = {
        {"2", "5", 125},  {"x", "", 0},    {"600", "", 28800}, {"-1", "", 0},
        {"-1", "30", 0},  {"1.5", "", 90}, {"0", "75", 75},    {"", "59.9", 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.minutes) + " min " + c.seconds + " s");
        posted.clear();
        // The round before stored its own total, which would otherwise fill the fields when the
        // window opens.
        Globals::SilentTrackLength = 0;
        const Ref<SilentTrackWin> window = SilentTrackWin::instance();
        window->Construct();
        window->Show();
        exposed(*window);
        // No length: both fields empty; the minutes field has the focus.
        EXPECT_EQ(window->minutefield->Text(), QString());
        EXPECT_EQ(window->secondfield->Text(), QString());
        // The keys go to the canvas, and the window passes them to the field with the focus; Tab
        // moves that from minutes to seconds.
        QTest::keyClicks(window->Main->canvas(), QString::fromLatin1(c.minutes));
        QTest::keyClick(window->Main->canvas(), Qt::Key_Tab);
        QTest::keyClicks(window->Main->canvas(), QString::fromLatin1(c.seconds));
        EXPECT_EQ(window->minutefield->Text(), QString::fromLatin1(c.minutes));
        EXPECT_EQ(window->secondfield->Text(), QString::fromLatin1(c.seconds));
        if (QString::fromLatin1(c.minutes) == "2")
            smallwinstest::Fixture::grab(*window, QStringLiteral("silenttrack"));
        QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
        EXPECT_FALSE(SilentTrackWin::exists()) << "Return closes";
        EXPECT_EQ(Globals::SilentTrackLength, c.total);
        // Stops the test here, since the lines below index the first posting.
        ASSERT_EQ(posted.size(), 1);
        EXPECT_EQ(posted[0].Action, QStringLiteral("addsilenttrack"));
        // The total is split again, not posted as typed: 0 min 75 s goes out as 1 and 15, and the
        // capped 28800 as 480 and 0.
        EXPECT_EQ(posted[0].Value[0].IntegerValue(), c.total / 60);
        EXPECT_EQ(posted[0].Value[1].IntegerValue(), c.total % 60);
    }
}

TEST_F(SmallWindows, SilentTrackOpensAtTheLastLengthAndEscapeOrCancelPostNothing)
{
    Globals::SilentTrackLength = 600;
    // The second round also proves the first: it can open at 10 again only if the 3 typed before
    // Escape was not stored.
    for (const bool escape : {true, false}) {
        const Ref<SilentTrackWin> window = SilentTrackWin::instance();
        window->Construct();
        window->Show();
        exposed(*window);
        EXPECT_EQ(window->minutefield->Text(), QStringLiteral("10"));
        // A rest of zero seconds is shown as an empty field, not as 0.
        EXPECT_EQ(window->secondfield->Text(), QString());
        // The minutes are selected whole: typing replaces them.
        QTest::keyClicks(window->Main->canvas(), QStringLiteral("3"));
        EXPECT_EQ(window->minutefield->Text(), QStringLiteral("3"));
        if (escape)
            QTest::keyClick(window->Main->canvas(), Qt::Key_Escape);
        else
            click(*window, window->cancelbutton);
        EXPECT_FALSE(SilentTrackWin::exists());
    }
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(Globals::SilentTrackLength, 600);

    // The next opening shows what OK kept: 75 s as 1 and 15.
    Globals::SilentTrackLength = 75;
    const Ref<SilentTrackWin> window = SilentTrackWin::instance();
    // Construct() alone fills the fields from the stored length, so they can be read without
    // showing the window.
    window->Construct();
    EXPECT_EQ(window->minutefield->Text(), QStringLiteral("1"));
    EXPECT_EQ(window->secondfield->Text(), QStringLiteral("15"));
    click(*window, window->donebutton);
    EXPECT_FALSE(SilentTrackWin::exists()) << "OK closes";
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0].Value[0].IntegerValue(), 1);
}

// ---- Song sampler ------------------------------------------------------

TEST_F(SmallWindows, SongSamplerClampsTheStoredLengthAndStartAndDoneWritesWhatItShows)
{
    struct Case {
        std::int64_t length;
        double start;
        std::int64_t shownLength;
        const char* lengthText;
        std::int64_t shownStart;
        const char* startText;
    };
    // The length is held to 10 to 600 seconds and the start to 0 to 600, with fractions cut: 5
    // becomes 10, 700 becomes 600, -4 becomes 0 and 30.7 becomes 30. The texts leave out a part
    // that is zero, as in "2 mins", but a plain 0 reads "0 secs".
    const Case cases[] = {
        {5, 0, 10, "10 secs", 0, "0 secs"},           {700, 61, 600, "10 mins", 61, "1 mins 1 secs"},
        {90, -4, 90, "1 mins 30 secs", 0, "0 secs"},  {120, 900, 120, "2 mins", 600, "10 mins"},
        {45, 30.7, 45, "45 secs", 30, "30 secs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        posted.clear();
        amixModule::SongSamplerLength = c.length;
        amixModule::SongSamplerstarttime = c.start;
        // Flag 0 is on here because the length slider is disabled without it.
        amixModule::sSampleMode = {1, 0, 0, 1};
        const Ref<SongSamplerWin> window = SongSamplerWin::instance();
        window->Construct();
        window->Show();
        exposed(*window);
        EXPECT_EQ(window->SampleSlider->Value(), c.shownLength);
        EXPECT_EQ(window->SamplerText->TextValue, QString::fromLatin1(c.lengthText));
        EXPECT_EQ(window->SamplestartSlider->Value(), c.shownStart);
        EXPECT_EQ(window->SamplerstartText->TextValue, QString::fromLatin1(c.startText));
        // Nothing was moved, yet Done writes back what the sliders show, so a stored length of 700
        // is 600 afterwards.
        click(*window, window->DoneButton);
        EXPECT_FALSE(SongSamplerWin::exists());
        EXPECT_EQ(amixModule::SongSamplerLength, c.shownLength);
        EXPECT_EQ(amixModule::SongSamplerstarttime, double(c.shownStart));
        ASSERT_EQ(posted.size(), 1);
        EXPECT_EQ(posted[0].Action, QStringLiteral("songsampler done"));
    }
}

// Of the four flags, 0, 1 and 3 have boxes. Only the value 1 counts as on when they are read, and
// Done stores each as 0 or 1.
TEST_F(SmallWindows, SongSamplerFlagsTheFirstBoxGovernsTheLengthAndReturnIsDone)
{
    amixModule::SongSamplerLength = 120;
    amixModule::SongSamplerstarttime = 0;
    // Flag 2 is never shown: a 1 stays, any other value becomes 0.
    amixModule::sSampleMode = {0, 1, 1, 7};
    const Ref<SongSamplerWin> window = SongSamplerWin::instance();
    window->Construct();
    window->Show();
    exposed(*window);
    EXPECT_FALSE(window->Samplebox[0]->Value());
    EXPECT_TRUE(window->SampleSlider->s_disabledget) << "the length is off with flag 0";
    EXPECT_TRUE(window->SamplerText->s_disabledget);
    EXPECT_FALSE(window->Samplebox[3]->Value()) << "7 is not on";
    click(*window, window->Samplebox[0]);
    EXPECT_TRUE(window->Samplebox[0]->Value());
    EXPECT_FALSE(window->SampleSlider->s_disabledget);
    click(*window, window->Samplebox[3]);
    EXPECT_FALSE(window->SamplestartSlider->s_disabledget) << "the start box governs nothing";
    QTest::keyClick(window->Main->canvas(), Qt::Key_Escape);
    EXPECT_TRUE(SongSamplerWin::exists()) << "there is no cancel";
    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    EXPECT_FALSE(SongSamplerWin::exists());
    // From {0, 1, 1, 7}: the clicks turned on flags 0 and 3, the 7 having counted as off; flag 1
    // was not touched and flag 2 kept its 1.
    EXPECT_EQ(amixModule::sSampleMode, (std::array<std::int64_t, 4>{1, 1, 1, 1}));
    // The single posting is the one from Return; Escape left none.
    EXPECT_EQ(posted.size(), 1);
}

// ---- Playback options --------------------------------------------------

TEST_F(SmallWindows, PlaybackOptionsShowTheFactoryValuesAndStoreThemCutToThousandths)
{
    // The position in this list is also the slider's index, which the rows below rely on.
    playbackOptions::param = {0.05000500050005, 0.95, 0.14, 0.032520325203252, 0.2, 0.0, 0.183673, 0.3, 0.03, 0.07};
    playbackOptions::parambool = {true, true, true, true};
    // Starts switched on, so that the click on "Normalize Gain" further down has something to
    // switch off.
    Globals::SetIsNormalize(true, true);
    Globals::Prefs->SetInt(QStringLiteral("mono autogain"), 2);
    const Ref<playbackoptionswin> window = playbackoptionswin::instance();
    window->Construct();
    window->Show();
    exposed(*window);
    struct Row {
        int slider;
        const char* caption;
        const char* text;
        double stored;
    };
    // The stored values are cut, not rounded: 0.183673 becomes 0.183 and 0.03252 becomes 0.032.
    // The texts are on scales of their own, where 0.0 can read "80 samples".
    const Row rows[] = {
        {0, "Peak/Average", "501 samples", 0.05},
        {1, "File/Normalized", "95%", 0.95},
        {2, "Threshold", "14%", 0.14},
        {3, "Num Samples", "237 samples", 0.032},
        {4, "Threshold", "20%", 0.2},
        {5, "Num Samples", "80 samples", 0.0},
        {6, "Range", "1 sec", 0.183},
        {7, "Size", "1.6 sec", 0.3},
        {8, "Transition With Gap End Threshold", "3%", 0.03},
        {9, "Transition With Gap Start Threshold", "7%", 0.07},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.slider);
        const auto i = std::size_t(r.slider);
        EXPECT_EQ(window->slidtext[i]->TextValue, QString::fromLatin1(r.text));
        // No control has been touched yet: opening the window is enough to write the cut values
        // back.
        EXPECT_DOUBLE_EQ(playbackOptions::param[i], r.stored);
        // The caption of the row stands 5 pixels left of the slider on its
        // top; in the right column, 5 pixels above it.
        bool captioned = false;
        // "Threshold" and "Num Samples" each occur twice, so the text alone cannot tell which row
        // a caption belongs to; its place beside or above the slider has to match as well.
        for (const auto& caption : window->slidcapt) {
            const auto& slider = window->slid[i];
            const bool beside = caption->topp == slider->topp && caption->lef + caption->wid + 5 == slider->lef;
            const bool above = caption->lef == slider->lef && caption->topp + caption->hei + 5 == slider->topp;
            captioned |= caption->TextValue == QLatin1String(r.caption) && (r.slider >= 8 ? above : beside);
        }
        EXPECT_TRUE(captioned);
    }
    // A stored "mono autogain" of 2 reads as unchecked and is stored as 0.
    EXPECT_FALSE(window->monobox->Value());
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("mono autogain"), -1), 0);
    smallwinstest::Fixture::grab(*window, QStringLiteral("playbackoptions"));

    // "Trim Start" governs its two rows and the gap start threshold.
    click(*window, window->boxer[1]);
    EXPECT_FALSE(playbackOptions::parambool[1]);
    // Sliders 2 and 3 are the option's own rows, and 9 is the gap start threshold in the right
    // column. Slider 4, the other "Threshold", must stay enabled.
    for (const int slider : {2, 3, 9})
        EXPECT_TRUE(window->slid[std::size_t(slider)]->scdisabledv) << slider;
    EXPECT_FALSE(window->slid[4]->scdisabledv);
    // "Normalize Gain" switches the normalisation at once.
    click(*window, window->boxer[0]);
    EXPECT_FALSE(Globals::IsNormalize());
    click(*window, window->monobox);
    // The click turns the 0 written at opening into 1 at once, without waiting for the window to
    // close.
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("mono autogain"), -1), 1);
    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    EXPECT_FALSE(playbackoptionswin::exists());
}

// ---- Shortcut list -----------------------------------------------------

TEST_F(SmallWindows, ShortcutListShowsTheKeyedActionsInTheGroupsOrderAndADoubleClickOnTheMarginCloses)
{
    // The shortcut groups are global, so they are kept here and put back at the end for the tests
    // that follow.
    const QList<Ref<ksdict>> savedGroups = keybmod::ksdi;
    const std::int64_t savedCurrent = keybmod::curShGroup;
    auto main = New<ksdict>(QStringLiteral("Main"));
    // The first value is the key code, where -1 stands for no key, and the second of the four
    // flags is Shift.
    main->dic->SetValue(QStringLiteral("Play"), New<KeyShortcutContainer>(35, false, false, false, false));
    main->dic->SetValue(QStringLiteral("Unkeyed"), New<KeyShortcutContainer>(-1, false, false, false, false));
    main->dic->SetValue(QStringLiteral("Eject"), New<KeyShortcutContainer>(14, false, true, false, false));
    auto other = New<ksdict>(QStringLiteral("Other"));
    other->dic->SetValue(QStringLiteral("Cue"), New<KeyShortcutContainer>(8, false, false, false, false));
    keybmod::ksdi = {main, other};
    // Makes "Other" the current group, so that the two modes of Construct() give different lists.
    keybmod::curShGroupSet(1);

    const Ref<shortwinB> window = shortwinB::instance();
    window->Construct(0);
    window->Show();
    exposed(*window);
    // Mode 0 lists Main although the current group is Other. The action without a key is left out,
    // and the rest keep the order they were added in; sorted by name, Eject would come first.
    EXPECT_EQ(window->KeyTitleArray, (QStringList{"Play", "Eject"}));
    ASSERT_EQ(window->KeyValueArray.size(), 2);
    // Titles and key texts run in parallel, so index 1 is Eject, the one with Shift.
    EXPECT_TRUE(window->KeyValueArray[1].contains(QStringLiteral("Shift+")));
    EXPECT_EQ(window->KeyList->ListCount(), 2);
    smallwinstest::Fixture::grab(*window, QStringLiteral("shortcuts"));

    // Building the same window again replaces its rows: one is left, not three.
    window->Construct(1);
    EXPECT_EQ(window->KeyTitleArray, QStringList{"Cue"}) << "mode 1: the current group";

    // File > Close of the platform menu bar only hides the window; the
    // instance and its rows stay, and showing it again brings them back.
    window->KeyList->listn(false, 0);
    // Hiding must not act like closing. The row made current just before shows that the list keeps
    // its state as well as its rows.
    window->window()->Menubarevent(QStringLiteral("File"), QStringLiteral("Close"));
    EXPECT_FALSE(window->IsVisible());
    ASSERT_TRUE(shortwinB::exists());
    EXPECT_EQ(shortwinB::instance(), window);
    EXPECT_EQ(window->KeyList->ListCount(), 1);
    EXPECT_EQ(window->KeyList->cur, 0);
    // The presses below need the window on screen again.
    window->Show();
    exposed(*window);

    // Presses one pixel apart, or on the list, do not close; two at one
    // point of the margin within the double-click time do.
    const std::int64_t savedTime = Globals::DoubleClickTime;
    Globals::DoubleClickTime = 120;
    // This point lies on the list, where even two presses at the same place must leave the window
    // open.
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_TRUE(shortwinB::exists());
    // These two land on the margin but at x 3 and x 4, so they do not pair up.
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, QPoint(3, 300));
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, QPoint(4, 300));
    EXPECT_TRUE(shortwinB::exists());
    // A value the close has to overwrite: the 0 found afterwards can then only have been written
    // by closing.
    Globals::Prefs->SetInt(QStringLiteral("shortwinb scrol"), 9);
    // Pairs with the press just before it, also at x 4. A press that failed to complete a pair
    // still counts as the first of the next one.
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, QPoint(4, 300));
    // Put back before the checks, as the double-click time is global too.
    Globals::DoubleClickTime = savedTime;
    EXPECT_FALSE(shortwinB::exists());
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("shortwinb scrol"), -1), 0) << "the list's scroll position";

    keybmod::ksdi = savedGroups;
    keybmod::curShGroup = savedCurrent;
}

} // namespace
