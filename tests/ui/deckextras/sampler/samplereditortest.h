// The sampler editor tests' fixture: the real engine with a sound system
// that has no device stream (its decoders still decode, its mixer never
// runs, so a preview never ends by itself), a generated 3 s WAV of a 440 Hz
// tone, sampler 0 as the current one, and the editor panel built and shown
// on an offscreen canvas with the generated skin.
#pragma once

#include "tests/ui/sampler/loadskept.h"
#include "tests/model/bridgetest.h"
#include "tests/ui/deckwidgets/deckbuttontest.h"
#include "tests/ui/deckwidgets/engineburst.h"

#include "model/songs/songfromfile.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/sampler/samplereditorviews.h"

#include <QTest>

#include <cmath>
#include <cstdlib>

namespace samplertest {

inline constexpr int kRate = 44100;
inline constexpr int kFrames = 3 * kRate;

// The engine's stop takes a deck; these tests load none on a deck.
struct NoDeck : ppla {
    bool content = false;
};

class Fixture : public deckbuttontest::Fixture {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        freshBridge();
        deckbuttontest::Fixture::SetUp();
        songsOfWaveFiles();
        imageModul::UpdateSkin();
        ASSERT_NO_FATAL_FAILURE(engine.start("samplereditortest"));
        sampler = platform::New<SamplerClass>(0);
        sampler->display = platform::New<samplerkit::LoadsKept>();
        sampmo::maine = sampler;
        makeCanvas(1024, 154);
        panel = platform::New<samplereditorsc>();
        mawra::samplereditor = panel;
        panel->Construct();
        panel->BD(imageModul::giffe(QStringLiteral("sampler_editorbk")));
        canvas->adder(0, panel, 0, 0, false, false);
        canvas->DrawAll(nullptr, false, 0);
    }
    void TearDown() override
    {
        if (engine.system)
            amo::StopPlayingTransitionSamplePreview(false);
        if (panel)
            panel->samplerpreviewplayer->Reset(false);
        engine.stop<NoDeck>(nullptr);
        mawra::samplereditor = nullptr;
        sampmo::maine = nullptr;
        panel = nullptr;
        deckbuttontest::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }

    samplersourceviewmaw& view() { return static_cast<samplersourceviewmaw&>(*panel->samplersource); }

    // The 3 s tone written to $HOME/<name>, as a list entry.
    static platform::Ref<plit> toneEntry(const char* name = "tone.wav")
    {
        const std::string path = std::string(std::getenv("HOME")) + "/" + name;
        writeWave16(path, kFrames, kRate, [](std::uint32_t i) {
            const auto s = std::int16_t(16000 * std::sin(2 * M_PI * 440 * i / double(kRate)));
            return std::pair{s, s};
        });
        return Globals::FileToplit(QString(), platform::New<platform::FolderItem>(QString::fromStdString(path)),
                                   false, nullptr);
    }
    // Loads the tone into the source view as the loader thread will: the
    // load starts, then CheckLoadFileContinue runs until it finishes.
    void loadTone()
    {
        const platform::Ref<plit> entry = toneEntry();
        ASSERT_TRUE(entry);
        view().LoadFile(entry, 0, 0, nullptr);
        ASSERT_TRUE(view().IsBusy()) << "the decoder opened the file";
        ASSERT_TRUE(guitest::waitUntil([&] { return !view().CheckLoadFileContinue(); }, 10000));
        ASSERT_FALSE(view().IsBusy());
        // The finished file opens on the main thread, as the deferred action
        // of the load's end does.
        ASSERT_TRUE(view().LoadSample(QString(), view().getname(0)));
        ASSERT_EQ(view().SourceLength(), kFrames);
        canvas->DrawAll(nullptr, false, 0);
    }
    // The centre of a control, in canvas coordinates.
    static QPoint centre(const platform::Ref<sc>& control)
    {
        return {int(control->RealLeft() + control->wid / 2), int(control->RealTop() + control->hei / 2)};
    }
    void click(const platform::Ref<sc>& control, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(canvas->canvas(), button, {}, centre(control));
    }
    QImage grab() { return canvas->dbpv->pv->image().copy(0, 0, 1024, 154); }

    wavetest::EngineBurst engine;
    platform::Ref<SamplerClass> sampler;
    platform::Ref<samplereditorsc> panel;
};

} // namespace samplertest
