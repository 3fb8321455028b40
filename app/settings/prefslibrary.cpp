// The library, recording and log keys of the general settings section that
// come as lists.
#include "app/settings/prefsgeneral.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "platform/variant.h"
#include "model/library/sessiondate.h"
#include "model/library/logmodule.h"

using platform::Variant;

namespace prefsteps {

// Pairs are added to what the dictionaries hold; with nothing stored each
// level receives the three factory pairs of the built-in defaults.
Step columnSorting()
{
    // The first function of the pair loads from the store and the second saves to it. Both build
    // their keys from the same base names, level and index, so a name changed in one must change
    // in the other.
    return {[](pprefs&, pprefFile& store) {
                for (int level = 0; level < 2; ++level) {
                    const std::int64_t count = listCount(store, key("columnsortkeycount", level));
                    for (std::int64_t i = 0; i < count; ++i) {
                        const std::int64_t column = store.gin(key("columnsortkey", level, i), builtIn);
                        const std::int64_t value = store.gin(key("columnsortkeyvalue", level, i), builtIn);
                        Globals::ColumnSortingDict[level]->SetValue(column, value);
                    }
                }
            },
            [](pprefFile& store) {
                for (int level = 0; level < 2; ++level) {
                    const platform::Ref<platform::Dictionary>& dict = Globals::ColumnSortingDict[level];
                    // The reader takes its loop bound from this count. If a dictionary shrinks
                    // from five pairs to three, only indexes 0 to 2 are read next time, whatever
                    // higher-numbered keys the store may still hold.
                    store.pin(dict->Count(), key("columnsortkeycount", level));
                    for (qsizetype i = 0; i < dict->Count(); ++i) {
                        // The column is fetched once by position and then used to look up its
                        // value, so both entries numbered i describe the same pair.
                        const Variant column = dict->Key(i);
                        store.pin(column.IntegerValue(), key("columnsortkey", level, i));
                        store.pin(dict->Value(column).IntegerValue(), key("columnsortkeyvalue", level, i));
                    }
                }
            }};
}

// Loading appends to LogModule::SessionDates without emptying it, so loading twice into the same
// list would enter each stored session twice.
Step sessions()
{
    return {[](pprefs&, pprefFile& store) {
                const std::int64_t count = listCount(store, QStringLiteral("numsessionlogs"));
                for (std::int64_t i = 0; i < count; ++i) {
                    auto session = platform::New<SessionDateClass>();
                    session->StartDate.SetTotalSeconds(store.GetDouble(key("sessiondate", i), builtIn));
                    session->DurationSeconds = store.GetDouble(key("sessiondateduration", i), builtIn);
                    LogModule::SessionDates.append(session);
                }
            },
            [](pprefFile& store) {
                store.pin(LogModule::SessionDates.size(), QStringLiteral("numsessionlogs"));
                // This runs before the loop so that any duration it changes is the one written
                // below. The session count is already stored, so the call must leave the number of
                // sessions as it is.
                LogModule::UpdateCurrentDuration();
                for (qsizetype i = 0; i < LogModule::SessionDates.size(); ++i) {
                    store.PutDouble(LogModule::SessionDates[i]->TotalSeconds(), key("sessiondate", i));
                    store.PutDouble(LogModule::SessionDates[i]->DurationSeconds, key("sessiondateduration", i));
                }
            }};
}

// Each counted entry is appended unfiltered, even an empty path, so the list grows by exactly the
// stored count and keeps the stored order.
Step sampleFolders()
{
    return {[](pprefs&, pprefFile& store) {
                const std::int64_t count = listCount(store, QStringLiteral("samplepathlistcount"));
                for (std::int64_t i = 0; i < count; ++i)
                    Globals::SamplePathList.append(store.GetString(key("samplepathlist", i)));
            },
            [](pprefFile& store) {
                store.pin(Globals::SamplePathList.size(), QStringLiteral("samplepathlistcount"));
                for (qsizetype i = 0; i < Globals::SamplePathList.size(); ++i)
                    store.PutString(Globals::SamplePathList[i], key("samplepathlist", i));
            }};
}

} // namespace prefsteps
