// The general edit field's keys: Return and Escape to its window, every
// other key to the derived control first, then Backspace, the arrows and
// typed text; and the clipboard verbs.
#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"

#include "ui/kit/editfields/editfieldarrows.h"

#include "base/system/keyboardstate.h"
#include "input/keytests.h"
#include "platform/gui/clipboard.h"
#include "platform/text.h"

bool ZembrioGeneralEditfieldsc::KeyDown(const QString& key)
{
    const int code = Globals::KeyCharCode(key);
    if (code == 13 && ReturnActionHandled())
        return true;
    if (code == 27 && EscActionHandled())
        return true;
    if (keyDown(key))
        return true;
    if (Globals::IsBackSpace(key)) {
        DeleteSelText();
        return true;
    }
    // The window's Edit menu does these through the host.
    if (MoreGlobals::IsSelectAll(key) || MoreGlobals::IsPasteMenu(key) || MoreGlobals::IsCopyMenu(key))
        return false;
    if (code == 28) {
        arrowLeft();
        return true;
    }
    if (code == 29) {
        arrowRight();
        return true;
    }
    // Control characters have no meaning here. The Delete key (127) is
    // neither typed nor handled: an invisible character must not land in
    // the text, and the field has no forward delete.
    if (code <= 31 || code == 127)
        return false;
    OverwriteSelText(key);
    return true;
}

void ZembrioGeneralEditfieldsc::arrowLeft() { editfieldarrows::left(*this); }

void ZembrioGeneralEditfieldsc::arrowRight() { editfieldarrows::right(*this, numchars()); }

void ZembrioGeneralEditfieldsc::Copy()
{
    platform::clipboard::SetText(platform::Mid(TextValue, SelStart() + 1, SelLength()));
}

void ZembrioGeneralEditfieldsc::Paste()
{
    const std::int64_t p = SelStart();
    const std::int64_t length = SelLength();
    const std::int64_t n = platform::Len(TextValue);
    const QString left = platform::Left(TextValue, p);
    const QString right = platform::Right(TextValue, n - p - length);
    Text(left + platform::clipboard::Text() + right);
    SelLength(false, platform::Len(platform::clipboard::Text()));
}

void ZembrioGeneralEditfieldsc::SelectAll()
{
    SelStart(true, 0);
    SelLength(false, numchars());
}
