// The settings folders: one folder per program version, "vers_<major>_
// <minor>_<revision>", inside the settings root "<settings name> settings"
// in the user's preferences folder; the factory-default settings groups
// among the resources, which stand in for the version folder when the
// factory settings are read; a few other well-known folders; and the move of
// an older version's settings into the running version's folder at its
// first start.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class foitem;

namespace prefmo {

// The running program's version, compiled in (tests put another in place).
struct VersionNumbers {
    int major = 0;
    int minor = 0;
    int revision = 0;
};
extern VersionNumbers runningVersion;
// 100 × major + 10 × minor + revision.
std::int64_t runningVersionNumber();

// The default settings name, "zembrixx".
QString settingsRootName();
// The running version's folder name: "vers_7_1_3" for 7.1.3.
QString versionString();
// The number of a version folder's name: its three fields after "vers_" read
// as numbers (a field that is missing or not a number counts 0) and combined
// as the running version's number is, so that vers_7_10_2 gives 802 and
// ranks above vers_7_9_9; "vers_" alone gives 0.
std::int64_t versionStringtoN(const QString& name);

// Kind 0: the running version's folder, made (with the root) when missing.
// Kind 1: the older root "Zembrio settings", or nothing when it does not
// exist. Any other kind: the settings root, made when missing. Nothing when
// the system names no preferences folder.
platform::Ref<platform::FolderItem> GetSettingsFolder(int kind);
// The user's preferences folder.
platform::Ref<platform::FolderItem> specialfolderprefs();
// Whether the folder may be deleted as a settings root, with what it holds:
// a real folder (not a link) strictly below the user's configuration or
// data home, and neither the home folder nor "/".
bool isDeletableSettingsRoot(const QString& path);
// "Zembrio Assistance" in the user's Documents folder, not made.
platform::Ref<platform::FolderItem> assistanceFolder();
// The default folder of microphone recordings: in the Music folder's
// "Zembrio" (both made when missing) the folder named by the interface text
// of "Recorded Mic Line In", not made. MissingObjectException when the
// system names no Music folder.
platform::Ref<platform::FolderItem> micrecdirectorydefault();
// The folder's child of that name, made as a folder when it does not exist.
platform::Ref<foitem> childAF(const platform::Ref<foitem>& folder, const QString& name);
// The item's top-most ancestor that exists (the volume); the item itself
// when it has no parent. MissingObjectException for nothing.
platform::Ref<platform::FolderItem> folderItemVolume(const platform::Ref<platform::FolderItem>& item);

// The folder of the factory-default settings group in force, which readers
// of settings use in place of the settings folder; none in normal operation.
extern platform::Ref<foitem> prefFiletemp;
// Puts the named group in force (on), or none (off).
void defprefreader(bool on, const QString& name);
// A factory-default settings group: the entry of that name ("main" for the
// empty name) in the resource folder "defaults". An entry of one child is
// that child; otherwise its child "main1" on a screen wider than 1599
// pixels, else "main2". None when there is no such folder or child.
platform::Ref<foitem> prefFileTempG(const QString& name);

// Called by the import threads around their imports; nothing depends on them.
void oldDataSet();
void oldDataClear();

// The first start of a version: unless its folder holds "ppreffs" already,
// copies into it the version folder with the highest number not above the
// running version's (or, when there is none, the whole settings root), then
// trims the large files of older version folders, moves "playlists" and
// "song data" to their numbered names, drops the skin settings copied from
// before 7.0.0 ("initprefs.pref") and adds the factory tabs "05CompA" and
// "06CompB" that an older tab set lacks. Failures of single steps are not
// reported.
void SettingsMove();
// Copies a file into the destination folder, or a folder's entries into the
// destination (contentsOnly not 0) or into its child of the folder's name
// (made when missing). Links are copied as links; the destination's own
// folder is never copied into itself; nothing is replaced or emptied.
void CopyFileOrFolder(const platform::Ref<platform::FolderItem>& source,
                      const platform::Ref<platform::FolderItem>& destination, int contentsOnly);
// Deletes "ZMB Artworks" and the "SamplerData" entries whose names begin with
// "mainsample" in every version folder numbered above 700 and below the
// running version.
void settingsmove_deletelargesettingsfiles();

} // namespace prefmo
