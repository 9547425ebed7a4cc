/*
 * Checks that installed fonts can draw a sample word of each script. FontsInstalledForEveryScript
 * goes through the table in ScriptWords and hands each entry to FontInstalledFor, which searches
 * the font families for one that covers the word.
 */
#include "support/script_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

namespace qm::test {

const std::vector<ScriptWord>& ScriptWords()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<ScriptWord> words = {
        {"English", QStringLiteral("Quill"), "fonts-dejavu-core"},
        {"Chinese", QStringLiteral("汉字"), "fonts-wqy-microhei"},
        {"Japanese", QStringLiteral("ひらがな"), "fonts-wqy-microhei"},
        {"Korean", QStringLiteral("한국어"), "fonts-wqy-microhei"},
        {"Devanagari", QStringLiteral("हिन्दी"), "fonts-lohit-deva"},
        {"emoji", QString::fromUcs4(U"\U0001F3A8"), "fonts-noto-color-emoji"},
    };
    return words;
}

::testing::AssertionResult FontInstalledFor(const ScriptWord& w)
{
    // Whole code points, not UTF-16 units: the emoji is one code here, not two surrogates that no
    // font would list.
    const QList<uint> codes = w.word.toUcs4();
    for (const QString& family : QFontDatabase::families()) {
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        if (!raw.isValid())
            continue;
        // One family must have all the characters; two that each cover a part do not count.
        bool all = true;
        for (uint c : codes)
            all = all && raw.supportsCharacter(c);
        if (all)
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no installed font has the " << w.script << " word "
                                         << w.word.toStdString() << "; scripts/setup installs one (Debian package "
                                         << w.package << ")";
}

::testing::AssertionResult FontsInstalledForEveryScript()
{
    // Stops at the first word without a font, so the message names one package at a time.
    for (const ScriptWord& w : ScriptWords())
        if (::testing::AssertionResult r = FontInstalledFor(w); !r)
            return r;
    return ::testing::AssertionSuccess();
}

} // namespace qm::test
