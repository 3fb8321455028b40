// The sample rate the engine tests run their units, files and systems at.
#pragma once

inline constexpr int kRate = 44100;
