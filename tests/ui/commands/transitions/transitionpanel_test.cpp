// The transition editor panel on the constructed main window: the preview
// start placed and moved, the navigation offset and the navigator's
// caption, the panel's toggles and its solo switch.
#include "tests/ui/commands/transitions/transitionkeystest.h"

#include "tests/support/guiapp.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "base/values/tabclass.h"
#include "model/transitions/mixsettings.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/windowm.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/transitionswitchsc.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::New;
using platform::Ref;
using platform::Variant;

class TransitionPanel : public transitionkeystest::Fixture {
protected:
    // A main playlist of that many entries, "track 1" and on, each with
    // its decoder; the transitions worked out.
    void playlistOf(int count)
    {
        rows.clear();
        for (int i = 0; i < count; ++i) {
            const Ref<plit> row = entry(QStringLiteral("track %1").arg(i + 1), QStringLiteral("/music/%1.wav").arg(i + 1));
            row->oso->LibraryUniqueID = i + 1;
            auto decoder = New<FakeDecoder>();
            decoder->duration = transitionkeystest::kDuration;
            decoder->end = transitionkeystest::kDuration;
            decoder->hardEnd = transitionkeystest::kDuration;
            decoders.insert(row.get(), decoder);
            rows.append(row);
        }
        auto playlist = New<plitli>();
        playlist->itemvalue = rows;
        list->Current = New<plitlivie>(playlist);
        list->Load(0);
        list->transiResetList->update(ttransiResetList::kFull, nullptr);
    }
    QString caption() const { return main->TransitionNavigator->textarea->TextValue; }
    // The control as drawn on the shown canvas.
    QImage drawn(const Ref<sc>& control)
    {
        if (!control->parent.Get())
            main->interf->adder(0, control, 0, 40, false, false);
        main->window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
        control->s_visible(true, true);
        main->interf->unlock();
        main->interf->DrawAll(nullptr, false, 0);
        return main->interf->dbpv->pv->image().copy(
            QRect(int(control->RealLeft()), int(control->RealTop()), int(control->wid), int(control->hei)));
    }
    transitioneditormaw& panel() const { return *mawra::transitioneditormawp; }
};

TEST_F(TransitionPanel, ThePreviewStartIsPlacedBeforeTheHandOverAndMovedNeverBelowZero)
{
    ASSERT_TRUE(view().transiv);
    ttransi& t = shown();
    t.fadeoutstartA = 30;
    t.OffsetA = 32;
    view().AutoPreviewStart();
    EXPECT_EQ(t.PreviewStartA, 28);

    Globals::Prefs->SetFloat(QStringLiteral("transprev auto start"), 0);
    t.PreviewStartA = 7;
    view().AutoPreviewStart();
    EXPECT_EQ(t.PreviewStartA, 7) << "a lead-in of 0 places nothing";
    Globals::Prefs->SetFloat(QStringLiteral("transprev auto start"), 2.0);

    // Each move reports a change of kind 2 to the host, which starts the
    // preview from there when none runs; a navigation step tells the host
    // once it is done, so that the navigator is drawn again.
    const auto host = view().Changed;
    const auto hostNavigated = view().NaviChanged2;
    std::vector<std::int64_t> kinds;
    int navigated = 0;
    view().Changed = [&](const Ref<ttransi>&, std::int64_t kind) { kinds.push_back(kind); };
    view().NaviChanged2 = [&] { ++navigated; };
    t.PreviewStartA = 4.5;
    view().Moveprelisten(-3, 2.0);
    EXPECT_EQ(t.PreviewStartA, 0);
    view().Moveprelisten(2, 0.25);
    EXPECT_EQ(t.PreviewStartA, 0.5);
    EXPECT_EQ(kinds, (std::vector<std::int64_t>{2, 2}));
    view().Navi(0, 0);
    EXPECT_EQ(navigated, 1);
    view().Changed = host;
    view().NaviChanged2 = hostNavigated;
}

TEST_F(TransitionPanel, NavigationKeepsTheOffsetInRangeAndTheCaptionNamesThePair)
{
    ASSERT_TRUE(main->TransitionNavigator->textarea);
    view().Navi(0, 0);
    EXPECT_EQ(caption(), QStringLiteral("1 - 2 : track 1 - track 2"));
    view().Navi(1, -1);
    EXPECT_EQ(list->audioNavi, 1);
    EXPECT_EQ(caption(), QStringLiteral("2 - 3 : track 2 - track 3"));
    const QImage strip = drawn(main->TransitionNavigator);
    ASSERT_FALSE(strip.isNull());
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-transition-view"), QStringLiteral("navigator"), strip));
    ASSERT_TRUE(view().transiv);
    EXPECT_EQ(view().item[0], rows[1]);

    playlistOf(10);
    list->rTopRow = 2;
    view().Navi(0, 20);
    EXPECT_EQ(list->audioNavi, 7) << "the last playable entry as entry A";
    EXPECT_EQ(caption(), QStringLiteral("10 - End : track 10"));
    view().Navi(1, -1);
    EXPECT_EQ(list->audioNavi, 7);
    view().Navi(0, -5);
    EXPECT_EQ(list->audioNavi, 0);
    EXPECT_EQ(caption(), QStringLiteral("3 - 4 : track 3 - track 4"));
    // Back from the first transition of an idle playlist: its start moves.
    view().Navi(-1, -1);
    EXPECT_EQ(list->rTopRow, 1);
    EXPECT_EQ(list->audioNavi, 0);

    Globals::MixModeValue = 0;
    view().Navi(1, -1);
    EXPECT_EQ(list->audioNavi, 0) << "manual mixing holds the offset";
    EXPECT_EQ(caption(), QString());
}

TEST_F(TransitionPanel, TheSoloSwitchPicksByHeightAndTheHostKeepsTheValue)
{
    const Ref<transitionswitchsc> solo = panel().transitionsolobutton;
    ASSERT_TRUE(solo);
    EXPECT_EQ(solo->s_name, QStringLiteral("solo button"));
    const std::pair<std::int64_t, std::int64_t> presses[] = {{19, 2}, {20, 1}, {33, 1}, {34, 0}, {-4, 2}, {80, 0}};
    for (const auto& [y, mode] : presses) {
        SCOPED_TRACE(y);
        const QString notice = mawra::ViewValueText;
        solo->MouseDown(30, y, true);
        solo->MouseUp(30, y);
        EXPECT_EQ(panel().TransitionSolo(), mode);
        EXPECT_EQ(solo->Mode(), mode);
        EXPECT_EQ(mawra::ViewValueText, notice) << "the switch shows no notice";
    }
    panel().TransitionSolo(false, 1);
    EXPECT_EQ(mawra::ViewValueLabel, QStringLiteral("Preview Solo"));
    EXPECT_EQ(mawra::ViewValueText, QStringLiteral("Bottom"));
    EXPECT_TRUE(solo->ContentChanged()) << "the switch shows the new value at the next pass";
    panel().TransitionSolo(true, 2);
    EXPECT_EQ(mawra::ViewValueText, QStringLiteral("Bottom"));
    EXPECT_EQ(panel().TransitionSolo(), 2);
    panel().TransitionSolo(true, 0);

    // A switch without a host shows mode 0 and changes nothing.
    auto loose = New<transitionswitchsc>();
    loose->MouseDown(0, 5, true);
    EXPECT_EQ(loose->Mode(), 0);
}

TEST_F(TransitionPanel, TheSampleAndEffectsTogglesFlipTheirSwitches)
{
    const QString key = QStringLiteral("transition sample");
    Globals::Prefs->SetInt(key, 0);
    const auto ask = [&](const char* name) { return panel().interfaceEventsB(QString::fromLatin1(name), 0); };
    const auto press = [&](const char* name) { panel().interfaceEventsB(QString::fromLatin1(name), 2); };
    EXPECT_FALSE(ask("Sm").BooleanValue());
    press("Sm");
    EXPECT_EQ(Globals::Prefs->Int(key, 0), 1);
    EXPECT_TRUE(ask("Sm").BooleanValue());
    press("Sm");
    EXPECT_EQ(Globals::Prefs->Int(key, 0), 0);
    Globals::Prefs->SetInt(key, 2);
    EXPECT_FALSE(ask("Sm").BooleanValue()) << "only 1 is on";
    Globals::Prefs->SetInt(key, 0);

    const bool effects = Globals::IsTransitionEffects();
    const std::int64_t passes = maw::UpdUICount;
    press("Fx");
    EXPECT_EQ(Globals::ctab->boolv[0], !effects);
    EXPECT_EQ(ask("Fx").BooleanValue(), !effects);
    press("Fx");
    EXPECT_EQ(Globals::ctab->boolv[0], effects);
    EXPECT_GE(maw::UpdUICount - passes, 2) << "each press lays the window out again";
}

} // namespace
