// The source list's clicks, keys, focus and mouse movement.
#include "ui/lists/sourcelistbox.h"

bool SourceListbox::CellClick(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)
{
    return false;
}

void SourceListbox::DoubleClick(std::int64_t, std::int64_t) {}

void SourceListbox::Scrolled() {}

void SourceListbox::Event_GotFocus() { plister::Event_GotFocus(); }

bool SourceListbox::Event_KeyDown(const QString& key) { return plister::Event_KeyDown(key); }

void SourceListbox::Event_LostFocus() { plister::Event_LostFocus(); }

void SourceListbox::Event_MouseMove(std::int64_t x, std::int64_t y) { plister::Event_MouseMove(x, y); }

void SourceListbox::Event_Open() { plister::Event_Open(); }

bool SourceListbox::Testcellclick(std::int64_t, std::int64_t) { return false; }
