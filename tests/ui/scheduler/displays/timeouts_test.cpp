// The short display states the slow pass ends: the playlist source list's
// row blink and the value read-out of the mixer and master adjust panels;
// the decks' BPM read-outs refreshed every 11 ticks; and the now-playing
// titles, refreshed every 180 ticks while the current tab shows their panel.
#include "displaystest.h"

#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "base/values/tabclass.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mainadjust.h"
#include "ui/mixer/playingsonginfosc.h"

using platform::Ref;

namespace {

class Timeouts : public displaystest::Fixture {};

TEST_F(Timeouts, ASourceListBlinkEndsUnlitWithNoBlinkingRow)
{
    const Ref<SourceListbox> list = mawra::playlistmenuc;
    ASSERT_TRUE(list);
    list->BlinkRow(2);
    EXPECT_TRUE(list->BlinkInProgress) << "lit from the start";
    passAfter(1);
    EXPECT_FALSE(list->BlinkInProgress) << "no blink changed before: the first change comes at once";

    passAfter(12);
    EXPECT_FALSE(list->BlinkInProgress) << "12 ticks after the last change";
    EXPECT_EQ(list->BlinkCount, 3);
    passAfter(1);
    EXPECT_TRUE(list->BlinkInProgress) << "13 ticks after it";
    passAfter(13);
    EXPECT_FALSE(list->BlinkInProgress);
    EXPECT_EQ(list->BlinkRowValue, 2);
    // The fourth change and the end of the blink in one pass.
    passAfter(13);
    EXPECT_EQ(list->BlinkCount, 0);
    EXPECT_FALSE(list->BlinkInProgress);
    EXPECT_EQ(list->BlinkRowValue, -1);

    // A list with no blink running is left alone.
    list->BlinkRowValue = 3;
    list->BlinkInProgress = true;
    list->BlinkCount = -1;
    passAfter(13);
    EXPECT_EQ(list->BlinkRowValue, 3);
    EXPECT_TRUE(list->BlinkInProgress);
}

TEST_F(Timeouts, TheValueReadOutClearsAllFourLabelsAt181Ticks)
{
    const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    const Ref<mainadjust> adjust = platform::Cast<mainadjust>(mawra::mainadjustp);
    const std::array<Ref<labelsc>, 4> labels = {mixer->valuefield, mixer->controlnamefield,
                                                adjust->mastercontrolnamefield, adjust->mastervaluefield};
    const auto fill = [&] {
        for (const Ref<labelsc>& label : labels)
            label->Text(QStringLiteral("Volume"));
    };
    fill();
    mawra::ViewValueTicks = 0;
    passAfter(1000);
    for (const Ref<labelsc>& label : labels)
        EXPECT_EQ(label->TextValue, QStringLiteral("Volume")) << "no read-out pending";

    passAfter(1);
    mawra::ViewValueTicks = platform::Ticks();
    passAfter(180);
    for (const Ref<labelsc>& label : labels)
        EXPECT_EQ(label->TextValue, QStringLiteral("Volume")) << "180 ticks old";
    EXPECT_NE(mawra::ViewValueTicks, 0);
    passAfter(1);
    for (const Ref<labelsc>& label : labels)
        EXPECT_EQ(label->TextValue, QString()) << "181 ticks old";
    EXPECT_EQ(mawra::ViewValueTicks, 0);
}

TEST_F(Timeouts, TheBpmReadOutsAreRefreshedMoreThan10TicksApart)
{
    // The master adjust panel's read-out of deck A, which holds nothing.
    const Ref<bpmdisplaysc> readout = platform::Cast<mainadjust>(mawra::mainadjustp)->masterDeckBPM[0];
    passAfter(1);
    readout->bpmfv = 99;
    passAfter(10);
    EXPECT_EQ(readout->bpmfv, 99) << "10 ticks later";
    passAfter(1);
    EXPECT_EQ(readout->bpmfv, 0) << "11 ticks later";
}

class Titles : public displaystest::Fixture {
protected:
    void SetUp() override
    {
        displaystest::Fixture::SetUp();
        shown = Globals::ctab;
        shown->Shown = {QStringLiteral("Current Song")};
        Globals::MixModeValue = 2;
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
    }
    // The texts of line i.
    static std::pair<QString, QString> line(std::size_t i)
    {
        return {mawra::playingsonginfo->titlefield[i]->TextValue, mawra::playingsonginfo->artistfield[i]->TextValue};
    }
    using Line = std::pair<QString, QString>;
    Ref<TabClass> shown;
};

TEST_F(Titles, FollowTheDecksEvery180TicksWhileTheirPanelIsShown)
{
    loadTrack(0, QStringLiteral("First"), QStringLiteral("Ann"));
    passAfter(1);
    EXPECT_EQ(line(0), Line(QStringLiteral("First"), QStringLiteral("Ann")));
    EXPECT_EQ(line(1), Line()) << "nothing on deck B: an empty line";

    loadTrack(1, QStringLiteral("Second"), QStringLiteral("Bob"));
    passAfter(179);
    EXPECT_EQ(line(1), Line()) << "179 ticks later";
    passAfter(1);
    EXPECT_EQ(line(1), Line(QStringLiteral("Second"), QStringLiteral("Bob"))) << "at exactly 180 ticks";

    // The now-playing deck changes: line 0 follows it.
    Globals::NowPlaying = 1;
    Globals::otherdeck = 0;
    passAfter(180);
    EXPECT_EQ(line(0), Line(QStringLiteral("Second"), QStringLiteral("Bob")));
    EXPECT_EQ(line(1), Line(QStringLiteral("First"), QStringLiteral("Ann")));

    // Manual mixing empties both lines whatever the decks hold.
    Globals::MixModeValue = 0;
    passAfter(180);
    EXPECT_EQ(line(0), Line());
    EXPECT_EQ(line(1), Line());
}

TEST_F(Titles, ATabWithoutThePanelLeavesThemAndTheirStampAlone)
{
    passAfter(1);
    loadTrack(0, QStringLiteral("First"), QStringLiteral("Ann"));
    shown->Shown = {QStringLiteral("Mixer")};
    passAfter(200);
    EXPECT_EQ(line(0), Line()) << "the labels are not touched";
    // Shown again: the stamp did not move while hidden, so the next pass
    // refreshes at once.
    shown->Shown = {QStringLiteral("Current Song")};
    passAfter(1);
    EXPECT_EQ(line(0), Line(QStringLiteral("First"), QStringLiteral("Ann")));
}

} // namespace
