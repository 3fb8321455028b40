/*
 * Draws a slot's progress bar and the bank button and turns presses on them into values. Neither
 * control owns its value: each reads it from the container whenever it draws or compares, so a
 * change made elsewhere shows at the next redraw. Drawing stores what was shown, and
 * ContentChanged compares the present state with that.
 */
#include "ui/sampler/samplerprogressbar.h"

#include "platform/variant.h"
#include "ui/kit/controls/zerovalue.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"

#include <algorithm>

using platform::Ref;
using platform::Variant;

// ---- Progress bar ---------------------------------------------------------------------

double SamplerProgressBarRA::GetValue() { return interfaceEvents(s_name, zeroValue, 0).DoubleValue(); }

void SamplerProgressBarRA::SetValue(std::int64_t x)
{
    // The width is taken as at least 1 to avoid a division by zero. At width 200, x = 50 sends
    // 0.25 and a drag to 250 sends 1.
    const double w = double(std::max<std::int64_t>(1, Diwid()));
    interfaceEvents(s_name, Variant(std::clamp(double(x) / w, 0.0, 1.0)), 2);
}

void SamplerProgressBarRA::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const double v = GetValue();
    const std::int64_t n = std::int64_t(double(Diwid()) * v);
    const std::int64_t h = Dihei();
    // Target and source have the same size, so the picture is uncovered and not stretched: at
    // width 200 a value of 0.25 shows its left 50 pixels.
    if (n > 0 && ProGrophics::DPSamplerProgress)
        g->DrawPicture(ProGrophics::DPSamplerProgress, 0, 0, n, h, 1.0, 0, 0, n, h, false);
    lastvalue = v;
}

bool SamplerProgressBarRA::MouseDown(std::int64_t x, std::int64_t, bool)
{
    SetValue(x);
    return true;
}

// ---- Bank button ----------------------------------------------------------------------

std::int64_t samplerbankbuttonra::BankAt(std::int64_t x, std::int64_t y)
{
    // Positions outside the picture fall into the nearest column or row. A press at 70, 30 is
    // column 2 in the lower row, bank 6.
    const std::int64_t column = x < 34 ? 0 : x < 64 ? 1 : x < 94 ? 2 : 3;
    return y < 26 ? column : column + 4;
}

std::int64_t samplerbankbuttonra::getvalue() { return interfaceEvents(s_name, zeroValue, 0).IntegerValue(); }

bool samplerbankbuttonra::Value() { return interfaceEvents(s_name, zeroValue, 0).BooleanValue(); }

std::int64_t samplerbankbuttonra::frame()
{
    const std::int64_t b = getvalue();
    // With AcceptDown each bank has two frames, released and held: bank 3 uses 6 and 7. Without it
    // the frame is the bank number.
    return (AcceptDown ? 2 * b : b) + (AcceptDown && down ? 1 : 0);
}

// The held state is compared separately because without AcceptDown it does not alter the frame.
bool samplerbankbuttonra::ContentChanged() { return frame() != lastvalue || down != lastdown; }

void samplerbankbuttonra::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t f = frame();
    const std::int64_t w = Diwid(), h = Dihei();
    // The frames lie one below the other, each as high as the control.
    if (pic)
        g->DrawPicture(pic, 0, 0, w, h, 1.0, 0, f * h, w, h, false);
    lastvalue = f;
    lastdown = down;
}

bool samplerbankbuttonra::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    // The bank is sent before the redraw, so the frame drawn is that of the new bank.
    interfaceEvents(s_name, Variant(BankAt(x, y)), 2);
    down = true;
    Draw(nullptr, false, false);
    return true;
}

void samplerbankbuttonra::MouseUp(std::int64_t, std::int64_t)
{
    down = false;
    Draw(nullptr, false, false);
}

void samplerbankbuttonra::SetBankMouseDown(std::int64_t bank)
{
    interfaceEvents(s_name, Variant(bank), 2);
    Draw(nullptr, false, false);
}
