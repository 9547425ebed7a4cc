#include "platform/script_fallback_warnings.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Qt's warning about a font without a script goes; every other message,
// other warnings about fonts included, stays.
TEST(ScriptFallbackWarnings, OnlyTheFallbackWarningIsDropped)
{
    const struct {
        QtMsgType type;
        const char* message;
        bool dropped;
    } cases[] = {
        {QtWarningMsg, "  OpenType support missing for \"DejaVu Sans\", script 11", true},
        {QtWarningMsg, "OpenType support missing for \"Andika\", script 26", true},
        {QtWarningMsg, "QFont::setPixelSize: Pixel size <= 0 (0)", false},
        {QtWarningMsg, "The font says: OpenType support missing for it", false},
        {QtInfoMsg, "OpenType support missing for \"Andika\", script 11", false},
        {QtCriticalMsg, "OpenType support missing for \"Andika\", script 11", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(IsScriptFallbackWarning(c.type, QString::fromUtf8(c.message)), c.dropped);
    }
}

} // namespace
} // namespace qm
