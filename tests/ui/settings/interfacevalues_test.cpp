// The settings pass reaches the main window only through the installed
// interface steps: each step comes once per pass, in the pass's order, with
// the stored value; the drawn pointer's picture only while "ui mouse" is on.
#include "applytest.h"

#include "app/prefmo/interfacevalues.h"

#include <QString>

using applytest::Fixture;

namespace {

class RecordedSteps final : public prefmo::InterfaceValues {
public:
    void applyInterfacePosition(const QString& text) override { log.push_back("position " + text.toStdString()); }
    void applyGUIZoom(double stored) override { log.push_back("zoom " + QString::number(stored).toStdString()); }
    void applyWaveShowPast(std::int64_t stored, std::int64_t mode) override
    {
        log.push_back("wave " + std::to_string(stored) + " mode " + std::to_string(mode));
    }
    void applyPointerPicture(std::int64_t magn) override { log.push_back("pointer " + std::to_string(magn)); }
    void applyCursors() override { log.push_back("cursors"); }
    applytest::Log log;
};

class InterfaceSteps : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        installed = &prefmo::interfaceValues();
        prefmo::setInterfaceValues(&steps);
    }
    void TearDown() override
    {
        prefmo::setInterfaceValues(installed);
        Fixture::TearDown();
    }
    RecordedSteps steps;
    prefmo::InterfaceValues* installed = nullptr;
};

} // namespace

TEST_F(InterfaceSteps, ThePassHandsEachStoredValueToItsStepInOrder)
{
    const struct {
        std::int64_t uiMouse;
        std::int64_t mode;
        applytest::Log expected;
    } cases[] = {
        {0, 0, {"position 10,20,800,600", "zoom 1.5", "wave 30 mode 0", "cursors"}},
        {1, 1, {"position 10,20,800,600", "zoom 1.5", "wave 30 mode 1", "pointer 12", "cursors"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiMouse);
        prefs().SetStr(QStringLiteral("interface pos"), QStringLiteral("10,20,800,600"));
        prefs().SetFloat(QStringLiteral("resizedevicesf2"), 1.5);
        prefs().SetInt(QStringLiteral("wave show past"), 30);
        prefs().SetInt(QStringLiteral("ui mouse"), c.uiMouse);
        prefs().SetInt(QStringLiteral("ui mouse magn"), 12);
        steps.log.clear();
        prefmo::UpdateValues(c.mode);
        EXPECT_EQ(steps.log, c.expected);
    }
}

// With the steps that do nothing in place the pass still takes every other
// value, and the main window's values stay as they were.
TEST_F(InterfaceSteps, WithoutInstalledStepsTheInterfaceValuesStayUntouched)
{
    prefmo::setInterfaceValues(nullptr);
    prefs().SetStr(QStringLiteral("interface pos"), QStringLiteral("10,20,800,600"));
    prefs().SetInt(QStringLiteral("wave show past"), 30);
    prefs().SetInt(QStringLiteral("hidemixerinfo"), 1);
    prefmo::UpdateValues(1);
    EXPECT_EQ(prefmo::interfaceltwh, (decltype(prefmo::interfaceltwh){}));
    EXPECT_EQ(prefmo::wsp1, 0);
    EXPECT_EQ(prefmo::decktimeshide[4], 1);
}
