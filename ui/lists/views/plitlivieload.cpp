// What a song list's load asks of the view it shows: whether its playlist's
// file-browser folder entries go to the library instead, and whether the
// browser selections changed since the last completed load.
#include "ui/lists/plitlivie.h"

#include "ui/lists/songlistsc.h"

#include <algorithm>

bool plitlivie::CheckFileBrowser(const platform::Ref<songListsc>&) { return false; }

std::int64_t plitlivie::CompareLastBrowser()
{
    // The browsers store true under every selected value, so two selections
    // are the same when they select the same values.
    const auto chosen = [](const Dict& selection) {
        QList<std::int64_t> keys;
        for (auto it = selection.cbegin(); it != selection.cend(); ++it) {
            if (it.value())
                keys.append(it.key());
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    for (std::size_t i = 0; i < browsel.size(); ++i) {
        if (chosen(browsel[i]) != chosen(lastbsel[i])) {
            Selected.clear();
            scrollposition(0);
            return 1;
        }
    }
    return 0;
}
