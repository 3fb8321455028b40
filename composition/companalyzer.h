// The silence analyzer of the composition editor, as far as its stored
// settings go: one parameter multi-list per mode (mode 0 "Silence Markers"
// with its list "Main", mode 1 without lists) and the simplified-view
// setting. The engine analyzer and the analysis itself come with the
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
        const QStringList labels = {
            QStringLiteral("Peak - Average"),     QStringLiteral("< Threshold is Silence"),
            QStringLiteral("> Thresh Silence Reset"), QStringLiteral("> Threshold Resume"),
            QStringLiteral("Pre Resume Secs"),    QStringLiteral("> Pre Resume Thresh"),
            QStringLiteral("Min Silence Secs"),   QStringLiteral("Min Length Secs"),
            QStringLiteral("Max Length Secs"),    QStringLiteral("Max Length Minutes"),
            QStringLiteral("Max Wait Secs"),      QStringLiteral("Shift Pos Back Secs")};
        for (const QString& label : labels) {
            auto item = platform::New<UIParamItem>();
            item->label = label;
            if (label == QLatin1String("> Thresh Silence Reset") || label == QLatin1String("> Pre Resume Thresh"))
                item->grouping = simplifiedGrouping;
            main->item.push_back(item);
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
