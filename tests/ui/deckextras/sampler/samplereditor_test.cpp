// The sampler editor panel on the real engine with a generated 3 s tone:
// its size and controls at their places (grab), the knobs bound to the
// clip's fades, eject into the selected slot, the play button's clip
// preview, the loop button's light, a busy source view, and copy and paste.
#include "samplereditortest.h"

#include "tests/ui/sampler/loadskept.h"
#include "tests/ui/kit/host/hosttest.h"

#include "platform/variant.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/main/maw.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/sampler/samplerdatafile.h"

#include <map>

using platform::Ref;
using samplertest::kFrames;
using samplertest::kRate;

namespace {

// Adds nothing to the shared fixture but a suite name. Tests that need a source call loadTone()
// first, wrapped in ASSERT_NO_FATAL_FAILURE because a fatal failure inside a helper leaves just
// the helper, not the test.
class SamplerEditor : public samplertest::Fixture {};

TEST_F(SamplerEditor, ControlsStandAtTheirPlacesAndTheToneIsDrawn)
{
    ASSERT_NO_FATAL_FAILURE(loadTone());
    EXPECT_EQ(panel->wid, 1024);
    EXPECT_EQ(panel->hei, 154);
    struct Place {
        Ref<sc> control;
        std::int64_t left, top, width, height;
    };
    const Place places[] = {
        {panel->samplersource, 5, 3, 1024, 80},       {panel->samplertimeline, 5, 87, 1014, 27},
        {panel->samplerzoominbutton, 5, 125, 31, 22}, {panel->samplerzoomoutbutton, 36, 125, 31, 22},
        {panel->samplerxbutton, 83, 125, 44, 22},     {panel->samplerfilebutton, 127, 125, 44, 22},
        {panel->samplermicbutton, 171, 125, 44, 22},  {panel->samplerloopbutton, 227, 125, 44, 22},
        {panel->samplerfileplaybutton, 380, 125, 60, 22}, {panel->samplerplaybutton, 440, 125, 44, 22},
        {panel->samplerejectbutton, 500, 125, 60, 22},    {panel->samplerpastebutton, 969, 125, 60, 22},
        {panel->samplercopybutton, 904, 125, 60, 22},     {panel->loopfade, 342, 121, 28, 28},
        {panel->fadein, 639, 121, 28, 28},                {panel->fadeout, 733, 121, 28, 28},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->s_name.toStdString());
        EXPECT_EQ(p.control->lef, p.left);
        EXPECT_EQ(p.control->topp, p.top);
        EXPECT_EQ(p.control->wid, p.width);
        EXPECT_EQ(p.control->hei, p.height);
    }
    EXPECT_EQ(panel->originals_buttongroups.size(), 3u);
    EXPECT_TRUE(panel->samplerloopbutton->led_enabled && panel->samplerplaybutton->led_enabled);
    EXPECT_FALSE(panel->samplerejectbutton->led_enabled);

    const QImage image = grab();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-extras"), QStringLiteral("samplereditor"), image));
    // The tone fills the view: at the wave's centre line it is drawn, near
    // the top edge the panel's background shows, as beside the view: the
    // view paints none of its own.
    const platform::Color wave = hosttest::at(image, 5 + 300, 3 + 40);
    const platform::Color edge = hosttest::at(image, 5 + 300, 3 + 2);
    EXPECT_NE(wave, edge);
    // Column 2 lies left of the view, which starts at 5, so this pixel belongs to the panel.
    EXPECT_EQ(edge, hosttest::at(image, 2, 3 + 2));
    // At 80 frames a column, column 1000 stands for frame 80000, well inside the tone's 132300
    // frames.
    EXPECT_NE(hosttest::at(image, 5 + 1000, 3 + 40), edge) << "the wave reaches the right side";
    // Every button has a drawn face: not one colour over its whole box.
    for (const Ref<genbutra>& b : {panel->samplerzoominbutton, panel->samplerejectbutton, panel->samplercopybutton}) {
        // The panel sits at 0, 0 on the canvas, so a button's own position serves as image
        // coordinates.
        const QImage face = image.copy(int(b->lef), int(b->topp), int(b->wid), int(b->hei));
        EXPECT_NE(face.pixel(1, 1), face.pixel(int(b->wid) / 2, int(b->hei) / 2)) << b->s_name.toStdString();
    }
}

TEST_F(SamplerEditor, KnobsSetTheFadesAndEjectPutsTheClipIntoTheSelectedSlot)
{
    ASSERT_NO_FATAL_FAILURE(loadTone());
    sampler->Bank(1);
    // Five slots make a bank, so slot 2 of bank 1 is item 7 (1 × 5 + 2), the one read back below.
    sampler->Selected(2);
    panel->fadein->value(0.25);
    panel->fadeout->value(0.5);
    panel->loopfade->value(1.5); // the knob sends at most 1
    EXPECT_DOUBLE_EQ(view().FadeIn(), 0.25);
    EXPECT_DOUBLE_EQ(view().FadeOut(), 0.5);
    EXPECT_DOUBLE_EQ(view().LoopFade(), 1.0);
    EXPECT_DOUBLE_EQ(panel->fadein->valuet(), 0.25) << "the knob shows the view's value";

    // A clip of the second second.
    view().ClipStart(kRate);
    view().ClipLength(kRate);
    click(panel->samplerejectbutton);
    const Ref<SamplerItemClass> item = sampler->Item(7);
    ASSERT_TRUE(item->data);
    EXPECT_DOUBLE_EQ(item->fadein, 0) << "the fades are in the audio";
    EXPECT_EQ(item->samplerate, kRate);
    // Two channels of 4-byte floats make 8 bytes a frame, so the one-second clip takes 352800
    // bytes.
    ASSERT_EQ(item->data->Size(), kRate * 8) << "float stereo";
    const auto* f = reinterpret_cast<const float*>(item->data->Data());
    float peak = 0;
    // Runs over both channels: 44100 frames are 88200 floats.
    for (int i = 0; i < kRate * 2; ++i)
        peak = std::max(peak, std::abs(f[i]));
    // The tone is written with an amplitude of 16000 out of 32768, about 0.49, so a peak above 0.9
    // can come only from scaling.
    EXPECT_GT(peak, 0.9f) << "normalised (the tone peaks at half scale)";
    EXPECT_NEAR(f[0], 0.0f, 1e-3f) << "the fade-in starts from silence";
    // Samples are interleaved, so this is the left channel of the last frame.
    EXPECT_NEAR(f[2 * (kRate - 1)], 0.0f, 0.01f) << "the fade-out ends in silence";
    // Halfway into the fade-in (an eighth of the clip) the level is half.
    float around = 0;
    // The fade-in takes a quarter of the clip, 11025 frames, and its middle is near frame 5512.
    // One period of 440 Hz is about 100 frames, so a window of 120 is sure to hold a crest.
    for (int i = kRate / 8 - 60; i < kRate / 8 + 60; ++i)
        around = std::max(around, std::abs(f[2 * i]));
    // Dividing by the peak takes the normalising gain out of the comparison.
    EXPECT_NEAR(around / peak, 0.5f, 0.02f);

    // Without a source the eject empties the slot.
    click(panel->samplerxbutton);
    EXPECT_EQ(view().SourceLength(), 0);
    click(panel->samplerejectbutton);
    EXPECT_FALSE(sampler->Item(7)->data);
}

TEST_F(SamplerEditor, PlayStartsAndStopsTheClipPreviewAndTheLoopButtonShowsTheLoop)
{
    // Clicked before loadTone(), while the view has no source to cut a clip from.
    click(panel->samplerplaybutton);
    EXPECT_FALSE(amo::isPlayingTransitionSamplePreview()) << "no clip without a source";
    EXPECT_FALSE(panel->samplerplaybutton->ToggleValue);

    ASSERT_NO_FATAL_FAILURE(loadTone());
    // A clip that starts right of the view (the view shows 1024 × 80 frames).
    view().ClipStart(2 * kRate);
    view().ClipLength(kRate);
    // From 0 the view ends at frame 81920 (1024 × 80), short of the clip start at 88200, so play
    // has to scroll.
    view().ScrollPosition(0);
    click(panel->samplerplaybutton);
    EXPECT_TRUE(amo::isPlayingTransitionSamplePreview());
    EXPECT_TRUE(panel->samplerplaybutton->ToggleValue);
    // The clip start at 88200 less one second of 44100 frames.
    EXPECT_EQ(view().ScrollPosition(), kRate) << "scrolled to a second before the clip start";
    ASSERT_TRUE(panel->samplepreviewdata);
    // The preview data holds just the clip, one second of float stereo, not the 3 s source.
    EXPECT_EQ(panel->samplepreviewdata->Size(), kRate * 8);
    click(panel->samplerplaybutton);
    EXPECT_FALSE(amo::isPlayingTransitionSamplePreview()) << "the second click stops it";

    // The loop starts switched off, so three clicks give on, off, on.
    for (bool expected : {true, false, true}) {
        click(panel->samplerloopbutton);
        EXPECT_EQ(view().IsLoop(), expected);
        EXPECT_EQ(panel->samplerloopbutton->ToggleValue, expected);
    }
}

TEST_F(SamplerEditor, ABusyViewRefusesTheFileButtonDropsAndSecondLoads)
{
    const Ref<plit> entry = toneEntry();
    // loadTone() would run the load to its end. Here it is only started, and the view stays busy
    // until the wait below calls CheckLoadFileContinue.
    view().LoadFile(entry, 0, 0, nullptr);
    // Without a load under way the refusals below would prove nothing.
    ASSERT_TRUE(view().IsBusy());
    // Sent straight to the panel instead of clicked, so that its answer, an integer 0, can be
    // checked.
    const platform::Variant answer = panel->interfacEvents(
        QStringLiteral("samplerfilebutton"), platform::Variant(std::int64_t(0)), 6, 0, panel->samplerfilebutton,
        false, false);
    EXPECT_EQ(answer.type(), platform::Variant::Type::Integer);
    EXPECT_EQ(answer.IntegerValue(), 0);
    auto drop = platform::New<InternalDragItem>();
    drop->AddItems(toneEntry("other.wav"));
    panel->DropObject(drop);
    view().LoadFile(toneEntry("third.wav"), 0, 0, nullptr);
    // The count of 1 is the load started at the top of the test.
    EXPECT_EQ(view().fileLoads, 1) << "neither the drop nor the second load started one";
    click(panel->samplermicbutton);
    EXPECT_FALSE(view().IsRecording) << "no recording starts while a load runs";
    // The polling itself drives the load: CheckLoadFileContinue returns true while there is more
    // to do and false once it has finished.
    ASSERT_TRUE(guitest::waitUntil([&] { return !view().CheckLoadFileContinue(); }, 10000));
    EXPECT_FALSE(view().IsBusy());
    EXPECT_FALSE(view().CheckLoadFileContinue()) << "nothing more to finish";

    // Not busy, a drop loads its first entry.
    panel->DropObject(drop);
    EXPECT_EQ(view().fileLoads, 2);
    EXPECT_EQ(view().lastFileLoaded, drop->plit[0]);
}

TEST_F(SamplerEditor, CopyKeepsTheSourceAndPasteBringsItBackIntoTheSlotFile)
{
    ASSERT_NO_FATAL_FAILURE(loadTone());
    // Gives an empty array for a file that is missing or can't be opened.
    const auto bytesOf = [](const char* name) {
        const Ref<platform::FolderItem> file = sampmo::dataFolder()->Child(QLatin1String(name));
        const Ref<platform::BinaryStream> in = file->Exists() ? platform::BinaryStream::Open(*file) : nullptr;
        return in ? in->Read(in->Length()) : QByteArray();
    };
    click(panel->samplercopybutton);
    const QByteArray kept = bytesOf("tempcopy");
    // Must hold before the comparison, because two missing files would also compare equal.
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(kept, bytesOf("mainsample1_0.zirw")) << "a copy of the source's cache file";

    // With the cache file gone, the paste below can't take its audio from there.
    click(panel->samplerxbutton);
    EXPECT_TRUE(bytesOf("mainsample1_0.zirw").isEmpty()) << "the clear deleted the cache file";
    // Another slot is chosen so that the paste writes a file of its own, mainsample1_3.zirw,
    // instead of bringing back the one for slot 0.
    sampler->Selected(3);
    click(panel->samplerpastebutton);
    EXPECT_EQ(view().SourceLength(), kFrames);
    // After a paste the clip spans the whole source again, 132300 frames.
    EXPECT_EQ(view().ClipLength(), kFrames);
    EXPECT_EQ(bytesOf("mainsample1_3.zirw"), kept);
}

TEST_F(SamplerEditor, TheSourceMenuOffersThePlayersWithContentAndLoadsTheChosenOne)
{
    Globals::mainWindow = platform::New<maw>();
    Globals::mainWindow->interf = canvas;
    // PreviewPlayer is static, so it is kept here and put back at the end.
    const Ref<ppla> savedPreview = maw::PreviewPlayer;
    const auto rightPress = [&] {
        // Cleared so that the first case, which expects no menu, and the second can't see an older
        // one.
        canvas->CurrentMenu = nullptr;
        QTest::mousePress(canvas->canvas(), Qt::RightButton, {}, centre(panel->samplerfilebutton));
        QTest::mouseRelease(canvas->canvas(), Qt::RightButton, {}, centre(panel->samplerfilebutton));
        return canvas->CurrentMenu;
    };
    EXPECT_FALSE(rightPress()) << "no recording and no player with content: no menu";

    auto prelisten = platform::New<ppla>();
    prelisten->Construct(QStringLiteral("prelisten"), 0);
    // toneEntry() also writes tone.wav, so it has to run before OpenFile opens that path.
    const Ref<plit> entry = toneEntry();
    prelisten->OpenFile(platform::New<platform::FolderItem>(QString::fromLocal8Bit(std::getenv("HOME")) + "/tone.wav"),
                        entry, nullptr);
    ASSERT_TRUE(prelisten->HasContent());
    maw::PreviewPlayer = prelisten;
    // Raised just for the right click and lowered before the first assertion, so that a failure
    // can't leave the flag set for later tests.
    amo::IsRecording = true;
    const Ref<DMenu> menu = rightPress();
    amo::IsRecording = false;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QStringLiteral("samplerfilebutton menu"));
    // One entry for the running recording and one for the preview player, the only player with
    // content.
    ASSERT_EQ(menu->Items.size(), 2u);
    EXPECT_EQ(menu->Items[0]->text, QStringLiteral("Recorded Output"));
    EXPECT_EQ(menu->Items[1]->text, QStringLiteral("lib play"));
    // Index 1 is the player's entry; the panel then passes the load on to the sampler's display,
    // which records it.
    menu->SelectedItem(1);
    panel->MenuSelectionev(menu);
    ASSERT_EQ(samplerkit::loadsOf(sampler).size(), 1u) << "the sampler panel loads the player's track";
    EXPECT_EQ(samplerkit::loadsOf(sampler)[0].first, -1);

    auto other = platform::New<DMenu>();
    // A menu with a name the panel doesn't know must start no load, so the count stays at 1.
    other->name = QStringLiteral("another menu");
    panel->MenuSelectionev(other);
    EXPECT_EQ(samplerkit::loadsOf(sampler).size(), 1u);
    // The global is put back before the player is reset, so it no longer names a player without
    // content.
    maw::PreviewPlayer = savedPreview;
    prelisten->Reset(false);
    Globals::mainWindow = nullptr;
}

} // namespace
