// The library panel's alphabet bar: one line of 27 small entries, a digits
// entry and the letters A to Z, above the library list. An entry is drawn
// solid while some row of the list, in its sorted column, begins with that
// character, and faint otherwise; a press on a solid entry jumps the list to
// those rows. The library list hands over the 27 flags at the end of each
// load; the main window's re-skin step makes the pictures again from the
// skin, tinted in the skin's icon colour, so that drawing only copies them.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <array>
#include <cstdint>

class Pocture;
class songListsc;

class AlphabetCanvasClasssc : public sc {
public:
    static constexpr std::size_t entries = 27;

    // ---- Handlers of the base's events -----------------------------------
    // True: the host draws the bar afresh on every pass.
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // Jumps the list when the press falls on a solid entry; never handled.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;

    // ---- Operations ------------------------------------------------------
    // The icon colour where the skin picture is dark: the solid entry.
    platform::Ref<Pocture> CreateMaskedPocture(const platform::Ref<Pocture>& src) const;
    // The same at 17/255 of the solid entry's opacity: the faint entry.
    platform::Ref<Pocture> CreateMaskedPoctureDisabled(const platform::Ref<Pocture>& src) const;
    // All 54 pictures from the current skin: the solid ones first, then the
    // faint ones. A skin picture that is missing ends the build there with
    // the missing-object error; entries not reached keep their pictures.
    void CreatePics();
    // Asks the list to jump to the rows of the entry.
    void PressedAlphabet(std::int64_t index);

    // "d12ic" for the digits entry, "daic" to "dzic" for the letters.
    static QString PictureName(std::size_t index);

    // ---- Fields ----------------------------------------------------------
    std::array<platform::Ref<Pocture>, entries> AlphabetIcon;
    std::array<platform::Ref<Pocture>, entries> AlphabetIconDisabled;
    // Per entry, whether the list has rows under it: drawn solid and
    // pressable. All false until the list's first load tells.
    std::array<bool, entries> HasAlpha{};
    // The song list that the bar jumps: the library list.
    platform::Ref<songListsc> tlist;

private:
    // Calls the visitor with each entry's index and left edge, in drawing
    // order, as far as the pictures are built; the visitor answers whether
    // to go on.
    template <class Visit> void eachEntry(Visit visit) const;
};
