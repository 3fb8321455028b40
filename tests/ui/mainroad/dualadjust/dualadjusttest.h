// The started program with what the Dual Adjust tests share: the grabs'
// folder, the main window's pads and mixer, and the effect chains of the
// rows the pads list, emptied for a test and put back after it.
#pragma once

#include "tests/ui/mainroad/road/startedprogram.h"

#include "ui/kit/dialogs/drawndialog.h"

#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/registry/mawra.h"

#include <array>
#include <vector>

namespace dualadjusttest {

inline const QString grabs = QStringLiteral("ui-dualadjust");

// A press and a release in the middle of a control of a dialog.
inline void clickIn(DrawnDialog& dialog, const platform::Ref<sc>& control)
{
    const QPoint at(int(control->RealLeftout() + control->widout() / 2),
                    int(control->RealTopout() + control->heiout() / 2));
    QTest::mousePress(dialog.Main->canvas(), Qt::LeftButton, {}, at);
    QTest::qWait(60);
    QTest::mouseRelease(dialog.Main->canvas(), Qt::LeftButton, {}, at);
    QTest::qWait(100);
}

class Fixture : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        roadtest::StartedProgram::SetUp();
        for (std::size_t row = 0; row < saved.size(); ++row)
            for (std::size_t slot = 0; slot < 3; ++slot) {
                const platform::Ref<effChain>& chain = effm::Container[row][slot];
                ASSERT_TRUE(chain);
                saved[row][slot] = chain->Eff;
                chain->Eff.clear();
            }
    }
    void TearDown() override
    {
        for (std::size_t row = 0; row < saved.size(); ++row)
            for (std::size_t slot = 0; slot < 3; ++slot)
                effm::Container[row][slot]->Eff = saved[row][slot];
        roadtest::StartedProgram::TearDown();
    }
    // A new effect of the type in the chain of the row and slot.
    static platform::Ref<effe> put(std::size_t row, std::size_t slot, std::int64_t type)
    {
        auto effect = platform::New<effe>(type, 0);
        effm::Container[row][slot]->Eff.push_back(effect);
        return effect;
    }
    static platform::Ref<DualAdjustsc> pad(std::int64_t index) { return main()->DualAdjustBackground(index); }
    static cfmixersc& mixer() { return dynamic_cast<cfmixersc&>(*mawra::cfmixerp); }

    std::array<std::array<std::vector<platform::Ref<effe>>, 3>, 5> saved;
};

} // namespace dualadjusttest
