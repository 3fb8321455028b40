// Skin pictures by name. Every control, window and shared picture set gets
// its pictures here: giffe finds the picture in the current picture set
// (with the fallbacks below), loads it once, darkens it when the user asked
// for a darker interface, attaches its mask and keeps one shared skin
// picture object per name in giffedict. Holders keep the object; a skin
// change refills it in place, so they see the new picture without asking
// again.
//
// Name rules: names compare ignoring letter case. A name beginning with "?"
// stands for "full_" and the rest; the mask name "+mask" for the name and
// "mask". Where a picture is looked for, in order: the set's "images" (the
// mask folder for options 1 and 11), the mask folder root / "masks" /
// "masks", then every root / D / E / name.png in the root's order.
#pragma once

#include "platform/color.h"
#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class foitem;
class giffext;
class Pocture;

namespace imageModul {

// The entry cache: converted name -> its skin picture object. Empty at
// start (the start-up may make it anew before the first lookup); objects
// are never removed.
extern platform::Ref<platform::Dictionary> giffedict;
// root / "masks" / "masks", taken at the first lookup that finds a root.
extern platform::Ref<foitem> maskfolder;
// The current picture set: a sub-folder name of the root, or "Colorized".
extern QString pGiffName;
// True turns colourising off: the colourising operations hand back their
// source.
extern bool noColorize;
// While 1, skinned controls draw nothing (the last start-up step).
extern std::int64_t lockedm1;
// The tinted LED pictures (skinleds.h); none until the first LED is drawn.
extern platform::Ref<platform::Dictionary> HuedPocturesDict;
// Written by the colour window; nothing reads them.
extern bool saveimages1;
extern platform::Ref<platform::Object> saveimages1f;
extern std::int64_t artimprcanc;
// The converted name of the latest lookup that found no picture, for the
// report of a skin that cannot be applied.
extern QString lastMissingPicture;

// The skin picture of the name, or none when there is no picture root or
// no set folder. Option 0 for an ordinary picture; 1 and 11 look in the
// mask folder. An empty set name is the current set. With oneOff a newly
// made object stays out of the cache. A picture found nowhere gives an
// object without a picture, kept in the cache and searched again at the
// next request.
platform::Ref<giffext> giffe(const QString& name, const QString& maskName = {}, std::int64_t option = 0,
                             const QString& setName = {}, bool oneOff = false);
// The composed picture of giffe's object; none without one.
platform::Ref<Pocture> giff(const QString& name, const QString& maskName = {}, std::int64_t option = 0,
                            const QString& setName = {}, bool oneOff = false);
// "?x" becomes "full_x"; other names stay.
void giffnamefull(QString& name);
// The name itself: picture names handed on for later lookups pass here.
QString picname(const QString& name);
// The empty object value.
platform::Ref<platform::Object> who();
// The picture as the shape of a one-colour icon: its composed picture is a
// blank picture masked by it, filled whole with the colour. The object is
// shared: every holder sees the colour of the latest call.
platform::Ref<giffext> giffAsIcone(const QString& name, platform::Color colour);
platform::Ref<Pocture> giffAsIcon(const QString& name, platform::Color colour);

} // namespace imageModul
