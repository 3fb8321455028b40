// The host canvas's standard dialog buttons and window bar. The buttons are
// general buttons placed straight on the canvas, so a click comes back as
// the canvas's buttonpressede with the button's label; slot 0 of twobuttons
// is the rightmost. Sizes and places come from the canvas size at the call.
#include "ui/kit/host/pgui.h"

#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/windows/dwindowbar.h"

using platform::Ref;

namespace {

constexpr std::int64_t buttonWidth = 86;
constexpr std::int64_t buttonHeight = 20;
constexpr std::int64_t windowBarHeight = 16;

// Makes the buttons into the row (a third slot is added on demand), then
// places them from the right: every top from the height of slot 0, each
// button the margin left of the one placed before it.
void addButtonRow(pgui& canvas, const QStringList& labels, std::int64_t margin)
{
    std::vector<Ref<genbutsc>>& row = canvas.twobuttons;
    if (row.size() < std::size_t(labels.size()))
        row.resize(std::size_t(labels.size()));
    for (qsizetype i = 0; i < labels.size(); ++i) {
        auto button = platform::New<genbutsc>();
        button->wid = buttonWidth;
        button->hei = buttonHeight;
        button->Labeli = labels[i];
        row[std::size_t(i)] = button;
    }
    const std::int64_t top = canvas.height() - row[0]->hei - margin;
    std::int64_t right = canvas.width();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const Ref<genbutsc>& button = row[std::size_t(i)];
        canvas.adder(0, button, right - button->wid - margin, top, false, false);
        right = button->lef;
    }
}

} // namespace

void pgui::AddTwoButtons(const QString& first, const QString& second) { addButtonRow(*this, {first, second}, 10); }

void pgui::AddThreeButtons(const QString& first, const QString& second, const QString& third)
{
    addButtonRow(*this, {first, second, third}, 5);
}

void pgui::AddWindBar()
{
    auto bar = platform::New<DWindowBar>();
    bar->hei = windowBarHeight;
    bar->wid = width();
    adder(0, bar, 0, 0, false, false);
}
