#include "engine_fixture.h"

#include "core/colour/colour_variation.h"
#include "core/colour/word_colour.h"
#include "core/engine/redraw.h"

#include <functional>
#include <set>

namespace qm::test {
namespace {

// What a redraw must keep: every word, its place, size, angle and font.
struct Layout {
    QString text;
    int x, y, size, font;
    float angle;
    bool operator==(const Layout&) const = default;
};

class RedrawTest : public EngineFixture {
protected:
    void makePicture()
    {
        setText(zipfText(30));
        q().AmountBar.setPosition(30);
        start();
        ASSERT_TRUE(q().PictureReady);
        ASSERT_GE(q().PlacedCount, 12);
    }
    std::vector<Layout> layout() const
    {
        const Quillmark& s = const_cast<RedrawTest*>(this)->q();
        std::vector<Layout> out;
        for (int n = 1; n <= s.PlacedCount; ++n) {
            const TPlaced& e = s.PlacedWords[static_cast<size_t>(n)];
            out.push_back({e.Text, e.X, e.Y, e.FontSize, e.FontIndex, e.Angle});
        }
        return out;
    }
    std::vector<std::uint32_t> colours()
    {
        std::vector<std::uint32_t> out;
        for (int n = 1; n <= q().PlacedCount; ++n)
            out.push_back(q().PlacedWords[static_cast<size_t>(n)].Color);
        return out;
    }
};

struct RecolourCase {
    const char* name;
    std::function<void(Quillmark&)> change;
    // True when every word's colour may come from the new setting.
    std::function<bool(Quillmark&, int n, std::uint32_t colour)> fits;
};

// A colour change on a finished picture redraws it at once from PlacedWords:
// the same words in the same places, with colours of the new setting.
TEST_F(RedrawTest, ColourSettingsRecolourTheSameList)
{
    const RecolourCase kCases[] = {
        {"variation",
         [](Quillmark& s) {
             s.ColorBox.setChecked(true);
             s.RandomBar.setPosition(0);
             s.ColorsBar.setPosition(1);
             s.HSVBox.setHsv(200, 90, 90);
         },
         [](Quillmark&, int, std::uint32_t c) { return c == HsvToRgb(200, 90, 90); }},
        {"scheme",
         [](Quillmark& s) {
             s.SchemeBox.setChecked(true);
             s.ColorSchemeBox.setItemIndex(0);
         },
         [](Quillmark& s, int, std::uint32_t c) {
             return std::find(s.SchemeColours.begin() + 1, s.SchemeColours.begin() + 6, c) !=
                    s.SchemeColours.begin() + 6;
         }},
        {"effect",
         [](Quillmark& s) {
             s.FxColour = 0x0000FF;
             s.BaseColor.setColour(0x00AA00);
             s.CBColorFX.setChecked(true);
         },
         [](Quillmark& s, int n, std::uint32_t c) { return n != 1 || c == 0x00AA00u; }},
        {"personal colours box",
         [](Quillmark& s) {
             s.CustomBox2.setChecked(true);
             s.CustomBar.setPosition(3);
         },
         // Until a run copies them in, the palette table still holds the palette.
         [](Quillmark& s, int, std::uint32_t c) {
             return std::find(s.PaletteColours.begin() + 1, s.PaletteColours.begin() + s.PaletteCount + 1, c) !=
                    s.PaletteColours.begin() + s.PaletteCount + 1;
         }},
    };
    makePicture();
    const std::vector<Layout> before = layout();
    for (const RecolourCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const QImage picture = q().CanvasBitmap;
        c.change(q());
        EXPECT_FALSE(q().RedrawBusy);
        EXPECT_EQ(layout(), before);
        EXPECT_NE(q().CanvasBitmap, picture) << "the picture was not redrawn";
        EXPECT_EQ(q().Viewer.image(), q().CanvasBitmap);
        for (int n = 1; n <= q().PlacedCount; ++n)
            EXPECT_TRUE(c.fits(q(), n, q().PlacedWords[static_cast<size_t>(n)].Color)) << n;
        // Back to the palette for the next case.
        q().ColorBox.setCheckedSilently(false);
        q().SchemeBox.setCheckedSilently(false);
        q().CBColorFX.setCheckedSilently(false);
        q().CustomBox2.setCheckedSilently(false);
    }
}

TEST_F(RedrawTest, PaletteBackgroundSliderRedrawsOnTheNewBackground)
{
    makePicture();
    const std::vector<Layout> before = layout();
    const int white = q().PaletteCount + 1;
    q().BackColorBar.setPosition(white == q().BackColorBar.position() ? white + 1 : white);
    const std::uint32_t corner = q().CanvasBitmap.pixel(0, 0);
    EXPECT_EQ(corner, ToArgb(q().PaletteColours[std::size_t(q().BackColorBar.position())]));
    EXPECT_EQ(layout(), before);
}

TEST_F(RedrawTest, RedrawButtonKeepsTheStoredColours)
{
    makePicture();
    const std::vector<std::uint32_t> stored = colours();
    const QImage picture = q().CanvasBitmap;
    q().RedrawBtn.click();
    EXPECT_EQ(colours(), stored);
    EXPECT_EQ(q().CanvasBitmap, picture);
    // Without a sender the words are coloured anew.
    RedrawTagloom(q(), nullptr);
    EXPECT_NE(colours(), stored);
}

TEST_F(RedrawTest, NothingHappensWhileBusyOrWithoutAPicture)
{
    makePicture();
    q().ColorBox.setChecked(true);
    const std::vector<std::uint32_t> stored = colours();
    const QImage picture = q().CanvasBitmap;
    q().RedrawBusy = true;
    q().HSVBox.setHsv(120, 50, 50);
    RedrawTagloom(q(), nullptr);
    EXPECT_EQ(colours(), stored);
    EXPECT_EQ(q().CanvasBitmap, picture);
    EXPECT_TRUE(q().RedrawBusy) << "a refused redraw must not clear another's flag";
    q().RedrawBusy = false;

    q().PictureBox.setCheckedSilently(true);
    RedrawTagloom(q(), nullptr);
    EXPECT_EQ(colours(), stored);
    q().PictureBox.setCheckedSilently(false);

    q().PictureReady = false;
    q().HSVBox.setHsv(300, 50, 50);
    EXPECT_EQ(colours(), stored);
}

TEST_F(RedrawTest, SchemeShiftWithoutTheSchemeDoesNotRedraw)
{
    makePicture();
    const std::vector<std::uint32_t> stored = colours();
    q().ColorShiftBar.setPosition(70);
    EXPECT_EQ(q().ColorShiftLbl.text(), QStringLiteral("70°"));
    EXPECT_EQ(colours(), stored);
}


// The colour effect gives the most frequent word its base colour. A long
// word with a lower count has the larger area, so it is placed first: a
// recolouring must still find the most frequent word by its place in the
// chosen list, not by the order of placing.
TEST_F(RedrawTest, RecolouringColoursEachWordByItsChosenEntry)
{
    setText({QStringLiteral("abc ").repeated(10), QStringLiteral("extraordinarily ").repeated(9),
             QStringLiteral("mirukane ").repeated(5), QStringLiteral("sabetido ").repeated(4)});
    q().SizeEngineBox.setItemIndex(5); // by count: all words much of a size
    q().BaseColor.setColour(0x0000FFu);
    q().CBColorFX.setChecked(true);
    start();
    ASSERT_EQ(q().PlacedCount, 4);
    ASSERT_EQ(q().ChosenWords[1], QStringLiteral("abc"));
    ASSERT_NE(q().PlacedWords[1].Text, QStringLiteral("abc")) << "the long word is placed first";
    auto baseColoured = [this] {
        QStringList words;
        for (int n = 1; n <= q().PlacedCount; ++n)
            if ((q().PlacedWords[static_cast<size_t>(n)].Color & 0xFFFFFFu) == 0x0000FFu)
                words << q().PlacedWords[static_cast<size_t>(n)].Text;
        return words;
    };
    EXPECT_EQ(baseColoured(), QStringList{QStringLiteral("abc")});
    RedrawTagloom(q(), nullptr); // a colour change recolours every word
    EXPECT_EQ(baseColoured(), QStringList{QStringLiteral("abc")});
}

} // namespace
} // namespace qm::test
