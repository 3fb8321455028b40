// The picture browser pane's state and lifecycle, its scales, scroll,
// rotation, movie values, blur reset, periodic tick, background colour and
// contrast.
#include "ui/pictures/picaltsc.h"

#include "base/settings/prefs.h"
#include "model/library/picmod.h"
#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "platform/doevents.h"
#include "platform/exceptions.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/library/video/movp.h"
#include "ui/pictures/wapic.h"
#include "ui/pictures/webpicsocket.h"

#include <algorithm>

using platform::Ref;

namespace {

// Takes the result of picx.value(0), which is null for an empty list, so a pane without pictures
// is caught by the inner need.
imgData& paneEntryData(const Ref<wapic>& picture)
{
    return platform::need(platform::need(picture, "the first picture").Data(), "its edit data");
}

} // namespace

picaltsc::picaltsc() = default;

// Mode 1 holds a single entry from the start: the same wapic goes into picx and main, so index 0
// exists before a picture is opened. Its list entry is defaultpl, which ClearView puts back later.
picaltsc::picaltsc(std::int64_t mode)
{
    defaultpl = platform::New<::plit>(platform::New<::Song>());
    defaultpl->imgDatap = platform::New<imgData>();
    mratep = 0.5;
    scalev1 = 1.0;
    if (mode != 1)
        return;
    singlemode = true;
    url.append(platform::New<::wurl>(QString(), QString()));
    auto first = platform::New<wapic>();
    picx.append(first);
    main.append(first);
    first->pl = defaultpl;
}

// Closes the sockets one at a time. The slot is emptied before Close, so that code running during
// Close or DoEvents does not find the socket there, while the local reference keeps it alive. The
// size is read anew each round because handled events may change the list.
void picaltsc::Cancel()
{
    for (qsizetype i = 0; i < h.size(); ++i) {
        if (!h[i])
            continue;
        const Ref<webpicsocket> socket = h[i];
        h[i] = nullptr;
        socket->Close();
        platform::DoEvents();
    }
}

void picaltsc::ClearView()
{
    if (!singlemode)
        return;
    const Ref<wapic> first = picx.value(0);
    if (first) {
        // The entry is detached before the images are dropped, so the clearing runs with no entry
        // attached. defaultpl then takes its place, so pl() does not stay null.
        first->pl = nullptr;
        first->p = nullptr;
        first->th = nullptr;
        first->thm(nullptr);
        first->pl = defaultpl;
    }
    Draw(nullptr, false, false);
}

// Chooses the starting scales of a picture in single mode: slide[0] is the scale and slide[1] the
// extra enlargement. Data whose iv[0] is not 0 keeps the scales it has.
void picaltsc::DefaultScale(std::int64_t index)
{
    const Ref<wapic> picture = picx.value(qsizetype(index));
    if (!picture || !picture->pf)
        return;
    const Ref<imgData> data = picture->pl ? picture->pl->imgDatap : nullptr;
    if (!data || data->iv[0] != 0 || !singlemode)
        return;
    if (movie) {
        // The value that Scale saved for the last movie, so movies share one scale.
        data->slide[0] = Globals::Prefs->Float(QStringLiteral("mov scale"), 1.0);
        return;
    }
    // Plain values first, which remain if the picture turns out to have no width or height.
    data->slide[1] = 0;
    data->slide[0] = 1;
    const double W = double(wid), H = double(hei);
    const double w = double(picture->pf->width()), hh = double(picture->pf->height());
    if (w <= 0 || hh <= 0)
        return;
    // A picture is shrunk to fit but not enlarged by s; a quarter of the room left goes to e. In a
    // pane of 800 x 600, a 1600 x 1200 picture gives fit 0.5, s 0.5 and e 0, while a 400 x 300 one
    // gives fit 2, s 1 and e 0.25.
    const double fit = std::min(W / w, H / hh);
    double s = std::min(1.0, fit);
    const double e = (fit - s) / 4;
    if (thumbsourcemode == 1) {
        // A thumbnail stands for the full picture: the scale relates to the
        // full width; an unknown full width keeps the fitted scale.
        const Ref<::plit> entry = pl();
        // A thumbnail 400 wide of a picture 1600 wide turns s = 1 into 0.25.
        const double full = entry && entry->oso ? double(entry->oso->rare().picinfo[0]) : 0.0;
        if (full > 0)
            s = w / full * s;
    }
    data->slide[0] = s;
    data->slide[1] = e;
}

// In single mode the scale belongs to the picture's edit data and changes with the picture;
// otherwise one value serves the whole pane.
double picaltsc::Scalev() const { return singlemode ? paneEntryData(picx.value(0)).slide[0] : scalev1; }

double picaltsc::Scalevu() const { return singlemode ? paneEntryData(picx.value(0)).slide[1] : scalevu1; }

void picaltsc::Scale(double value)
{
    if (!singlemode) {
        scalev1 = value;
        return;
    }
    // Saved so that DefaultScale can give the next movie the same scale; the current data is set
    // as well.
    if (movie)
        Globals::Prefs->SetFloat(QStringLiteral("mov scale"), value);
    paneEntryData(picx.value(0)).slide[0] = value;
}

void picaltsc::Scalevu(double value)
{
    if (singlemode)
        paneEntryData(picx.value(0)).slide[1] = value;
    scalevu1 = value;
}

void picaltsc::ResetThumbs()
{
    const Ref<picaltsc> self = platform::Self(this);
    // Goes through a copy of the list, so a change to picx during mThumb cannot disturb the loop.
    for (const Ref<wapic>& picture : QList<Ref<wapic>>(picx)) {
        if (!picture)
            continue;
        picture->mThumb(self);
        if (picture->pl && picture->pl->imgDatap)
            picture->posltBounds(self);
    }
}

void picaltsc::ScaleResetDraw()
{
    ResetThumbs();
    Draw(nullptr, false, false);
}

// Limits the wanted scroll position to the content without changing scrollp. Three thumbnails of
// 200 with sep 10 and no links make 630; with hei 410 the limit is 630 - 400 = 230, so a scrollp
// of 500 gives 230. Content shorter than the pane gives 0. Each link line adds 16.
std::int64_t picaltsc::Scrolla() const
{
    std::int64_t content = 0;
    for (const Ref<wapic>& entry : link) {
        if (entry && !entry->link.isEmpty())
            content += 16;
    }
    for (const Ref<wapic>& picture : picx) {
        if (!picture || !picture->th)
            continue;
        content += picture->th->height() + sep;
        if (!picture->link.isEmpty())
            content += 16;
    }
    return std::max<std::int64_t>(0, std::min(scrollp, content - (hei - sep)));
}

void picaltsc::Rotate90t()
{
    const Ref<::plit> entry = pl();
    if (!entry || !entry->imgDatap)
        return;
    // Counts quarter turns from 0 to 3, and 3 goes back to 0. Nothing is redrawn here.
    entry->imgDatap->rotate = (entry->imgDatap->rotate + 1) % 4;
}

void picaltsc::Mrate(double value)
{
    mratep = value;
    if (!mp)
        return;
    // The lower half of the slider runs up to normal speed and the upper half climbs faster: 0.25
    // gives 0.5, 0.5 gives 1, 0.75 gives 3 and 1 gives 5. The constructor's 0.5 is therefore
    // normal speed. The floor of 0.005 keeps the rate above zero.
    double rate = 2 * value;
    if (rate > 1)
        rate = 1 + 4 * (rate - 1);
    mp->updRate(std::max(0.005, rate));
}

void picaltsc::Mvolume(double value) { mvolumep = value; }

Ref<::plit> picaltsc::pl() const
{
    const Ref<wapic> first = picx.value(0);
    return first ? first->pl : nullptr;
}

void picaltsc::ResetBlur()
{
    const Ref<picaltsc> self = platform::Self(this);
    for (const Ref<wapic>& picture : QList<Ref<wapic>>(picx)) {
        if (!picture)
            continue;
        // The blur level and the partial unblur are reset before mThumb, so the thumbnail is made
        // from the new state. Drawing is left to the caller.
        picture->blur = Globals::Prefs->Int(QStringLiteral("web weblist blur"), 0);
        picture->ClearBlurPartial();
        picture->mThumb(self);
    }
}

void picaltsc::Resume()
{
    DownloadNext_1 = 1;
    delaysec_thist = 0;
    DownloadNext();
}

void picaltsc::timer()
{
    OpenImageTimedTest();
    // The movie player's pass: it records its rate and stops at the end.
    if (mp)
        mp->Timer();
    if (dontOpenDownloadedPics == 1)
        DownloadNext();
    // Looked up only now, as the steps above may have changed the list. Only the first picture
    // gets the tick.
    if (const Ref<wapic> first = picx.value(0))
        first->timer(platform::Self(this));
}

// The first source that applies wins: the page's own colour, in single mode the picture's colour,
// the default colour if the setting asks for it, and last the window's background. value(0) on an
// empty colorsI gives 0, so that case falls through.
platform::Color picaltsc::backColor() const
{
    if (colorsI.value(0) == 1 && !colors.isEmpty())
        return colors[0];
    if (singlemode) {
        const Ref<::plit> entry = pl();
        if (entry && entry->imgDatap && entry->imgDatap->iv[2] == 1)
            return entry->imgDatap->colorv;
    }
    if (Globals::Prefs->Int(QStringLiteral("web img default color"), 0) == 1)
        return picmod::defaultbkColor;
    return imageModul::window_backcolor();
}

double picaltsc::Contrast() const
{
    if (!singlemode)
        return contrast1;
    return paneEntryData(picx.value(0)).slide[2];
}

void picaltsc::Contrast(double value)
{
    if (!singlemode)
        contrast1 = value;
    // A page without pictures yet keeps the value in contrast1 alone.
    const Ref<wapic> first = picx.value(0);
    // Outside single mode the value goes to both places, contrast1 for the pane and slide[2] for
    // the first picture.
    if (first && first->pl && first->pl->imgDatap)
        first->pl->imgDatap->slide[2] = value;
}

void picaltsc::ContrastApply()
{
    // Only the first picture is rebuilt, the one whose data Contrast writes; ScaleResetDraw
    // rebuilds them all.
    if (const Ref<wapic> first = picx.value(0))
        first->mThumb(platform::Self(this));
    Draw(nullptr, false, false);
}
