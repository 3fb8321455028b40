/*
 * Recolours pictures pixel by pixel, writes them to disk, finds cached thumbnails and starts
 * downloads. The two colour functions share one pixel loop and differ in the rule they pass to it.
 * Saving and downloading follow one pattern: use the remembered folder, ask for one if there is
 * none, give up with nothing if that fails, then let ChildMultiple settle the file. The remembered
 * folders and the list of running sockets are state shared between calls.
 */
#include "ui/pictures/picturehelpers.h"

#include "app/system/folderchooser.h"
#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/settings/prefs.h"
#include "model/library/picmod.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "platform/gui/colorhsv.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/pictures/webpicsocket.h"

#include <algorithm>

using platform::Color;
using platform::Ref;

namespace {

// Every pixel of the editable picture through the rule, made opaque.
template <class Rule>
Ref<Pocture> everyPixel(const Ref<Pocture>& picture, Rule rule)
{
    const Ref<Pocture> editable = imageModul::rgbsurfaceav(picture);
    const Ref<platform::RGBSurface> surface = platform::need(editable, "the picture").RGBSurface();
    for (std::int64_t x = 0; x < editable->width(); ++x) {
        for (std::int64_t y = 0; y < editable->height(); ++y) {
            // The rule sees just the colour of its own pixel, so the order in which pixels are
            // visited does not matter.
            Color colour = rule(surface->Pixel(x, y));
            // Alpha counts transparency here, so 0 is opaque. It is set after the rule, which
            // makes a rule's own alpha irrelevant.
            colour.alpha = 0;
            surface->Pixel(x, y, colour);
        }
    }
    return editable;
}

Ref<platform::FolderItem> chosenFolder(const char* prompt)
{
    UISelectFolderDialog dialog;
    dialog.prompttext = QLatin1String(prompt);
    return dialog.showmodal();
}

} // namespace

namespace picmod {

void huesatbri(const Ref<Pocture>& picture, double hue, double saturation, double value)
{
    if (imageModul::noColorize)
        return;
    // A hue of 0.9 with an offset of 0.2 ends at 1.0, not at 0.1; a value of 0.3 with an offset of
    // -0.5 ends at 0.
    everyPixel(picture, [&](Color c) {
        return platform::HSV(std::clamp(platform::Hue(c) + hue, 0.0, 1.0),
                             std::clamp(platform::Saturation(c) + saturation, 0.0, 1.0),
                             std::clamp(platform::Value(c) + value, 0.0, 1.0));
    });
}

Ref<Pocture> invertColors(const Ref<Pocture>& picture, std::int64_t mode)
{
    if (imageModul::noColorize)
        return picture;
    return everyPixel(picture, [mode](Color c) {
        const Color inverse{std::uint8_t(255 - c.red), std::uint8_t(255 - c.green), std::uint8_t(255 - c.blue), 0};
        if (mode != 1)
            return inverse;
        // For (200, 50, 0) the inverse is (55, 205, 255), a light blue. Mode 1 keeps the orange
        // hue but takes saturation 0.78 and value 1.0 from that blue.
        return platform::HSV(platform::Hue(c), platform::Saturation(inverse), platform::Value(inverse));
    });
}

Ref<platform::FolderItem> Save(const Ref<Pocture>& picture, const QString& name, const QString& description)
{
    if (!ImagesaveFolder)
        imageSaveFolderSelect();
    // Still empty after asking means that the chooser was cancelled.
    if (!ImagesaveFolder)
        return nullptr;
    Globals::existsC(ImagesaveFolder);
    // Read once, because the extension, the format code and the quality below have to agree.
    const bool jpeg = imageSaveFormatJPEG() == 1;
    const QString base = Module1::namex2(name.isEmpty() ? QStringLiteral("untitled") : name);
    const Ref<platform::FolderItem> target =
        libpaths::ChildMultiple(ImagesaveFolder, base + (jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png")), 0, 0);
    if (!target)
        return nullptr;
    platform::need(picture, "the picture to save").Save(target, jpeg ? 151 : 150, jpeg ? 80 : 1);
    // A file that is not there afterwards was not saved: no message, and the
    // caller is told so.
    if (!target->Exists())
        return nullptr;
    const Ref<platform::FolderItem> folder = target->Parent();
    // The message names at most two levels: a folder "Covers" inside "Pictures" reads
    // "Pictures/Covers", one without a parent just its own name.
    QString place = folder ? folder->Name() : QString();
    if (folder && folder->Parent())
        place = folder->Parent()->Name() + QLatin1Char('/') + place;
    Globals::MessD(description + QStringLiteral(" saved to ") + place, 2);
    return target;
}

Ref<Pocture> getThumb(const Ref<::plit>& entry, std::int64_t width, std::int64_t height)
{
    if (Globals::Prefs->Int(QStringLiteral("pic thumbs"), 0) == 0)
        return nullptr;
    Song& song = platform::need(platform::need(entry, "the entry").oso, "the entry's song");
    // The plain-size name doubles as the mark that a cached copy exists, even when the small one
    // is wanted.
    if (song.rare().thumbname.isEmpty())
        return nullptr;
    // Both sides must be below 400: 399 x 399 takes the small copy, 399 x 400 the plain one.
    const QString name = width < 400 && height < 400 ? song.rare().thumbname_s : song.rare().thumbname;
    const Ref<platform::FolderItem> cached = name.isEmpty() ? nullptr : thumbsFolder()->Child(name);
    if (cached) {
        if (Ref<Pocture> picture = Globals::openAsPocture(cached))
            return picture;
    }
    // Reached when the chosen name is empty or its file gives no picture. Clearing the plain name
    // makes the next call stop at the early test instead of trying the file again.
    SongRareValues& rare = song.rareMade();
    rare.picinfo[0] = 0;
    rare.picinfo[1] = 0;
    rare.thumbname.clear();
    return nullptr;
}

Ref<webpicsocket> DownloadStart(const QString& address)
{
    if (!downloadFolder)
        downloadFolderSelect();
    if (!downloadFolder)
        return nullptr;
    // The name comes from the web: a dot name would leave the folder.
    QString name = address.section(QLatin1Char('/'), -1);
    // An address ending in a slash has an empty last field and takes the fallback name too.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("download");
    const Ref<platform::FolderItem> file = libpaths::ChildMultiple(downloadFolder, name, 0, 0);
    if (!file)
        return nullptr;
    auto socket = platform::New<webpicsocket>();
    // The handler holds the target file by value, so it can remove a partial file long after this
    // function has returned.
    socket->onDone = [file](const Ref<platform::FolderItem>& written, const QString&) {
        if (!written && file->Exists())
            file->Delete();
    };
    // Listed, and given its handler, before Get starts, so the socket has an owner and a way to
    // report from the beginning.
    downloads.append(socket);
    socket->Get(address, file);
    return socket;
}

// The result replaces the earlier choice even when it is nothing, so after a cancel the next Save
// asks again.
void imageSaveFolderSelect() { ImagesaveFolder = chosenFolder("Select folder for saving images"); }

void downloadFolderSelect() { downloadFolder = chosenFolder("Select folder for downloaded items"); }

} // namespace picmod
