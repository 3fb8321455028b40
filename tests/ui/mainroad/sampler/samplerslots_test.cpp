// The sampler in the started program on the JACK server's paced device: the
// "Samples" sub-tab shows the sampler panels, a library row of a 10 s tone
// dragged onto slot column 3 of sampler 1 becomes that slot's clip, its play
// button sounds it in the output and its stop button silences it again.
#include "tests/ui/mainroad/road/loadedtone.h"

#include "tests/support/jackserver.h"

#include "platform/softlib.h"
#include "system/samp.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplerprogressbar.h"
#include "ui/kit/values/buttons/modebuttonra.h"
#include "vorta.h"

#include <QFile>

#include <cmath>
#include <vector>

using platform::Ref;

namespace {

// Runs one long scenario through the real window and judges the sound from a recording of the
// output. The fixture's helpers load the recording as floats and measure the peak and frequency of
// a stretch of it. While clicking, the test notes the recording position before play, before stop
// and after stop; once the recording is closed, these marks, doubled for stereo, cut out the
// silent, sounding and silenced stretches. The slot must hold its clip before recording starts,
// and the recording is read before its reader is deleted.
const QString grabs = QStringLiteral("ui-sampler");

class SamplerInTheProgram : public roadtest::ToneProgram {
protected:
    // The output's float frames recorded past the 44-byte header.
    static std::vector<float> recorded(convs* reader)
    {
        std::vector<float> samples;
        QFile file(QString::fromUtf8(VORTA(convs_getFilePtr)(reader, 0)));
        // An unreadable file gives an empty vector, whose peak is 0, so the check for the tone
        // fails later.
        if (!file.open(QIODevice::ReadOnly))
            return samples;
        const QByteArray bytes = file.readAll().mid(44);
        samples.resize(std::size_t(bytes.size()) / 4);
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 4);
        return samples;
    }
    static QImage grab(const QString& name)
    {
        QTest::qWait(60);
        const QImage image = main()->interf->dbpv->pv->image();
        guitest::saveScreen(grabs, name, image);
        return image;
    }
    // The bounds count floats, not frames; the end is clipped to the recording, and an empty range
    // gives 0.
    static float peakOf(const std::vector<float>& s, std::size_t from, std::size_t to)
    {
        float peak = 0;
        for (std::size_t i = from; i < std::min(to, s.size()); ++i)
            peak = std::max(peak, std::abs(s[i]));
        return peak;
    }
    // Frequency from the left channel's rising zero crossings.
    static double frequencyOf(const std::vector<float>& s, std::size_t from, std::size_t to, double rate)
    {
        // Comparing with the float two places back stays on one channel, so from must be even to
        // land on the left one. Dividing the float count by 2 and by the rate gives seconds: 440
        // crossings over 88200 floats at 44100 is 440 Hz.
        int crossings = 0;
        for (std::size_t i = from + 2; i + 1 < std::min(to, s.size()); i += 2)
            if (s[i - 2] < 0 && s[i] >= 0)
                ++crossings;
        return crossings / (double(to - from) / 2 / rate);
    }
};

TEST_F(SamplerInTheProgram, ADroppedRowBecomesASlotsClipThatPlaysInTheOutput)
{
    ZEMBRIO_REQUIRE_JACK();
    // A fatal failure inside the helper would only leave the helper; the wrapper ends the test
    // too.
    ASSERT_NO_FATAL_FAILURE(restartOnJack());
    ASSERT_TRUE(clickTab(main()->MainTabPanel, QStringLiteral("Manual")));
    const Ref<MainTabPanelsc> subTabs = main()->devicetabpanel(0);
    ASSERT_TRUE(guitest::waitUntil([&] { return subTabs->s_Visibleget(); }));
    ASSERT_TRUE(clickTab(subTabs, QStringLiteral("Samples")));
    const Ref<SamplerDisplayClass> panel = sampmo::disp[0];
    ASSERT_TRUE(panel);
    ASSERT_TRUE(guitest::waitUntil([&] { return panel->s_Visibleget(); }));
    const Ref<SamplerClass> sampler = sampmo::Main[0];

    // A 10 s tone in the library, its row dragged onto column 3.
    const QString folder = roadtest::homeFolder(QStringLiteral("samplertone"));
    roadtest::writeTone(folder + QStringLiteral("/1 tone.wav"), 10, 440, 44100);
    const Ref<songListsc> library = mawra::tlist;
    ASSERT_TRUE(library);
    const QPoint middle(int(library->Left() + library->Width() / 2), int(library->Top() + library->Height() / 2));
    ASSERT_TRUE(dropFiles({folder}, middle));
    ASSERT_TRUE(guitest::waitUntil([&] { return library->ListCount() >= 1; }, 10000));
    const QRect bounds = roadtest::onCanvas(panel);
    // The offset is in units of a panel 1024 wide: 181 + 507 + 60 = 748, so a panel drawn 512 wide
    // is hit at 374.
    const QPoint column3(bounds.left() + int(double(181 + 169 * 3 + 60) * bounds.width() / 1024.0),
                         bounds.top() + bounds.height() / 2);
    dragWithMouse(roadtest::rowPoint(library, 0), column3, 10);
    const Ref<SamplerItemClass> slot = sampler->Item(sampler->bns(3));
    ASSERT_TRUE(guitest::waitUntil([&] { return slot->allocb && slot->length > 0; }, 20000));
    EXPECT_EQ(sampler->Selected(), 3);
    EXPECT_EQ(slot->length, 10 * 44100) << "the whole 10 s track";
    ASSERT_TRUE(slot->data);
    // Eight bytes a frame, two 4-byte floats. The next check wants the player to read this same
    // buffer, not a copy.
    EXPECT_EQ(slot->data->Size(), 10 * 44100 * 8) << "float stereo frames";
    EXPECT_EQ(slot->xh[0]->data, reinterpret_cast<float*>(slot->data->Data()));
    grab(QStringLiteral("program-loaded"));

    // The output recorded; the play button sounds the slot.
    SC* const system = amo::syshap[0];
    ASSERT_TRUE(system);
    amo::RecStart(0, nullptr);
    ASSERT_TRUE(amo::IsRecording);
    QTest::qWait(600);
    const int beforeClick = VORTA(SoundSystem_GetRecordPosition)(system);
    click(panel->play[3]);
    EXPECT_TRUE(VORTA(SamplerItem_IsPlaying)(slot->xh[0]));
    const double early = slot->Progress();
    QTest::qWait(800);
    const QImage one = grab(QStringLiteral("program-playing-1"));
    QTest::qWait(800);
    const QImage two = grab(QStringLiteral("program-playing-2"));
    EXPECT_GT(slot->Progress(), early);
    const QRect bar = roadtest::onCanvas(panel->progress[3]);
    EXPECT_NE(one.copy(bar), two.copy(bar)) << "the progress bar moves";
    const int afterPlay = VORTA(SoundSystem_GetRecordPosition)(system);
    click(panel->stop[3]);
    ASSERT_TRUE(guitest::waitUntil([&] { return !slot->IsPlaying(-1); }, 3000));
    QTest::qWait(600);
    const int afterStop = VORTA(SoundSystem_GetRecordPosition)(system);
    convs* reader = VORTA(SoundSystem_RecordStop)(system);
    amo::IsRecording = false;
    ASSERT_TRUE(reader);
    const std::vector<float> out = recorded(reader);
    VORTA(conv_delete)(reader);
    const double rate = double(amo::OutputSampleRate);
    // Stops 4096 frames short of the click as a margin. The clamp matters because a negative count
    // would become a huge unsigned index.
    const std::size_t quiet = std::size_t(std::max(0, beforeClick - 4096)) * 2;
    EXPECT_LT(peakOf(out, 0, quiet), 0.001f) << "silent before the click";
    // Skips the first 0.3 s after the click, 13230 frames at 44100, so a late start doesn't count
    // against the tone.
    const std::size_t from = std::size_t(beforeClick + int(0.3 * rate)) * 2;
    const std::size_t to = std::size_t(afterPlay) * 2;
    // Both are unsigned, so a reversed range would wrap in the frequency's length.
    ASSERT_GT(to, from);
    EXPECT_GT(peakOf(out, from, to), 0.01f) << "the tone after the click";
    EXPECT_NEAR(frequencyOf(out, from, to, rate), 440, 22);
    // The last 0.2 s lie inside the 600 ms waited after the slot stopped, so they hold only what
    // follows the stop.
    const std::size_t silentFrom = std::size_t(afterStop - int(0.2 * rate)) * 2;
    EXPECT_LT(peakOf(out, silentFrom, std::size_t(afterStop) * 2), 0.001f) << "stop silences it";
}

} // namespace
