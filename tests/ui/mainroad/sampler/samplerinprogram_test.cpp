// The sampler in the started program on the JACK server's paced device, by
// synthetic input: the "Samples" sub-tab shows sampler 1's panel, a library
// row of a 10 s 440 Hz tone dragged onto slot column 3 loads it through the
// sample editor into that slot's engine voices, the slot's play button
// sounds the tone in the output recording and its stop button silences it
// again; the panel's Edit switch opens the sample editor and its right
// click the memory menu. Grabs to build/screens/ui-sampler/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "tests/model/recordedleft.h"
#include "tests/support/jackserver.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/library/tabmodule.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "system/samp.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/buttons/modebuttonra.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplerdisplayclass.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/sampler/samplersourceview.h"
#include "ui/controls/genbutra.h"
#include "ui/dialogs/shortcuts/shortwin.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/sampler/samplerprogressbar.h"
#include "vorta.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using platform::Ref;

namespace {

const QString grabs = QStringLiteral("ui-sampler");
constexpr double kRate = jackserver::sampleRate;
constexpr std::int64_t kColumn = 3;

struct Stretch {
    double peak = 0;
    double frequency = 0;
};

// The peak and the frequency by zero crossings of the samples from..to.
Stretch measure(const std::vector<float>& samples, std::int64_t from, std::int64_t to)
{
    Stretch s;
    from = std::clamp<std::int64_t>(from, 0, std::int64_t(samples.size()));
    to = std::clamp<std::int64_t>(to, from, std::int64_t(samples.size()));
    int crossings = 0;
    for (std::int64_t i = from; i < to; ++i) {
        s.peak = std::max(s.peak, double(std::abs(samples[std::size_t(i)])));
        if (i > from && (samples[std::size_t(i - 1)] < 0) != (samples[std::size_t(i)] < 0))
            ++crossings;
    }
    if (to > from)
        s.frequency = crossings / 2.0 / (double(to - from) / kRate);
    return s;
}

// How many pixels of the rectangle differ between the two images.
int changed(const QImage& a, const QImage& b, const QRect& rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

class SamplerInTheProgram : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
    }
    // "Manual", then its sub-tab "Samples": sampler 1's panel shows.
    static void showSamplerPanel()
    {
        ASSERT_TRUE(clickTab(main()->MainTabPanel, QStringLiteral("Manual")));
        const Ref<MainTabPanelsc> subTabs = main()->devicetabpanel(0);
        ASSERT_TRUE(guitest::waitUntil([&] { return subTabs->s_Visibleget(); }));
        ASSERT_TRUE(clickTab(subTabs, QStringLiteral("Samples")));
        ASSERT_TRUE(sampmo::disp[0]);
        ASSERT_TRUE(guitest::waitUntil([] { return sampmo::disp[0]->s_Visibleget(); })) << "the sampler panel shows";
    }
    static void grab(const QString& name)
    {
        QTest::qWait(80);
        guitest::saveScreen(grabs, name, main()->interf->dbpv->pv->image());
    }
};

} // namespace

TEST_F(SamplerInTheProgram, ATrackDroppedOnASlotPlaysThroughTheOutputAndStops)
{
    // The tone in the library.
    const QString folder = roadtest::homeFolder(QStringLiteral("sampler tone"));
    roadtest::writeTone(folder + QStringLiteral("/tone 440.wav"), 10, 440, std::uint32_t(kRate));
    const Ref<songListsc> library = mawra::tlist;
    ASSERT_TRUE(library && library->Library());
    const qsizetype before = tabmodule::libraryPlaylist()->itemvalue.size();
    main()->AddToLibrary(tabmodule::libraryPlaylist(), before, {platform::New<platform::FolderItem>(folder)});
    ASSERT_TRUE(guitest::waitUntil([] { return !main()->folderAddRunning; }, 10000));
    ASSERT_TRUE(guitest::waitUntil([&] { return library->ListCount() == before + 1; }, 10000));

    ASSERT_NO_FATAL_FAILURE(showSamplerPanel());
    const Ref<SamplerDisplayClass> panel = sampmo::disp[0];
    const Ref<SamplerClass> sampler = sampmo::Main[0];
    ASSERT_EQ(panel->Sampler.Get(), sampler);
    grab(QStringLiteral("panel-empty"));

    // The row dragged onto slot column 3: the slot's voices play the
    // whole 10 s of the tone in place.
    const std::int64_t slot = sampler->bns(kColumn);
    const Ref<SamplerItemClass> item = sampler->Item(slot);
    const QRect panelRect = roadtest::onCanvas(panel);
    const QPoint onColumn(panelRect.left() + 182 + int(kColumn) * 169 + 84, panelRect.top() + 60);
    std::int64_t toneRow = -1;
    for (std::int64_t r = 0; r < library->ListCount(); ++r)
        if (library->plit(r)->oso
            && QFileInfo(QUrl(library->plit(r)->oso->path()).toLocalFile()).fileName() == QStringLiteral("tone 440.wav"))
            toneRow = r;
    ASSERT_GE(toneRow, 0);
    library->ScrollPosition(true, toneRow);
    const QPoint row = roadtest::rowPoint(library, toneRow);
    QTest::mouseClick(view(), Qt::LeftButton, {}, row);
    QTest::qWait(600);
    dragWithMouse(row, onColumn, 10);
    ASSERT_TRUE(guitest::waitUntil([&] { return item->bytes() > 0 && item->xh[0] != nullptr; }, 30000))
        << "the slot is loaded";
    EXPECT_EQ(sampler->Selected(), kColumn);
    EXPECT_FALSE(item->Name.isEmpty());
    const SamplerItem& voice = *item->xh[0];
    EXPECT_NEAR(double(voice.length), 10 * kRate, kRate * 0.01) << "10 s of frames";
    EXPECT_EQ(static_cast<const void*>(voice.data), static_cast<const void*>(item->data->Data()))
        << "the voice plays the slot's block";
    EXPECT_EQ(item->bytes(), std::int64_t(voice.length) * 8) << "float stereo";
    grab(QStringLiteral("panel"));

    // The recording: silent until the play button, the tone while the slot
    // plays, silent again after its stop button. The recording's frames
    // reach its file in chunks, so the clicks are placed in it by the clock
    // from its start. The recording starts at once, not at the first sound.
    const bool held = Globals::HoldRec;
    Globals::HoldRec = false;
    Globals::Prefs->SetInt(QStringLiteral("always rec"), 0);
    amo::RecStart(0, nullptr);
    Globals::HoldRec = held;
    ASSERT_TRUE(amo::IsRecording);
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(600);
    const QRect bar = roadtest::onCanvas(panel->progress[std::size_t(kColumn)]);
    const QImage atRest = main()->interf->dbpv->pv->image();
    const double beforePlay = clock.elapsed() / 1000.0;
    click(panel->play[std::size_t(kColumn)]);
    const double afterPlay = clock.elapsed() / 1000.0;
    EXPECT_TRUE(VORTA(SamplerItem_IsPlaying)(item->xh[0]));
    QTest::qWait(1200);
    const QImage moving = main()->interf->dbpv->pv->image();
    EXPECT_GT(changed(atRest, moving, bar), 3) << "the progress bar moves";
    const double beforeStop = clock.elapsed() / 1000.0;
    click(panel->stop[std::size_t(kColumn)]);
    EXPECT_TRUE(guitest::waitUntil([&] { return !item->IsPlaying(); }, 5000)) << "stopped";
    const double afterStop = clock.elapsed() / 1000.0;
    QTest::qWait(600);
    const double ended = clock.elapsed() / 1000.0;
    convs* recording = VORTA(SoundSystem_RecordStop)(amo::syshap[0]);
    amo::IsRecording = false;
    ASSERT_NE(recording, nullptr);
    const std::vector<float> left = recordedLeft(recording);
    VORTA(conv_delete)(recording);

    // Where the sound starts and ends: the first and the last sample above
    // a hundredth.
    std::int64_t onset = -1;
    std::int64_t offset = -1;
    for (std::size_t i = 0; i < left.size(); ++i)
        if (std::abs(left[i]) > 0.01f) {
            if (onset < 0)
                onset = std::int64_t(i);
            offset = std::int64_t(i);
        }
    ASSERT_GE(onset, 0) << "the tone is in the recording";
    EXPECT_GT(double(left.size()) / kRate, 0.8 * ended) << "the whole stretch is recorded";
    const double slack = 0.3;
    EXPECT_GT(onset / kRate, beforePlay - slack) << "silent before the click";
    EXPECT_LT(onset / kRate, afterPlay + slack) << "sounding after it";
    EXPECT_GT(offset / kRate, beforeStop - slack) << "sounding until the stop";
    EXPECT_LT(offset / kRate, afterStop + slack) << "silent after it";
    const auto margin = std::int64_t(0.1 * kRate);
    const Stretch tone = measure(left, onset + margin, offset - margin);
    EXPECT_GT(tone.peak, 0.01);
    EXPECT_NEAR(tone.frequency, 440, 22);
    EXPECT_GT(std::int64_t(left.size()) - offset, std::int64_t(0.3 * kRate)) << "a silent stretch after the stop";

    // The Edit switch opens the sample editor on this sampler; a right
    // click on it shows the panel's memory menu.
    click(panel->edit);
    ASSERT_TRUE(guitest::waitUntil([] { return mawra::samplereditor && mawra::samplereditor->s_Visibleget(); }));
    EXPECT_EQ(sampmo::maine, sampler);
    grab(QStringLiteral("editor"));
    QTest::qWait(700);
    QTest::mouseClick(view(), Qt::RightButton, {}, roadtest::onCanvas(panel->edit).center());
    ASSERT_TRUE(guitest::waitUntil([] {
        return main()->interf->CurrentMenu && main()->interf->CurrentMenu->name == QStringLiteral("rmen");
    }));
    EXPECT_EQ(main()->interf->CurrentMenu->Items.front()->text, QStringLiteral("Import 5..."));
    grab(QStringLiteral("menu"));
    QTest::keyClick(view(), Qt::Key_Escape);
    EXPECT_TRUE(guitest::waitUntil([] { return !main()->interf->CurrentMenu; }));
}

// The editor's microphone button records the input of the JACK device into
// the source view; a second press stops it: the recording opens as the
// source "Microphone" with a clip from its start a quarter of its length
// long (at most 2 s).
TEST_F(SamplerInTheProgram, TheMicrophoneButtonRecordsTheInputIntoAClipAQuarterOfItsLength)
{
    // The input of the JACK server, which keeps time as a sound card does.
    amo::GetInputs();
    platform::Ref<Device> input;
    for (const platform::Ref<Device>& device : amo::InputDevice)
        if (device->Name == QStringLiteral("system"))
            input = device;
    ASSERT_TRUE(input) << "the engine lists no JACK input";
    amo::CurrentInput = platform::New<Device>(input->Name, 0, 0, 0);
    app().RestartSoundSystem();
    ASSERT_TRUE(amo::audioStartupOK);

    ASSERT_NO_FATAL_FAILURE(showSamplerPanel());
    const Ref<SamplerDisplayClass> panel = sampmo::disp[0];
    click(panel->edit);
    ASSERT_TRUE(guitest::waitUntil([] { return mawra::samplereditor && mawra::samplereditor->s_Visibleget(); }));
    const Ref<samplereditorsc> editor = mawra::samplereditor;
    SamplerSourceView& source = *editor->samplersource;

    click(editor->samplermicbutton);
    ASSERT_TRUE(source.IsRecording) << "the press starts the recording";
    EXPECT_EQ(source.SourceName, QStringLiteral("Mic Recording"));
    QTest::qWait(2000);
    const std::int64_t rate = amo::OutputSampleRate;
    EXPECT_TRUE(guitest::waitUntil([&] { return amo::MicToFilePosition() >= rate; }, 5000)) << "the input arrives";
    click(editor->samplermicbutton);
    ASSERT_FALSE(source.IsRecording);
    EXPECT_EQ(source.SourceName, QStringLiteral("Microphone"));
    const std::int64_t frames = source.SourceLength();
    EXPECT_GT(frames, rate) << "more than a second recorded";
    EXPECT_LT(frames, 8 * rate);
    EXPECT_EQ(source.ClipStart(), 0);
    EXPECT_EQ(source.ClipLength(), std::min(2 * rate, frames / 4));
    grab(QStringLiteral("editor-recorded"));
}

// A right click on a slot's name opens its shortcut menu; "Edit shortcut..."
// opens the shortcut editor on that slot's play entry as the shortcut
// registry names it (the bank's letter and the position's number).
TEST_F(SamplerInTheProgram, EditShortcutOpensTheEditorOnTheSlotsPlayEntry)
{
    ASSERT_NO_FATAL_FAILURE(showSamplerPanel());
    const Ref<SamplerDisplayClass> panel = sampmo::disp[0];
    // Bank B: position 3 stands for slot 8, "B4".
    panel->interfacEvents(QStringLiteral("bankpopup"), platform::Variant(std::int64_t(1)), 3, 0, nullptr, false, false);
    ASSERT_EQ(sampmo::Main[0]->Bank(), 1);
    QTest::qWait(700);
    QTest::mouseClick(view(), Qt::RightButton, {}, roadtest::onCanvas(panel->name[std::size_t(kColumn)]).center());
    ASSERT_TRUE(guitest::waitUntil([] {
        return main()->interf->CurrentMenu && main()->interf->CurrentMenu->name == QStringLiteral("edit short");
    }));
    const Ref<DMenu> menu = main()->interf->CurrentMenu;
    EXPECT_EQ(menu->extra.IntegerValue(), kColumn);
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Edit shortcut...")));
    ASSERT_TRUE(guitest::waitUntil([] { return bool(shortwin::current()); }, 5000)) << "the editor opens";
    const Ref<shortwin> editor = shortwin::current();
    const std::int64_t row = editor->KeyList->listn();
    ASSERT_GE(row, 0);
    ASSERT_LT(row, editor->KeyTitleArray.size());
    EXPECT_EQ(editor->KeyTitleArray[row], QStringLiteral("Samples 1: Play B4"));
    editor->Closer();
    EXPECT_TRUE(guitest::waitUntil([&] { return editor->IsClosed(); }, 3000));
}
