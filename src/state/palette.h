// The 16-colour palette that every colour setting and most chart colours index.
#pragma once

#include "state/surface.h"

namespace tide {

constexpr int kPaletteSize = 16;

constexpr Rgb kPalette[kPaletteSize] = {
    {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
    {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
};

// The palette colour of index; an index outside 0..15 gives black.
constexpr Rgb PaletteColor(int index) { return index >= 0 && index < kPaletteSize ? kPalette[index] : Rgb{}; }

}  // namespace tide
