/*
 * Checks the caption and hint tables against the controls of a Quillmark built on a scripted host,
 * and checks that neither table names a control twice.
 */
#include "core/lang/caption_table.h"
#include "core/lang/language_texts.h"
#include "core/state/quillmark.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qm {
namespace {

// The tables name controls by text; a typo would silently leave a control
// without its caption or hint.
TEST(CaptionTable, NamesOnlyExistingControlsAndSlots)
{
    test::ScriptedHost host;
    Quillmark q(host);
    for (const CaptionPair& p : MainCaptionTable()) {
        SCOPED_TRACE(p.control);
        const Control* c = q.findControl(QLatin1String(p.control));
        // Fatal because the pointer is dereferenced next; the trace names the faulty entry.
        ASSERT_NE(c, nullptr);
        // Finding the control is not enough: its own name must equal the table's text, case
        // included.
        EXPECT_EQ(c->name(), QLatin1String(p.control)) << "the name is spelled as declared";
        EXPECT_GE(p.slot, 1);
        EXPECT_LE(p.slot, LanguageTexts::kSlotCount);
    }
    for (const HintPair& p : MainHintTable()) {
        SCOPED_TRACE(p.control);
        const Control* c = q.findControl(QLatin1String(p.control));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->name(), QLatin1String(p.control));
        EXPECT_GE(p.hint, 1);
        EXPECT_LE(p.hint, LanguageTexts::kHintCount);
    }
}

TEST(CaptionTable, NoControlIsListedTwice)
{
    // Strings are stored rather than pointers, so equal names collide by content. Captions and
    // hints use separate sets because one control may have both.
    std::set<std::string> captions;
    for (const CaptionPair& p : MainCaptionTable())
        EXPECT_TRUE(captions.insert(p.control).second) << p.control;
    std::set<std::string> hints;
    for (const HintPair& p : MainHintTable())
        EXPECT_TRUE(hints.insert(p.control).second) << p.control;
}

} // namespace
} // namespace qm
