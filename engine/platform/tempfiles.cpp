/*
 * Creates the application's data folder under an absolute base path taken from the environment,
 * and opens numbered files in such a folder. A folder failure is an empty string, which the file
 * step answers with a null stream, so a caller can chain the two and test the stream.
 */
#include "platform/tempfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// mkdir -p: every missing folder of path.
bool makeFolders(const std::string& path)
{
    // "/a/b" is cut at i = 2 and 4, giving "/a" and "/a/b"; starting at 1 avoids an empty part
    // before the leading slash.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/')
            continue;
        std::string part = path.substr(0, i);
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    // EEXIST also comes from a plain file of that name, so the end result must prove to be a
    // folder.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::string appDataFolder(const char* appName)
{
    if (appName == nullptr || *appName == 0)
        return {};
    std::string base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] != '/')
            return {};
        base = std::string(home) + "/.local/share";
    }
    std::string folder = base + "/" + appName;
    return makeFolders(folder) ? folder : std::string();
}

FILE* createNumberedFile(const std::string& folder, const char* prefix, std::string& path)
{
    if (folder.empty())
        return nullptr;
    for (int n = 1; n < 1000000; ++n) {
        std::string candidate = folder + "/" + prefix + std::to_string(n);
        int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return nullptr;
        }
        FILE* file = fdopen(fd, "w+b");
        if (file == nullptr) {
            ::close(fd);
            // Removes the empty file just created, so that its number stays free.
            unlink(candidate.c_str());
            return nullptr;
        }
        path = candidate;
        return file;
    }
    return nullptr;
}
