// An effect unit's requests to the panels that show it: with none installed
// a unit gets no panel; installed, each request comes once, after the change
// it shows.
#include "model/effects/effectpanels.h"

#include "effectstest.h"
#include "model/effects/effe.h"
#include "tests/support/vorta_standin.h"

#include <QList>
#include <QString>

using platform::New;
using platform::Ref;

namespace {

// Panels that note each request, with the unit's float parameter 1 as it
// stood then.
class RecordingPanels final : public EffectPanels {
public:
    void open(effe&) override { requests.append(QStringLiteral("open")); }
    void close(effe&) override { requests.append(QStringLiteral("close")); }
    void drawAll(effe& unit) override { requests.append(QStringLiteral("draw all at %1").arg(unit.fParam(1))); }

    QList<QString> requests;
};

class EffectPanelRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshEffectsModel();
        before = setEffectPanels(&panels);
    }
    void TearDown() override { setEffectPanels(before); }

    VortaStandin engine;
    RecordingPanels panels;
    EffectPanels* before = nullptr;
};

} // namespace

TEST(EffectPanelsNone, AUnitGetsNoPanel)
{
    EffectPanels* const before = setEffectPanels(nullptr);
    const auto unit = New<effe>(0, 0);
    unit->Disp(0);
    EXPECT_FALSE(unit->Displayp);
    EXPECT_FALSE(unit->Display()) << "asking for the panel makes none either";
    EXPECT_EQ(setEffectPanels(before), nullptr) << "installing gives back the panels installed before";
}

TEST_F(EffectPanelRequests, OpenAndCloseComeOnlyWhenThereIsSomethingToDo)
{
    const auto unit = New<effe>(0, 0);
    unit->Disp(1);
    EXPECT_TRUE(panels.requests.isEmpty()) << "a unit without a panel has none to close";
    unit->Disp(0);
    EXPECT_EQ(panels.requests, QList<QString>({QStringLiteral("open")}));
}

TEST_F(EffectPanelRequests, AKnobValueIsStoredBeforeThePanelDraws)
{
    const auto unit = New<effe>(0, 0);
    panels.requests.clear();
    unit->midiknobvalue(1, 0.25);
    EXPECT_EQ(panels.requests, QList<QString>({QStringLiteral("draw all at 0.25")}));
}
