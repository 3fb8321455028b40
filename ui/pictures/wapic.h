// The picture tool object: one per picture (or collected link) of a picture
// pane. It holds the picture in its stages, each remade when an earlier one
// changes: `pf` as opened, `p` turned and mirrored by flipRotate, `th` at
// display size with its blurred form `thmb` (mThumb), and the displayed
// thumbnail composed from them and the three region lists of the entry's
// edit data (mThumbMask): list 0 partial-unblur regions, list 1 mask
// regions, list 2 edit regions. Its mouse tools pan the picture and draw and
// adjust those regions; they never draw, they change the edit data, have the
// thumbnail rebuilt and the pane redrawn. Main thread only.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class Pocture;
class imgData;
class picaltsc;
class plit;
class polyg;
class wurl;

class wapic : public platform::Object {
public:
    // ---- Operations (ui/pictures/wapic.cpp) ----
    // Drops the pictures and the download flags and empties the
    // partial-unblur regions; MissingObjectException without edit data,
    // after the pictures went.
    void Clear();
    void ClearBlurPartial();
    // The edit data of `pl`, possibly nothing; MissingObjectException for no
    // entry.
    platform::Ref<imgData> Data() const;
    // `p` from `pf` by the edit data's rotation and mirror flags.
    void flipRotate();
    // The margin of an edit region: 6 for feather kind 1, 17 for 2, else 0.
    std::int64_t krepoblurbord(const platform::Ref<polyg>& region) const;
    // Renders thm_print at the picture's own size, then thmv again.
    void makePrint(const platform::Ref<picaltsc>& browser);

    // ---- Displayed thumbnail and view (ui/pictures/wapicview.cpp) ----
    platform::Ref<Pocture> thm() const;
    void thm(const platform::Ref<Pocture>& picture);
    void posltBounds(const platform::Ref<picaltsc>& browser);
    double thumbScaleW(const platform::Ref<picaltsc>& browser) const;
    double thumbScaleH(const platform::Ref<picaltsc>& browser) const;
    void repoApply(const platform::Ref<picaltsc>& browser);
    void repoApplyPic(const platform::Ref<picaltsc>& browser);
    void unrepo(const platform::Ref<picaltsc>& browser);
    void timer(const platform::Ref<picaltsc>& browser);
    platform::Ref<::wurl> wurl() const;

    // ---- Rendering (ui/pictures/wapicthumb.cpp, wapicmask.cpp) ----
    void mThumb(const platform::Ref<picaltsc>& browser);
    void mThumbMask(const platform::Ref<picaltsc>& browser);

    // ---- Mouse tools (ui/pictures/wapicmouse.cpp, wapicmove.cpp) ----
    // Whether the press started a pan drag or a region.
    bool mouseDown(std::int64_t x, std::int64_t y, const platform::Ref<picaltsc>& browser);
    void mouseDrag(std::int64_t x, std::int64_t y, const platform::Ref<picaltsc>& browser);
    void mouseUp(const platform::Ref<picaltsc>& browser);
    void mousemove(std::int64_t x, std::int64_t y, const platform::Ref<picaltsc>& browser);

    // ---- Properties ----
    std::int64_t alt1 = 0;
    std::int64_t blur = 0;
    double curScale = 0;
    std::int64_t dlCOmplete = 0;
    std::int64_t error = 0;
    platform::Ref<platform::FolderItem> f;
    std::int64_t l = 0;
    QString link;
    std::int64_t linkactive = 0;
    std::int64_t linkh = 0;
    std::int64_t linkl = 0;
    std::int64_t linkt = 0;
    QString linktext;
    std::int64_t linkw = 0;
    std::int64_t mkeyticks = 0;
    std::int64_t mmovetick = 0;
    platform::Ref<polyg> mpol;
    platform::Ref<Pocture> p;
    platform::Ref<Pocture> pf;
    platform::Ref<::plit> pl;
    QString pn;
    std::int64_t pos = 0;
    std::int64_t posl_g = 0;
    std::int64_t post_g = 0;
    std::int64_t printmode = 0;
    std::int64_t repoclick = 0;
    std::int64_t reposhift1 = 0;
    std::int64_t reposhiftmode = 0;
    std::int64_t reposhiftx = 0;
    std::int64_t repowait = 0;
    std::int64_t saved = 0;
    std::int64_t shift1 = 0;
    std::int64_t sma = 0;
    std::int64_t startposl = 0;
    std::int64_t startpost = 0;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    std::int64_t sx = 0;
    std::int64_t sy = 0;
    std::int64_t t = 0;
    platform::Ref<Pocture> tempp;
    platform::Ref<Pocture> temppb;
    platform::Ref<Pocture> th;
    platform::Ref<Pocture> thmb;
    platform::Ref<Pocture> thmv;
    platform::Ref<Pocture> thm_print;
    platform::Ref<Pocture> tht;
    std::int64_t tt = 0;
    QString url;

private:
    // The edit data, MissingObjectException when there is none.
    imgData& needData() const;
    // One edit region's pass of mThumbMask onto the working picture.
    void editRegionPass(const platform::Ref<Pocture>& working, const platform::Ref<polyg>& region,
                        const platform::Ref<polyg>& last);
};

// A link record of the pane's download queue: a picture's address and the
// link around it.
class wurl : public platform::Object {
public:
    wurl() = default;
    wurl(QString address, QString around) : link(std::move(around)), url(std::move(address)) {}

    std::int64_t addit = 0;
    QString link;
    std::int64_t pos = 0;
    QString url;
};
