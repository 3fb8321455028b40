// The skin picture: one picture as loaded or made (pv) and, derived from it
// the first time it is asked, the picture actually drawn (p): the held
// picture itself, the held picture masked by a second skin picture, or a
// stencil whose mask is the held picture (tinted icons). It also keeps one
// solid-colour stencil for tinting and, for a container's background, a copy
// stretched to the interface zoom. Skin pictures are shared by reference:
// what one holder does to one is seen by all.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class Grophics;
class Pocture;

class giffext : public platform::Object {
public:
    // Empty: no picture.
    giffext() = default;
    // Holding the picture.
    explicit giffext(const platform::Ref<Pocture>& picture);
    // A blank picture of that size (each side at least 1) at the skin depth,
    // the size recorded in origwid and orighei.
    giffext(std::int64_t width, std::int64_t height);
    // The other's settings (Duplicatenoto) and a blank picture of the size of
    // its held picture; its pixels are not copied.
    explicit giffext(const platform::Ref<giffext>& other);

    // The drawn picture, derived once and kept until it is dropped.
    platform::Ref<Pocture> p();
    // Drops the drawn picture, clears the mask skin picture and lets go of
    // the held picture.
    void Clear();
    // Those of p; 0 without a picture.
    std::int64_t width();
    std::int64_t height();
    platform::Ref<Pocture> mask();
    platform::Ref<::Grophics> Grophics();
    // A new skin picture with these settings and no picture.
    platform::Ref<giffext> Duplicateno() const;
    // Copies asmask, maskname, name, origwid and scale to the target.
    void Duplicatenoto(const platform::Ref<giffext>& target) const;
    // A picture of the colour shaped by p: one picture refilled at each call.
    platform::Ref<Pocture> Colorized(platform::Color colour);
    // Keeps the held picture unscaled and draws a copy stretched to
    // ProGrophics::guizoom2 as the drawn picture; nothing before the zoom is
    // set (0) or without a picture.
    void storeoriginalandscale();
    const platform::Ref<Pocture>& pv() const { return pvp; }
    // Another picture than the held one resets first.
    void pv(const platform::Ref<Pocture>& picture);
    // The held picture's height (unscaled), 0 without one.
    std::int64_t orighei() const;
    // Drops the drawn picture and the unscaled copy.
    void reset();
    // The held picture becomes a copy stretched to that size.
    void resize(std::int64_t width, std::int64_t height);

    platform::Ref<Pocture> pvp;
    platform::Ref<giffext> maskv;
    bool asmask = false;
    platform::Ref<Pocture> pset;
    QString name;
    std::int64_t origwid = 0;
    // The height given to the size constructor (the operation orighei gives
    // the held picture's height).
    std::int64_t origheiv = 0;
    QString maskname;
    platform::Ref<Pocture> colorized_p;
    platform::Ref<Pocture> originalp;
    double scale = 0;

private:
    void copySettingsTo(giffext& target) const;
};
