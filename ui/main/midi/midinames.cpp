/*
 * Turns the names in MIDI messages into the lists, controls and players they address. A list name
 * first loses its direction in trimDirection() and is then looked up by listOf(), which compares
 * it with the complete names. Controls are set or stepped through a checked cast, so a missing
 * control or one of another kind is ignored. Panels, lists and players are read from the shared
 * registries at each call and may be null in the results, which callers must check.
 */
#include "ui/main/midi/midinames.h"

#include "ui/composition/view/complayerview.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/values/base/valuetempsetsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/browser/browserlistbox.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"

using platform::Ref;

namespace mawmidi {

platform::Ref<cfmixersc> mixer()
{
    return platform::Ref<cfmixersc>(std::dynamic_pointer_cast<cfmixersc>(mawra::cfmixerp.shared()));
}


QString trimDirection(const QString& name, int& direction)
{
    // One character more than the word is cut, for the space before it: "Lists: Library Scroll
    // down" becomes "Lists: Library Scroll" with direction 1.
    direction = 0;
    if (name.endsWith(QLatin1String("up"), Qt::CaseInsensitive)) {
        direction = -1;
        return name.left(name.size() - 3);
    }
    if (name.endsWith(QLatin1String("down"), Qt::CaseInsensitive)) {
        direction = 1;
        return name.left(name.size() - 5);
    }
    return name;
}

namespace {

bool hasFocus(const Ref<songListsc>& list) { return list && list->HasFocus; }

// n counts from 1, as in the list names, and must be 1 to 3. There is no list while the library
// area or its first browser is missing.
Ref<plister> browserList(std::int64_t n)
{
    if (!mawra::libraryarea)
        return nullptr;
    const Ref<BrowserClass>& browser = mawra::libraryarea->Browser[0];
    if (!browser)
        return nullptr;
    return browser->List[std::size_t(n - 1)];
}

} // namespace

ListTarget listOf(const QString& trimmed, bool entire)
{
    const QString tail = entire ? QStringLiteral(" Scroll Entire Knob") : QStringLiteral(" Scroll");
    const auto is = [&](const QString& head) { return same(trimmed, QStringLiteral("Lists: ") + head + tail); };
    ListTarget target;
    // known tells whether the name was recognised, not whether a list was found: a browser list
    // that does not exist yet leaves known true and list null.
    target.known = true;
    if (is(QStringLiteral("Selected List"))) {
        // The list with the focus is taken; when neither of these two has it, the main library
        // list serves as the fallback.
        if (hasFocus(mawra::sublist))
            target.list = mawra::sublist;
        else if (hasFocus(mawra::drawerlist))
            target.list = mawra::drawerlist;
        else
            target.list = mawra::tlist;
    } else if (is(QStringLiteral("Library")))
        target.list = mawra::tlist;
    else if (is(QStringLiteral("Playlist")))
        target.list = mawra::sublist;
    else if (is(QStringLiteral("Sources"))) {
        target.list = mawra::playlistmenuc;
        target.sources = true;
    } else {
        target.known = false;
        for (std::int64_t n = 1; n <= 3; ++n) {
            if (is(QStringLiteral("Browser List ") + QString::number(n))) {
                target.list = browserList(n);
                target.known = true;
                target.browser = true;
            }
        }
    }
    return target;
}

Ref<valuetempsetsc> valueControl(const Ref<sc>& control)
{
    return control ? Ref<valuetempsetsc>(std::dynamic_pointer_cast<valuetempsetsc>(control.shared())) : nullptr;
}

void setValue(const Ref<sc>& control, double value)
{
    if (const Ref<valuetempsetsc> v = valueControl(control))
        v->value(value);
}

void addValue(const Ref<sc>& control, double step)
{
    // The step is added to the value the control holds now, so repeated steps add up: 0.5 with two
    // steps of 0.1 moves towards 0.7.
    if (const Ref<valuetempsetsc> v = valueControl(control))
        v->value(v->value() + step);
}

std::vector<OtherPlayer> otherPlayers()
{
    // Passes without a player or view stay in the result.
    std::vector<OtherPlayer> passes;
    passes.push_back({4, mawra::editorplayer, nullptr});
    passes.push_back({3, maw::PreviewPlayer, nullptr});
    for (std::size_t j = 0; j < 5; ++j) {
        // Decks C to G have the numbers 5 to 9 and take their player from pt(); the editor decks
        // below have 10 to 12 and take it from pla.
        const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[j];
        passes.push_back({std::int64_t(5 + j), view ? view->pt() : nullptr, view});
    }
    for (std::size_t j = 0; j < 3; ++j) {
        const Ref<complayerview>& comp = playbackOptions::complview[j];
        const Ref<deckaltviewsc> view = comp ? comp->plaview.Get() : nullptr;
        passes.push_back({std::int64_t(10 + j), view ? view->pla : nullptr, view});
    }
    return passes;
}

} // namespace mawmidi
