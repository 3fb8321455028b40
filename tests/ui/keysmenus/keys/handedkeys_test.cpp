// The keys the dispatch hands on, pressed on the offscreen main window: a
// name for a composition editor reaches that editor's view only (while it
// shows, or is hidden by its own "Hide Main"), the window-button keys press
// a button of the frontmost window by its place from the left, and the
// transition effect keys add an effect to the chain edited.
#include "tests/ui/keysmenus/keys/keytest.h"

#include "ui/composition/view/complayerview.h"
#include "base/globals/globalobjects.h"
#include "model/effects/effchain.h"
#include "model/effects/effectdefaultstore.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/effe.h"
#include "model/effects/efftypes.h"
#include "model/transitions/playbackoptions.h"
#include "ui/effects/effectchainwin.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

class HandedKeys : public keytest::Fixture {
protected:
    void TearDown() override
    {
        for (const Ref<complayerview>& view : playbackOptions::complview) {
            view->s_visible(false, false);
            view->uihidden = {};
            view->keysHeard.clear();
        }
        if (dialog)
            dialog->hide();
        keytest::Fixture::TearDown();
    }
    QList<QStringList> heard() const
    {
        QList<QStringList> all;
        for (const Ref<complayerview>& view : playbackOptions::complview)
            all.append(view->keysHeard);
        return all;
    }
    void clearHeard()
    {
        for (const Ref<complayerview>& view : playbackOptions::complview)
            view->keysHeard.clear();
    }
    Ref<windowm> dialog;
};

// A button that notes its presses.
class Probe : public genbutsc {
public:
    Probe(QString name, QStringList& log) : log_(log) { s_name = std::move(name); }
    void press() override { log_.append(s_name); }

private:
    QStringList& log_;
};

} // namespace

TEST_F(HandedKeys, AnEditorsNameReachesItsViewOnlyWhileItShowsOrHidItsOwnDeck)
{
    bind(QStringLiteral("Editor B: x"), 'x', -1);
    bind(QStringLiteral("editor b: Hide Main"), 'h', -1);
    bind(QStringLiteral("Editor A: y"), 'y', -1);
    for (const Ref<complayerview>& view : playbackOptions::complview)
        view->s_visible(false, true);

    hit('x');
    EXPECT_EQ(heard(), (QList<QStringList>{{}, {"x"}, {}}));
    hit('y', 5);
    EXPECT_EQ(heard(), (QList<QStringList>{{"y"}, {"x"}, {}})) << "a held key reaches the view once";

    // Hidden by their panels, no view hears a name.
    for (const Ref<complayerview>& view : playbackOptions::complview)
        view->s_visible(false, false);
    clearHeard();
    hit('x');
    hit('y');
    EXPECT_EQ(heard(), (QList<QStringList>{{}, {}, {}}));

    // Hidden by its own "Hide Main", editor B still hears its key, which
    // brings its main area back; after that it is hidden like the others.
    const Ref<complayerview>& b = playbackOptions::complview[1];
    b->uihidden[0] = 1;
    hit('h');
    EXPECT_EQ(b->uihidden[0], 0);
    EXPECT_EQ(heard(), (QList<QStringList>{{}, {"Hide Main"}, {}}));
    hit('h');
    EXPECT_EQ(b->uihidden[0], 0);
    EXPECT_EQ(b->keysHeard.size(), 1);
}

TEST_F(HandedKeys, AWindowButtonKeyPressesTheButtonAtItsPlaceFromTheLeftOfTheFrontWindow)
{
    // A window in front with three buttons, added out of their left-to-right
    // order.
    QStringList pressed;
    dialog = New<windowm>();
    auto canvas = New<pgui>();
    canvas->canvas()->resize(300, 80);
    canvas->Construct();
    canvas->unlock();
    auto* layout = new QVBoxLayout(dialog.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas->canvas());
    for (const auto& [name, left] : {std::pair{"middle", 120}, {"right", 220}, {"left", 20}}) {
        auto button = New<Probe>(QString::fromLatin1(name), pressed);
        button->wid = 60;
        button->hei = 20;
        canvas->adder(0, button, left, 30, false, false);
    }
    dialog->resize(300, 80);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    clock->advanceTicks(100);
    dialog->BringToFront();
    ASSERT_EQ(Globals::fwindow(0), dialog.get());
    poll();

    // The keys act outside the main window, as the registry marks them.
    for (const auto& [letter, n] : {std::pair{'a', 1}, {'b', 2}, {'c', 3}, {'d', 5}}) {
        auto key = bind(QStringLiteral("Misc Window: Button (from Left) %1").arg(n), letter, 25, {n - 1});
        key->notJustMaw = 1;
    }

    hit('a');
    EXPECT_EQ(pressed, QStringList({"left"}));
    hit('c', 6);
    EXPECT_EQ(pressed, QStringList({"left", "right"})) << "held, the key presses once";
    hit('b');
    hit('d');
    // The same name in another key group.
    bind(QStringLiteral("Misc Window: Button (from Left) 1"), 'e', 24, {0})->notJustMaw = 1;
    hit('e');
    EXPECT_EQ(pressed, QStringList({"left", "right", "middle"}))
        << "button 5 of three and a key of another group press nothing";
    EXPECT_TRUE(guitest::saveScreen(keytest::label, QStringLiteral("window-buttons-front"),
                                    dialog->grab().toImage()));
}

TEST_F(HandedKeys, ATransitionEffectKeyAddsAnEffectOfItsTypeToTheChainEdited)
{
    const Ref<transEffDisp>& panel = main->pTransEff;
    ASSERT_TRUE(panel);
    const Ref<effChain> savedChain = panel->chain;
    auto chain = New<effChain>(0);
    panel->chain = chain;
    EffectChainWin::instance()->Cancel();
    // The parameter definitions and user defaults the new effect reads, as
    // the start-up makes them.
    const Ref<effParamDefine> savedDefinitions = effm::effparamdefinep;
    const Ref<effectdefaultstore> savedDefaults = Globals::effectdefaultstorep;
    effm::effparamdefinep = New<effParamDefine>();
    Globals::effectdefaultstorep = New<effectdefaultstore>();

    bind(QStringLiteral("Transition: Effects: Add Something"), 'q', 11, {100, 0});
    bind(QStringLiteral("Transition: Effects: Add Else"), 'w', 11, {7, 0});
    bind(QStringLiteral("Transition: Effects: Add Elsewhere"), 'r', 12, {100, 0});
    hit('w');
    hit('r');
    EXPECT_TRUE(chain->Eff.empty()) << "another first number or key group adds nothing";
    EXPECT_EQ(panel->editchainDoneflag, 0);

    // The effect is added through the chain window, unseen, at once.
    hit('q');
    EXPECT_FALSE(EffectChainWin::instance()->IsVisible());
    EXPECT_EQ(panel->editchainDoneflag, 1);
    ASSERT_EQ(chain->Eff.size(), 1u);
    EXPECT_EQ(chain->Eff[0]->Type, effm::nameindextotype(0));
    EXPECT_EQ(panel->CurEff(), chain->Eff[0]) << "the new effect is the current one";
    panel->chain = savedChain;
    panel->editchainDoneflag = 0;
    effm::effparamdefinep = savedDefinitions;
    Globals::effectdefaultstorep = savedDefaults;
}
