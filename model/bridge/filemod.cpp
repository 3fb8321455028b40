// The decoder module's state, its extension lists, and the life cycle of the
// engine's decoder module, decode-ahead list and memory pool.
#include "model/bridge/filemod.h"

#include "base/files/folders.h"
#include "base/files/foitem.h"
#include "base/settings/prefs.h"
#include "base/system/keyboardstate.h"
#include "base/system/systemqueries.h"
#include "model/bridge/amo.h"
#include "model/bridge/pconv.h"
#include "model/songs/song.h"
#include "platform/softlib.h"
#include "platform/text.h"
#include "base/records/textinputstreamfo.h"
#include "vorta.h"

#include <algorithm>
#include <limits>

namespace filemod {

QStringList fileExtensionsmac;
QStringList fileExtensionsImage;
QStringList fileExtensionsMov;
QStringList fileExtensionswin;
QStringList fileExtensionswinmf;
QStringList fileExtensionsQTwin;
QStringList fileExtensionsSndfilewin;
QStringList fileExtensionsQTmac;
QStringList fileExtensionsSndfilemac;

convThread* convlisthandle = nullptr;
std::optional<QHash<const plit*, convlistItem>>& convlistdict = *new std::optional<QHash<const plit*, convlistItem>>;
std::vector<convs*> convlistmb;
pconvsDictionaries& pconvsDict = *new pconvsDictionaries;
QHash<std::int64_t, platform::Ref<Song>>& rbuniqueiddict = *new QHash<std::int64_t, platform::Ref<Song>>;
QHash<QString, platform::Ref<platform::FolderItem>> tempAudioDict;
std::int64_t FailCount = 0;
QHash<QString, failedFile>& failedFiles = *new QHash<QString, failedFile>;
bool fileBrowserVisible = false;
std::int64_t modeflag = 0;
std::int64_t returnv = 0;
std::int64_t ramModeInited = 0;

namespace {

// The list a header line selects, or nothing for another line.
QStringList* headerList(const QString& line)
{
    const std::pair<const char*, QStringList*> headers[] = {
        {"-MACOS", &fileExtensionsmac},         {"-LIBSNDFILE WIN32", &fileExtensionsSndfilewin},
        {"-IMAGE", &fileExtensionsImage},       {"-QUICKTIME WIN32", &fileExtensionsQTwin},
        {"-MOVIE", &fileExtensionsMov},         {"-WINDOWS", &fileExtensionswin},
        {"-WINDOWS MF", &fileExtensionswinmf},
    };
    for (const auto& [header, list] : headers) {
        if (line.compare(QLatin1String(header), Qt::CaseInsensitive) == 0)
            return list;
    }
    return nullptr;
}

} // namespace

void readFilePrefs()
{
    for (QStringList* list : {&fileExtensionsmac, &fileExtensionsImage, &fileExtensionsMov, &fileExtensionswin,
                              &fileExtensionswinmf, &fileExtensionsQTwin, &fileExtensionsSndfilewin})
        list->clear();
    const platform::Ref<foitem> resource = Globals::inResources(QStringLiteral("fileExtensions.txt"));
    const platform::Ref<textinputstreamfo> lines =
        resource && resource->exists ? resource->openastextfilefo() : nullptr;
    if (!lines) {
        fileExtensionsmac << QStringLiteral("M4A") << QStringLiteral("MP3") << QStringLiteral("WAV")
                          << QStringLiteral("AIF");
        return;
    }
    QStringList* section = nullptr;
    while (!lines->Eof()) {
        const QString line = lines->readline();
        if (QStringList* selected = headerList(line))
            section = selected;
        else if (section != nullptr)
            section->append(line);
    }
    lines->Close();
}

void init()
{
    convThread* const previous = convlisthandle;
    if (previous != nullptr) {
        // A second init (the decks' songs reloaded): the conversion threads
        // stop decoding the listed readers before those go, and the decoded
        // files left without a reader are freed before the engine's list of
        // decoded files forgets them.
        VORTA(convthread_setItems)(previous, nullptr, 0);
        convlistdict.reset();
        VORTA(conv_module_clean)(-1, nullptr);
    }
    VORTA(conv_module_init)();
    convlistdict.emplace();
    convlisthandle = VORTA(convthread_open)();
    rbuniqueiddict.clear();
    // The running main system serves the new list from now on; then no
    // conversion thread uses the old one, which is closed.
    if (previous != nullptr) {
        if (SC* main = amo::syshap[0])
            VORTA(SC_SetConvThread)(main, convlisthandle);
        VORTA(convthread_close)(previous);
    }
}

void uninit() { VORTA(conv_module_uninit)(); }

void dispose()
{
    // A sound system that would not stop may still decode from the list.
    if (amo::StillRunning())
        return;
    VORTA(convthread_close)(convlisthandle);
    convlisthandle = nullptr;
}

void setsys(std::int64_t attach) { VORTA(conv_module_setsys)(attach != 0 ? amo::syshap[0] : nullptr); }

void initRamMode()
{
    if (ramModeInited == 1)
        return;
    const std::int64_t megabytes = Globals::Prefs->Int(QStringLiteral("rammode mbytes"), defaultRAM());
    const std::int64_t bytes =
        std::clamp<std::int64_t>(megabytes * 1048576, 0, std::numeric_limits<unsigned>::max());
    const std::int64_t rate = std::max<std::int64_t>(amo::OutputSampleRate, 44100);
    VORTA(conv_initRamMode)(unsigned(bytes), int(rate));
    if (bytes != 0)
        ramModeInited = 1;
}

void freeRamMode()
{
    if (amo::StillRunning())
        return;
    VORTA(conv_freeRamMode)();
}

std::int64_t defaultRAM() { return 3072; }

void diskbuf() {}

void cp_conv_setconvoption(std::int64_t option, std::int64_t second, std::int64_t value)
{
    VORTA(conv_setConvOption)(int(option), int(second), int(value));
}

namespace {

// The key texts of the arrow keys begin with the character codes 28 to 31.
bool keyCode(const QString& key, int code) { return !key.isEmpty() && key.at(0).unicode() == code; }
bool upArrow(const QString& key) { return keyCode(key, 30); }
bool downArrow(const QString& key) { return keyCode(key, 31); }
bool leftArrow(const QString& key) { return keyCode(key, 28); }
bool rightArrow(const QString& key) { return keyCode(key, 29); }

} // namespace

bool osOpenFolder(const QString& key) { return downArrow(key) && Keyboard::AsyncCommandKey(); }

bool osParentFolder(const QString& key) { return upArrow(key) && Keyboard::AsyncCommandKey(); }

bool isarrowkey(const QString& key) { return upArrow(key) || downArrow(key) || leftArrow(key) || rightArrow(key); }

bool filecomp(const platform::Ref<platform::FolderItem>& a, const platform::Ref<platform::FolderItem>& b)
{
    if (!a || !b)
        return false;
    return libpaths::AbsolutePathd(a).compare(libpaths::AbsolutePathd(b), Qt::CaseInsensitive) == 0;
}

} // namespace filemod
