#pragma once

#include <span>

namespace qm {

// A control of the main window and the language slot of its caption.
struct CaptionPair {
    const char* control;
    int slot;
};

// A control of the main window and the number of its hint text.
struct HintPair {
    const char* control;
    int hint;
};

std::span<const CaptionPair> MainCaptionTable();
std::span<const HintPair> MainHintTable();

} // namespace qm
