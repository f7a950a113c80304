// Renders a sound recipe into 16-bit mono samples: each voice is an oscillator (or noise) with a pitch
// sweep, harmonics, tremolo, a low-pass and an attack/decay envelope; the mix is normalised to the
// recipe's gain. Deterministic: the same recipe always gives the same samples.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sfx/SoundRecipe.h"

std::vector<int16_t> Synthesise(const SoundRecipe& recipe);
