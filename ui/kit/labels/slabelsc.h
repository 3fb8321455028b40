// A one-line label drawn by the program itself: a short text, always bold,
// cut at its right edge when it does not fit, in one of the skin's colour
// modes. It can size itself to its text, tells its container of a press
// (interface event 32) and, carrying a list entry, starts an internal drag
// of that entry when the pointer moves more than 2 pixels.
#pragma once

#include "platform/color.h"
#include "ui/kit/controls/sc.h"

#include <QString>

class slabelsc : public sc {
public:
    slabelsc() = default;
    // The text, the name text + "_slabel", sized to the text, then size 10
    // in the icon colour. The base's control number is not assigned.
    explicit slabelsc(const QString& text);

    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return Modified; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;

    // ---- Operations -------------------------------------------------
    // The size of the text in bold "System" at 10, plus 10 across and 2 down.
    virtual void Autosizewh();
    // The setters store and redraw a change; texts compare without regard
    // to letter case. None of them resizes.
    virtual void Text(const QString& text);
    virtual void TextColor(platform::Color colour);
    virtual void TextFont(const QString& font);
    void SetModified();

    // ---- Event ------------------------------------------------------
    virtual void mouseDown(std::int64_t, std::int64_t, bool) {}

    // ---- Properties -------------------------------------------------
    QString TextValue;
    QString TextFontValue = QStringLiteral("System");
    std::int64_t TextSize = 0;
    std::int64_t TextAlign = 0;
    platform::Color rBTextColorValue{0, 0, 0};
    bool UseSystemFont = false;
    bool FreeFont = false;
    bool DefaultColor = false;
    bool IconColorb = false;
    std::int64_t iconcolori = 0;
    // Not read: the label always draws bold.
    bool Bold = false;
    bool Modified = false;
    platform::Ref<plit> dragPlitItem;
    bool dragstarted = false;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
};
