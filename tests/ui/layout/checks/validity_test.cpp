// The checks beside the layout pass on the constructed window: what a change
// of the tab's library options since the previous pass reports and carries
// out, the transition view leaving effect editing, the library tab strip
// chosen again when the sources box goes, and the pass run again for each
// effect panel that no longer shows the effect the last pass placed.
#include "tests/ui/mainwindow/assembly1test.h"

#include "ui/composition/view/complayerview.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "pictures/artwork/artworkindex.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <functional>

using platform::Ref;

namespace {

class Validity : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        savedAlbums = ArtworkModule::AlbumArtworkDict();
        ArtworkModule::AlbumArtworkDict() = platform::New<platform::Dictionary>();
        ASSERT_NO_THROW(construct());
        if (!mawra::tlist->Current)
            mawra::tlist->Current = platform::New<plitlivie>(platform::New<plitli>());
        tab().ShowLibrarySub = {};
        tab().ShowSourcesVal = false;
        tab().showlibraryval = true;
    }
    void TearDown() override
    {
        ArtworkModule::AlbumArtworkDict() = savedAlbums;
        assembly1test::Fixture::TearDown();
    }
    static TabClass& tab() { return *Globals::ctab; }
    // An effect chain of one unit, shown by the panel.
    static Ref<effe> showOneEffect(transEffDisp& panel)
    {
        auto chain = platform::New<effChain>(0);
        auto unit = platform::New<effe>(0, 0);
        chain->Eff = {unit};
        panel.chain = chain;
        panel.LoadSubPopup(0);
        return unit;
    }
    Ref<platform::Dictionary> savedAlbums;
};

// Counts the strip's tab choices.
class CountingTabs : public ptabviesc {
public:
    void ChangeTab(std::int64_t index, bool, bool) override { chosen.push_back(index); }
    std::vector<std::int64_t> chosen;
};

} // namespace

TEST_F(Validity, ALibraryPartSwitchedOnSincePreviousPassAsksForTheListAgain)
{
    // Options before and after, and whether the list is loaded again.
    const struct Case {
        const char* name;
        std::function<void(TabClass&)> before, after;
        bool albums;
        bool reload;
    } cases[] = {
        {"no change", {}, {}, true, false},
        {"artwork browser on, no album artwork", {}, [](TabClass& t) { t.ShowLibrarySub[1] = true; }, false, false},
        {"artwork browser on, album artwork", {}, [](TabClass& t) { t.ShowLibrarySub[1] = true; }, true, true},
        {"artwork browser off", [](TabClass& t) { t.ShowLibrarySub[1] = true; }, {}, true, false},
        {"alphabet bar on", {}, [](TabClass& t) { t.ShowLibrarySub[0] = true; }, false, true},
        {"alphabet bar off", [](TabClass& t) { t.ShowLibrarySub[0] = true; }, {}, false, false},
        {"column browser on", {}, [](TabClass& t) { t.ShowLibrarySub[2] = true; }, false, true},
        {"column browser off", [](TabClass& t) { t.ShowLibrarySub[2] = true; }, {}, false, false},
        {"prelisten on", {}, [](TabClass& t) { t.ShowLibrarySub[4] = true; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tab().ShowLibrarySub = {};
        if (c.before)
            c.before(tab());
        main->updUIValid();
        ArtworkModule::AlbumArtworkDict()->Clear();
        if (c.albums)
            ArtworkModule::AlbumArtworkDict()->SetValue(platform::Variant(QStringLiteral("Album")),
                                                        platform::Variant(std::int64_t(1)));
        tab().ShowLibrarySub = {};
        if (c.after)
            c.after(tab());
        EXPECT_EQ(main->updUIValid(), c.reload);
        // The next pass compares with what this one saw.
        EXPECT_FALSE(main->updUIValid());
    }
}

TEST_F(Validity, TheFirstPassComparesWithAFreshTabAndKeepsACopyOfTheCurrentOne)
{
    main->LastValidTab = nullptr;
    tab().ShowLibrarySub[2] = true;
    EXPECT_TRUE(main->updUIValid());
    ASSERT_TRUE(main->LastValidTab);
    EXPECT_NE(main->LastValidTab, Globals::ctab);
    EXPECT_TRUE(main->LastValidTab->ShowLibrarySub[2]);
    // A later change to the tab does not reach the copy.
    tab().ShowLibrarySub[2] = false;
    EXPECT_TRUE(main->LastValidTab->ShowLibrarySub[2]);
}

TEST_F(Validity, SwitchingTheArtworkBrowserOffDropsTheAlbumFilter)
{
    tab().ShowLibrarySub[1] = true;
    main->updUIValid();
    ASSERT_TRUE(mawra::tlist->Current);
    mawra::tlist->Current->Albumfilterval = platform::New<zembrioartworkitem>();
    tab().ShowLibrarySub[1] = false;
    EXPECT_FALSE(main->updUIValid());
    EXPECT_FALSE(mawra::tlist->Current->Albumfilterval);
}

TEST_F(Validity, TheTransitionViewLeavesEffectEditingUnlessTheTabAttachesTheEffects)
{
    transViewsc& view = *mawra::fadeview;
    ASSERT_EQ(view.fxmain.Get(), main->pTransEff);
    showOneEffect(*main->pTransEff);
    for (const bool attached : {true, false}) {
        SCOPED_TRACE(attached);
        view.FXMode = {1, 0, 0, 1};
        ASSERT_TRUE(view.FXEdit());
        tab().boolv[0] = attached;
        main->updUIValid();
        EXPECT_EQ(view.FXEdit(), attached);
        EXPECT_EQ(view.FXMode[0], attached ? 1 : 0);
        EXPECT_EQ(view.FXMode[3], attached ? 1 : 0);
    }
}

TEST_F(Validity, TheLibraryTabIsChosenAgainWhenTheSourcesBoxLeavesBesideTheLibrary)
{
    const auto strip = platform::New<CountingTabs>();
    strip->Currenttab = 2;
    mawra::libraryarea->LibraryTabs = strip;
    for (const bool library : {true, false}) {
        SCOPED_TRACE(library);
        strip->chosen.clear();
        tab().showlibraryval = library;
        tab().ShowSourcesVal = true;
        main->updUIValid();
        tab().ShowSourcesVal = false;
        main->updUIValid();
        EXPECT_EQ(strip->chosen, library ? std::vector<std::int64_t>{2} : std::vector<std::int64_t>{});
    }
}

TEST_F(Validity, AnEffectPanelOutOfStepRunsThePassOncePerPanel)
{
    Globals::mainWindow = main;
    using playbackOptions::complview;
    transEffDisp& transition = *main->pTransEff;
    const Ref<effe> shown = showOneEffect(transition);
    std::array<Ref<effe>, 3> editorEffects;
    for (std::size_t i = 0; i < 3; ++i)
        editorEffects[i] = showOneEffect(*complview[i]->eff);

    // Which panels are visible and which record the effect they show; the
    // name given and the passes it runs.
    const struct Case {
        const char* which;
        bool transitionVisible;
        bool transitionInStep;
        std::array<bool, 3> editorsInStep;
        std::int64_t passes;
    } cases[] = {
        {"teff", true, false, {true, true, true}, 1},
        {"TEFF", true, false, {true, true, true}, 1},
        {"teff", true, true, {false, false, false}, 0},
        {"teff", false, false, {true, true, true}, 0},
        {"cl eff", true, false, {false, false, true}, 2},
        {"cl eff", true, false, {true, true, false}, 0},
        {"CL Eff", true, true, {true, false, true}, 1},
        {"cl ef", true, false, {false, false, false}, 0},
        {"", true, false, {false, false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.which << " visible " << c.transitionVisible);
        transition.s_visible(false, c.transitionVisible);
        tab().fxmaincureff = c.transitionInStep ? shown : platform::New<effe>(0, 0);
        for (std::size_t i = 0; i < 3; ++i) {
            complview[i]->s_visible(false, true);
            // A unit of the same kind is not the unit shown.
            tab().compLayerMainCurEff[i] = c.editorsInStep[i] ? editorEffects[i] : platform::New<effe>(0, 0);
        }
        const std::int64_t before = maw::UpdUICount;
        maw::UpdUICheck(QString::fromLatin1(c.which));
        EXPECT_EQ(maw::UpdUICount - before, c.passes);
    }
}

TEST_F(Validity, PanelsShowingNoEffectWithNoneRecordedAreInStep)
{
    Globals::mainWindow = main;
    main->pTransEff->chain = nullptr;
    main->pTransEff->s_visible(false, true);
    tab().fxmaincureff = nullptr;
    for (std::size_t i = 0; i < 3; ++i) {
        playbackOptions::complview[i]->s_visible(false, true);
        playbackOptions::complview[i]->eff->chain = nullptr;
        tab().compLayerMainCurEff[i] = nullptr;
    }
    const std::int64_t before = maw::UpdUICount;
    maw::UpdUICheck(QStringLiteral("teff"));
    maw::UpdUICheck(QStringLiteral("cl eff"));
    EXPECT_EQ(maw::UpdUICount, before);
    // A hidden editor is not looked at.
    playbackOptions::complview[0]->s_visible(false, false);
    tab().compLayerMainCurEff[0] = platform::New<effe>(0, 0);
    maw::UpdUICheck(QStringLiteral("cl eff"));
    EXPECT_EQ(maw::UpdUICount, before);
}

TEST_F(Validity, WithoutAConstructedMainWindowTheCheckDoesNothing)
{
    const Ref<transViewsc> view = mawra::fadeview;
    mawra::fadeview = nullptr;
    const std::int64_t before = maw::UpdUICount;
    // No window, then a window still being built (a deck may load a file
    // before the window has its panels).
    const auto unbuilt = platform::New<maw>();
    for (const Ref<maw>& window : {Ref<maw>(), unbuilt}) {
        Globals::mainWindow = window;
        EXPECT_NO_THROW(maw::UpdUICheck(QStringLiteral("teff")));
        EXPECT_NO_THROW(maw::UpdUICheck(QStringLiteral("cl eff")));
    }
    EXPECT_EQ(maw::UpdUICount, before);
    // With a window, a missing transition view is an error for the caller.
    Globals::mainWindow = main;
    EXPECT_THROW(maw::UpdUICheck(QStringLiteral("teff")), platform::MissingObjectException);
    mawra::fadeview = view;
}
