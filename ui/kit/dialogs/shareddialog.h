// The holder of a dialog that exists as one shared instance: made on first
// access; closing the dialog lets the holder go of it at once, so the next
// access makes a fresh one. Hiding keeps it.
#pragma once

#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

template <class T>
class SharedDialog {
public:
    platform::Ref<T> instance()
    {
        if (!current_) {
            current_ = platform::New<T>();
            current_->whenClosed = [this](DrawnDialog* dialog) {
                if (current_.get() == dialog)
                    current_ = nullptr;
            };
        }
        return current_;
    }
    bool exists() const { return bool(current_); }
    // Closes the shared dialog, if there is one.
    void close()
    {
        if (const platform::Ref<T> dialog = current_)
            dialog->CloseWindow();
        current_ = nullptr;
    }

private:
    platform::Ref<T> current_;
};
