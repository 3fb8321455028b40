// A one-line label that keeps no text of its own: at every check and
// drawing it asks its container (interface event 1) what to show. It can
// fill its background in a skin colour, plain or with rounded corners, and
// show a progress fraction by drawing its left part in swapped colours.
// Presses (8, with x), double presses (9), drags (25, the distance from the
// press times vstep) and releases (33) go to the container.
#pragma once

#include "platform/color.h"
#include "ui/kit/controls/sc.h"

#include <QString>

class labelscRA : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations -------------------------------------------------
    // With DefaultColor, the text colour (Cola) and the background (Colb):
    // selection colour on display colour in mode 0, swapped in mode 1.
    virtual platform::Color Cola(std::int64_t mode);
    virtual platform::Color Colb(std::int64_t mode);
    // One layer: background and text, mode 0 normal, 1 the progress part.
    virtual void Drawer(const platform::Ref<GrophicsCustom>& g, std::int64_t mode);
    // Stores a new progress and redraws; the same value does nothing.
    virtual void updateProgress(double p);

    // ---- Properties -------------------------------------------------
    // Shown when the container answers an empty text.
    QString default_;
    QString lasttext;
    QString TextFontValue = QStringLiteral("System");
    std::int64_t TextSize = 0;
    std::int64_t TextAlign = 0;
    bool UseSystemFont = false;
    bool usesdevicefont = false;
    bool FreeFont = false;
    bool DefaultColor = false;
    std::int64_t textcolor_idx = -1;
    bool IconColorb = false;
    std::int64_t iconcolori = 0;
    platform::Color rBTextColorValue{0, 0, 0};
    bool addBK = false;
    std::int64_t addbk_coloridx = -1;
    std::int64_t addbk_roundedges = 0;
    std::int64_t hasProgress = 0;
    double progress = 0;
    double lastprogress = 0;
    platform::Ref<Pocture> progressp;
    std::int64_t lastclick = 0;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    double vstep = 0;
    // Not read: the text is always bold.
    bool Bold = false;

private:
    QString askedText();
};
