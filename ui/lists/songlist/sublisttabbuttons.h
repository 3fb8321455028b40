// The main playlist panel's two tab buttons, "Playlist" and "Requests": a
// press shows the button's list in the panel's host, a drag passing over
// the inactive one switches to its list, a drop appends to its list.
#pragma once

#include "ui/kit/buttons/zembriotabbuttonsc.h"

class songListsc;

class SubListTabButtonsc : public ZembrioTabButtonsc {
public:
    void Open() override;
    bool DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
    void MouseDown(std::int64_t x, std::int64_t y) override;
    using ZembrioTabButtonsc::MouseDown;

protected:
    // The list the button shows, its value of the switch and the other
    // button, which it redraws after a press.
    virtual platform::Ref<songListsc> list() const = 0;
    virtual bool requests() const = 0;
    virtual platform::Ref<sc> other() const = 0;
    bool listShown() const;
};

class playlisttabbuttonsc : public SubListTabButtonsc {
protected:
    platform::Ref<songListsc> list() const override;
    bool requests() const override { return false; }
    platform::Ref<sc> other() const override;
};

class RequestsTabButtonsc : public SubListTabButtonsc {
protected:
    platform::Ref<songListsc> list() const override;
    bool requests() const override { return true; }
    platform::Ref<sc> other() const override;
};
