#include "engine_fixture.h"

#include "core/engine/redraw.h"
#include "core/mask/picture_mask.h"
#include "core/state/quillmark.h"

#include <QFile>
#include <QPainter>

#include <map>
#include <set>

namespace qm::test {
namespace {

class PictureRunsTest : public EngineFixture {
protected:
    // A photograph made in code: a dark disc on white.
    QString darkDiscPhoto()
    {
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(Qt::white);
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 30, 40));
        p.drawEllipse(QPointF(200, 150), 110, 110);
        p.end();
        const QString file = path(QStringLiteral("disc.png"));
        EXPECT_TRUE(photo.save(file, "PNG"));
        return file;
    }
    // True when the mask pixel under canvas point (x, y) is not black.
    bool maskFreeAt(const QImage& mask, int x, int y)
    {
        const int mx = x * mask.width() / q().CanvasWidth;
        const int my = y * mask.height() / q().CanvasHeight;
        return qRed(mask.pixel(std::clamp(mx, 0, mask.width() - 1), std::clamp(my, 0, mask.height() - 1))) > 0;
    }
    QString writeText(const QString& name, const QString& stem, int distinct)
    {
        QStringList lines;
        for (int k = 1; k <= distinct; ++k)
            lines << (stem + QString(QChar(u'a' + k % 26)) + QString(QChar(u'a' + k / 26)) + u' ')
                         .repeated(distinct + 1 - k);
        return writeFile(name, lines.join(u'\n').toUtf8());
    }
    // Two texts of 30 distinct words each, "apple..." and "berry...", as
    // multiple sources, each in its own palette colour.
    void useTwoSources()
    {
        const QString a = writeText(QStringLiteral("a.txt"), QStringLiteral("apple"), 30);
        const QString b = writeText(QStringLiteral("b.txt"), QStringLiteral("berry"), 30);
        q().RecentTextFiles = {a, b};
        q().CustomBar.setPosition(2);
        q().CustomBox2.setChecked(true);
        q().CBDual.setChecked(true);
    }
};

TEST_F(PictureRunsTest, AsMaskRunPutsOutlineWordsFirstAndFillsTheDarkAreaAfter)
{
    ASSERT_TRUE(OpenPictureFile(q(), darkDiscPhoto()));
    q().CBAsMask.setChecked(true);
    q().CBBlackOutline.setChecked(true);
    q().BackPanel.setColour(0xFFFFFFu);
    setText(zipfText(80));
    q().AmountBar.setPosition(80);
    start();
    ASSERT_TRUE(q().LastRunError.isEmpty()) << q().LastRunError.toStdString();
    ASSERT_TRUE(q().PictureReady);
    EXPECT_EQ(q().RunMode, 2);
    EXPECT_TRUE(QFile::exists(q().folders.WorkFolder + QStringLiteral("/prob32~.bmp")));

    std::vector<int> first;
    std::vector<int> second;
    for (int n = 1; n <= q().PlacedCount; ++n)
        ((q().PlacedWords[size_t(n)].Color & 0xFFFFFFu) == 0 ? first : second).push_back(n);
    ASSERT_GE(first.size(), 5u);
    ASSERT_GE(second.size(), 5u);
    // The black words of the first phase lie along the outline, the coloured
    // ones of the second inside the dark disc.
    int onEdge = 0;
    for (const int n : first)
        onEdge += maskFreeAt(q().EdgeMask, q().PlacedWords[size_t(n)].X, q().PlacedWords[size_t(n)].Y) ? 1 : 0;
    EXPECT_GE(onEdge * 10, int(first.size()) * 8);
    for (const int n : second)
        EXPECT_TRUE(maskFreeAt(q().ShapeMask, q().PlacedWords[size_t(n)].X, q().PlacedWords[size_t(n)].Y))
            << "second-phase word " << n;
    // No second-phase word covers a first-phase word outside the shape.
    std::set<int> firstInk;
    for (const int n : first)
        for (const int pixel : inkPixels(n))
            firstInk.insert(pixel);
    const int w = q().CanvasBitmap.width();
    for (const int n : second)
        for (const int pixel : inkPixels(n)) {
            if (!maskFreeAt(q().ShapeMask, pixel % w, pixel / w)) {
                ASSERT_EQ(firstInk.count(pixel), 0u) << "word " << n;
            }
        }
}

TEST_F(PictureRunsTest, TwoSourcesColourEveryWordBySource)
{
    useTwoSources();
    q().AmountBar.setPosition(12);
    start();
    ASSERT_TRUE(q().PictureReady) << q().LastRunError.toStdString();
    EXPECT_FALSE(q().RunInProgress);
    EXPECT_EQ(q().WordAmount, 24);
    EXPECT_EQ(q().UniqueWordCount, 24);
    EXPECT_EQ(q().StringGrid.cell(4, 0), QStringLiteral("#"));
    // Largest counts first across both sources.
    for (int r = 2; r <= 24; ++r)
        EXPECT_GE(q().ChosenCounts[size_t(r - 1)], q().ChosenCounts[size_t(r)]);
    std::map<int, std::set<std::uint32_t>> colours;
    ASSERT_GT(q().PlacedCount, 10);
    for (int n = 1; n <= q().PlacedCount; ++n) {
        const TPlaced& e = q().PlacedWords[size_t(n)];
        const int source = e.Text.startsWith(QStringLiteral("apple")) ? 1 : 2;
        colours[source].insert(e.Color & 0xFFFFFFu);
    }
    for (int r = 1; r <= 24; ++r) {
        const int source = q().ChosenWords[size_t(r)].startsWith(QStringLiteral("apple")) ? 1 : 2;
        EXPECT_EQ(q().ChosenSources[size_t(r)], source);
        const QString shown = q().StringGrid.cell(4, r);
        EXPECT_TRUE(shown.isEmpty() || shown == QString::number(source)) << shown.toStdString();
    }
    ASSERT_EQ(colours[1].size(), 1u);
    ASSERT_EQ(colours[2].size(), 1u);
    EXPECT_NE(*colours[1].begin(), *colours[2].begin());
}

TEST_F(PictureRunsTest, MultipleSourcesRefusedWithoutPersonalColoursOrFiles)
{
    const QString a = writeText(QStringLiteral("a.txt"), QStringLiteral("apple"), 10);
    struct Case {
        bool personal;
        QStringList files;
    };
    for (const Case& c : {Case{false, {a, a}}, Case{true, {a}}}) {
        host.messages.clear();
        q().RecentTextFiles = c.files;
        q().CustomBar.setPosition(2);
        q().CustomBox2.setChecked(c.personal);
        q().CBDual.setChecked(true);
        start();
        EXPECT_EQ(host.messages.size(), 1u);
        EXPECT_FALSE(q().CBDual.checked());
        EXPECT_FALSE(q().PictureReady);
        EXPECT_FALSE(q().RunInProgress);
    }
}


// Recolouring a multiple-source picture keeps every word in its source's colour.
TEST_F(PictureRunsTest, RecolouringKeepsEveryWordInItsSourcesColour)
{
    useTwoSources();
    q().AmountBar.setPosition(12);
    start();
    ASSERT_GT(q().PlacedCount, 10);
    auto coloursBySource = [this] {
        std::map<int, std::set<std::uint32_t>> colours;
        for (int n = 1; n <= q().PlacedCount; ++n) {
            const TPlaced& e = q().PlacedWords[size_t(n)];
            colours[e.Text.startsWith(QStringLiteral("apple")) ? 1 : 2].insert(e.Color & 0xFFFFFFu);
        }
        return colours;
    };
    const auto before = coloursBySource();
    ASSERT_EQ(before.at(1).size(), 1u);
    RedrawTagloom(q(), nullptr);
    EXPECT_EQ(coloursBySource(), before);
}

// With "Override amount" the amount slider holds the amount per source: the
// placement places at most the combined list.
TEST_F(PictureRunsTest, OverrideAmountPlacesAtMostTheCombinedWords)
{
    useTwoSources();
    q().IncreaseAmount.setChecked(true);
    q().AmountBar.setMax(1000);
    q().AmountBar.setPosition(100); // per source, more than either text has
    start();
    ASSERT_TRUE(q().PictureReady) << q().LastRunError.toStdString();
    EXPECT_EQ(q().UniqueWordCount, 60);
    EXPECT_EQ(q().WordAmount, 60);
    EXPECT_EQ(host.progressMaximum, 60);
    for (int n = 1; n <= q().PlacedCount; ++n)
        EXPECT_FALSE(q().PlacedWords[size_t(n)].Text.isEmpty()) << n;
    EXPECT_TRUE(q().DataPanel.text().contains(QStringLiteral("/60 ("))) << q().DataPanel.text().toStdString();
}

// " As mask" with "Force 100%": a further pass of the second phase starts again
// from the first phase's picture, and the list holds exactly the words shown.
TEST_F(PictureRunsTest, AsMaskWithForceKeepsTheListAndThePictureTogether)
{
    ASSERT_TRUE(OpenPictureFile(q(), darkDiscPhoto()));
    q().CBAsMask.setChecked(true);
    q().CBBlackOutline.setChecked(true);
    q().BackPanel.setColour(0xFFFFFFu);
    setText(zipfText(150));
    q().AmountBar.setPosition(150);
    q().OptimBox.setItemIndex(2);    // "Force 100%"
    q().FontSizeBar.setPosition(60); // far too large: the second phase needs more passes
    start();
    ASSERT_TRUE(q().LastRunError.isEmpty()) << q().LastRunError.toStdString();
    ASSERT_TRUE(q().PictureReady);
    ASSERT_EQ(static_cast<int>(q().PlacedWords.size()), q().PlacedCount + 1);
    int black = 0;
    for (int n = 1; n <= q().PlacedCount; ++n)
        black += (q().PlacedWords[size_t(n)].Color & 0xFFFFFFu) == 0 ? 1 : 0;
    EXPECT_GE(black, 5) << "the first phase's words stay";
    EXPECT_LE(q().PlacedCount, 2 * 150);
    // Drawing the list again in its stored colours gives the same picture.
    const QImage shown = q().CanvasBitmap.copy();
    RedrawTagloom(q(), &q().RedrawBtn);
    EXPECT_TRUE(q().CanvasBitmap == shown);
}

} // namespace
} // namespace qm::test
