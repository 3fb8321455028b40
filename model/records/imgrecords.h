// The picture edit data of an image list entry and the slideshow set-up of
// an image list, each one framed record that may stand for no object (a
// presence int32 of 0, then the record ends).
//
// Picture edit data, version 101 (100 still read): presence; slide(0) to (4)
// as doubles; iv(0) to (3) as int32; the colour; posl, post; the polygon
// lists 0 and 1 (int32 count of polygons, each an int32 count of points and
// x, y doubles per point); from 101 rotate, mods(0), mods(1). Coordinates are
// stored as doubles and read back truncated toward zero.
//
// Image list set-up, version 100 only: presence; dv(0) to (2); plistWidth;
// the colour; intv(0) to (6).
#pragma once

#include "platform/ref.h"

class bmStream;
class imgData;
class imgListSetup;

namespace writers {

void wImgData(const platform::Ref<bmStream>& stream, const platform::Ref<imgData>& data);
// None for a refused record or one that holds no object.
platform::Ref<imgData> rImgData(const platform::Ref<bmStream>& stream);
void wImgListSetup(const platform::Ref<bmStream>& stream, const platform::Ref<imgListSetup>& setup);
platform::Ref<imgListSetup> rImgListSetup(const platform::Ref<bmStream>& stream);

} // namespace writers
