// The main window's re-skin pass on the generated skin: the inverted-skin
// flag follows the set's name; the decks share deck A's background when the
// skin has no "b" variant and the deck display sits at (112, 4); the mixer
// keeps its deck B background when the skin lacks one; the number of
// sampler panels shown gets the sampler background; panels not built are
// skipped; the panels that keep skin pictures are asked to rebuild them;
// on the main window's canvas the decks draw what the pass gave them.
#include "model/lists/playlistkinds.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "ui/composition/view/complayerview.h"
#include "model/bridge/amo.h"
#include "model/transitions/playbackoptions.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/host/hosttest.h"
#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "base/settings/prefs.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/deckviews.h"
#include "ui/decks/playerjogwheelra.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/main/window/mainreskin.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/main/controls/droptargsc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/library/browsers/alphabetcanvasclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/locationicons.h"
#include "ui/library/playlistcontainer.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/playingsonginfosc.h"
#include "ui/mixer/mainadjust.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/transviewsc.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Passed as the first argument of each saveScreen call in this file, so the saved pictures are all
// filed under the same name.
const QString label = QStringLiteral("ui-settings");

// The file the set's picture came from, as the generator drew it.
QImage skinFile(const QString& images, const QString& set, const QString& name)
{
    // Builds <images>/<set>/images/<name>.png. The conversion to RGB32 makes pixel() return opaque
    // values whatever format the file has. A file that cannot be loaded gives a null image without
    // an error, so a caller must know the picture is there before it compares pixels: the deck
    // test reads fileB only in the case that removes nothing.
    return QImage(images + QLatin1Char('/') + set + QStringLiteral("/images/") + name + QStringLiteral(".png"))
        .convertToFormat(QImage::Format_RGB32);
}

// The picture and its pv() must not be null, which is why the tests assert on a background before
// they sample it.
QRgb at(const Ref<giffext>& picture, int x, int y) { return gfxtest::at(picture->pv(), x, y); }

// Makes a deck view with just the two splitter panels whose backgrounds the large test reads back;
// a view without them could not be checked there.
Ref<deckaltviewsc> altView()
{
    auto view = New<deckaltviewsc>();
    view->bm = New<splitterViewsc>();
    view->lpp = New<splitterViewsc>();
    return view;
}

// The main window's panels as the pass finds them once the window is built.
class Reskin : public ::testing::Test {
protected:
    // Puts panels into the program's static slots, which outlive the test, so each slot filled
    // here has its counterpart in TearDown. One test calls TearDown and SetUp by hand in its
    // middle, so this must also work a second time on the same fixture: the slots get new panels,
    // while mixer, master and tools are the same objects again.
    void SetUp() override
    {
        for (Ref<PlayerContainer>& deck : mawra::plaview) {
            deck = New<PlayerContainer>();
            deck->bm = New<splitterViewsc>();
            deck->lpp = New<splitterViewsc>();
            deck->jog = New<PlayerJogWheelra>();
        }
        // The panels' equaliser arrangement reads the band count setting.
        savedPrefs = Globals::Prefs;
        // The settings object is replaced, not changed, so the one that was there comes back
        // untouched in TearDown.
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        mixer->Construct();
        mawra::cfmixerp = mixer;
        mawra::mainadjustp = master;
        mawra::maincontrolsp = tools;
        mawra::playingsonginfo = New<playingsonginfosc>();
        for (Ref<SamplerDisplayClass>& panel : sampmo::disp)
            panel = New<SamplerDisplayClass>();
        for (auto& view : playbackOptions::deckaltview)
            view = altView();
        for (auto& view : playbackOptions::deckaltview_transitionsampleprelisten)
            view = altView();
        for (auto& view : playbackOptions::deckaltviewcomp)
            view = altView();
        // Kept because the sampler test writes this setting, once with a number past the ten
        // banks.
        savedSamplers = prefmo::numSamplers;
    }
    // Empties the static slots so that no panel of one test is found by the pass in the next. It
    // also clears slots that SetUp leaves alone and only single tests fill, such as fadeview,
    // complview and the loop views, so a test that fills a further static slot has to add it here.
    void TearDown() override
    {
        Globals::Prefs = savedPrefs;
        mawra::plaview = {};
        mawra::cfmixerp = nullptr;
        mawra::mainadjustp = nullptr;
        mawra::maincontrolsp = nullptr;
        mawra::playingsonginfo = nullptr;
        mawra::playlistarea = nullptr;
        mawra::libraryarea = nullptr;
        mawra::playlistmenuc = nullptr;
        mawra::sourcesextp = nullptr;
        // libraries() gives access to the list itself, so it is emptied in place.
        tabmodule::libraries().clear();
        Globals::RecentlyPlayed = nullptr;
        Globals::filebrowserlist = nullptr;
        Globals::filebrowserlistview = nullptr;
        Globals::DrawerListTemp = nullptr;
        Globals::DrawerListTempView = nullptr;
        mawra::fadeview = nullptr;
        mawra::samplereditor = nullptr;
        // Assigning {} resets each element of the array and keeps the array's size.
        mawra::wavedeckbottom = {};
        sampmo::disp = {};
        playbackOptions::deckaltview = {};
        playbackOptions::deckaltview_transitionsampleprelisten = {};
        playbackOptions::deckaltviewcomp = {};
        playbackOptions::complview = {};
        playbackOptions::deckloopview = {};
        playbackOptions::loopViewAlt = {};
        playbackOptions::loopViewComp = {};
        playbackOptions::droptargview = nullptr;
        mawra::transitioneditormawp = nullptr;
        Globals::mainWindow = nullptr;
        prefmo::numSamplers = savedSamplers;
    }

    // A fresh start on the set, its skin applied, then the pass.
    static void reskin(const QString& set = QStringLiteral("1_grey"))
    {
        // The order matters: the set is chosen, its skin is applied, and only then does the pass
        // hand out backgrounds. Panels, old backgrounds and settings that a test wants the pass to
        // find must be in place before this call. The default set is the one whose files the tests
        // compare against.
        skintest::freshSkin(set);
        imageModul::UpdateSkin();
        imageModul::Updatemaw();
    }

    // These three are made with the fixture object, before SetUp runs, and gtest makes a new
    // fixture for each test. Holding them here lets the tests read bkA, bkB and BD() directly,
    // also after the static slots have been cleared.
    Ref<cfmixersc> mixer = New<cfmixersc>();
    Ref<pprefs> savedPrefs;
    Ref<mainadjust> master = New<mainadjust>();
    Ref<scContainer> tools = New<scContainer>();
    std::int64_t savedSamplers = 0;
};

// The pictures of the shipped skin, for tests that remove none. Tests that work on a SkinCopy
// compare with copy.images() instead.
const QString bundleImages = QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Resources/images");

// The expected flags ask for a match on part of the name whatever its case: "my wHiTe set" and
// "3_INVERTED" count as inverted, "Grey" does not.
TEST_F(Reskin, InvertedFlagFollowsTheSetsName)
{
    // The generated skin has the first two sets; the others are names the
    // pass finds current (a user's set), the pictures coming from "1_grey".
    const struct {
        const char* set;
        bool inverted;
    } cases[] = {{"2_White", true}, {"1_grey", false}, {"3_INVERTED", true}, {"my wHiTe set", true}, {"Grey", false}};
    for (const auto& c : cases) {
        const QString set = QString::fromLatin1(c.set);
        // Only these two names can be loaded as sets here. For the others "1_grey" is loaded and
        // just the current name is changed afterwards.
        const bool shipped = set == QStringLiteral("2_White") || set == QStringLiteral("1_grey");
        skintest::freshSkin(shipped ? set : QStringLiteral("1_grey"));
        imageModul::UpdateSkin();
        // Set after UpdateSkin, so the pictures are already loaded when the pass reads the name.
        // For "3_INVERTED" the pass thus sees that name together with the pictures of "1_grey".
        imageModul::pGiffName = set;
        // Starts from the opposite of the expected value, so the check holds only if the pass
        // itself writes the flag, for true and for false alike.
        imageModul::skininverted = !c.inverted;
        // One entry is put in first, since a count of 0 afterwards would prove nothing about a
        // dictionary that was empty from the start.
        imageModul::HuedPocturesDict = New<platform::Dictionary>();
        imageModul::HuedPocturesDict->SetValue(QStringLiteral("x"), platform::Variant(1));
        imageModul::Updatemaw();
        EXPECT_EQ(imageModul::skininverted, c.inverted) << c.set;
        ASSERT_TRUE(imageModul::HuedPocturesDict) << c.set;
        EXPECT_EQ(imageModul::HuedPocturesDict->Count(), 0) << c.set << ": the tinted pictures are dropped";
        if (set == QStringLiteral("2_White")) {
            ASSERT_TRUE(mawra::plaview[0]->BD());
            guitest::saveScreen(label, QStringLiteral("reskin_deck_a_white"),
                                mawra::plaview[0]->BD()->pv()->pv->image());
        }
    }
}

TEST_F(Reskin, SharedIconsAndTheFadeSelectionDisplay)
{
    // Cleared so that an arrow found after the pass was made by the pass and is not left over from
    // an earlier test.
    imageModul::submenuiconcolored = nullptr;
    reskin();
    const Ref<giffext> arrow = imageModul::submenuiconcolored;
    ASSERT_TRUE(arrow);
    const Ref<giffext> skinArrow = imageModul::giffe(QStringLiteral("submenuicon"));
    EXPECT_NE(arrow, skinArrow) << "a copy of the skin's arrow";
    EXPECT_EQ(arrow->width(), skinArrow->width());
    EXPECT_EQ(arrow->height(), skinArrow->height());
    // The arrow's shape is in the copy's mask: opaque where the stencil is
    // black, clear where it is white.
    const Ref<Pocture> stencil = skinArrow->p();
    // Both kinds of pixel are counted so that the loop cannot pass on a stencil of one shade; the
    // two checks after it need at least one of each.
    int opaque = 0, clear = 0;
    for (int y = 0; y < stencil->height(); ++y)
        for (int x = 0; x < stencil->width(); ++x) {
            // Grey below 128 counts as ink. A black pixel, grey 0, must then have an opacity above
            // 128 in the copy, and a white one, grey 255, an opacity of 128 or less. The threshold
            // in the middle leaves room for soft edges.
            const bool ink = qGray(gfxtest::at(stencil, x, y)) < 128;
            EXPECT_EQ(gfxtest::opacity(arrow->p(), x, y) > 128, ink) << x << "," << y;
            (ink ? opaque : clear)++;
        }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);

    for (const Ref<Pocture>& icon : {FileBrowserModule::Locationicon, FileBrowserModule::locationiconsel,
                                     FileBrowserModule::Locationiconh, FileBrowserModule::locationiconselh}) {
        ASSERT_TRUE(icon);
        EXPECT_EQ(QSize(int(icon->width()), int(icon->height())), QSize(8, 16));
    }
    // The point (4, 8) lies in the middle of the 8 by 16 icon. The mask 0xffffff drops the alpha
    // byte on both sides, so only red, green and blue are compared with the list's text colour.
    EXPECT_EQ(gfxtest::at(FileBrowserModule::Locationiconh, 4, 8) & 0xffffff,
              QColor(imageModul::ListColor_Text().red, imageModul::ListColor_Text().green,
                     imageModul::ListColor_Text().blue)
                      .rgb() &
                  0xffffff);
    ASSERT_TRUE(ProGrophics::DPFadeSelectionDisplay);
    EXPECT_EQ(ProGrophics::DPFadeSelectionDisplay->width(), 201);
    EXPECT_EQ(ProGrophics::DPFadeSelectionDisplay->height(), 18);
}

// Where the deck display lands: its edges at mid-height and at mid-width
// differ from the file, the pixels just outside it do not.
void expectDeckDisplay(const Ref<giffext>& background, const QImage& file, const char* what)
{
    // The display covers columns 112 to 344 and rows 4 to 79, that is 233 by 76 pixels. Half of
    // each gives the offsets 116 and 38, so the middle is at (228, 42).
    const int midY = 4 + 38, midX = 112 + 116;
    EXPECT_NE(at(background, 112, midY), file.pixel(112, midY)) << what << ": left edge";
    EXPECT_NE(at(background, 344, midY), file.pixel(344, midY)) << what << ": right edge";
    EXPECT_NE(at(background, midX, 4), file.pixel(midX, 4)) << what << ": top edge";
    EXPECT_NE(at(background, midX, 79), file.pixel(midX, 79)) << what << ": bottom edge";
    // The first four points lie one pixel beyond each edge, so a display shifted or grown by a
    // single pixel fails here. The last two are far from it and show that the rest of the
    // background was left as it was.
    for (const QPoint outside : {QPoint(111, midY), QPoint(345, midY), QPoint(midX, 3), QPoint(midX, 80),
                                 QPoint(20, 150), QPoint(470, 190)})
        EXPECT_EQ(at(background, outside.x(), outside.y()), file.pixel(outside)) << what << " at " << outside.x()
                                                                                  << "," << outside.y();
}

TEST_F(Reskin, DeckBackgroundsAndTheirBVariant)
{
    // The number of removed pictures selects the expectations below: none gives each deck its own
    // background, one makes deck B share deck A's, and two leave the old background in place.
    const struct {
        const char* name;
        QStringList removed;
    } cases[] = {{"both", {}}, {"without b", {QStringLiteral("full_nvdeckb")}},
                 {"neither", {QStringLiteral("full_nvdeck"), QStringLiteral("full_nvdeckb")}}};
    for (const auto& c : cases) {
        // Made anew for each case, so a picture removed in one case is there again in the next. It
        // has to stay alive until skinFile has read from its folder.
        skintest::SkinCopy copy;
        for (const QString& name : c.removed)
            copy.remove(name);
        // A small picture that serves only as an identity: comparing references tells whether a
        // deck kept it, took it over or got another.
        const Ref<giffext> before = New<giffext>(10, 10);
        mawra::plaview[0]->BD(before);
        // Deck B starts without a background, so finding the placeholder there in the "neither"
        // case proves that it came from deck A and was not simply kept.
        mawra::plaview[1]->BD(nullptr);
        reskin();
        const Ref<giffext> deckA = mawra::plaview[0]->BD();
        const Ref<giffext> deckB = mawra::plaview[1]->BD();
        const QImage fileA = skinFile(copy.images(), QStringLiteral("1_grey"), QStringLiteral("full_nvdeck"));
        const QImage fileB = skinFile(copy.images(), QStringLiteral("1_grey"), QStringLiteral("full_nvdeckb"));
        // With both pictures gone there is no file to compare with, so this case ends before any
        // pixel is read.
        if (c.removed.size() == 2) {
            EXPECT_EQ(deckA, before) << c.name << ": deck A keeps its background";
            EXPECT_EQ(deckB, before) << c.name << ": deck B takes deck A's";
            continue;
        }
        ASSERT_TRUE(deckA && deckA->pv()) << c.name;
        expectDeckDisplay(deckA, fileA, c.name);
        if (c.removed.isEmpty()) {
            EXPECT_NE(deckB, deckA) << c.name;
            expectDeckDisplay(deckB, fileB, c.name);
            guitest::saveScreen(label, QStringLiteral("reskin_deck_a"), deckA->pv()->pv->image());
            guitest::saveScreen(label, QStringLiteral("reskin_deck_b"), deckB->pv()->pv->image());
        } else {
            EXPECT_EQ(deckB, deckA) << c.name << ": both decks show \"?nvdeck\"";
        }
        // The cache's own "?" picture is not drawn into.
        EXPECT_NE(deckA, imageModul::giffe(QStringLiteral("full_nvdeck")));
        // Comparing with the file at the middle of the display, (228, 42), shows that the cached
        // picture is still as loaded, although deck A's background was drawn into. The next user
        // of this name therefore gets it without a display.
        EXPECT_EQ(at(imageModul::giffe(QStringLiteral("full_nvdeck")), 228, 42), fileA.pixel(228, 42));
    }
}

TEST_F(Reskin, MixerKeepsItsDeckBBackgroundWhenTheSkinLacksOne)
{
    for (const bool withB : {true, false}) {
        skintest::SkinCopy copy;
        if (!withB)
            copy.remove(QStringLiteral("full_nvmixerb"));
        const Ref<giffext> previous = New<giffext>(10, 10);
        // Put in place before each round, because the first round leaves a real deck B background
        // there, and the second must show that this very object is kept.
        mixer->bkB = previous;
        reskin();
        ASSERT_TRUE(mixer->bkA && mixer->bkA->pv());
        const QImage fileA = skinFile(copy.images(), QStringLiteral("1_grey"), QStringLiteral("full_nvmixer"));
        // D1 starts at column 333 and is 143 wide, so 333 + 71 = 404 is its middle column. The two
        // checks that follow take column 332, the last before it, and column 476, the first after
        // it.
        EXPECT_NE(at(mixer->bkA, 333 + 71, 12 + 30), fileA.pixel(333 + 71, 12 + 30)) << "display D1";
        EXPECT_EQ(at(mixer->bkA, 332, 12 + 30), fileA.pixel(332, 12 + 30));
        EXPECT_EQ(at(mixer->bkA, 333 + 143, 12 + 30), fileA.pixel(333 + 143, 12 + 30));
        if (withB) {
            EXPECT_NE(mixer->bkB, previous);
            EXPECT_NE(mixer->bkB, mixer->bkA);
        } else {
            EXPECT_EQ(mixer->bkB, previous) << "bkB keeps what it held";
        }
    }
    guitest::saveScreen(label, QStringLiteral("reskin_mixer"), mixer->bkA->pv()->pv->image());

    // The master controls: D1 at (375, 5) and the wide display at (8, 5).
    const QImage file = skinFile(bundleImages, QStringLiteral("1_grey"), QStringLiteral("nvmastercontrols"));
    // The skin copies ended with the loop, so this pass runs without one, and its result is
    // compared with the shipped file.
    reskin();
    // Both must exist before they are compared: two null backgrounds would be equal, and sampling
    // one would fail.
    ASSERT_TRUE(master->bkA && master->bkB);
    EXPECT_NE(master->bkA, master->bkB);
    EXPECT_NE(at(master->bkA, 375 + 71, 35), file.pixel(375 + 71, 35));
    EXPECT_NE(at(master->bkA, 8 + 177, 35), file.pixel(8 + 177, 35));
    // The wide display ends before column 8 + 355 = 363 and D1 begins at 375, so column 368 lies
    // in the gap between them and must still match the file.
    EXPECT_EQ(at(master->bkA, 8 + 355 + 5, 35), file.pixel(8 + 355 + 5, 35)) << "between the displays";
    guitest::saveScreen(label, QStringLiteral("reskin_master"), master->bkA->pv()->pv->image());
}

TEST_F(Reskin, TheShownSamplerPanelsGetTheSamplerBackground)
{
    // A stored number past the ten banks shows all ten and reaches no panel
    // beyond them.
    for (const std::int64_t shown : {0, 1, 4, 12}) {
        // New panels in each round, so a background given in an earlier round cannot count for
        // this one.
        for (Ref<SamplerDisplayClass>& panel : sampmo::disp)
            panel = New<SamplerDisplayClass>();
        // Must be set before the pass, which reads the number while it hands out the backgrounds.
        prefmo::numSamplers = shown;
        reskin();
        const Ref<giffext> background = imageModul::giffe(QStringLiteral("samp_bk"));
        // Runs over the whole array and not just the panels shown, so the ones past the number are
        // checked to have none. With 4 shown, panels 0 to 3 have the background and 4 to 9 have
        // null; with 12, all ten have it.
        for (std::size_t i = 0; i < sampmo::disp.size(); ++i)
            EXPECT_EQ(sampmo::disp[i]->BD(), std::int64_t(i) < shown ? background : nullptr)
                << shown << " shown, panel " << i;
    }
    // The five displays are drawn whatever the number shown.
    const Ref<giffext> background = imageModul::giffe(QStringLiteral("samp_bk"));
    const QImage file = skinFile(bundleImages, QStringLiteral("1_grey"), QStringLiteral("samp_bk"));
    for (int i = 0; i < 5; ++i) {
        // The displays stand 169 pixels apart: 184, 353, 522, 691 and 860. Each is sampled 77
        // pixels in at row 69, and again one column to the left of its edge, where the file must
        // show through.
        const int x = 184 + 169 * i;
        EXPECT_NE(at(background, x + 77, 43 + 26), file.pixel(x + 77, 43 + 26)) << "display " << i;
        EXPECT_EQ(at(background, x - 1, 43 + 26), file.pixel(x - 1, 43 + 26)) << "left of display " << i;
    }
    guitest::saveScreen(label, QStringLiteral("reskin_sampler"), background->pv()->pv->image());
}

TEST_F(Reskin, NowPlayingAndMainControlsBackgrounds)
{
    reskin();
    const Ref<giffext> nowPlaying = mawra::playingsonginfo->BD();
    // The panel holds the cached picture itself, unlike deck A, which gets a copy. What the pass
    // draws for this panel is therefore seen by every holder of that picture. The main controls
    // further down work the same way.
    ASSERT_EQ(nowPlaying, imageModul::giffe(QStringLiteral("nvautocanvas")));
    const QImage file = skinFile(bundleImages, QStringLiteral("1_grey"), QStringLiteral("nvautocanvas"));
    EXPECT_EQ(at(nowPlaying, 5, 2), file.pixel(5, 2)) << "the rounded corner is clear";
    EXPECT_NE(at(nowPlaying, 512, 23), file.pixel(512, 23)) << "the body covers the panel";
    EXPECT_EQ(at(nowPlaying, 512, 45), file.pixel(512, 45)) << "below the body";
    guitest::saveScreen(label, QStringLiteral("reskin_nowplaying"), nowPlaying->pv()->pv->image());

    const Ref<giffext> mainControls = tools->BD();
    ASSERT_EQ(mainControls, imageModul::giffe(QStringLiteral("nvtools")));
    const QImage toolsFile = skinFile(bundleImages, QStringLiteral("1_grey"), QStringLiteral("nvtools"));
    // The drawn part begins at column 944: column 978 lies inside it and 943 is the last one
    // before it.
    EXPECT_NE(at(mainControls, 944 + 34, 14), toolsFile.pixel(944 + 34, 14));
    EXPECT_EQ(at(mainControls, 943, 14), toolsFile.pixel(943, 14));
}

TEST_F(Reskin, PanelsNotBuiltAreSkippedAndAMissingBackgroundChangesNothing)
{
    // Called by hand to empty the panel slots, so the pass meets null where it otherwise finds
    // panels.
    TearDown();
    EXPECT_NO_THROW(reskin()) << "no panel built yet";
    // Needed before the rest of the test, which uses the panels again, and so that the TearDown
    // gtest calls at the end has newly saved settings to restore.
    SetUp();

    // The window's platform controls: only the lists are asked to redraw.
    const Ref<maw> window = New<maw>();
    // An object of another kind stands before the list, so the pass has to tell the kinds apart
    // and cannot treat each entry as a list.
    window->platformControls = {New<platform::Object>(), New<plister>()};
    Globals::mainWindow = window;
    EXPECT_NO_THROW(reskin()) << "a window without canvas, with a list that is not placed";
    Globals::mainWindow = nullptr;

    skintest::SkinCopy copy;
    copy.remove(QStringLiteral("nvtools"));
    // The placeholder shows that a missing picture leaves the old background and does not set the
    // panel to null.
    const Ref<giffext> previous = New<giffext>(10, 10);
    tools->BD(previous);
    EXPECT_NO_THROW(reskin());
    EXPECT_EQ(tools->BD(), previous);
    EXPECT_TRUE(mawra::playingsonginfo->BD()) << "the pass went on";
}

// Fills nearly every slot the pass can reach, runs it once and then checks three kinds of result:
// panels hold the cached picture of the right name, kept pictures are dropped, and rebuild
// counters have the exact expected value.
TEST_F(Reskin, PanelsThatKeepSkinPicturesAreAskedToRebuildThem)
{
    mawra::fadeview = New<transViewsc>();
    mawra::fadeview->smpPlay = New<smpmod::smpPlayViewsc>();
    mawra::samplereditor = New<samplereditorsc>();
    mawra::samplereditor->samplersource = New<SamplerSourceView>();
    mawra::samplereditor->samplertimeline = New<RemixerTimeline>();
    for (auto& strip : mawra::wavedeckbottom) {
        strip = New<wavedeckbottomsc>();
        strip->wavedeckdisplay = New<wavedeckdisplaysc>();
    }
    mawra::playlistarea = New<PlaylistContainer>();
    mawra::playlistarea->splitteri = New<splitterViewsc>();
    mawra::playlistarea->playlistrequeststabbackground = New<scContainer>();
    mawra::libraryarea = New<LibraryContainer>();
    mawra::libraryarea->Alphabets = New<AlphabetCanvasClasssc>();
    mawra::libraryarea->SearchField = New<searchfieldsc>();
    // Here, in StoredMiddle and in transmask, a 4 by 4 picture stands for one kept from the old
    // skin. The pass must drop all of them, which only shows if they were not null before.
    mawra::libraryarea->SearchField->TextBackground = New<Pocture>(4, 4, 32);
    mawra::libraryarea->LibraryTabs->StoredMiddle = New<Pocture>(4, 4, 32);
    mawra::playlistmenuc = New<SourceListbox>();
    mawra::sourcesextp = New<sourcesext>();
    // The library, the play log, the file browser list and the drawer list have no expectation of
    // their own below. They are here so that the pass also runs with such lists present.
    tabmodule::libraries() = {New<plitLibrary>()};
    tabmodule::curlib = 0;
    Globals::RecentlyPlayed = Module2::NewLockedPlaylist(QStringLiteral("Play Log"));
    Globals::filebrowserlist = Module2::NewFileBrowserPlaylist(0);
    Globals::filebrowserlistview = New<plitlivie>(Globals::filebrowserlist);
    Globals::DrawerListTemp = Module2::NewEditPlaylist();
    Globals::DrawerListTempView = New<plitlivie>(Globals::DrawerListTemp);
    for (const Ref<PlayerContainer>& deck : mawra::plaview)
        deck->jog->transmask = New<Pocture>(4, 4, 32);
    auto composition = New<complayerview>();
    // The editor's deck view, held by the composition decks' list as the
    // window holds it.
    composition->plaview = playbackOptions::deckaltviewcomp[1];
    playbackOptions::complview[1] = composition;
    for (auto& strip : playbackOptions::deckloopview)
        strip = New<Loopsc>();
    // Only one slot of each array is filled, so the pass has to step over the empty ones around
    // it.
    playbackOptions::loopViewAlt[4] = New<Loopsc>();
    playbackOptions::loopViewComp[2] = New<Loopsc>();
    playbackOptions::droptargview = New<droptargsc>();
    mawra::transitioneditormawp = New<transitioneditormaw>();
    // Held in a local reference as well, so that the window and its panels can still be examined
    // after the static pointer is cleared.
    const Ref<maw> window = New<maw>();
    for (auto& panel : window->effChainpSet)
        panel = New<effChainpDisplayClass>();
    window->pTransEff = New<transEffDisp>();
    window->TransitionNavigator = New<TransitionNavigatorSC>();
    for (auto& panel : window->SpectrumBackground)
        panel = New<scContainer>();
    window->OffsetPlay = New<OffsetPlaysc>();
    Globals::mainWindow = window;

    reskin();
    // Cleared right after the pass, before the first assertion that could end the test early.
    Globals::mainWindow = nullptr;

    // Looks up the cache's picture of that name. Comparing a panel's background with it compares
    // references, so an equal-looking copy would not pass.
    const auto cached = [](const char* name) { return imageModul::giffe(QString::fromLatin1(name)); };
    for (const auto& panel : window->effChainpSet)
        EXPECT_EQ(panel->BD(), cached("ef_bk"));
    EXPECT_EQ(window->pTransEff->BD(), cached("transfxgm"));
    EXPECT_EQ(window->TransitionNavigator->BD(), cached("nvtransitionnavigator"));
    for (const auto& panel : window->SpectrumBackground)
        EXPECT_EQ(panel->BD(), cached("nvspectrum"));
    // One pass asks this panel twice, as it does fadeview below, while the other counted panels
    // are asked once. The counts are exact, so an added or dropped call in the pass shows here.
    EXPECT_EQ(window->OffsetPlay->skinRebuilds, 2);
    EXPECT_EQ(mawra::transitioneditormawp->BD(), cached("nvtransition"));
    EXPECT_EQ(playbackOptions::droptargview->BD(), cached("nvdropdest"));
    for (const auto& strip : playbackOptions::deckloopview)
        EXPECT_EQ(strip->BD(), cached("nvlooper"));
    EXPECT_EQ(playbackOptions::loopViewAlt[4]->BD(), cached("nvlooper"));
    EXPECT_EQ(playbackOptions::loopViewComp[2]->BD(), cached("nvlooper"));

    // What the pass draws into the shared pictures, against their files.
    const auto file = [](const char* name) {
        return skinFile(bundleImages, QStringLiteral("1_grey"), QString::fromLatin1(name));
    };
    const QImage effects = file("ef_bk");
    // The display begins at column 678: (723, 14) lies inside it and column 677 is the last one
    // before it.
    EXPECT_NE(at(cached("ef_bk"), 678 + 45, 2 + 12), effects.pixel(678 + 45, 2 + 12)) << "the effects display";
    EXPECT_EQ(at(cached("ef_bk"), 677, 2 + 12), effects.pixel(677, 2 + 12));
    const QImage alt = file("nvdeckalt");
    // The box begins at row 120, so (218, 140) lies inside it and row 119 is the last one above
    // it.
    EXPECT_NE(at(cached("nvdeckalt"), 3 + 215, 120 + 20), alt.pixel(3 + 215, 120 + 20)) << "the display box";
    EXPECT_EQ(at(cached("nvdeckalt"), 3 + 215, 119), alt.pixel(3 + 215, 119));
    const QImage editorFile = file("sampler_editorbk");
    // Two points near opposite corners for each of the two filled areas: rows 2 and 70 in the
    // upper one, 86 and 112 in the lower. Row 78, checked afterwards, lies between them and must
    // still match the file.
    for (const QPoint filledAt : {QPoint(5, 2), QPoint(1018, 70), QPoint(5, 86), QPoint(1018, 112)})
        EXPECT_EQ(at(cached("sampler_editorbk"), filledAt.x(), filledAt.y()) & 0xffffff,
                  qRgb(MoreGlobals::ListColors[0].red, MoreGlobals::ListColors[0].green,
                       MoreGlobals::ListColors[0].blue) & 0xffffff)
            << filledAt.x() << "," << filledAt.y();
    EXPECT_EQ(at(cached("sampler_editorbk"), 500, 78), editorFile.pixel(500, 78)) << "between the two areas";

    EXPECT_EQ(mawra::fadeview->skinRebuilds, 2);
    EXPECT_EQ(mawra::fadeview->smpPlay->BD(), imageModul::giffe(QStringLiteral("nvtransitionsmp")));
    EXPECT_EQ(mawra::samplereditor->BD(), imageModul::giffe(QStringLiteral("sampler_editorbk")));
    EXPECT_EQ(mawra::samplereditor->samplersource->skinRebuilds, 1);
    EXPECT_EQ(mawra::samplereditor->samplertimeline->skinRebuilds, 1);
    for (const auto& strip : mawra::wavedeckbottom) {
        EXPECT_EQ(strip->BD(), imageModul::giffe(QStringLiteral("nvwavedeckbot")));
        EXPECT_EQ(strip->wavedeckdisplay->skinRebuilds, 1);
    }
    EXPECT_EQ(mawra::playlistarea->splitteri->BD(), imageModul::giffe(QStringLiteral("dsplitter_bk")));
    EXPECT_EQ(mawra::playlistarea->playlistrequeststabbackground->BD(),
              imageModul::giffe(QStringLiteral("nvrequeststab")));
    // The alphabet bar's entries made anew from the skin pictures, solid
    // and faint, in the skin's icon colour.
    const AlphabetCanvasClasssc& letters = *mawra::libraryarea->Alphabets;
    const platform::Color icon = imageModul::iconColor();
    for (std::size_t i = 0; i < AlphabetCanvasClasssc::entries; ++i) {
        ASSERT_TRUE(letters.AlphabetIcon[i] && letters.AlphabetIconDisabled[i]) << i;
        EXPECT_EQ(letters.AlphabetIcon[i]->width(),
                  imageModul::giff(AlphabetCanvasClasssc::PictureName(i))->width())
            << i;
        // Building a QColor from the pixel value ignores its alpha, so the colour is compared even
        // where the icon is transparent.
        EXPECT_EQ(QColor(letters.AlphabetIcon[i]->pv->image().pixel(0, 0)), QColor(icon.red, icon.green, icon.blue))
            << i;
    }
    EXPECT_FALSE(mawra::libraryarea->SearchField->TextBackground);
    EXPECT_FALSE(mawra::libraryarea->LibraryTabs->StoredMiddle);
    EXPECT_EQ(mawra::playlistmenuc->loads, 1);
    EXPECT_EQ(mawra::playlistmenuc->ListCount(), 4) << "the rows are read again";
    for (const Ref<PlayerContainer>& deck : mawra::plaview) {
        EXPECT_FALSE(deck->jog->transmask);
        EXPECT_EQ(deck->bm->BD(), imageModul::giffe(QStringLiteral("nvbm")));
        EXPECT_EQ(deck->lpp->BD(), imageModul::giffe(QStringLiteral("nvloopert")));
    }
    EXPECT_EQ(composition->BD(), imageModul::giffe(QStringLiteral("nvcomplayerbk")));
    // This is the view stored in deckaltviewcomp[1], so the check also covers the way from the
    // composition to the deck it shares with that list.
    EXPECT_EQ(composition->plaview.Get()->bm->BD(), imageModul::giffe(QStringLiteral("nvbm")));
    // The mixer switched its equaliser again over the new four-band
    // background.
    ASSERT_TRUE(mixer->bkB);
    // The assertion before this keeps the comparison from passing with both sides null. The knobs
    // checked next confirm the arrangement: the first bass knob is hidden and a fourth-band knob
    // is visible.
    EXPECT_EQ(mixer->BD(), mixer->bkB);
    EXPECT_FALSE(mixer->bassknob[0]->s_Visibleget());
    EXPECT_TRUE(mixer->eqknob[1][3]->s_Visibleget());
    // The forced arrangement chose the four-band background (the default
    // band count).
    EXPECT_EQ(master->previous_equalizercount, 4);
    EXPECT_EQ(master->BD(), master->bkB);
    const Ref<giffext> altA = imageModul::giffe(QStringLiteral("nvdeckalt"));
    const Ref<giffext> altB = imageModul::giffe(QStringLiteral("nvdeckaltb"));
    for (const auto* views : {&playbackOptions::deckaltview, &playbackOptions::deckaltviewcomp})
        for (const auto& view : *views) {
            // The band count is read again here, not written as a number, so the expected
            // background follows it: the first one for three bands, the second for any other
            // count.
            EXPECT_EQ(view->previous_equalizercount, amo::equalizercount()) << "the equaliser laid out again";
            EXPECT_EQ(view->bkA, altA);
            EXPECT_EQ(view->bkB, altB);
            EXPECT_EQ(view->BD(), amo::equalizercount() == 3 ? altA : altB);
        }
    for (const auto& view : playbackOptions::deckaltview)
        EXPECT_EQ(view->lpp->BD(), imageModul::giffe(QStringLiteral("nvloopert")));
}

// A deck panel that counts what the canvas asks of it after a skin change.
class CountingDeck : public PlayerContainer {
public:
    // Neither override calls the base class, so these decks only count; what they show on the
    // canvas comes from the background the pass gave them.
    void skinChangedUpdatee() override { ++skinChanges; }
    void GrophicsUpdated() override { ++pictureUpdates; }
    int skinChanges = 0;
    int pictureUpdates = 0;
};

// Uses the host fixture's real canvas and fills only the slots it needs, so the pass also runs
// here with just the two decks and a window.
class ReskinOnCanvas : public hosttest::Fixture {
protected:
    void TearDown() override
    {
        // The static slots let go of the decks and the window before the base class takes down the
        // host they were placed on.
        mawra::plaview = {};
        Globals::mainWindow = nullptr;
        hosttest::Fixture::TearDown();
    }
};

TEST_F(ReskinOnCanvas, BothDecksShowTheFirstBackgroundWithoutTheBVariant)
{
    skintest::SkinCopy copy;
    copy.remove(QStringLiteral("full_nvdeckb"));
    makeHost(980, 200);
    std::array<Ref<CountingDeck>, 2> decks{New<CountingDeck>(), New<CountingDeck>()};
    for (int i = 0; i < 2; ++i) {
        // Deck A covers columns 0 to 479 and deck B 500 to 979, which fills the 980 wide host with
        // a gap of 20 between them.
        decks[i]->bounder(500 * i, 0, 480, 200);
        // The first argument is the same 2 that is given to Currentgroup before drawing; the two
        // must agree for the decks to be drawn.
        host->adder(2, decks[i], 500 * i, 0, false, false);
        mawra::plaview[i] = decks[i];
    }
    Globals::mainWindow = New<maw>();
    Globals::mainWindow->interf = host;

    skintest::freshSkin();
    imageModul::UpdateSkin();
    imageModul::Updatemaw();
    for (const auto& deck : decks) {
        // Each deck must be told exactly once, deck B too, although it shares deck A's background.
        EXPECT_EQ(deck->skinChanges, 1);
        EXPECT_EQ(deck->pictureUpdates, 1);
    }

    host->Currentgroup(2);
    host->DrawAll(nullptr, false, 0);
    const QImage canvas = back();
    guitest::saveScreen(label, QStringLiteral("reskin_decks_canvas_without_b"), canvas);
    const QImage file = skinFile(copy.images(), QStringLiteral("1_grey"), QStringLiteral("full_nvdeck"));
    // The middles of the display's four edges, the same points expectDeckDisplay samples, this
    // time read from the finished canvas.
    for (const QPoint inDeck : {QPoint(112, 42), QPoint(228, 4), QPoint(344, 42), QPoint(228, 79)}) {
        for (int deck = 0; deck < 2; ++deck) {
            const QPoint onCanvas = inDeck + QPoint(500 * deck, 0);
            EXPECT_NE(canvas.pixel(onCanvas), file.pixel(inDeck)) << "the display, deck " << deck;
            // For deck 0 this compares a point with itself. For deck 1 it compares, for example,
            // (612, 42) with (112, 42), and so shows that both decks have the same display.
            EXPECT_EQ(canvas.pixel(onCanvas), canvas.pixel(inDeck)) << "deck B as deck A";
        }
    }
    for (const QPoint outside : {QPoint(111, 42), QPoint(345, 42), QPoint(228, 3), QPoint(228, 80), QPoint(30, 180)}) {
        // Deck A starts at the canvas origin, so its points have the same coordinates as in the
        // file, while deck B's lie 500 columns further right: (111, 42) is also checked at (611,
        // 42), against the same pixel of the file.
        EXPECT_EQ(canvas.pixel(outside), file.pixel(outside)) << outside.x() << "," << outside.y();
        EXPECT_EQ(canvas.pixel(outside + QPoint(500, 0)), file.pixel(outside)) << outside.x() << "," << outside.y();
    }
}

} // namespace
