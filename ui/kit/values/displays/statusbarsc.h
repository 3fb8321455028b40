// The status line of the library and playlist panels: the skin's status-bar
// tile repeated across the width, with one line of text in the icon colour.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class StatusBarsc : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return textval != lasttextval; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Operations -------------------------------------------------
    // Shows the text.
    void Text(const QString& text);

    // ---- Properties -------------------------------------------------
    QString lasttextval;
    QString textval;
};
