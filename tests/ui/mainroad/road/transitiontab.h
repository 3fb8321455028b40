// The transition editor reached in the started program as a user reaches
// it: three generated tones in the main playlist, automatic mixing, the
// "Auto" factory tab with its sub-tabs unfolded, another sub-tab first and
// then a click on "Transition"; it waits until the view shows the
// hand-over of the first two tones. The names prefix the tones' titles.
#pragma once

#include "tests/ui/mainroad/road/startedprogram.h"

#include "tests/support/toneentry.h"

#include "base/globals/globalobjects.h"
#include "base/values/currenttab.h"
#include "base/values/tabclass.h"
#include "model/transitions/mixsettings.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

namespace roadtest {

inline void showTransitionTab(const platform::Ref<maw>& main, QWidget* canvas, const char* prefix)
{
    const platform::Ref<songListsc> list = mawra::sublist;
    main->StopPlaylist(false, 2);
    list->RemoveAll(0);
    Globals::SetRealtimeAutoList(false, false);
    const auto title = [prefix](const char* n) { return QStringLiteral("%1 %2").arg(prefix, n); };
    list->Addrows({testtone::entry(title("one"), 440, 48000, 20), testtone::entry(title("two"), 550, 48000, 20),
                   testtone::entry(title("three"), 660, 48000, 20)});
    for (qsizetype i = 0; i < Globals::MainTabs.size(); ++i)
        if (Globals::MainTabs[i]->Name == QStringLiteral("Auto"))
            Globals::SetCurrentTab(i);
    Globals::SetMixMode(true, 2);
    main->AutoLoad(false);
    // The sub-tab panel unfolded, as its collapse handle unfolds it.
    Globals::ctab->DeviceCollapsed(QStringLiteral("Sub-Tabs A"), false);
    maw::UpdUI(true, 0, 0);
    QTest::qWait(300);

    const platform::Ref<MainTabPanelsc> strip = main->devicetabpanel(0);
    ASSERT_TRUE(strip);
    const qsizetype transition = strip->TabName.indexOf(QStringLiteral("Transition"));
    ASSERT_GE(transition, 0) << "the automatic tab has the sub-tab";
    strip->SimulateChangeTab(transition == 0 ? 1 : 0);
    maw::UpdUI(true, 0, 0);
    QTest::qWait(200);
    ASSERT_TRUE(strip->s_Visibleget()) << "the sub-tab strip is shown";
    const QPoint at(int(strip->RealLeftout() + strip->TabLeft[transition] + strip->TabWidth[transition] / 2),
                    int(strip->RealTopout() + strip->heiout() / 2));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
    QTest::qWait(200);
    ASSERT_EQ(Globals::ctab->GetCurrentDeviceTab(0)->Name, QStringLiteral("Transition"))
        << "clicked at " << at.x() << "," << at.y() << " strip " << strip->RealLeftout() << "," << strip->RealTopout()
        << " " << strip->widout() << "x" << strip->heiout() << " visible " << strip->s_Visibleget();

    transViewsc& fade = *mawra::fadeview;
    ASSERT_TRUE(fade.s_Visibleget()) << "the sub-tab shows the transition editor";
    const bool ready = guitest::waitUntil([&] { return fade.ContentOKv == 0 && fade.holdPic && fade.transiv; }, 30000);
    ASSERT_TRUE(ready) << "content state " << fade.ContentOKv;
}

} // namespace roadtest
