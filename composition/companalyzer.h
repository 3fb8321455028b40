// The silence analyzer of the composition editor, as far as its stored
// settings go: one parameter multi-list per mode (mode 0 "Silence Markers"
// with its page "Main" of twelve items, mode 1 without pages) and the
// simplified-view setting. The engine analyzer and the analysis itself come with the
// composition editor.
#pragma once

#include "composition/uiparams.h"

#include <QStringList>

class companalyzer : public platform::Object {
public:
    // Items that the simplified view disables.
    static constexpr std::int64_t simplifiedGrouping = 1199;

    companalyzer() { CreateParams(); }

    void CreateParams()
    {
        paramsLists.clear();
        for (std::int64_t m = 0; m < 2; ++m) {
            auto multi = platform::New<UIparamMultiList>();
            multi->label = ModeStr(m);
            paramsLists.push_back(multi);
        }
        auto main = platform::New<UIParamList>();
        main->label = QStringLiteral("Main");
        // Label, range and the real value it starts at; the engine analyzer
        // reads the items by position.
        struct Row {
            const char* label;
            double minf;
            double maxf;
            double start;
            std::int64_t grouping;
        };
        static constexpr Row rows[] = {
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
        for (const Row& row : rows) {
            auto item = platform::New<UIParamItem>();
            item->label = QString::fromUtf8(row.label);
            item->minf = row.minf;
            item->maxf = row.maxf;
            item->valfin(row.start);
            item->grouping = row.grouping;
            main->add(item);
        }
        paramsLists[0]->list.push_back(main);
        paramsLists[0]->sliderlabelwidth = 112;
    }

    static QString ModeStr(std::int64_t mode) { return mode == 0 ? QStringLiteral("Silence Markers") : QString(); }

    std::vector<platform::Ref<UIparamMultiList>> paramsLists;
    std::int64_t simplifiedv = 0;
    std::int64_t mode = 0;
    bool visible = false;
};
