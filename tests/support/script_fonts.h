#pragma once

// Words of several writing systems and the Debian packages whose fonts draw
// them. The program's own fonts carry Latin letters only; every other script
// is drawn by an installed font that font fallback finds. scripts/setup
// installs those fonts, so a missing one is a broken machine, not a reason to
// skip: the test fails and names the package that brings it.

#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include <vector>

namespace qm::test {

struct ScriptWord {
    const char* script;  // for messages
    QString word;
    const char* package; // the Debian package of a font that has its characters
};

// English, Chinese, Japanese, Korean, Devanagari and a colour emoji.
const std::vector<ScriptWord>& ScriptWords();

// Success when an installed font carries every character of `w.word`;
// otherwise a failure that names the package. Use as ASSERT_TRUE(...).
::testing::AssertionResult FontInstalledFor(const ScriptWord& w);

// Success when every word of ScriptWords() has a font.
::testing::AssertionResult FontsInstalledForEveryScript();

// A character no installed font has: drawn, it shows the font's "missing
// glyph" box.
inline const QString kMissingGlyph = QString::fromUcs4(U"\U0010FFFD");

// The "missing glyph" boxes a word would show without a font for its
// characters: one per character.
inline QString MissingBoxes(const QString& word)
{
    QString boxes;
    for (qsizetype n = word.toUcs4().size(); n > 0; --n)
        boxes += kMissingGlyph;
    return boxes;
}

} // namespace qm::test
