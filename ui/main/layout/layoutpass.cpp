// The main window's layout pass, as far as it goes yet: the panels the user
// hid by the pointer leave the main canvas and come back when shown again.
#include "ui/main/maw.h"

#include "app/prefmo/panelhiding.h"
#include "platform/dictionary.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/host/pgui.h"

#include <algorithm>

bool maw::updUItestifhidden(const platform::Ref<sc>& control)
{
    const platform::Ref<platform::Dictionary>& hidden = prefmo::showhidedevicesabovecursordict;
    return hidden && control && hidden->HasKey(platform::Variant(control->scid));
}

void maw::UpdUI(bool, std::int64_t, std::int64_t)
{
    ++UpdUICount;
    const platform::Ref<maw> main = Globals::mainWindow;
    // Until the window is first shown the layout stays locked.
    if (!main || !main->interf || main->locksetinterface == 1)
        return;
    std::vector<platform::Ref<sc>>& hiddenByPass = main->updUIhidden;
    bool changed = false;
    for (const platform::Ref<sc>& panel : main->interf->Controls) {
        const bool wasHidden = std::find(hiddenByPass.begin(), hiddenByPass.end(), panel) != hiddenByPass.end();
        if (updUItestifhidden(panel)) {
            if (!wasHidden && panel->s_Visibleget()) {
                panel->s_visible(false, false);
                hiddenByPass.push_back(panel);
                changed = true;
            }
        } else if (wasHidden) {
            panel->s_visible(false, true);
            hiddenByPass.erase(std::find(hiddenByPass.begin(), hiddenByPass.end(), panel));
            changed = true;
        }
    }
    if (changed)
        main->interf->DrawAll(nullptr, false, 0);
}
