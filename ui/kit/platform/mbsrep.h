// Wrappers of system services the rest of the program reaches under these
// names: the main window's full-screen presentation, picture coding and
// scaling, and a family of picture, movie and window operations; those that
// need no window or picture (special folders, number conversions, a timed
// wait, URLs) are in base/system/mbsrepsystem.h, which this includes.
//
// Many of them are fixed: they answer a constant, give back what they were
// given, or do nothing, and their callers rely on exactly that (a picture
// tool that mirrors through VMirrorMBSv leaves the picture as it was).
#pragma once

#include "base/system/mbsrepsystem.h"
#include "platform/color.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class Movie;
class Pocture;
class QWidget;

// The drawing layer of see-through windows (ui/kit/platform/drawinglayer.h).
class bitmapmbsv;
class cgimagembsv;
class CGContextMBSv;

namespace mbsrep {

// Full screen, on the main window whichever window asks: records the pair
// in the main window's uimode, which the layout pass reads; (0, 0) makes the
// window resizable again, (3, 0) and (3, 1) keep it at its size. This
// platform has no system menu bar to hide or show, so the menu bar stays the
// one drawn in the window.
void SetSystemUIModeMBSv(std::int64_t mode, std::int64_t option);
// Whether the platform has a system menu bar of its own beside the one drawn
// in the main window: not here, so the window always draws its menu bar.
constexpr bool HasSystemMenuBar() { return false; }

// The picture of encoded bytes, whatever format they hold; nothing when they
// decode to no picture. The second argument plays no part.
platform::Ref<Pocture> PNGStringToPictureMBSv(const QByteArray& data, std::int64_t unused);
platform::Ref<Pocture> JPEGStringToPictureMBSv(const QByteArray& data, bool unused);
// The picture as PNG bytes; MissingObjectException for nothing.
QByteArray PictureToPNGStringMBSv(const platform::Ref<Pocture>& picture, std::int64_t unused);
// A new picture of exactly width × height at the source's depth (32 for
// depth 0), the whole source stretched over it; the source stays. The flag
// and the mode play no part.
platform::Ref<Pocture> scaleMBSv(const platform::Ref<Pocture>& picture, std::int64_t width, std::int64_t height,
                                 bool unusedFlag, std::int64_t unusedMode);
platform::Ref<Pocture> scalingMBSv(const platform::Ref<Pocture>& picture, std::int64_t unusedMode, std::int64_t width,
                                   std::int64_t height);

// The file as a movie; nothing for a file that does not exist. The three
// arguments play no part.
platform::Ref<Movie> OpenAsMovieWithPropertiesMBS(const platform::Ref<platform::FolderItem>& file, bool, bool,
                                                  std::int64_t);
// A new blank 32 × 32 picture of depth 32 for a movie; nothing for none.
platform::Ref<Pocture> PosterPoctureMBSv(const platform::Ref<Movie>& movie);
// Asks the movie player to redraw itself wholly, background included.
void redrawmbsv(QWidget* player);
// Minimises the window; false.
bool hideMeMBSv(QWidget* window);

// Fixed: each gives back the very picture it was given, unchanged.
platform::Ref<Pocture> VMirrorMBSv(const platform::Ref<Pocture>& picture);
platform::Ref<Pocture> HMirrorMBSv(const platform::Ref<Pocture>& picture);
platform::Ref<Pocture> rotate90MBSv(const platform::Ref<Pocture>& picture);
platform::Ref<Pocture> rotate180MBSv(const platform::Ref<Pocture>& picture);
platform::Ref<Pocture> rotate270MBSv(const platform::Ref<Pocture>& picture);
platform::Ref<Pocture> rotateMBSv(const platform::Ref<Pocture>& picture, double angle, platform::Color background);
platform::Ref<Pocture> changecontrastmbsv(const platform::Ref<Pocture>& picture, double amount);
platform::Ref<Pocture> changebrightnessabsoluteMBSv(const platform::Ref<Pocture>& picture, double amount);
// Mirrors the picture left to right in place, its mask with it; false for
// no picture.
bool hmirrorPocturembsv(const platform::Ref<Pocture>& picture);
// The drawing layer of see-through windows (drawinglayer.cpp). The bitmap of
// a picture: its pixels, opaque; nothing for nothing.
platform::Ref<bitmapmbsv> BitmapMBSv(const platform::Ref<Pocture>& picture);
// The picture bitmap through the mask bitmap: dark mask pixels keep the
// picture, light ones let what lies below show through (the mask is
// stretched to the picture when their sizes differ). Nothing without a
// picture bitmap; all opaque without a mask.
platform::Ref<cgimagembsv> CGCreateImageMBSv(const platform::Ref<bitmapmbsv>& picture,
                                             const platform::Ref<bitmapmbsv>& mask);
// The window's drawing context while the window paints; nothing outside its
// paint handler or without a window.
platform::Ref<::CGContextMBSv> CGContextMBSv(QWidget* window);
// Makes the window see-through: where nothing is drawn, what lies below shows.
void MakeTransparentMBSv(QWidget* window);
// Fixed: the window or movie stays as it is.
void SetIsResizableMBSv(QWidget* window, bool flag);
void SetVolumembsv(const platform::Ref<Movie>& movie, std::int64_t volume);
void stopmbsv(const platform::Ref<Movie>& movie);
void SetRateChangesPreservePitchMBSv(const platform::Ref<Movie>& movie, bool flag);
// Fixed: an empty byte string, and 1.0.
QByteArray RenderDocumentToPDFMBSv(QWidget* viewer);
double DurationMBSv(const platform::Ref<Movie>& movie);

} // namespace mbsrep
