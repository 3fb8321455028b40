// The location icons of the file browser's list rows: the skin's location
// stencil tinted to the text colour, normal and selected, in the interface
// colours and in the list colours. The main window's re-skin pass makes
// them; the lists draw them as they are.
#pragma once

#include "platform/ref.h"

class Pocture;

namespace FileBrowserModule {

// Nothing until the first re-skin pass.
inline platform::Ref<Pocture> Locationicon;
inline platform::Ref<Pocture> locationiconsel;
inline platform::Ref<Pocture> Locationiconh;
inline platform::Ref<Pocture> locationiconselh;

// A new 8 x 16 picture filled with the text colour, whose mask is the
// stencil drawn at (0, 0) at its own size. The colour: the list's text
// colour (selected or not) with listColours, else the interface's.
platform::Ref<Pocture> CreateIcon(bool selected, const platform::Ref<Pocture>& stencil, bool listColours);

} // namespace FileBrowserModule
