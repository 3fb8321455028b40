/*
 * Gives the dialogs common rules for their buttons: which answer a key stands for, where a row of
 * buttons goes, and how a click reaches its handler.
 */
#include "ui/kit/dialogs/dialogbuttons.h"

#include "input/keytests.h"
#include "platform/ref.h"
#include "ui/kit/host/pgui.h"

namespace dialogbuttons {

KeyAnswer answerOf(const QString& key, bool enterToo)
{
    const int code = Globals::KeyCharCode(key);
    if (code == escapeKey)
        return KeyAnswer::Negative;
    // Enter has a code of its own, 3, and counts only when the dialog asks for it; Return, 13,
    // counts in either case.
    if (code == returnKey || (enterToo && code == enterKey))
        return KeyAnswer::Affirmative;
    return KeyAnswer::None;
}

void placeBottomRight(pgui& canvas, const std::vector<platform::Ref<sc>>& rightToLeft, int canvasWidth,
                      int canvasHeight)
{
    std::int64_t right = canvasWidth - margin;
    for (const platform::Ref<sc>& button : rightToLeft) {
        canvas.adder(0, button, right - button->wid, canvasHeight - button->hei - margin, false, false);
        // The next button's right edge moves left by this button's own width and the gap, so
        // buttons of different widths do not overlap.
        right -= button->wid + gap;
    }
}

} // namespace dialogbuttons

dialogbutton::dialogbutton(const QString& caption, int buttonIndex) : index(buttonIndex)
{
    Labeli = caption;
    wid = dialogbuttons::width;
    hei = dialogbuttons::height;
}

void dialogbutton::UpActionValid()
{
    if (!clicked)
        return;
    // The handler may end the dialog that holds this button.
    const auto handler = clicked;
    handler(*this);
}
