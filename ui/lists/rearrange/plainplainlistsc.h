// A small self-drawn list of text rows: one or two columns, an optional
// 1-based position number at the right, a thin scroll strip, an optional
// faint caption across the middle, single or multiple selection, and moving
// a row by dragging it into another gap. It knows nothing of its owner: it
// reports a written selection (interface event 2), asks for the selection
// (0) when useinterfacevent is on, and reports a finished drag as event 41
// with startrow and dragatrow set while the event runs.
#pragma once

#include "platform/color.h"
#include "platform/variant.h"
#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>
#include <vector>

class Pocture;

struct plainplainlistrow {
    explicit plainplainlistrow(const QString& text) : t(text) {}
    plainplainlistrow(const QString& text, const platform::Variant& tag, const QString& text2)
        : t(text), vara(tag), cell2(text2)
    {
    }
    QString t;
    bool selected = false;
    platform::Variant vara; // the caller's; never read here
    QString cell2;
};

class plainplainlistsc : public sc {
public:
    plainplainlistsc();
    void Constructor() override;

    // ---- Handlers of the base's events -------------------------------
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;
    bool ContentChanged() override { return true; }

    // ---- Operations ----------------------------------------------------
    void addrow(const QString& text, const platform::Variant& tag, bool redraw, const QString& text2);
    // Rows begun by the visible height, rounded up (totalvisible) or down.
    std::int64_t totalvisible() const;
    std::int64_t totalvisiblefloor() const;
    std::int64_t ub() const { return std::int64_t(list.size()) - 1; }
    std::int64_t count() const { return std::int64_t(list.size()); }
    // The row at y below the top margin; -1 past the last row.
    std::int64_t rowfromy(std::int64_t y) const;
    void deleteallrows();
    // Makes index (-1: none) the only flagged row; not quiet, with
    // singleSelect, also writes value. Redraws.
    void listn(bool quiet, std::int64_t index);
    std::int64_t listn();
    platform::Color Colb() const;
    platform::Color Coltext() const;
    platform::Color Midcolor() const;
    bool multiselectkey() const;
    bool multiselectbetweenkey() const;
    // The single selection: the container's with useinterfacevent.
    std::int64_t value();
    void value(std::int64_t index);

    // ---- Properties ----------------------------------------------------
    std::vector<plainplainlistrow> list;
    std::int64_t scrollp = 0;
    std::int64_t rowheight = 18;
    std::int64_t textsize = 13;
    std::int64_t startrow = -1;
    std::int64_t dragatrow = -1;
    std::int64_t setlistindexif = -1;
    std::int64_t starty = 0;
    std::int64_t ytop = 3;
    std::int64_t scrollbwidth = 9;
    std::int64_t scrollpstarty = 0;
    std::int64_t scrollpstart = 0;
    bool displayindexnumber = false;
    bool isinitiallasty = false;
    std::int64_t lastyticks = 0;
    std::int64_t lasty = 0;
    bool singleSelect = false;
    QString displayname;
    platform::Ref<Pocture> displaynametemp;
    bool useinterfacevent = false;
    std::int64_t valuev = -1;
    bool allowunselect = true;
    bool allowdragreorder = false;
    std::int64_t column1width = 0;
    bool column2enabled = false;

private:
    void redraw() { Draw(nullptr, false, false); }
};
