/*
 * Restores the full-screen flag and the main window's frame into shared variables, and saves them
 * again. Reading tries the settings folder, then the factory defaults, then works out values from
 * the current screen. Both directions go through the fields in the same order and byte order, so a
 * change to one needs the same change in the other.
 */
#include "base/system/macfullscreen.h"

#include "base/files/foitem.h"
#include "base/files/fomodule.h"
#include "base/files/safereplace.h"
#include "base/globals/globalsettings.h"
#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "base/settings/prefmo.h"
#include "base/system/screens.h"

using platform::Ref;

namespace macfullscreenmodule {

std::int64_t mawleft = 0;
std::int64_t mawtop = 0;
std::int64_t mawwidth = 0;
std::int64_t mawheight = 0;
bool mawmaximized = false;

namespace {

const QString fullScreenFileName = QStringLiteral("macfullscreen.pref");

Ref<bmStream> storedFrame()
{
    const Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0);
    Ref<foitem> file = settings ? fomodule::newfoitem(settings->Child(fullScreenFileName)) : nullptr;
    // A missing settings file is the ordinary case of a first run, so the defaults are looked up
    // only then.
    if (!file || !file->exists) {
        const Ref<foitem> defaults = prefmo::prefFileTempG(QString());
        file = defaults ? defaults->Child(fullScreenFileName) : nullptr;
    }
    return file ? file->bmstream() : nullptr;
}

} // namespace

void readfromdisk()
{
    if (const Ref<bmStream> stream = storedFrame()) {
        // Must precede the integer reads, which would otherwise depend on the stream's own byte
        // order setting.
        stream->SetLittleEndian(true);
        Globals::IsFullscreen = stream->ReadBoolean();
        mawleft = stream->readint32();
        mawtop = stream->readint32();
        mawwidth = stream->readint32();
        mawheight = stream->readint32();
        mawmaximized = stream->ReadBoolean();
        stream->Close();
        return;
    }
    const windowmod::Screen screen = windowmod::CurrentScreen();
    if (screen.width == 1024) {
        // Only the flag is set here; the frame variables keep the values they had.
        Globals::IsFullscreen = true;
        return;
    }
    // Takes 50 pixels off for each side: a usable width of 1440 gives 1340.
    mawwidth = screen.availableWidth - 100;
    mawheight = screen.availableHeight - 100;
    mawtop = 50;
    mawleft = 50;
    mawmaximized = true;
}

void writetodisk()
{
    const Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0);
    const Ref<platform::FolderItem> file = settings ? settings->Child(fullScreenFileName) : nullptr;
    if (!file)
        return;
    FileReplacement replacement(file);
    const Ref<platform::BinaryStream> out = replacement.stream();
    if (!out)
        return;
    out->SetLittleEndian(true);
    out->WriteBoolean(Globals::IsFullscreen);
    // The variables are 64-bit but the record holds 32-bit values, so each is narrowed here.
    out->WriteInt32(qint32(mawleft));
    out->WriteInt32(qint32(mawtop));
    out->WriteInt32(qint32(mawwidth));
    out->WriteInt32(qint32(mawheight));
    out->WriteBoolean(mawmaximized);
    // Comes last, once the whole record has been written.
    replacement.Commit();
}

} // namespace macfullscreenmodule
