// Shared parts of the transition editing tests: a transition view on an
// offscreen host canvas with the generated skin, showing a transition of
// entry A (of a known length, through a decoder that reads nothing) into
// entry B at known scales; its effects panel with one chain of one effect,
// whose finished edits are counted; mouse input through QTest on the canvas
// and the modifier keys injected. Grabs to build/screens/ui-transition-edit/.
#pragma once

#include "tests/ui/kit/dialogs/listdialogstest.h"

#include "base/globals/globalaccessors.h"
#include "base/settings/prefmo.h"
#include "base/system/keyboardstate.h"
#include "base/values/tabclass.h"
#include "composition/complayer.h"
#include "model/bridge/pconv.h"
#include "model/decks/pplastate.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effectdefaultstore.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/pointarrc.h"
#include "model/effects/pointxylist.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/pointarr.h"
#include "model/transitions/ttransi.h"
#include "tests/support/guiapp.h"
#include "tests/support/lengthonlydecoder.h"
#include "tests/support/vorta_standin.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transviewsc.h"

#include <QTest>

#include <filesystem>
#include <optional>

namespace transedit {

inline const QString kScreens = QStringLiteral("ui-transition-edit");

using testsupport::LengthOnlyDecoder;

// The effects panel, counting the edits it hears of.
class CountingPanel : public transEffDisp {
public:
    void Updated() override
    {
        ++updates;
        transEffDisp::Updated();
    }
    int updates = 0;
};

// The recording stand-in engine, loaded before anything reaches it; the
// skin is found in the bundle again, and the bundle is the program's folder
// again once the engine goes.
class StandinEngine {
public:
    StandinEngine() : bundle(platform::executableDirectory())
    {
        engine.emplace();
        VortaStandin::clear();
        platform::SetExecutableDirectory(bundle);
    }
    ~StandinEngine()
    {
        engine.reset();
        platform::SetExecutableDirectory(bundle);
    }
    StandinEngine(const StandinEngine&) = delete;
    StandinEngine& operator=(const StandinEngine&) = delete;

private:
    std::filesystem::path bundle;
    std::optional<VortaStandin> engine;
};

// A composition that keeps the labels of the undo steps it is asked for.
class RecordingComposition : public compLayer {
public:
    void undoStore(const QString& label, std::int64_t kind) override
    {
        labels.append(label);
        compLayer::undoStore(label, kind);
    }
    QStringList labels;
};

inline platform::Ref<plit> entryAt(double tempo)
{
    auto entry = platform::New<plit>(platform::New<Song>());
    entry->PlayerState = platform::New<pplastate>();
    entry->PlayerState->tempov = tempo;
    entry->PlayerState->ratev = 1;
    return entry;
}

class Fixture : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        savedZoom = {Globals::wavezoommin, Globals::wavezoommax};
        Globals::wavezoommin = 1;
        Globals::wavezoommax = 200;
        savedHeights = prefmo::transeditwaveheight;
        prefmo::transeditwaveheight = {62, 116};
        savedMode = Globals::MixModeValue;
        Globals::MixModeValue = 2;
        savedTab = Globals::ctab;
        Globals::ctab = platform::New<TabClass>();
        savedDefinitions = effm::effparamdefinep;
        savedDefaults = Globals::effectdefaultstorep;
        effm::effparamdefinep = platform::New<effParamDefine>();
        Globals::effectdefaultstorep = platform::New<effectdefaultstore>();
        savedDiamond = ProGrophics::DPFilterDiamond;
        // A point marker 9 pixels wide: the point editor's inset is 4.
        ProGrophics::DPFilterDiamond = platform::New<giffext>(9, 9);
        Keyboard::SetInjectedModifiers(&keys);

        makeCanvas(960, 300);
        view = platform::New<transViewsc>();
        view->s_name = QStringLiteral("fadeview");
        canvas->adder(0, view, 0, 0, false, false);
        view->Construct();
        view->Changed = [this](const platform::Ref<ttransi>&, std::int64_t kind) { changes.push_back(kind); };

        panel = platform::New<CountingPanel>();
        panel->wid = 400;
        panel->Construct();
        panel->main = view;
        view->fxmain = panel;
        effect = platform::New<effe>(1, 0);
        effect->name = QStringLiteral("Delay 1");
        chain = platform::New<effChain>(0);
        chain->UpdateEffects({effect});
        panel->chain = chain;
        panel->LoadSubPopup(0);
    }
    void TearDown() override
    {
        Keyboard::SetInjectedModifiers(nullptr);
        view->fxmain = nullptr;
        panel = nullptr;
        view = nullptr;
        chain = nullptr;
        effect = nullptr;
        ProGrophics::DPFilterDiamond = savedDiamond;
        effm::effparamdefinep = savedDefinitions;
        Globals::effectdefaultstorep = savedDefaults;
        Globals::wavezoommin = savedZoom[0];
        Globals::wavezoommax = savedZoom[1];
        prefmo::transeditwaveheight = savedHeights;
        Globals::MixModeValue = savedMode;
        Globals::ctab = savedTab;
        listdialogs::Fixture::TearDown();
    }

    // Shows a transition: entry A of the length at s0 seconds per pixel (the
    // view's zoom chosen to give it), entry B at the tempo ratio, so at s0
    // times the ratio; the scroll position.
    void show(double lengthA, double s0, double scroll = 0, double ratio = 1)
    {
        view->item = {entryAt(1), entryAt(ratio)};
        view->Converter[0] = platform::New<LengthOnlyDecoder>(lengthA);
        view->transiv = platform::New<ttransi>();
        view->transiv->ScrollPositionval = scroll;
        view->pzoomval = (s0 * wavecpic::pointsPerSecond - double(Globals::wavezoommin)) /
                         double(Globals::wavezoommax - Globals::wavezoommin);
        view->CreateWaveBackground();
        view->wavePocture[1]->nzoom(s0 * ratio * wavecpic::pointsPerSecond);
        view->ContentOKv = 0;
    }
    // The envelope the panel edits (parameter 0 of entry A's side), with an
    // area from start for length seconds; effect-area mode on.
    platform::Ref<PointArr> editArea(double start, double length)
    {
        const platform::Ref<PointArr> envelope = panel->Curp(1);
        envelope->start = start;
        envelope->lenp = length;
        view->FXMode[3] = 1;
        return envelope;
    }

    QWidget* widget() const { return canvas->canvas(); }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(60);
        QTest::mousePress(widget(), button, {}, at);
    }
    void moveTo(QPoint at) { QTest::mouseMove(widget(), at); }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(widget(), button, {}, at); }
    void drag(QPoint from, QPoint to)
    {
        press(from);
        moveTo((from + to) / 2);
        moveTo(to);
        release(to);
    }

    Keyboard::Modifiers keys;
    platform::Ref<transViewsc> view;
    platform::Ref<CountingPanel> panel;
    platform::Ref<effe> effect;
    platform::Ref<effChain> chain;
    std::vector<std::int64_t> changes;

private:
    std::array<std::int64_t, 2> savedZoom{};
    std::array<std::int64_t, 2> savedHeights{};
    std::int64_t savedMode = 0;
    platform::Ref<TabClass> savedTab;
    platform::Ref<effParamDefine> savedDefinitions;
    platform::Ref<effectdefaultstore> savedDefaults;
    platform::Ref<giffext> savedDiamond;
};

} // namespace transedit
