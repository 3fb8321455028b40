// The building blocks of the settings sections of "ppreffs": a section is an
// ordered list of steps, each of which reads its keys from the store into
// their targets and writes them back from there. Most steps are one key
// bound to one variable, or to a getter and a quiet setter; a step that is
// only read or only written leaves the other half empty.
//
// Integer and double reads pass -1 as their default unless a key has a
// default of its own, which asks the store for the key's built-in default;
// boolean, text and colour reads always take the built-in default.
#pragma once

#include "base/settings/preffile.h"
#include "platform/color.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class pprefs;

namespace prefsteps {

struct Step {
    std::function<void(pprefs&, pprefFile&)> read;
    std::function<void(pprefFile&)> write;
};
using Section = std::vector<Step>;

inline constexpr double builtIn = -1;

// The key followed by the decimal digits of the numbers, "_" between two.
QString key(const char* base, std::int64_t number);
QString key(const char* base, std::int64_t first, std::int64_t second);

Step boolean(QString key, bool& target);
Step boolean(QString key, std::function<bool()> get, std::function<void(bool)> set);
Step integer(QString key, std::int64_t& target, double fallback = builtIn);
Step integer(QString key, std::function<std::int64_t()> get, std::function<void(std::int64_t)> set,
             double fallback = builtIn);
Step real(QString key, double& target, double fallback = builtIn);
Step real(QString key, std::function<double()> get, std::function<void(double)> set, double fallback = builtIn);
Step text(QString key, QString& target);
Step colour(QString key, platform::Color& target);

// Written only: a fixed value, or the value of the moment.
Step writeBoolean(QString key, std::function<bool()> get);
Step writeInteger(QString key, std::function<std::int64_t()> get);
Step writeText(QString key, std::function<QString()> get);
Step writeFolder(QString key, std::function<platform::Ref<platform::FolderItem>()> get);

// The count of a stored list, as read with its built-in default. A stored
// count is limited to the number of items in the store: every entry of a
// list the writer stores adds at least one item, so a larger count can only
// come from a damaged file, which must not make the reader run on for
// billions of entries.
std::int64_t listCount(const pprefFile& store, const QString& key);

// Runs the read or the write half of every step, in order.
void read(const Section& section, pprefs& prefs, pprefFile& store);
void write(const Section& section, pprefFile& store);

} // namespace prefsteps
