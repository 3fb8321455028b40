// The fade editor tests' fixture: the list-window fixture (generated skin,
// manual clock, scripted windows) with the real engine on a sound system
// without a device stream (so a started preview never ends by itself), a
// template list of its own and the editor opened on it offscreen.
#pragma once

#include "tests/model/bridgetest.h"
#include "tests/ui/deckwidgets/engineburst.h"
#include "tests/ui/kit/dialogs/listdialogstest.h"

#include "model/bridge/amo.h"
#include "model/songs/songfromfile.h"
#include "platform/folderitem.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "platform/softlib.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/sampler/samplerdatafile.h"
#include "ui/transitions/fadeeditor/fadewin.h"
#include "ui/transitions/fadeeditor/fadewinparts.h"

#include <QFile>

#include <cmath>
#include <cstdlib>

namespace fadeeditortest {

inline const QString label = QStringLiteral("ui-fade-editor");

// The engine's stop takes a deck; these tests load none on a deck.
struct NoDeck : ppla {
    bool content = false;
};

class Fixture : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        listdialogs::Fixture::SetUp();
        Colormods::LoadColors();
        songsOfWaveFiles();
        ASSERT_NO_FATAL_FAILURE(engine.start("fadeeditortest"));
        saved = MoreGlobals::fadtemlist;
        savedDefault = MoreGlobals::DefaultFadeval;
        MoreGlobals::fadtemlist.clear();
        for (const char* name : {"Crossf 1s", "Long", "X-fade 3s"}) {
            auto t = platform::New<fadtem>();
            t->name = QString::fromLatin1(name);
            t->FadeOutMS = 1000;
            t->FadeInMS = 1000;
            MoreGlobals::fadtemlist.append(t);
        }
        MoreGlobals::fadtemlist[1]->FadeInMS = 1500;
        MoreGlobals::DefaultFadeval = MoreGlobals::fadtemlist[2];
    }
    void TearDown() override
    {
        if (engine.system)
            amo::StopPlayingTransitionSamplePreview(false);
        if (FadeWin::exists())
            FadeWin::instance()->Done();
        settle();
        MoreGlobals::fadtemlist = saved;
        MoreGlobals::DefaultFadeval = savedDefault;
        engine.stop<NoDeck>(nullptr);
        listdialogs::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }
    platform::Ref<FadeWin> open() { return FadeWin::Open(); }
    QWidget* canvas() { return FadeWin::instance()->Main->canvas(); }
    // A stored sample file of that name in "SamplerData".
    static QString storeSampleFile(const QString& name)
    {
        const QString path = sampmo::dataFolder()->Child(name)->NativePath();
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("zembrio");
        return path;
    }
    // A 1 s tone decoded into the editor's source view as its loader does,
    // stored under the next free sample name, which comes back.
    QString loadTone()
    {
        const std::string path = std::string(std::getenv("HOME")) + "/fadetone.wav";
        writeWave16(path, 44100, 44100, [](std::uint32_t i) {
            const auto s = std::int16_t(12000 * std::sin(2 * M_PI * 330 * i / 44100.0));
            return std::pair{s, s};
        });
        SamplerSourceView& view = *FadeWin::instance()->samplersource;
        view.LoadFile(Globals::FileToplit(QString(),
                                          platform::New<platform::FolderItem>(QString::fromStdString(path)), false,
                                          nullptr),
                      0, 0, nullptr);
        if (!view.loadingfile)
            return QString();
        const QString stored = view.loadingfile->name;
        guitest::waitUntil([&] { return !view.CheckLoadFileContinue(); }, 10000);
        return view.LoadSample(QString(), stored) ? stored : QString();
    }
    static QString samplePath(const QString& name) { return sampmo::dataFolder()->Child(name)->NativePath(); }
    // The field clicked, its text selected and typed over.
    void type(const platform::Ref<fadeeditorparts::Field>& field, const QString& text)
    {
        click(canvas(), *field);
        field->SelectAll();
        QTest::keyClicks(canvas(), text);
    }

    wavetest::EngineBurst engine;
    QList<platform::Ref<fadtem>> saved;
    platform::Ref<fadtem> savedDefault;
};

} // namespace fadeeditortest

using platform::Ref;
