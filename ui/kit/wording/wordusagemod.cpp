/*
 * Switches the collecting of interface texts on and off, and passes the collected record to the
 * user's table.
 */
#include "ui/kit/wording/wordusagemod.h"

#include "ui/kit/wording/textreplace.h"
#include "model/wording/wordreplacements.h"
#include "ui/kit/lists/brainwashisbeauty.h"

namespace wordUsageMod {

std::int64_t obtaining = 0;
std::function<void()> showEditorAgain;

void initObtaining() { obtaining = 1; }

void Obtained()
{
    // Cleared first, so that texts drawn while the window comes back are not recorded.
    obtaining = 0;
    if (WordReplacementsp)
        WordReplacementsp->obtained(textReplace::tempdict);
    if (showEditorAgain)
        showEditorAgain();
}

platform::Ref<brainwashISBEAUTY> brainwashish(const QString& text) { return platform::New<brainwashISBEAUTY>(text); }

} // namespace wordUsageMod
