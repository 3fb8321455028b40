// The one-line text label of the skinned interface: a single line drawn
// left-aligned, centred or right-aligned, shortened from its end when it
// does not fit. A press is passed to the owner (interface event 32 when the
// owner is a container); a label carrying a list entry starts one internal
// drag of it when the pointer moves more than 2 pixels.
#pragma once

#include "platform/color.h"
#include "ui/kit/controls/sc.h"

#include <QString>

class labelsc : public sc {
public:
    labelsc() = default;

    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return Modified; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;

    // ---- Operations -------------------------------------------------
    // The width of the text in "Geneva" at TextSize, not bold, plus 6.
    void Autosizew();
    // The text, the icon colour when asked, the background, height 21 and
    // size 11, then Autosizew.
    void Constructor(const QString& text, bool iconColour);
    void SetModified();
    // The setters store and redraw a change; texts compare without regard
    // to letter case.
    void Text(const QString& text);
    void TextColor(platform::Color colour);
    void TextFont(const QString& font);

    // ---- Event ------------------------------------------------------
    virtual void mouseDown(std::int64_t, std::int64_t, bool) {}

    // ---- Properties -------------------------------------------------
    QString TextValue;
    std::int64_t TextSize = 0;
    std::int64_t TextAlign = 0;
    QString TextFontValue = QStringLiteral("System");
    bool FreeFont = false;
    bool UseSystemFont = false;
    bool usesdevicefont = false;
    bool bold2nd = true;
    bool DefaultColor = false;
    bool addBK = false;
    bool IconColorb = false;
    std::int64_t iconcolori = 0;
    platform::Color rBTextColorValue{0, 0, 0};
    bool Modified = false;
    platform::Ref<plit> dragPlitItem;
    bool dragstarted = false;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    // Set by some owners; the label's own operations read neither.
    bool Bold = false;
    platform::Color TextColorValue{0, 0, 0};
};
