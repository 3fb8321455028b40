// The list of the two relocate windows: one current row (only it counts as
// selected), rows filled in turn and closed by a separator line, the
// current one bevelled, each row's text (and the folder icon, where the
// window has one) given by the window. Its host hands out the window's
// scroll bar.
#pragma once

#include "platform/ref.h"
#include "ui/kit/lists/currentrowlist.h"
#include "ui/kit/lists/plistertsyd.h"

#include <QString>

#include <cstdint>
#include <functional>

class Pocture;

namespace relocatelist {

class List : public CurrentRowList {
public:
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t n) override;

    // The text of a row.
    std::function<QString(std::int64_t)> rowText;
    // Drawn before the text, which then starts 14 pixels in.
    platform::Ref<Pocture> icon;
};

class View : public plistertsyd {};

// Puts the list into its host as both windows show it: one 800-pixel
// column of 16-pixel rows in the system font at 11 points.
void setUp(View& view, const platform::Ref<List>& list);

} // namespace relocatelist
