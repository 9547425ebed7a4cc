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

// The controls of the main window whose captions (label texts for labels) are
// taken as they stand from a language slot. Controls not listed keep their design
// captions or get theirs from the handlers that build them.
std::span<const CaptionPair> MainCaptionTable();

// The controls of the main window that show a hint text (hint numbers 1 to 200).
std::span<const HintPair> MainHintTable();

} // namespace qm
