/*
 * A settings panel of four check boxes for the reduced real-time modes. NewDialog wraps it in a
 * dialog whose callbacks run Opening, which ticks the boxes from the settings, and
 * Event_OKCancele, which writes them back and informs the effect engine.
 */
#include "ui/effects/limitedrtprefs.h"

#include "base/settings/prefs.h"
#include "model/effects/effengine.h"
#include "ui/kit/dialogs/paneldialog.h"
#include "ui/kit/widgets/checks/checkboxsc.h"

#include <array>
#include <utility>

using platform::New;
using platform::Ref;

namespace {

// The settings of the boxes, in the panel's order.
constexpr std::array<const char*, 4> limitedRTKeys{"limited rt mainenable", "limited rt ewb42", "limited rt ewb4mono",
                                                   "limited rt effmono"};

} // namespace

limitedRTPrefs::limitedRTPrefs()
{
    s_name = QStringLiteral("limitedRTPrefs");
    wid = 400;
}

bool limitedRTPrefs::adders()
{
    // Pointers to the members let the loop store each new box in its own field. The order must
    // match limitedRTKeys and the lists in the two methods below, since the index alone ties a box
    // to its setting.
    const std::array<std::pair<Ref<CheckBoxsc>*, const char*>, 4> boxes{{
        {&mainenable, "Enable These Reductions"},
        {&ewb42b, "EWB4 Tempo Two Bands Only"},
        {&ewb4mono, "EWB4 Tempo Mono"},
        {&effmonob, "Effects Mono"},
    }};
    // The gap after each box: the main switch stands apart, and so does the
    // effects row from the two tempo rows.
    constexpr std::array<std::int64_t, 4> gaps{9, 3, 12, 3};
    const std::int64_t x = 10;
    std::int64_t y = 10;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto box = New<CheckBoxsc>();
        box->Constructor(QString::fromLatin1(boxes[i].second));
        box->s_name = QString::fromLatin1(limitedRTKeys[i]);
        *boxes[i].first = box;
        adder(0, box, x, y, false);
        // With boxes 16 high, for example, the tops would be 10, 35, 54 and 82, and hei would be
        // 116.
        y += lastadded->hei + gaps[i];
    }
    hei = y + 15;
    wid = 400;
    return false;
}

void limitedRTPrefs::Opening()
{
    const std::array<Ref<CheckBoxsc>, 4> boxes{mainenable, ewb42b, ewb4mono, effmonob};
    // Only a stored 1 ticks a box, and boxes not yet made are skipped.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i])
            boxes[i]->Value(Globals::Prefs->Int(QString::fromLatin1(limitedRTKeys[i]), 0) == 1);
}

void limitedRTPrefs::Event_OKCancele(std::int64_t button)
{
    // Any button but 1 leaves the settings as they were.
    if (button != 1)
        return;
    const std::array<Ref<CheckBoxsc>, 4> boxes{mainenable, ewb42b, ewb4mono, effmonob};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        Globals::Prefs->SetInt(QString::fromLatin1(limitedRTKeys[i]), boxes[i] && boxes[i]->Value() ? 1 : 0);
    effm::LimitedRTPrefsSet();
}

Ref<paneldialog> limitedRTPrefs::NewDialog()
{
    auto panel = New<limitedRTPrefs>();
    panel->Construct();
    // The callbacks hold the panel weakly, so they do not keep it alive and do nothing once it is
    // gone.
    const platform::WeakRef<limitedRTPrefs> weak = panel;
    return New<paneldialog>(
        panel, [weak] { if (const Ref<limitedRTPrefs> p = weak.Get()) p->Opening(); },
        [weak](std::int64_t button) {
            if (const Ref<limitedRTPrefs> p = weak.Get())
                p->Event_OKCancele(button);
        });
}
