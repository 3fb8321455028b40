// The about window's text viewer: a background picture with rows of text on
// it, scrolled in pixels. Each row is one line of the text; rows too wide
// for the viewer are not wrapped.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class aboutviewer : public sc {
public:
    aboutviewer();

    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // Ten pixels per wheel step.
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;

    // Takes the text's lines as the rows.
    void CreateRows(const QString& text);
    // The rendered text's height: rows x row height.
    std::int64_t TextHeight() const;
    // Ignored while LockScrollPosition is set; else clamped to 0 ... text
    // height - viewer height, reported through UpdateScrollbar (viewer
    // height, text height, offset) and redrawn.
    void ScrollPosition(std::int64_t offset);
    std::int64_t ScrollPosition() const { return offset_; }

    platform::Ref<Pocture> bd;
    std::int64_t trowheight = 16;
    std::int64_t tsize = 11;
    bool LockScrollPosition = false;
    QStringList rows;
    std::function<void(std::int64_t visible, std::int64_t total, std::int64_t position)> UpdateScrollbar;

private:
    std::int64_t offset_ = 0;
};
