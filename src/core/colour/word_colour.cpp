#include "core/colour/word_colour.h"

#include "core/colour/colour_state.h"
#include "core/state/quillmark.h"

namespace qm {

// Placeholder colour rules; the colour subsystem replaces them.
std::uint32_t HsvToRgb(int hue, int saturation, int value)
{
    return 0;
}

std::uint32_t ChooseWordColour(Quillmark& q, int n)
{
    return 0;
}

void ChooseBackgroundColour(Quillmark& q, bool forRedraw)
{
    q.BackgroundColour = 0xFFFFFFu;
}

std::uint32_t ResolveSystemColour(std::uint32_t rgb)
{
    return rgb == kButtonFaceColour ? 0xEFEFEFu : (rgb & 0xFFFFFFu);
}

QColor ToQColor(std::uint32_t rgb)
{
    const std::uint32_t c = ResolveSystemColour(rgb);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

std::uint32_t ToArgb(std::uint32_t rgb)
{
    const std::uint32_t c = ResolveSystemColour(rgb);
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

} // namespace qm
