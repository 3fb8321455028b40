// The fast pass's work on the transition and offset-play views, on the
// constructed window: the time marks and the decode progress on the view of
// the mix mode, from decoders that stand where the test says, and the
// transition view's fade edit mode under Shift.
#include "tests/ui/mainroad/fast/fasttest.h"

#include "tests/support/mainplaylist.h"

#include "base/settings/prefs.h"
#include "base/system/keyboardstate.h"
#include "model/bridge/pconv.h"
#include "model/lists/plit.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/transviewsc.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using fasttest::Fixture;
using platform::New;
using platform::Ref;

// A decoder without an engine reader that reports the progress the test
// gives and counts how often it was asked.
class FakeDecoder : public pconv {
public:
    explicit FakeDecoder(double at) : pconv(nullptr, nullptr), at(at) { nodelet = 1; }
    double convs_progress() override
    {
        // Counting the calls lets a test tell a progress that was read but not shown from one that
        // was never asked for.
        ++reads;
        return at;
    }
    // A fraction from 0 to 1, while the views hold percent.
    double at;
    int reads = 0;
};

// The window's lists and tabs are static and outlive a test, so the fixture keeps what it found
// and puts it back.
class TransitionViews : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it is checked
        // here before the window's objects are touched.
        if (HasFatalFailure())
            return;
        savedList = mawra::sublist;
        savedShown = Globals::ctab->Shown;
    }
    void TearDown() override
    {
        // The Shift test injects the address of a local variable, which is gone by now, so the
        // pointer is dropped before anything else.
        Keyboard::SetInjectedModifiers(nullptr);
        // TearDown also runs after a failed SetUp, when there may be no window.
        if (main) {
            mawra::fadeview->Converter = {};
            mawra::sublist = savedList;
            Globals::ctab->Shown = savedShown;
        }
        Fixture::TearDown();
    }
    // A main playlist of that many songs, the navigation at the index.
    void playlist(int songs, std::int64_t navigation)
    {
        std::vector<Ref<plit>> entries;
        for (int i = 0; i < songs; ++i)
            entries.push_back(New<plit>(New<Song>()));
        mawra::sublist = guitest::mainPlaylistOf(entries);
        // Rows count from 0, so a navigation equal to the number of songs points just past the
        // last row.
        mawra::sublist->audioNavi = navigation;
    }
    // One pass that runs the every-second-pass block.
    void blockPass()
    {
        // Set before each pass, so that consecutive cases all reach the block however the last
        // pass left the flag.
        main->offbb = true;
        main->FastTimer_Action();
    }

    Ref<songListsc> savedList;
    QList<QString> savedShown;
};

TEST_F(TransitionViews, TheViewOfTheMixModeShowsTheMeanDecodeProgress)
{
    struct Case {
        const char* what;
        std::int64_t mode;
        std::int64_t content;
        int songs;
        std::int64_t navigation;
        // The transition view's decoders (nullopt: none) and the main decks'.
        std::optional<double> ending, coming, deck0, deck1;
        std::int64_t offsetContent;
        std::int64_t viewShows, offsetShows; // -1: left as it was
        bool viewDecodersRead;
    };
    // The shown percent is the mean of two decoders, and a missing one counts as complete: 0.4
    // with none gives (0.4 + 1) / 2 = 70, 0.4 with 0.2 gives 30, and 0.5 with none gives 75.
    const Case cases[] = {
        {"automatic, still decoding, the coming file not opened", 2, 3, 2, 0, 0.4, {}, {}, {}, 0, 70, -1, true},
        {"semi-automatic likewise", 1, 3, 2, 0, 0.4, 0.2, {}, {}, 0, 30, -1, true},
        {"automatic, navigation past the audio rows", 2, 3, 2, 2, 0.4, {}, {}, {}, 0, -1, -1, false},
        {"automatic, empty main playlist", 2, 3, 0, 0, 0.4, {}, {}, {}, 0, -1, -1, false},
        {"automatic, nothing to show: read but not shown", 2, 1, 2, 0, 0.4, {}, {}, {}, 0, -1, -1, true},
        {"automatic, both decoded", 2, 0, 2, 0, 0.4, {}, {}, {}, 0, -1, -1, false},
        {"manual: the offset view from the decks", 0, 3, 2, 0, 0.4, {}, 0.2, 0.6, 3, -1, 40, false},
        {"manual, deck 1 without a decoder", 0, 3, 2, 0, 0.4, {}, 0.5, {}, 3, -1, 75, false},
        {"manual, the offset view's files decoded", 0, 3, 2, 0, 0.4, {}, 0.2, 0.6, 0, -1, -1, false},
    };
    const auto decoder = [](std::optional<double> at) -> Ref<FakeDecoder> {
        return at ? New<FakeDecoder>(*at) : nullptr;
    };
    useFakeDecks();
    transViewsc& view = *mawra::fadeview;
    OffsetPlaysc& offset = *main->OffsetPlay;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::MixModeValue = c.mode;
        playlist(c.songs, c.navigation);
        view.ContentOKv = c.content;
        // Kept under their own type so that the read counts can be checked after the pass. Each
        // case must give the ending decoder, because its count is read without a null check.
        const std::array<Ref<FakeDecoder>, 2> viewDecoders{decoder(c.ending), decoder(c.coming)};
        view.Converter = {viewDecoders[0], viewDecoders[1]};
        fakes[0]->inspconv = decoder(c.deck0);
        fakes[1]->inspconv = decoder(c.deck1);
        offset.contentOKv = c.offsetContent;
        // No decoder can yield -1 percent, so a value still at -1 afterwards proves that the pass
        // did not write it.
        view.Progress = -1;
        offset.progress = -1;
        // The counter runs on across the cases, so only its growth is compared.
        const std::int64_t marks = view.timeUpdates;

        blockPass();
        EXPECT_EQ(view.timeUpdates, marks + 1) << "the time marks move whatever the mode";
        EXPECT_DOUBLE_EQ(view.Progress, double(c.viewShows));
        EXPECT_EQ(offset.progress, c.offsetShows);
        EXPECT_EQ(viewDecoders[0]->reads, c.viewDecodersRead ? 1 : 0);
        fakes[0]->inspconv = fakes[1]->inspconv = nullptr;
    }
}

TEST_F(TransitionViews, ProgressHiddenBySettingAndRedrawnOnlyWhenThePercentChanges)
{
    transViewsc& view = *mawra::fadeview;
    // The steps below build on each other from this 0, so their order matters.
    view.Progress = 0;
    // The stored percent keeps its fraction; a redraw is due when its
    // nearest whole number differs from the new percent truncated.
    struct Step {
        double fraction;
        double stored;
        bool redrawn;
    };
    // 0 against 45 redraws and stores 45.6. That rounds to 46, which differs from 45.9 cut to 45,
    // so 45.9 is stored with a redraw. It rounds to 46 too, equal to 46.1 cut to 46, so nothing is
    // redrawn and the stored value stays at 45.9.
    for (const Step& s : {Step{0.456, 45.6, true}, Step{0.459, 45.9, true}, Step{0.461, 45.9, false}}) {
        SCOPED_TRACE(s.fraction);
        const std::int64_t redraws = view.redraws;
        view.SetProgress(s.fraction);
        EXPECT_DOUBLE_EQ(view.Progress, s.stored);
        EXPECT_EQ(view.redraws, redraws + (s.redrawn ? 1 : 0));
    }
    Globals::Prefs->SetInt(QStringLiteral("hidprog"), 1);
    const std::int64_t redraws = view.redraws;
    // 90 percent is far from the stored 45.9 and would be redrawn, so only the setting can hold it
    // back.
    view.SetProgress(0.9);
    EXPECT_DOUBLE_EQ(view.Progress, 45.9);
    EXPECT_EQ(view.redraws, redraws);
    // TearDown does not touch this setting, so it is cleared here for the tests that follow.
    Globals::Prefs->SetInt(QStringLiteral("hidprog"), 0);
}

TEST_F(TransitionViews, ShiftOverTheTransitionViewSwitchesFadeEditing)
{
    transViewsc& view = *mawra::fadeview;
    Keyboard::Modifiers keys;
    // The keyboard keeps the pointer, so later changes to keys take effect without injecting
    // again.
    Keyboard::SetInjectedModifiers(&keys);
    struct Step {
        const char* what;
        bool editorShown, mouseOver, shift;
        bool fadeMode;
    };
    // The view carries its mode from one step to the next, so the second step proves a real switch
    // from on to off. The fourth has mouse and Shift in place and lacks only the editor.
    const Step steps[] = {
        {"Shift over the view", true, true, true, true},
        {"mouse gone: the fade display goes off", true, false, false, false},
        {"back over the view, Shift up", true, true, false, false},
        {"the tab hides the editor", false, true, true, false},
        {"shown again", true, true, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Globals::ctab->Shown = s.editorShown ? QList<QString>{QStringLiteral("Transition Editor")} : QList<QString>{};
        if (s.mouseOver)
            view.MouseEnter();
        else
            view.MouseExit();
        keys.shift = s.shift;
        // One pass must be enough, and it runs without forcing the every-second-pass block.
        main->FastTimer_Action();
        EXPECT_EQ(view.FadeMode(), s.fadeMode);
    }
}

} // namespace
