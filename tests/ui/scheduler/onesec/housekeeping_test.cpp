// The housekeeping pass with injected ticks: the date renewal at most once
// per 61 ticks, the search field giving its focus up only when it has it and
// lies hidden or at the canvas edge, and the five-second redraw of the main
// playlist only in automatic mode with "playlist counter position update" 1.
#include "tests/ui/scheduler/onesec/onesectest.h"

#include "model/songs/smallservices.h"
#include "base/settings/prefmo.h"
#include "ui/kit/textfields/searchfieldsc.h"

namespace {

using onesectest::Fixture;
using platform::Ref;

class Housekeeping : public Fixture {
protected:
    void TearDown() override
    {
        prefmo::playlistcounterpositionupdate = savedCounterSetting;
        Fixture::TearDown();
    }
    std::int64_t savedCounterSetting = prefmo::playlistcounterpositionupdate;
};

TEST_F(Housekeeping, DateIsRenewedAtMostOncePer61Ticks)
{
    const platform::Date old(2020, 1, 2, 3, 4);
    struct Step {
        std::int64_t after;
        bool renewed;
    };
    // The stamp starts at 0, so the first run renews; then 60 ticks are too
    // few, 61 enough, counted from the last renewal.
    const Step steps[] = {{0, true}, {60, false}, {1, true}, {30, false}, {31, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.after);
        clock.advanceTicks(step.after);
        prefmo::pdateNow = old;
        const std::int64_t stamp = main->timer3secticks;
        main->Timer3sec();
        EXPECT_EQ(prefmo::pdateNow != old, step.renewed);
        EXPECT_EQ(main->timer3secticks, step.renewed ? platform::Ticks() : stamp);
    }
}

TEST_F(Housekeeping, SearchFieldGivesUpItsFocusOnlyWhenHiddenOrAtTheCanvasEdge)
{
    const Ref<searchfieldsc> field = mawra::searchfieldp;
    ASSERT_TRUE(field);
    const std::int64_t width = main->interf->width();
    const std::int64_t height = main->interf->height();
    ASSERT_GT(width, 100);
    ASSERT_GT(height, 100);
    const struct Case {
        const char* what;
        bool focused;
        bool visible;
        std::int64_t left, top;
        bool keeps;
    } cases[] = {
        {"well inside", true, true, 20, 20, true},
        {"hidden", true, false, 20, 20, false},
        {"top 6 above the bottom", true, true, 20, height - 6, true},
        {"top 5 above the bottom", true, true, 20, height - 5, false},
        {"left 15 from the right", true, true, width - 15, 20, true},
        {"left 14 from the right", true, true, width - 14, 20, false},
        {"unfocused past the edge", false, true, width, height, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field->removeFocus();
        if (c.focused)
            field->SetFocus();
        ASSERT_EQ(field->HasFocus, c.focused);
        field->s_Visibleget(c.visible);
        field->lef = c.left;
        field->topp = c.top;
        // The focus check comes with the 21-tick step.
        clock.advanceTicks(21);
        main->Timer3sec();
        EXPECT_EQ(main->timer1secticks, platform::Ticks());
        EXPECT_EQ(field->HasFocus, c.focused && c.keeps);
    }
    // Between two 21-tick steps the field is left alone.
    field->SetFocus();
    field->s_Visibleget(false);
    clock.advanceTicks(20);
    main->Timer3sec();
    EXPECT_TRUE(field->HasFocus);
    field->removeFocus();
    field->s_Visibleget(true);
}

TEST_F(Housekeeping, MainPlaylistIsRedrawnEveryFiveSecondsOnlyInAutomaticModeWithTheCounterSetting)
{
    const struct Case {
        std::int64_t mode;
        std::int64_t setting;
        bool redraws;
    } cases[] = {
        {0, 1, false}, {1, 1, false}, {2, 1, true}, {2, 0, false}, {2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", setting " << c.setting);
        Globals::MixModeValue = c.mode;
        prefmo::playlistcounterpositionupdate = c.setting;
        const std::int64_t lastRedraw = platform::Ticks();
        main->timer5secticks = lastRedraw;
        clock.advanceTicks(300);
        main->Timer3sec();
        EXPECT_EQ(main->timer5secticks, lastRedraw) << "300 ticks are not enough";
        clock.advanceTicks(1);
        main->Timer3sec();
        EXPECT_EQ(main->timer5secticks, c.redraws ? platform::Ticks() : lastRedraw);
    }
}

} // namespace
