// The keys that hide the main window's panels around the pointer, pressed
// on the offscreen window with the pointer put over the left deck's panel:
// "Show/Hide devices above cursor" hides every panel whose bottom lies
// above the pointer and the canvas shows its background where they stood;
// "... reset prev" brings back the state before that hide, and a second
// press changes nothing; "... reset all" shows every panel; the other two
// hide below and around the pointer. Names act in any case and key group,
// once per press.
#include "tests/ui/commands/dispatch/keystest.h"

#include "base/globals/skincolors.h"
#include "platform/gui/cursor.h"
#include "ui/decks/panel/playercontainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

using platform::Ref;

namespace {

QRect rectOf(const sc& control)
{
    return QRect(int(control.lef), int(control.topp), int(control.wid), int(control.hei));
}

class DeviceKeys : public keystest::Fixture {
protected:
    void SetUp() override
    {
        keystest::Fixture::SetUp();
        if (HasFatalFailure())
            return;
        savedBefore = prefmo::showhidedevicesabovecursordictb;
        prefmo::showhidedevicesabovecursordictb = nullptr;
        // The pointer at the middle of the left deck's panel.
        const Ref<sc> deck = mawra::plaview[0];
        ASSERT_TRUE(deck && deck->s_Visibleget());
        row = deck->topp + deck->hei / 2;
        const QPoint at = canvas()->mapToGlobal(QPoint(int(deck->lef + deck->wid / 2), int(row)));
        platform::cursor::SetPositionSource([at] { return at; });
        shownAtStart = shown();
    }
    void TearDown() override
    {
        platform::cursor::SetPositionSource({});
        prefmo::showhidedevicesabovecursordictb = savedBefore;
        keystest::Fixture::TearDown();
    }

    // The canvas's panels that are visible, with their rectangles.
    std::map<sc*, QRect> shown() const
    {
        std::map<sc*, QRect> visible;
        for (const Ref<sc>& control : main->interf->Controls)
            if (control->s_Visibleget())
                visible[control.get()] = rectOf(*control);
        return visible;
    }
    // The panels shown at the start that meet the test.
    std::map<sc*, QRect> shownAtStartWhere(const std::function<bool(const sc&)>& test) const
    {
        std::map<sc*, QRect> chosen;
        for (const auto& [control, rect] : shownAtStart)
            if (test(*control))
                chosen[control] = rect;
        return chosen;
    }
    static std::set<std::int64_t> idsOf(const std::map<sc*, QRect>& controls)
    {
        std::set<std::int64_t> ids;
        for (const auto& entry : controls)
            ids.insert(entry.first->scid);
        return ids;
    }
    static std::set<std::int64_t> hiddenIds()
    {
        std::set<std::int64_t> ids;
        const Ref<platform::Dictionary>& hidden = prefmo::showhidedevicesabovecursordict;
        for (qsizetype i = 0; hidden && i < hidden->Count(); ++i)
            ids.insert(hidden->Key(i).IntegerValue());
        return ids;
    }
    QImage drawn() const
    {
        main->interf->DrawAll(nullptr, false, 0);
        return main->window->grab().toImage();
    }

    std::int64_t row = 0;
    std::map<sc*, QRect> shownAtStart;
    Ref<platform::Dictionary> savedBefore;
};

TEST_F(DeviceKeys, AboveTheCursorHidesThePanelsAboveItsRowAndTheResetsBringThemBack)
{
    assign(QStringLiteral("Show/Hide devices above cursor"), QStringLiteral("u"));
    assign(QStringLiteral("Show/Hide devices above cursor reset prev"), QStringLiteral("p"));
    assign(QStringLiteral("Show/Hide devices above cursor reset all"), QStringLiteral("a"));
    const std::map<sc*, QRect> above = shownAtStartWhere([this](const sc& c) { return c.tophei() < row; });
    ASSERT_FALSE(above.empty()) << "panels above the deck";
    ASSERT_TRUE(above.count(mawra::maincontrolsp.get()));
    const QImage before = drawn();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-keys-menus"), QStringLiteral("devices-before-hide"), before));

    // Held for ten polls: one hide, which a second one would undo. The
    // panels below close up the space; the deck under the pointer stays.
    tap(Qt::Key_U, 10);
    EXPECT_EQ(hiddenIds(), idsOf(above));
    EXPECT_FALSE(mawra::maincontrolsp->s_Visibleget()) << "the playback controls above the deck";
    EXPECT_TRUE(mawra::plaview[0]->s_Visibleget());
    const std::map<sc*, QRect> afterHide = shown();
    const QImage after = drawn();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-keys-menus"), QStringLiteral("devices-above-hidden"), after));

    // Nothing of the hidden panels is left on the canvas: where no visible
    // control stands it shows its background.
    const platform::Color back = MoreGlobals::ListColors[17];
    const QRgb background = qRgb(back.red, back.green, back.blue) & 0xffffff;
    int checked = 0, stray = 0;
    for (int y = 1; y < after.height(); y += 3)
        for (int x = 1; x < after.width(); x += 3) {
            const QPoint point(x, y);
            if (std::any_of(afterHide.begin(), afterHide.end(),
                            [&](const auto& entry) { return entry.second.contains(point); }))
                continue;
            ++checked;
            stray += (after.pixel(point) & 0xffffff) != background;
        }
    EXPECT_GT(checked, 1000) << "the space the hidden panels freed";
    EXPECT_EQ(stray, 0);

    tap(Qt::Key_P);
    EXPECT_EQ(shown(), shownAtStart) << "reset prev: the state before the hide";
    tap(Qt::Key_P);
    EXPECT_EQ(shown(), shownAtStart) << "a second reset prev changes nothing";
    EXPECT_EQ(prefmo::showhidedevicesabovecursordict->Count(), 0);

    tap(Qt::Key_U);
    ASSERT_EQ(shown(), afterHide);
    tap(Qt::Key_A);
    EXPECT_EQ(shown(), shownAtStart) << "reset all";
    EXPECT_EQ(prefmo::showhidedevicesabovecursordict->Count(), 0);
}

TEST_F(DeviceKeys, EachNameHidesItsSideInAnyCaseAndKeyGroupButNotWhileHeld)
{
    struct Case {
        const char* name;
        std::function<bool(const sc&, std::int64_t)> stays;
    };
    const Case cases[] = {
        {"show/hide DEVICES above cursor", [](const sc& c, std::int64_t y) { return c.tophei() >= y; }},
        {"Show/Hide devices below cursor", [](const sc& c, std::int64_t y) { return c.topp <= y; }},
        {"Show/Hide devices above and below cursor",
         [](const sc& c, std::int64_t y) { return c.topp <= y && y <= c.tophei(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        down(QString::fromLatin1(c.name), true);
        EXPECT_EQ(shown(), shownAtStart) << "held";
        down(QString::fromLatin1(c.name), false, 24);
        const std::map<sc*, QRect> hides = shownAtStartWhere([&](const sc& s) { return !c.stays(s, row); });
        EXPECT_FALSE(hides.empty());
        EXPECT_EQ(hiddenIds(), idsOf(hides));
        EXPECT_TRUE(mawra::plaview[0]->s_Visibleget()) << "the deck under the pointer";
        down(QStringLiteral("Show/Hide devices above cursor reset all"));
        EXPECT_EQ(shown(), shownAtStart);
    }
    for (const char* name : {"Show/Hide devices", "Show/Hide devices above cursor reset", "Show/Hide devices above"})
        down(QString::fromLatin1(name));
    EXPECT_EQ(shown(), shownAtStart) << "other names";
}

} // namespace
