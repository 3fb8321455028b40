// The main window's small panel controls: each made with its index, its
// window and its design values; the answers the window gives to their
// events (the effect chain panels' indices, the deck letters in manual and
// automatic mixing, the effects strips' skin picture); a control outliving
// its window; and a grab of the deck letters over an effects strip.
#include "tests/ui/mainwindow/assembly1test.h"

#include "base/globals/globalsettings.h"
#include "model/transitions/mixsettings.h"
#include "platform/exceptions.h"
#include "tests/support/guiapp.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/layout/smallpanels.h"

#include <functional>

using platform::Ref;

namespace {

class SmallPanels : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        savedMode = Globals::MixModeValue;
        savedNowPlaying = Globals::NowPlaying;
        savedOther = Globals::otherdeck;
    }
    void TearDown() override
    {
        Globals::MixModeValue = savedMode;
        Globals::NowPlaying = savedNowPlaying;
        Globals::otherdeck = savedOther;
        assembly1test::Fixture::TearDown();
    }
    std::int64_t savedMode = 0;
    std::int64_t savedNowPlaying = 0;
    std::int64_t savedOther = 1;
};

template <class T>
bool madeAs(maw& window, const QString& name, std::int64_t index, std::int64_t wid, std::int64_t hei)
{
    const Ref<T> control = platform::Cast<T>(window.controlNamed(name, index));
    return control && control->Index == index && control->Window().get() == &window && control->wid == wid &&
           control->hei == hei && control->singlebuttonv && control->dpvis == 1;
}

} // namespace

TEST_F(SmallPanels, EachControlIsMadeWithItsIndexWindowAndDesignValues)
{
    const struct {
        const char* name;
        std::int64_t count;
        std::function<bool(maw&, std::int64_t)> made;
    } cases[] = {
        {"SpectrumBackground", 2,
         [](maw& w, std::int64_t i) {
             return madeAs<mawSpectrumBackground>(w, QStringLiteral("SpectrumBackground"), i, 512, 56) &&
                    w.SpectrumBackground[std::size_t(i)]->s_AcceptDragAndDrop;
         }},
        {"SpectrumDisplay", 2,
         [](maw& w, std::int64_t i) { return madeAs<mawSpectrumDisplay>(w, QStringLiteral("SpectrumDisplay"), i, 488, 42); }},
        {"effChainp", 3,
         [](maw& w, std::int64_t i) { return madeAs<mawEffChainp>(w, QStringLiteral("effChainp"), i, 1024, 45); }},
        {"deckletter", 2,
         [](maw& w, std::int64_t i) {
             return madeAs<mawDeckLetter>(w, QStringLiteral("deckletter"), i, 20, 20) &&
                    w.deckletter(i)->LastLetter == -1;
         }},
        {"EffectsBottom", 3,
         [](maw& w, std::int64_t i) { return madeAs<mawEffectsBottom>(w, QStringLiteral("EffectsBottom"), i, 1024, 13); }},
        {"devicetabpanel", 2,
         [](maw& w, std::int64_t i) {
             return madeAs<mawDeviceTabPanel>(w, QStringLiteral("devicetabpanel"), i, 1024, 21);
         }},
    };
    for (const auto& c : cases) {
        for (std::int64_t i = 0; i < c.count; ++i) {
            SCOPED_TRACE(testing::Message() << c.name << " " << i);
            EXPECT_TRUE(c.made(*main, i));
        }
        EXPECT_FALSE(main->controlNamed(QString::fromLatin1(c.name), c.count)) << "no element past the array";
    }
    // The containers stack their children 3 pixels apart on every page.
    for (const Ref<scContainer>& container :
         {Ref<scContainer>(main->SpectrumBackground[1]), Ref<scContainer>(main->effChainp(2)),
          Ref<scContainer>(main->EffectsBottom[0])}) {
        EXPECT_EQ(container->addHeiPos_sep, 3);
        EXPECT_EQ(container->containerPage, -1);
    }
}

TEST_F(SmallPanels, EachEffectChainPanelAnswersItsOwnIndex)
{
    for (std::int64_t i = 0; i < 3; ++i) {
        // The panel's own number says otherwise: the window's answer counts.
        main->effChainp(i)->_index = 7;
        EXPECT_EQ(main->effChainp(i)->GetMyIndex(), i);
    }
    // A panel that is not one of the window's has no index there.
    EXPECT_THROW(main->effChainp_GetMyIndex(platform::New<effChainpDisplayClass>()), platform::IllegalCastException);
}

TEST_F(SmallPanels, TheDeckLetterShowsHWhileAnAutomaticMixNavigatesAhead)
{
    // Mix mode, the main playlist's navigator, and the letter of deck 1; -1
    // stands for the player the deck shows.
    const struct {
        std::int64_t mode;
        std::int64_t navi;
        std::int64_t letter;
    } cases[] = {
        {2, 1, 2}, {1, 3, 2}, {0, 1, 1}, {0, 0, 1}, {2, 0, -1},
    };
    Globals::NowPlaying = 1;
    Globals::otherdeck = 0;
    const Ref<deckletterdisplay> letter = main->deckletter(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " navi " << c.navi);
        Globals::MixModeValue = c.mode;
        mawra::sublist->audioNavi = c.navi;
        const std::int64_t expected = c.letter >= 0 ? c.letter : mawra::TrueIndex(1);
        EXPECT_EQ(letter->GetLetter(), expected);
        EXPECT_EQ(letter->ContentChanged(), expected != letter->LastLetter);
    }
    Globals::MixModeValue = 0;
    EXPECT_EQ(main->deckletter(0)->GetLetter(), 0);
}

TEST_F(SmallPanels, TheEffectsStripTakesItsSkinPictureWhenItOpens)
{
    for (std::int64_t i = 0; i < 3; ++i) {
        const Ref<scContainer> strip = main->EffectsBottom[std::size_t(i)];
        strip->OpenAction();
        ASSERT_TRUE(strip->BD());
        EXPECT_EQ(strip->BD(), imageModul::giffe(QStringLiteral("ef_bottom")));
    }
}

TEST_F(SmallPanels, AControlWhoseWindowIsGoneHasNoWindow)
{
    Ref<mawDeckLetter> letter;
    {
        auto other = platform::New<maw>();
        other->Layout();
        other->CreateControls();
        letter = platform::Cast<mawDeckLetter>(other->deckletter(1));
        ASSERT_EQ(letter->Window(), other);
        if (other->window)
            other->window->hide();
        if (other->interf)
            other->interf->Destruct(0);
    }
    EXPECT_FALSE(letter->Window());
    // Without its window the letter keeps what it drew last.
    letter->LastLetter = 1;
    EXPECT_EQ(letter->GetLetter(), 1);
}

TEST_F(SmallPanels, GrabOfTheDeckLettersOverAnEffectsStrip)
{
    if (!ProGrophics::DPDeckLetter[0])
        ProGrophics::LoadColored();
    MoreGlobals::ListColors[17] = hosttest::background;
    const auto canvas = makeHost(120, 40);
    const Ref<scContainer> strip = main->EffectsBottom[0];
    strip->wid = 120;
    canvas->adder(0, strip, 0, 24, false, false);
    strip->OpenAction();
    strip->s_visible(false, true);
    Globals::MixModeValue = 2;
    mawra::sublist->audioNavi = 0;
    Globals::NowPlaying = 0;
    Globals::otherdeck = 1;
    canvas->adder(0, main->deckletter(0), 10, 2, false, false);
    canvas->adder(0, main->deckletter(1), 40, 2, false, false);
    canvas->DrawAll(nullptr, false, 0);
    const QImage before = back().copy();
    // The navigator moves ahead: both letters change to H.
    mawra::sublist->audioNavi = 1;
    EXPECT_TRUE(main->deckletter(1)->ContentChanged());
    canvas->DrawAll(nullptr, false, 0);
    const QImage after = back();
    // The strip shows its skin picture, not the canvas colour.
    EXPECT_NE(hosttest::at(after, 60, 30), hosttest::background);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-layout"), QStringLiteral("deck-letters-automatic"), before));
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-layout"), QStringLiteral("deck-letters-navigated"), after));
    // Something is drawn where the letters are: A and B first, then H twice.
    bool drawnA = false;
    for (int x = 10; x < 30; ++x)
        for (int y = 2; y < 22; ++y)
            drawnA = drawnA || hosttest::at(before, x, y) != hosttest::background;
    EXPECT_TRUE(drawnA);
    EXPECT_NE(before.copy(10, 2, 20, 20), before.copy(40, 2, 20, 20));
    EXPECT_NE(before.copy(40, 2, 20, 20), after.copy(40, 2, 20, 20));
    EXPECT_EQ(after.copy(10, 2, 20, 20), after.copy(40, 2, 20, 20));
}
