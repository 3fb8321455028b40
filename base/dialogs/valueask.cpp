/*
 * Shows one modal name window filled with the text and returns what its answer handler leaves
 * behind.
 */
#include "base/dialogs/valueask.h"

#include "base/dialogs/dialogwindows.h"
#include "platform/text.h"

namespace prefmo {

QString valueAsk(const QString& text)
{
    auto window = platform::New<NameWindow>();
    window->kind = NameWindow::Value;
    window->text = text;
    window->selLength = platform::Len(text);
    window->modal = true;
    window->justHide = true;
    QString result = text;
    // The handler writes to a local by reference, so the answer must come before this function
    // returns.
    window->onAnswer = [&result](NameWindow& answered, bool confirmed) {
        if (confirmed)
            result = answered.text;
    };
    Windows().ShowNameWindow(window);
    return result;
}

} // namespace prefmo
