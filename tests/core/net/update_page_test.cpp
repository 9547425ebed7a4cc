// The update page's facts come from its tags; versions are compared as dotted
// numbers. The expected values are worked by hand from the page texts.

#include "core/net/update_page.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(UpdatePage, TakesEachTagsFirstValueWithoutItsBlanks)
{
    // The page mixes the cases a parser must cope with: a tag in capitals, blanks around a value,
    // a second version that must not win over the first, an &amp; that has to become & in the
    // address, quotes that must survive, and a tag with nothing in it.
    const QByteArray page = "<html><body><h1>Quillmark</h1>\n"
                            "<MXPRODUCT> Quillmark </MXPRODUCT>\n"
                            "<mxVersion>5.1.0.7</mxVersion><mxVersion>9.9</mxVersion>\n"
                            "<p><mxDownload>https://quillmark.example/get?f=setup&amp;v=5.1</mxDownload></p>\n"
                            "<mxClientSideName>quillmark-5.1.run</mxClientSideName>\n"
                            "<mxRunParameters>--quiet --target \"My Programs\"</mxRunParameters>\n"
                            "<mxAuthor>Vantor</mxAuthor><mxEmail>updates@quillmark.example</mxEmail>\n"
                            "<mxRedirection></mxRedirection>\n"
                            "</body></html>";
    const UpdateOffer offer = ParseUpdatePage(page);
    EXPECT_EQ(offer.product, QStringLiteral("Quillmark"));
    EXPECT_EQ(offer.version, QStringLiteral("5.1.0.7"));
    EXPECT_EQ(offer.download, QStringLiteral("https://quillmark.example/get?f=setup&v=5.1"));
    EXPECT_EQ(offer.clientSideName, QStringLiteral("quillmark-5.1.run"));
    EXPECT_EQ(offer.runParameters, QStringLiteral("--quiet --target \"My Programs\""));
    EXPECT_EQ(offer.author, QStringLiteral("Vantor"));
    EXPECT_EQ(offer.email, QStringLiteral("updates@quillmark.example"));
    EXPECT_TRUE(offer.redirection.isEmpty());
}

TEST(UpdatePage, APageWithoutTagsOrWithAnOpenTagOffersNothing)
{
    // The four pages hold no tag at all, nothing at all, a tag that is never closed, and a tag's
    // name without its brackets. The text after the unclosed tag must not be taken for a version.
    for (const QByteArray& page : {QByteArray("<html><body>We moved.</body></html>"), QByteArray(),
                                  QByteArray("<mxVersion>5.2 and no end"), QByteArray("mxVersion 5.2")}) {
        SCOPED_TRACE(page.constData());
        EXPECT_TRUE(ParseUpdatePage(page).version.isEmpty());
    }
}

TEST(UpdatePage, VersionsCompareAsDottedNumbers)
{
    // Parts are compared from the left and the first difference decides, so 6 beats 5.99.99.999.
    // Leading zeros do not matter, and a part without digits at its start counts as 0: x.1 equals
    // 0.1, its second part still being compared.
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"5.0.0.146", "5.0.0.146", 0},
        {"5.0.0.147", "5.0.0.146", 1},
        {"5.0.0.99", "5.0.0.146", -1}, // numbers, not text: 99 < 146
        {"5.10", "5.9", 1},
        {"5.0", "5.0.0.0", 0},          // a missing part counts as 0
        {"5.0.0.1", "5.0", 1},
        {"6", "5.99.99.999", 1},
        {"4.9.9.999", "5.0.0.146", -1},
        {" 5.0.1 ", "5.0.0.146", 1},
        {"5.0.0.146-beta", "5.0.0.146", 0}, // text after the digits is not compared
        {"", "0.0", 0},
        {"x.1", "0.1", 0},
        {"05.000.1", "5.0.1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 vs %2").arg(QLatin1String(c.a), QLatin1String(c.b)).toStdString());
        const int result = CompareVersions(QLatin1String(c.a), QLatin1String(c.b));
        // Only the sign of the result is promised, so it is reduced to -1, 0 or 1: a result of 7
        // gives 1 - 0 = 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        // Swapping the two versions must turn the sign round, which also tries each short or odd
        // version on the other side.
        const int reverse = CompareVersions(QLatin1String(c.b), QLatin1String(c.a));
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign);
    }
}

TEST(UpdatePage, OnlyAHigherVersionThanThisProgramIsNewer)
{
    const struct {
        const char* offered;
        bool newer;
    } cases[] = {{"5.0.0.147", true}, {"5.1", true}, {"5.0.0.146", false}, {"5.0.0.145", false}, {"4.99", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        UpdateOffer offer;
        offer.version = QLatin1String(c.offered);
        EXPECT_EQ(OffersNewerVersion(offer), c.newer);
    }
}

} // namespace
} // namespace qm
