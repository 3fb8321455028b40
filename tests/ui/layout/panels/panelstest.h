// The fixture of the device placement tests: the real main window built on
// the generated skin, a placement left of 40, no control shown yet, effect
// units whose panels have the sizes a test gives, and the user's list of
// hidden controls. TearDown takes the placed effect panels off the canvas.
#pragma once

#include "tests/ui/mainwindow/assembly1test.h"

#include "tests/support/guiapp.h"

#include "ui/main/layout/panelhiding.h"
#include "base/common/prefmotext.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "platform/dictionary.h"
#include "platform/variant.h"
#include "ui/kit/widgets/panels/effedisp.h"

#include <QTest>

#include <initializer_list>
#include <vector>

namespace panelstest {

inline const QString label = QStringLiteral("ui-layout");
constexpr std::int64_t left = 40;
// The effect type of the plain equaliser.
constexpr std::int64_t plainEq = 1;

class Fixture : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        construct();
        main->tabl = left;
        savedHidden = prefmo::showhidedevicesabovecursordict;
        prefmo::showhidedevicesabovecursordict = platform::New<platform::Dictionary>();
        savedNothing = effm::pNothingEffect;
        for (auto& placeholder : effm::pNothingEffect)
            placeholder = unit(0, 20);
    }
    void TearDown() override
    {
        if (main->interf) {
            main->interf->RemoveEffects(1);
            main->interf->effects.clear();
        }
        effm::pNothingEffect = savedNothing;
        prefmo::showhidedevicesabovecursordict = savedHidden;
        assembly1test::Fixture::TearDown();
    }

    // An effect unit of the type whose panel is 512 wide and `hei` high.
    static platform::Ref<effe> unit(std::int64_t type, std::int64_t hei)
    {
        auto effect = platform::New<effe>(type, 0);
        auto panel = platform::New<effedisp>(QStringLiteral("TestDisplayClass"));
        panel->sc::scid = prefmo::newscid();
        panel->wid = 512;
        panel->hei = hei;
        effect->Displayp = panel;
        panel->Effect = effect;
        return effect;
    }
    // A chain holding the units (nothing stands for an empty slot).
    static platform::Ref<effChain> chain(std::initializer_list<platform::Ref<effe>> units)
    {
        auto made = platform::New<effChain>(0);
        made->Eff.assign(units.begin(), units.end());
        return made;
    }

    static void hide(std::initializer_list<platform::Ref<sc>> controls)
    {
        for (const platform::Ref<sc>& control : controls)
            control->s_visible(false, false);
    }
    // Hides every panel that stands on the canvas by itself, so that a grab
    // shows only what a test placed.
    void hideTopLevel()
    {
        for (const platform::Ref<sc>& control : main->interf->Controls)
            if (control && !control->parentp())
                control->s_visible(false, false);
    }
    // The user hides the control through the show/hide feature.
    static void hideByUser(const platform::Ref<sc>& control)
    {
        prefmo::showhidedevicesabovecursordict->SetValue(platform::Variant(control->scid), platform::Variant(true));
    }

    // Places the device from `top` in mode 0, variant 0; returns the top after.
    std::int64_t place(const QString& name, std::int64_t top, bool* result = nullptr)
    {
        const bool placed = main->UpdUIAddDev(name, top, 0, 0);
        if (result)
            *result = placed;
        return top;
    }

    // The units the canvas was asked to show, in order.
    std::vector<platform::Ref<effe>> shownUnits() const { return main->interf->effects; }

    // Draws the canvas and saves its grab.
    void grab(const QString& name)
    {
        main->window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
        main->interf->unlock();
        main->interf->DrawAll(nullptr, false, 0);
        const QImage image = main->interf->dbpv->pv->image();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(guitest::saveScreen(label, name, image));
    }

    platform::Ref<platform::Dictionary> savedHidden;
    std::array<platform::Ref<effe>, 10> savedNothing;
};

// The control stands at the column's left (or its second column) at `top`.
inline ::testing::AssertionResult placedAt(const platform::Ref<sc>& control, std::int64_t lef, std::int64_t top)
{
    if (!control)
        return ::testing::AssertionFailure() << "no control";
    if (!control->s_Visibleget())
        return ::testing::AssertionFailure() << control->s_name.toStdString() << " not shown";
    if (control->lef != lef || control->topp != top)
        return ::testing::AssertionFailure() << control->s_name.toStdString() << " at (" << control->lef << ", "
                                             << control->topp << "), expected (" << lef << ", " << top << ")";
    return ::testing::AssertionSuccess();
}

} // namespace panelstest
