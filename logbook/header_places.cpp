/*
 * Turns a header index into slot, height and canvas row, and a slot number into its picture box;
 * both answer none outside their range.
 */
#include "logbook/headers.h"

#include "windows/form_main.h"

namespace pictavo {

std::optional<HeaderPlace> HeaderPlaceOf(long index)
{
    if (index < 4 || index > 21)
        return std::nullopt;
    const int slot = index <= 12 ? static_cast<int>(index) : static_cast<int>(index) - kBottomHeaderOffset;
    const int height = slot <= 6 ? 32 : 16;
    // Index 15 is slot 6, 32 high, from row 224; index 21 is slot 12, 16 high, from row 240.
    return HeaderPlace{slot, height, index <= 12 ? 0 : 256 - height};
}

forms::PictureBox* HeaderStripSlot(FormMain& form, int slot)
{
    forms::PictureBox* const slots[] = {&form.Picture4,  &form.Picture5,  &form.Picture6,
                                        &form.Picture7,  &form.Picture8,  &form.Picture9,
                                        &form.Picture10, &form.Picture11, &form.Picture12};
    if (slot < 4 || slot > 12)
        return nullptr;
    return slots[slot - 4];
}

} // namespace pictavo
