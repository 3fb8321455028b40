// The analyzer's results made into parts: every stretch from a sound-begins
// result to the next silence-begins result becomes a copy of the analysed
// part whose layers start later by the stretch's start and whose length is
// the stretch, slowed or sped by the part's speed. The copies go into one
// new folder "<current folder>_analyzer"; the analysed parts stay as they
// were. The lengths and waits that shape the stretches are the engine
// analyzer's; this step applies no limits of its own.
#include "composition/companalyzer.h"

#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "composition/complayerpart.h"
#include "model/bridge/amo.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "platform/thread.h"

using platform::New;
using platform::Ref;

void companalyzer::process_resultsfinish_silencemarkers()
{
    compLayer& document = platform::need(clp, "The analyzer has no composition.");
    document.addFold(0, document.CurFold()->name + QStringLiteral("_analyzer"));
    const Ref<clFolder> folder = document.addfold_lastadded;
    const Ref<compLayerList> folders = document.list(4);
    folders->listn(folders->ListCount() - 1, true);
    const double rate = double(amo::OutputSampleRate);

    for (std::size_t i = 0; i < partlist.size(); ++i) {
        const Ref<compLayerPart>& analysed = partlist[i];
        if (!analysed || i >= results.size() || !results[i] || results[i]->Count() < 2)
            continue;
        std::vector<double> starts;
        for (const Ref<complayerLayer>& l : analysed->layer) {
            starts.push_back(l && l->item ? l->item->StartTime(0, false) : 0.0);
            platform::YieldToNextThread();
        }
        double tempo = 1.0;
        if (!analysed->layer.empty() && analysed->layer[0] && analysed->layer[0]->item &&
            analysed->layer[0]->item->pst())
            tempo = analysed->layer[0]->item->pst()->outputtempo();
        const QString name = analysed->name;
        double start = 0.0;
        std::int64_t n = 0;
        const std::vector<Ref<companalyzerresultitem>>& found = results[i]->resultitem;
        // The last result (the end of the part, or where a test pass
        // stopped) closes nothing.
        for (std::size_t j = 0; j + 1 < found.size(); ++j) {
            const double position = double(found[j]->positionsamples) / rate;
            if (found[j]->type == 0) {
                start = position;
            } else if (position > start) {
                // A stretch that does not end after its start would make a
                // part without length: it makes none.
                const Ref<compLayerPart> copy = analysed->Duplicate(0);
                for (std::size_t l = 0; l < analysed->layer.size() && l < copy->layer.size(); ++l) {
                    if (copy->layer[l] && copy->layer[l]->item)
                        copy->layer[l]->item->SetStartTime(0, starts[l] + start);
                    platform::YieldToNextThread();
                }
                copy->lenv = (position - start) / tempo;
                ++n;
                const QString partName = name + QStringLiteral(" a") + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
                copy->name = partName;
                auto options = New<addpartoptions>();
                options->keepname = true;
                options->append = true;
                options->name = partName;
                complayermod::arrPasteRenameL(folder->part, copy, nullptr, &document, options);
            }
            platform::YieldToNextThread();
        }
        platform::YieldToNextThread();
    }
    document.cp_updateLayers(0);
}
