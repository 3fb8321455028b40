// The fixture of the transition key tests: the main window constructed whole
// on the generated skin (offscreen), automatic mixing, three fade templates
// (the first the default), and a main playlist of three entries whose files
// read as decoded, 100 s each, so that every entry but the last carries a
// transition and the transition editor shows the first one.
#pragma once

#include "tests/ui/mainwindow/assembly1test.h"

#include "tests/model/modeltest.h"
#include "tests/model/transitionstest.h"

#include "base/values/keyshortcutcontainer.h"
#include "model/bridge/decoderbounds.h"
#include "model/songs/dcst.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/ttransi.h"
#include "model/transitions/ttransiresetlist.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transviewsc.h"

#include <QHash>

namespace transitionkeystest {

using platform::New;
using platform::Ref;

// The length of every entry's file, in seconds.
constexpr double kDuration = 100;

class Fixture : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        construct();
        dcst::Init();
        savedMixMode = Globals::MixModeValue;
        Globals::MixModeValue = 2;
        filemod::SetpconvSource(
            [this](const Ref<plit>& entry, bool) -> Ref<decoderBounds> { return decoders.value(entry.get()); });
        MoreGlobals::fadtemlist = {fade(QStringLiteral("One"), 1000, 1000, -1000),
                                   fade(QStringLiteral("Two"), 2000, 3000, -2000),
                                   fade(QStringLiteral("Three"), 4000, 5000, 500)};
        MoreGlobals::DefaultFade(MoreGlobals::fadtemlist.first());
        for (int i = 0; i < 3; ++i) {
            const Ref<plit> row = entry(QStringLiteral("track %1").arg(i + 1), QStringLiteral("/music/%1.wav").arg(i + 1));
            row->oso->LibraryUniqueID = i + 1;
            auto decoder = New<FakeDecoder>();
            decoder->duration = kDuration;
            decoder->end = kDuration;
            decoder->hardEnd = kDuration;
            decoders.insert(row.get(), decoder);
            rows.append(row);
        }
        auto playlist = New<plitli>();
        playlist->itemvalue = rows;
        list = mawra::sublist;
        list->Current = New<plitlivie>(playlist);
        list->Load(0);
        list->transiResetList->update(ttransiResetList::kFull, nullptr);
        // The entries have no files: the decoders that the host asks for
        // after a navigation would take them off the main playlist.
        hostNavigated = mawra::fadeview->NaviChanged;
        mawra::fadeview->NaviChanged = [] {};
    }
    void TearDown() override
    {
        mawra::fadeview->NaviChanged = hostNavigated;
        filemod::SetpconvSource(nullptr);
        if (mawra::fadeview)
            mawra::fadeview->ClearTransition();
        rows.clear();
        list = nullptr;
        MoreGlobals::fadtemlist.clear();
        MoreGlobals::DefaultFadeval = nullptr;
        Globals::MixModeValue = savedMixMode;
        assembly1test::Fixture::TearDown();
    }

    static Ref<fadtem> fade(const QString& name, std::int64_t inMS, std::int64_t outMS, std::int64_t offsetMS)
    {
        auto made = New<fadtem>();
        made->name = name;
        made->FadeInMS = inMS;
        made->FadeOutMS = outMS;
        made->OffsetMS = offsetMS;
        return made;
    }

    // A shortcut of the key group with direction d and step s.
    static Ref<KeyShortcutContainer> shortcut(std::int64_t group, std::int64_t d = 0, double s = 0)
    {
        auto key = New<KeyShortcutContainer>();
        key->grouping = group;
        key->ind[0] = d;
        key->fval[0] = s;
        return key;
    }

    transViewsc& view() const { return *mawra::fadeview; }
    ttransi& shown() const { return *mawra::fadeview->transiv; }

    std::int64_t savedMixMode = 0;
    QHash<const plit*, Ref<decoderBounds>> decoders;
    std::function<void()> hostNavigated;
    QList<Ref<plit>> rows;
    Ref<songListsc> list;
};

} // namespace transitionkeystest
