// The picture pane, as far as its picture tool objects need it so far: its
// size (the control's wid and hei), its modes, its scales, its list of
// picture tool objects and its redraw. The pane's pages, downloads, menus
// and drawing of its pictures come with the picture browser.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QList>

#include <cstdint>

class plit;
class wapic;

class picaltsc : public sc {
public:
    // Mode 1: a single-picture pane, whose entry 0 shows a placeholder entry
    // with new edit data.
    explicit picaltsc(std::int64_t mode = 0);

    // In single-picture mode slide(0) of the first picture's edit data, else
    // the list scale.
    double Scalev() const;
    void Scalev(double value);
    // The list entry of the first picture; nothing without one.
    platform::Ref<::plit> pl() const;
    // The colour painted behind the pictures.
    platform::Color backColor() const;
    // Opens the first picture's entry again from its file (not its stored
    // thumbnail) into its pf, and p through flipRotate; thumbsourcemode 0.
    void SwitchtoFUll();
    // Redraws the pane for that one picture (draw mode 2 with the mode as its
    // value), then draw mode 0 again.
    void DrawPic(const platform::Ref<wapic>& picture, std::int64_t mode);

    QList<platform::Ref<wapic>> picx;
    QList<platform::Ref<wapic>> link;
    QList<platform::Ref<wapic>> main;
    platform::Ref<wapic> mouseDownCont;
    bool singlemode = false;
    std::int64_t thumbMode = 0;
    std::int64_t thumbsourcemode = 0;
    std::int64_t slideMode = 0;
    std::int64_t drawMode = 0;
    std::int64_t drawModeValue = 0;
    // Entry 0: the picture DrawPic draws.
    QList<platform::Ref<wapic>> drawList;
    double scalev1 = 1;
    double scalevu1 = 0;
    platform::Ref<::plit> defaultpl;
};
