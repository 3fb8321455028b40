// The silence analyzer's settings: its table of twelve items, the values it
// sends to its engine analyzer, simplified mode, copies and the stored
// settings of the editor's preferences. Every engine export is bound by name
// at the call; a missing one raises the function-not-found failure to the
// caller.
#include "composition/companalyzer.h"

#include "composition/complayermod.h"
#include "composition/complayerprefs.h"
#include "model/bridge/amo.h"
#include "platform/exceptions.h"
#include "platform/softlib.h"

using platform::New;
using platform::Ref;

companalyzer::companalyzer()
{
    mode = 0;
    CreateParams();
    if (platform::engineLibraryFound())
        cpp = VORTA(compAnalyzer_create)(int(amo::OutputSampleRate));
}

companalyzer::~companalyzer()
{
    if (!cpp)
        return;
    try {
        VORTA(compAnalyzer_delete)(cpp);
    } catch (...) {
        // The library that made the analyzer is gone with it.
    }
}

void companalyzer::CreateParams()
{
    // Label, range and the real value it starts at, in the engine's order.
    struct AnalyzerRow {
        const char* label;
        double minf;
        double maxf;
        double start;
        std::int64_t grouping;
    };
    static constexpr AnalyzerRow rows[] = {
        {"Peak - Average", 0.0, 1.0, 0.1, 0},
        {"< Threshold is Silence", 0.0, 1.0, 0.05, 0},
        {"> Thresh Silence Reset", 0.0, 1.0, 0.1, simplifiedGrouping},
        {"> Threshold Resume", 0.0, 1.0, 0.2, 0},
        {"Pre Resume Secs", 0.0, 5.0, 0.8, 0},
        {"> Pre Resume Thresh", 0.0, 1.0, 0.1, simplifiedGrouping},
        {"Min Silence Secs", 0.0, 30.0, 0.5, 0},
        {"Min Length Secs", 0.025, 240.0, 10.0, 0},
        {"Max Length Secs", 0.05, 240.0, 240.0, 0},
        {"Max Length Minutes", 0.0, 60.0, 0.0, 0},
        {"Max Wait Secs", 0.0, 60.0, 1.0, 0},
        {"Shift Pos Back Secs", 0.0, 2.0, 0.0, 0},
    };
    for (std::int64_t m = 0; m < 2; ++m) {
        auto multi = New<UIparamMultiList>();
        multi->label = ModeStr(m);
        if (m == 0) {
            auto main = New<UIParamList>();
            main->label = QStringLiteral("Main");
            for (const AnalyzerRow& row : rows) {
                auto entry = New<UIParamItem>();
                entry->label = QString::fromUtf8(row.label);
                entry->minf = row.minf;
                entry->maxf = row.maxf;
                entry->valfin(row.start);
                entry->grouping = row.grouping;
                main->add(entry);
            }
            multi->sliderlabelwidth = 112;
            multi->add(main);
        }
        paramsLists.push_back(multi);
    }
}

Ref<UIparamMultiList> companalyzer::CurrentParams() const
{
    if (mode < 0 || mode >= std::int64_t(paramsLists.size()))
        throw platform::OutOfRangeException("The analyzer has no mode " + std::to_string(mode) + ".");
    return paramsLists[std::size_t(mode)];
}

Ref<UIParamList> companalyzer::CurrentParamsSub() const
{
    const Ref<UIparamMultiList> current = CurrentParams();
    return current ? current->CurrentSubParams() : nullptr;
}

void companalyzer::paramsin()
{
    if (paramsLists.empty() || !paramsLists[0] || paramsLists[0]->list.empty())
        return;
    const Ref<UIParamList>& main = paramsLists[0]->list[0];
    if (!main)
        return;
    // The engine derives its thresholds after every value, so the order
    // by position matters: the silence threshold goes before the reset
    // threshold it derives, the resume threshold before the pre-resume one.
    for (std::size_t k = 0; k < main->item.size(); ++k) {
        const Ref<UIParamItem>& entry = main->item[k];
        if (!entry)
            continue;
        if (entry->type == 1) {
            VORTA(compAnalyzer_setParamInt)(cpp, int(k), 0, int(entry->vali));
        } else if (entry->type == 0) {
            const double value =
                entry->grouping == simplifiedGrouping && simplifiedv == 1 ? -1.0 : entry->val01out();
            VORTA(compAnalyzer_setParamF)(cpp, int(k), 0, float(value));
        }
    }
}

void companalyzer::simplified(std::int64_t v)
{
    simplifiedv = v;
    for (const Ref<UIparamMultiList>& multi : paramsLists) {
        if (!multi)
            continue;
        for (const Ref<UIParamList>& page : multi->list) {
            if (!page)
                continue;
            for (const Ref<UIParamItem>& entry : page->item)
                if (entry && entry->grouping == simplifiedGrouping)
                    entry->disabled = v == 1;
        }
    }
}

Ref<companalyzer> companalyzer::Duplicate() const
{
    auto copy = New<companalyzer>();
    copy->mode = mode;
    duplicateMultiLists(paramsLists, copy->paramsLists);
    copy->visible = visible;
    return copy;
}

void companalyzer::valuesFrom(const Ref<companalyzer>& source)
{
    if (!source)
        throw platform::MissingObjectException("There are no analyzer settings to take over.");
    auto missing = [] { return platform::OutOfRangeException("The analyzer settings do not match."); };
    for (std::size_t i = 0; i < paramsLists.size(); ++i) {
        if (!paramsLists[i])
            continue;
        if (i >= source->paramsLists.size() || !source->paramsLists[i])
            throw missing();
        const UIparamMultiList& from = *source->paramsLists[i];
        for (std::size_t j = 0; j < paramsLists[i]->list.size(); ++j) {
            const Ref<UIParamList>& page = paramsLists[i]->list[j];
            if (!page)
                continue;
            if (j >= from.list.size() || !from.list[j])
                throw missing();
            const UIParamList& fromPage = *from.list[j];
            for (std::size_t k = 0; k < page->item.size(); ++k) {
                if (!page->item[k])
                    continue;
                if (k >= fromPage.item.size() || !fromPage.item[k])
                    throw missing();
                page->item[k]->valf = fromPage.item[k]->valf;
                page->item[k]->vali = fromPage.item[k]->vali;
            }
        }
    }
    // The disabled flags follow when the panel next loads the values.
    simplifiedv = source->simplifiedv;
}

void companalyzer::storeaspreference() const
{
    if (!complayermod::complayerprefsp)
        throw platform::MissingObjectException("The composition editor's preferences are not there.");
    complayermod::complayerprefsp->companalyzerp = Duplicate();
}
