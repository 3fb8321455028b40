// The decoder module filemod, the application's side of the engine's
// decoded files: the engine's shared list of decoded files and its
// decode-ahead list (attached to the running main sound system), its memory
// pool for decoded audio, the decoder instances of playlist entries with the
// sharing of one decoded file per song, the decode-ahead list of the main
// playlist and the clean-up of decoded files no reader uses, whole-file reads
// and durations, and the lists of file extensions that tell audio, picture
// and movie files apart. Everything runs on the main thread.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class Song;
class audioData;
class audiofiletodataoptions;
class converterSettings;
class pconv;
class plit;
struct convThread;
struct convs;
struct econv;

namespace filemod {

// ---- Extension lists ----------------------------------------------------------

// Extensions without the dot, from the sections of the resource
// "fileExtensions.txt": "-MACOS" the audio files the decoder opens (the four
// defaults "M4A", "MP3", "WAV", "AIF" when the file is missing), "-IMAGE",
// "-MOVIE", and the kept sections of other platforms. The last two lists no
// section fills.
extern QStringList fileExtensionsmac;
extern QStringList fileExtensionsImage;
extern QStringList fileExtensionsMov;
extern QStringList fileExtensionswin;
extern QStringList fileExtensionswinmf;
extern QStringList fileExtensionsQTwin;
extern QStringList fileExtensionsSndfilewin;
extern QStringList fileExtensionsQTmac;
extern QStringList fileExtensionsSndfilemac;

// Reads the extension file into the lists: a line that is one of the seven
// headers (letter case aside, the whole line) selects a list, every other
// line is appended to the list selected last; lines before the first header
// go nowhere. The lists are filled anew (once per run, at start-up).
void readFilePrefs();

// ---- Module state -------------------------------------------------------------

// The engine's decode-ahead list.
extern convThread* convlisthandle;

// An entry of the decode-ahead list and the decoder instance it holds open.
struct convlistItem {
    platform::Ref<plit> entry;
    platform::Ref<pconv> conv;
};
// Keyed by the entry object; nothing before init and after the clean-up at
// quit. The module's tables that hold decoder instances and songs are never
// destroyed: at exit their engine readers must not be freed after the engine
// and the tables they update.
extern std::optional<QHash<const plit*, convlistItem>>& convlistdict;
// The reader handles last given to the decode-ahead list; it only grows.
extern std::vector<convs*> convlistmb;

// Keyed by the song identifier (plit::libIdent): count, the live decoder
// instances made for entries of the song; file, the decoded file of the
// first of them that lives (conv_refer2), read only while the count is above
// 0. The decoder instances keep both.
struct pconvsDictionaries {
    QHash<std::int64_t, std::int64_t> count;
    QHash<std::int64_t, econv*> file;
};
extern pconvsDictionaries& pconvsDict;

// A song's library identifier to the song, for every new decoded file; the
// recording review names the tracks of a recording through it.
extern QHash<std::int64_t, platform::Ref<Song>>& rbuniqueiddict;
// The absolute path of a copied file to its temporary copy.
extern QHash<QString, platform::Ref<platform::FolderItem>> tempAudioDict;
extern std::int64_t FailCount;        // failed requests in a row
// The state of a file when a request for it failed: whether it existed, its
// size and the time of its last change.
struct failedFile {
    bool exists = false;
    qint64 length = 0;
    double modified = 0;
    bool operator==(const failedFile&) const = default;
};
// The files (by the song's path text) whose request failed, as they were
// then; the decode-ahead list passes over them until they change.
extern QHash<QString, failedFile>& failedFiles;
extern bool fileBrowserVisible;       // the file browser window is open
extern std::int64_t modeflag;         // list mode of the last update of the decode-ahead list
extern std::int64_t returnv;          // readers in the last decode-ahead list
extern std::int64_t ramModeInited;    // 1 once the memory pool has a size

// ---- Life cycle ---------------------------------------------------------------

// The engine's decoder module and a new decode-ahead list. A second init
// (after the decks' songs are reloaded) first lets go of the instances the
// old list held and frees the decoded files left without a reader, then
// hands the running main system the new list and closes the old one.
void init();
void uninit();
// Closes the decode-ahead list.
void dispose();
// attach non-zero: newly created decoded files open on the main system's
// conversion threads; 0: none does.
void setsys(std::int64_t attach);
// The engine's memory pool: "rammode mbytes" (defaultRAM) at the output rate
// (at least 44100); once. Sizes of 4096 MB and more give the largest pool the
// engine's 32-bit count holds.
void initRamMode();
void freeRamMode();
std::int64_t defaultRAM();
void diskbuf();
void cp_conv_setconvoption(std::int64_t option, std::int64_t second, std::int64_t value);
// The file browser's keys: Command with down or up arrow, and the arrows.
bool osOpenFolder(const QString& key);
bool osParentFolder(const QString& key);
bool isarrowkey(const QString& key);
// Both exist and name one absolute path (letter case aside).
bool filecomp(const platform::Ref<platform::FolderItem>& a, const platform::Ref<platform::FolderItem>& b);

// ---- Decoder instances of playlist entries ------------------------------------

// The decoder instance for the entry: a new reader onto the decoded file of
// a live instance of the song (unless settings ask to wait for the open),
// else, unless settings have mode 1, a reader the engine creates. Nothing
// for nothing, and when the request fails (reported, see loadFailed).
// (GetpconvMode, the same under a second name, is in model/bridge/decoderbounds.h.)
platform::Ref<pconv> Getpconv(const platform::Ref<plit>& entry, const platform::Ref<converterSettings>& settings);
// The same as a raw reader, which the caller owns.
convs* GetpconvN(const platform::Ref<plit>& entry, const platform::Ref<converterSettings>& settings);
// Creates the reader in the engine; copyFirst decodes a temporary copy.
convs* Getpconv_(const platform::Ref<plit>& entry, const platform::Ref<converterSettings>& settings,
                 bool copyFirst);
// Reports a failed request: the entry leaves the main playlist and goes to
// the open-failed window, and its file is marked failed (failedFiles); the
// 200th failure in a row switches to manual mixing.
void loadFailed(bool missing, const platform::Ref<plit>& entry, std::int64_t kind);
// The entry's file failed and has not changed since.
bool failedUnchanged(const platform::Ref<plit>& entry);
// 7 (32-bit float WAV), 8 (16-bit WAV) or 0 for any other file.
std::int64_t getConvUsed(const platform::Ref<platform::FolderItem>& file);

// ---- Decode-ahead list and clean-up -------------------------------------------

// Rebuilds the decode-ahead list from the coming entries of the main
// playlist (listMode 1: every one); manual mixing and quitting empty it.
void UpdateConverterList(bool quitting, std::int64_t listMode);
// Drops the instances outside the keep window (caller 11: the update calls).
void RemoveOldRefs(std::int64_t caller);
// Frees decoded files that no reader uses; kind says which and how old
// (0 at quit: all, and the decoder work ends).
void ClearOld(std::int64_t kind);
// Frees the decoded data of one file, when no reader uses it.
void ClearOldFile(const platform::Ref<platform::FolderItem>& file);
// A temporary copy of an M4A, WMA, FLAC or Ogg file in the audio cache
// folder; nothing for other files and without the folder.
platform::Ref<platform::FolderItem> copyAudioFileTemp(const platform::Ref<platform::FolderItem>& file);
void ClearAll();

// ---- Whole files --------------------------------------------------------------

// The whole file as 16-bit samples (options' outchans channels, or the
// file's own); nothing when it cannot be decoded.
platform::Ref<audioData> audiofileToData(const platform::Ref<platform::FolderItem>& file,
                                         const platform::Ref<audiofiletodataoptions>& options);
// The length of the audio file in seconds, asked of the engine without
// keeping anything open; rate receives its sample rate when the engine gives
// one. 0 for no file and for a file the engine cannot open.
double getduration(const platform::Ref<platform::FolderItem>& file, int& rate);

} // namespace filemod
