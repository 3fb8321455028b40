// The main window's saved state "maw Data": the defaults of a first start,
// some of them from the screen; what is written comes back on reading,
// except the filters and the crossfader, which start in place; a handler
// that fails writes nothing.
#include "tests/ui/mainwindow/statetest.h"

#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "platform/exceptions.h"

#include <gtest/gtest.h>

using platform::Ref;

namespace {

// Reading and writing both go through the window's mawPrefs, whose callbacks the base fixture ties
// to the window's own handlers, so these tests run those handlers against a real file on disk.
class SavedState : public statetest::Fixture {
protected:
    cfmixersc& m() { return *mixer; }
    void read() { window->mawPrefs->Read(); }
    void write() { window->mawPrefs->Write(); }
};

TEST_F(SavedState, FirstStartGivesTheTableDefaultsAndListWidthsFromTheScreen)
{
    struct Case {
        int screen;
        std::int64_t sourceList;
        std::int64_t playlist;
    };
    // The screen grows 2.5 times between the two cases while both list widths exactly double (185
    // to 370, 375 to 750), so the widths are not simply proportional to the screen.
    for (const Case c : {Case{1024, 185, 375}, Case{2560, 370, 750}}) {
        SCOPED_TRACE(c.screen);
        // Removing the file in each pass keeps the second width a first start too, whatever the
        // pass before it left behind.
        QFile::remove(statetest::stateFile());
        // The screen has to be in place before the read, because the default list widths are
        // worked out from it then.
        statetest::useScreenWidth(c.screen);
        read();
        EXPECT_DOUBLE_EQ(controls->miclevelknob->value(), 0.5);
        EXPECT_DOUBLE_EQ(m().cueslider->value(), 0.25);
        EXPECT_DOUBLE_EQ(m().mixslider->value(), 0.0);
        EXPECT_DOUBLE_EQ(m().masterslider->value(), 0.8);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(m().volumeslider[i]->value(), 1.0);
            EXPECT_DOUBLE_EQ(m().trebleknob[i]->value(), 0.5);
            EXPECT_DOUBLE_EQ(m().panknob[i]->value(), 0.5);
            EXPECT_DOUBLE_EQ(m().gainknob[i]->value(), 0.5);
            EXPECT_NEAR(m().filterresknob[i]->value(), 0.17, 1e-9);
            EXPECT_DOUBLE_EQ(m().filterslider[i]->value(), 1.0);
            // PlayerStateGUI is indexed by deck slot and pla by player number. One index serves
            // both here because the two decks share the same defaults.
            EXPECT_EQ(mawra::PlayerStateGUI[i]->filtertypeval, 1);
            const Ref<pplastate> state = mawra::pla[qsizetype(i)]->PlayerState();
            EXPECT_EQ(state->temporangev, 50);
            EXPECT_EQ(state->raterangev, 50);
            EXPECT_EQ(state->pitchrangev, 120);
            EXPECT_EQ(mawra::horizontalwave[i]->pZoomv[0], 0);
            EXPECT_EQ(mawra::pla[qsizetype(i)]->wholewave, 0);
        }
        EXPECT_DOUBLE_EQ(master->mastertrebleknob->value(), 0.5);
        EXPECT_DOUBLE_EQ(window->EditorWave->pzoom(), 0.12);
        EXPECT_DOUBLE_EQ(mawra::fadeview->pzoom(), 0.12);
        EXPECT_EQ(window->OffsetPlay->pzoom, 0);
        using Table = std::array<std::array<std::int64_t, 3>, 2>;
        // The parentheses around the table keep the commas inside its braces from splitting the
        // macro's arguments. Table{} below has no commas and is all zeros.
        EXPECT_EQ(window->DualAdjustBackground[0]->ControlValue, (Table{{{3, 8, 6}, {3, 8, 2}}}));
        EXPECT_EQ(window->DualAdjustBackground[0]->ControlLeftRight, (Table{{{0, 0, 0}, {1, 1, 0}}}));
        EXPECT_EQ(window->DualAdjustBackground[1]->ControlValue, Table{});
        EXPECT_EQ(list->GroupByIndex, 0);
        EXPECT_EQ(mawra::playlistmenucview->ActualWidth(), c.sourceList);
        EXPECT_EQ(mawra::sublistview->ActualWidth(), c.playlist);
    }
}

TEST_F(SavedState, WrittenValuesComeBackButTheFiltersAndTheCrossfaderStartInPlace)
{
    m().masterslider->value(0.6);
    m().cueslider->value(0.4);
    controls->miclevelknob->value(0.3);
    m().volumeslider[0]->value(0.35);
    m().filterresknob[1]->value(0.9);
    // This slider is not set again before the read, so ending at 1.0 shows that the read moves it
    // to its start value instead of leaving or restoring 0.2.
    m().filterslider[0]->value(0.2);
    m().gainknob[1]->value(0.7);
    master->masterbassknob->value(0.65);
    deckA->PlayerState()->temporangev = 8;
    deckA->PlayerState()->raterangev = 16;
    deckB->PlayerState()->pitchrangev = 24;
    deckB->wholewave = 2;
    deckA->crossfaderfiltermode = true;
    mawra::horizontalwave[1]->pZoomv = {0.25, 0.75};
    window->DualAdjustBackground[1]->ControlValue[1][2] = 9;
    window->DualAdjustBackground[0]->ControlLeftRight[0][1] = 1;
    // Index 9 is the last of the ten samplers and lies outside the three in use, yet its choice is
    // the one the file hands on.
    sampmo::Main[9]->bankval = 4;
    sampmo::Main[9]->SelectedSampleVal = 5;
    list->GroupByIndex = 3;
    mawra::playlistmenucview->ActualWidth(210);
    mawra::sublistview->ActualWidth(420);
    write();
    // Without a file the read below would only give first-start defaults, so the test stops here.
    ASSERT_TRUE(QFile::exists(statetest::stateFile()));

    // Everything changes before the file is read again.
    m().masterslider->value(0.1);
    m().cueslider->value(0.1);
    controls->miclevelknob->value(0.1);
    m().volumeslider[0]->value(0.1);
    m().filterresknob[1]->value(0.1);
    m().gainknob[1]->value(0.1);
    master->masterbassknob->value(0.1);
    deckA->PlayerState()->temporangev = 1;
    deckA->PlayerState()->raterangev = 1;
    deckB->PlayerState()->pitchrangev = 1;
    deckB->wholewave = 0;
    deckA->crossfaderfiltermode = false;
    mawra::horizontalwave[1]->pZoomv = {0, 0};
    window->DualAdjustBackground[1]->ControlValue[1][2] = 0;
    window->DualAdjustBackground[0]->ControlLeftRight[0][1] = 0;
    list->GroupByIndex = 0;
    // Off centre on purpose, so that 0.5 after the read can't be a position the slider already
    // had.
    m().crossfaderslider->value(0.8);
    mawra::playlistmenucview->ActualWidth(100);
    mawra::sublistview->ActualWidth(100);
    // Mode 0 is manual mixing; the crossfader's expected position at the end is checked in this
    // mode only.
    Globals::SetMixMode(true, 0);
    ASSERT_TRUE(Globals::mmoMan());

    read();
    EXPECT_DOUBLE_EQ(m().masterslider->value(), 0.6);
    EXPECT_DOUBLE_EQ(m().cueslider->value(), 0.4);
    EXPECT_DOUBLE_EQ(controls->miclevelknob->value(), 0.3);
    EXPECT_DOUBLE_EQ(m().volumeslider[0]->value(), 0.35);
    EXPECT_DOUBLE_EQ(m().filterresknob[1]->value(), 0.9);
    EXPECT_DOUBLE_EQ(m().gainknob[1]->value(), 0.7);
    EXPECT_DOUBLE_EQ(master->masterbassknob->value(), 0.65);
    EXPECT_EQ(deckA->PlayerState()->temporangev, 8);
    EXPECT_EQ(deckA->PlayerState()->raterangev, 16);
    EXPECT_EQ(deckB->PlayerState()->pitchrangev, 24);
    EXPECT_EQ(deckB->wholewave, 2);
    // Both zooms are exact binary fractions, so plain equality is enough.
    EXPECT_EQ(mawra::horizontalwave[1]->pZoomv, (std::array<double, 2>{0.25, 0.75}));
    EXPECT_EQ(window->DualAdjustBackground[1]->ControlValue[1][2], 9);
    EXPECT_EQ(window->DualAdjustBackground[0]->ControlLeftRight[0][1], 1);
    EXPECT_EQ(list->GroupByIndex, 3);
    EXPECT_EQ(mawra::playlistmenucview->ActualWidth(), 210);
    EXPECT_EQ(mawra::sublistview->ActualWidth(), 420);
    // The samplers in use all take sampler 9's bank and slot.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(sampmo::Main[k]->Bank(), 4);
        EXPECT_EQ(sampmo::Main[k]->Selected(), 5);
    }
    // The fixture sets numSamplers to 3, so indexes 0 to 2 are in use and 3 is the first one past
    // them, which must keep bank 0.
    EXPECT_EQ(sampmo::Main[3]->Bank(), 0);
    // Not restored: the crossfader filter mode, the filters, the crossfader.
    EXPECT_FALSE(deckA->crossfaderfiltermode);
    // Slider 0 held 0.2 both when written and when read.
    EXPECT_DOUBLE_EQ(m().filterslider[0]->value(), 1.0);
    EXPECT_DOUBLE_EQ(m().filterslider[1]->value(), 1.0);
    EXPECT_DOUBLE_EQ(m().crossfaderslider->value(), 0.5);
}

TEST_F(SavedState, AHandlerThatFailsWritesNothingAndTheOldFileStays)
{
    m().masterslider->value(0.6);
    write();
    // The lambda closes its file on return, so no handle is open on the state file when the next
    // write is tried.
    const QByteArray before = [] {
        QFile f(statetest::stateFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // An empty snapshot would let the comparison below pass without proving that any saved state
    // survived.
    ASSERT_FALSE(before.isEmpty());

    // A changed value makes a write that did go through visible as different bytes.
    m().masterslider->value(0.2);
    mawra::tlist = nullptr;
    EXPECT_THROW(write(), platform::MissingObjectException);
    QFile f(statetest::stateFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);

    // Reading with a missing holder stops there: what came before it is
    // applied, the crossfader is not centred afterwards.
    Globals::SetMixMode(true, 0);
    m().crossfaderslider->value(0.8);
    mawra::sublistview = nullptr;
    // The list is put back so that sublistview is the only holder this test leaves missing for the
    // read.
    mawra::tlist = list;
    EXPECT_THROW(read(), platform::MissingObjectException);
    // The live value was 0.2, so 0.6 comes from the old file. A failed read is not rolled back: it
    // leaves the window partly restored.
    EXPECT_DOUBLE_EQ(m().masterslider->value(), 0.6);
    EXPECT_DOUBLE_EQ(m().crossfaderslider->value(), 0.8);
}

} // namespace
