#include "core/lang/caption_table.h"

namespace qm {

namespace {

// Captions that are taken as they stand from a slot. Slot n is interface n for
// n < 100, interface n - 100 for 200..349 (see LanguageTexts).
constexpr CaptionPair kMainCaptions[] = {
    {"StartBtn", 1},
    {"Start1", 1},
    {"SuperStartBtn", 1},
};

constexpr HintPair kMainHints[] = {
    {"StartBtn", 1},
};

} // namespace

std::span<const CaptionPair> MainCaptionTable()
{
    return kMainCaptions;
}

std::span<const HintPair> MainHintTable()
{
    return kMainHints;
}

} // namespace qm
