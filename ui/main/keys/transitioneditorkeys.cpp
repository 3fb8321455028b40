// The transition editor's keys: the alternative wave height, stepping to
// the previous, first or next transition, moving the hand-over, lengthening
// the fades, scrolling and centring the view, moving the preview start,
// the preview's solo mode and its play button. Stepping keys take their
// direction from element 0 of the shortcut's ind and their step (seconds)
// from element 0 of its fval. While the editor shows no transition, the
// keys that edit or scroll it do nothing. Names compare without regard to
// letter case.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "base/values/keyshortcutcontainer.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/transviewsc.h"

#include <functional>
#include <vector>

using platform::Ref;

namespace {

using platform::need;

transViewsc& editorView() { return need(mawra::fadeview, "transition editor view"); }

transitioneditormaw& previewPanel() { return need(mawra::transitioneditormawp, "transition editor panel"); }

// What a key does with the editor view, the direction and the step.
using ViewAction = std::function<void(transViewsc&, std::int64_t, double)>;

struct EditKey {
    std::vector<const char*> names;
    ViewAction act;
};

ViewAction shift(std::int64_t what)
{
    return [what](transViewsc& v, std::int64_t d, double s) { v.Shift(d, s, what); };
}

ViewAction fades(std::int64_t what)
{
    return [what](transViewsc& v, std::int64_t d, double s) { v.FadeAdjust(d, s, what); };
}

const ViewAction scroll = [](transViewsc& v, std::int64_t d, double s) { v.ScrollView(d, s); };

// The keys that change or scroll the transition shown, in their order of
// test.
const std::vector<EditKey>& editKeys()
{
    static const std::vector<EditKey> keys = {
        {{"Transition: Shift Left", "Transition: Shift Right", "Transition: Shift Left _",
          "Transition: Shift Right _"},
         shift(0)},
        {{"Transition: Shift Offset Left", "Transition: Shift Offset Right"}, shift(1)},
        {{"Transition: Shift Out Left", "Transition: Shift Out Right"}, shift(2)},
        {{"Transition: Longer Fades", "Transition: Shorter Fades"}, fades(0)},
        {{"Transition: Longer Fade In"}, fades(2)},
        {{"Transition: View Scroll Left _"}, scroll},
        // The current zoom taken again centres the view on the offset point.
        {{"Transition: View Scroll Center _"}, [](transViewsc& v, std::int64_t, double) { v.zoom(0, v.pzoom()); }},
        {{"Transition: View Scroll Right _"}, scroll},
        {{"Transition: Prelisten Move Left _", "Transition: Prelisten Move Right _"},
         [](transViewsc& v, std::int64_t d, double s) { v.Moveprelisten(d, s); }},
        {{"Transition: Shorter Fade In"}, fades(2)},
        {{"Transition: Longer Fade Out", "Transition: Shorter Fade Out"}, fades(1)},
    };
    return keys;
}

bool isOneOf(const QString& name, const std::vector<const char*>& names)
{
    for (const char* candidate : names)
        if (platform::TextEquals(name, QString::fromLatin1(candidate)))
            return true;
    return false;
}

} // namespace

bool maw::KeyTransitionWaveAlt(const QString& name, const KeyRef&)
{
    if (!platform::TextEquals(name, QStringLiteral("transition: editor wave height alt")))
        return false;
    TabClass& tab = need(Globals::ctab, "current tab");
    tab.boolv[2] = !tab.boolv[2];
    UpdUI(false, 0, 0);
    return true;
}

bool maw::KeyTransitionEditor(const QString& name, const KeyRef& key)
{
    if (platform::TextEquals(name, QStringLiteral("Transition: Edit Previous"))) {
        need(TransitionNavigator, "transition navigator").interfaceEventsB(QStringLiteral("left"), 20);
        return true;
    }
    if (platform::TextEquals(name, QStringLiteral("Transition: Edit First / Main Decks"))) {
        editorView().Navi(0, 0);
        need(mawra::sublist, "main playlist list").Draw(-1);
        return true;
    }
    if (platform::TextEquals(name, QStringLiteral("Transition: Edit Next"))) {
        need(TransitionNavigator, "transition navigator").interfaceEventsB(QStringLiteral("right"), 20);
        return true;
    }

    for (const EditKey& editKey : editKeys()) {
        if (!isOneOf(name, editKey.names))
            continue;
        transViewsc& view = editorView();
        // Nothing to edit or scroll while the editor shows no transition.
        if (view.transiv && key)
            editKey.act(view, key->ind[0], key->fval[0]);
        return true;
    }

    static const std::pair<const char*, std::int64_t> soloKeys[] = {
        {"Transition: Solo Off", 0}, {"Transition: Solo A", 1}, {"Transition: Solo B", 2}};
    for (const auto& [soloName, mode] : soloKeys) {
        if (platform::TextEquals(name, QString::fromLatin1(soloName))) {
            previewPanel().TransitionSolo(false, mode);
            return true;
        }
    }
    return false;
}

bool maw::KeyTransitionPreview(const QString& name, const KeyRef&)
{
    if (!platform::TextEquals(name, QStringLiteral("Transition: Play/Stop Preview")))
        return false;
    previewPanel().Transitionplaybuttonaction();
    return true;
}
