#include "core/text/word_tally.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace qm::test {
namespace {

// Each entry as "spelling:count", in the tally's order.
QStringList entries(const WordTally& t)
{
    QStringList out;
    for (std::size_t n = 0; n < t.size(); ++n)
        out.append(t.spelling(n) + u':' + QString::number(t.count(n)));
    return out;
}

WordTally tallyOf(const QStringList& words, qsizetype from, qsizetype to, WordSpelling spelling)
{
    WordTally t;
    for (qsizetype i = from; i < to; ++i)
        t.add(words[i], spelling);
    return t;
}

TEST(WordTally, ALaterTallyTakenInGivesTheTallyOfBothTextsAsOne)
{
    // Words changing their case across the cut, words only before it and
    // only after it, words of 7 and 8 letters (the longest key kept whole in
    // the table's slot, and the shortest not), a long word and a "~" blank.
    const QStringList words{"Bingley",
                            "Pemberly",
                            "Cat",
                            "dog",
                            "CAT",
                            "big~cat",
                            "Emu",
                            "cat",
                            "Dog",
                            "fox",
                            "cAt",
                            "emu",
                            "Fox",
                            "gnu",
                            "Hippopotamuses",
                            "hippopotamuses",
                            "GNU",
                            "BINGLEY",
                            "pemberly",
                            "yak"};
    for (const WordSpelling spelling : {WordSpelling::AsWritten, WordSpelling::Capitals, WordSpelling::LowerCase}) {
        const WordTally whole = tallyOf(words, 0, words.size(), spelling);
        for (qsizetype cut = 0; cut <= words.size(); ++cut) {
            WordTally earlier = tallyOf(words, 0, cut, spelling);
            earlier.takeLater(tallyOf(words, cut, words.size(), spelling));
            EXPECT_EQ(entries(earlier), entries(whole)) << "cut before word " << cut;
            EXPECT_EQ(earlier.total(), whole.total()) << "cut before word " << cut;
        }
    }
    // The case the cut matters for: the last spelling wins across it.
    WordTally earlier = tallyOf({"Cat", "cat"}, 0, 2, WordSpelling::AsWritten);
    earlier.takeLater(tallyOf({"CAT", "dog"}, 0, 2, WordSpelling::AsWritten));
    EXPECT_EQ(entries(earlier), (QStringList{"CAT:3", "dog:1"}));
}

TEST(WordTally, ANewSpellingLeavesATallyThatSharesTheOldOneAsItWas)
{
    // A tally taken in shares its spellings; a spelling changed afterwards in
    // one tally must not change in the other.
    const WordTally earlier = tallyOf({"The", "cat"}, 0, 2, WordSpelling::AsWritten);
    WordTally whole;
    whole.takeLater(earlier);
    whole.add(u"the", WordSpelling::AsWritten);
    whole.add(u"CAT", WordSpelling::AsWritten);
    EXPECT_EQ(entries(whole), (QStringList{"the:2", "CAT:2"}));
    EXPECT_EQ(entries(earlier), (QStringList{"The:1", "cat:1"}));
}

TEST(WordTally, AnEntryIsSpeltLikeItsOccurrenceAtTheLatestPlace)
{
    // Pieces of a text counted out of order: the spelling seen last in the
    // text wins, the one added later when two share a place.
    WordTally t;
    t.add(u"Cat", WordSpelling::AsWritten, 2, 5);
    t.add(u"CAT", WordSpelling::AsWritten, 1, 9);
    t.add(u"cat", WordSpelling::AsWritten, 4, 7);
    t.add(u"dog", WordSpelling::AsWritten, 1, 3);
    t.add(u"DOG", WordSpelling::AsWritten, 1, 3);
    EXPECT_EQ(entries(t), (QStringList{"CAT:7", "DOG:2"}));
    EXPECT_EQ(t.place(0), 9u);
    // A word added without a place comes after every place given so far.
    t.add(u"cAt", WordSpelling::AsWritten);
    EXPECT_EQ(entries(t), (QStringList{"cAt:8", "DOG:2"}));

    // A later tally taken in brings its places with its spellings.
    WordTally earlier;
    earlier.add(u"Dog", WordSpelling::AsWritten, 1, 2);
    earlier.add(u"emu", WordSpelling::AsWritten, 1, 4);
    WordTally later;
    later.add(u"DOG", WordSpelling::AsWritten, 1, 20);
    earlier.takeLater(later);
    earlier.add(u"dog", WordSpelling::AsWritten, 1, 10);
    EXPECT_EQ(entries(earlier), (QStringList{"DOG:3", "emu:1"}));
    EXPECT_EQ(earlier.place(0), 20u);
}

} // namespace
} // namespace qm::test
