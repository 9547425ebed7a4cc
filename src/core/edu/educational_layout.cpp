#include "core/edu/educational_layout.h"

#include "core/colour/colour_variation.h"
#include "core/colour/palettes.h"
#include "core/edu/edu_thumbnails.h"
#include "core/edu/own_words.h"
#include "core/engine/redraw.h"
#include "core/state/quillmark.h"
#include "platform/rounding.h"

namespace qm {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFu;

// The values both switches set: "Steepest rank", canvas size 2 (A5), font size
// entry 20 (112 points).
constexpr int kSizeMethodEntry = 0;
constexpr int kCanvasSize = 2;
constexpr int kFontSizeEntry = 20;
// The most own words a picture can take.
constexpr int kEduAmountMaximum = 250;
// The start button's width in each layout, in design pixels.
constexpr int kEduStartWidth = 135;
constexpr int kNormalStartWidth = 91;

void setFixedSizes(Quillmark& q)
{
    q.SizeEngineBox.setItemIndex(kSizeMethodEntry);
    q.CanvasSizeBar.setPosition(kCanvasSize);
    q.EduFontSizeBar.setPosition(kFontSizeEntry);
    q.FontSizeBox.setItemIndex(kFontSizeEntry);
}

// The menu commands and the page the layout hides.
void showCommands(Quillmark& q, bool on)
{
    for (MenuItem* item :
         {&q.N1, &q.Openexclusionlist1, &q.Newexclusionlist1, &q.Discardexclusionlist1, &q.Savevideo1, &q.SaveasPDF1})
        item->setVisible(on);
    q.TabVideo.setVisible(on);
}

// The columns change places: the window shows the one EducationalLayout names.
void dockColumn(Quillmark& q, bool educational)
{
    q.EducationalLayout = educational;
    q.EduTab.setVisible(educational);
    q.EduTab.notifyChanged();
}

void ownWordsGridHeads(Quillmark& q)
{
    Grid& grid = q.EduStringGrid;
    if (grid.rowCount() < kOwnWordRows + 1)
        grid.setRowCount(kOwnWordRows + 1);
    grid.setCell(0, 0, q.lang.named(QStringLiteral("EduStringGridNo")));
    grid.setCell(1, 0, q.lang.educational(6));
    grid.setCell(2, 0, q.lang.educational(4));
    for (int r = 1; r <= kOwnWordRows; ++r)
        grid.setCell(0, r, QString::number(r));
    grid.notifyChanged();
}

// The extras a class does not need, through their setters.
void simplifySettings(Quillmark& q)
{
    for (CheckBox* box : {&q.RandomFontBox, &q.CustomBox, &q.URLBox, &q.ColorBox, &q.SchemeBox})
        box->setChecked(false);
    q.RadioBtn2.setChecked(true);
    for (CheckBox* box : {&q.CBRandColor, &q.CBRandAngle, &q.CBColorFX, &q.BendBox, &q.CBShuffle, &q.PictureBox})
        box->setChecked(false);
}

} // namespace

int EduStartButtonWidth(const Quillmark& q)
{
    return q.EducationalLayout ? kEduStartWidth : kNormalStartWidth;
}

void SetInstallationType(Quillmark& q, Control* sender)
{
    (void)sender;
    if (!q.StartupFinished)
        return;
    if (q.CBEducat.checked() && !q.EducationalLayout)
        EnterEducational(q);
    else if (!q.CBEducat.checked() && q.EducationalLayout)
        LeaveEducational(q);
}

void EnterEducational(Quillmark& q)
{
    q.TabTekst.setVisible(false);
    dockColumn(q, true);
    q.ColorBox.setChecked(false);
    FillEduPaletteList(q);
    q.StartBtn.setCaption(q.lang.educational(2));
    setFixedSizes(q);
    q.EduAmountBar.setMax(kEduAmountMaximum);
    showCommands(q, false);
    FillMaskThumbnails(q);
    EduBarChange(q);
    EduScrollBarChange(q, &q.EduShapeScrollBar);
    FillPictureThumbnails(q);
    EduBarChange(q);
    EduScrollBarChange(q, &q.EduPictScrollbar);
    ownWordsGridHeads(q);
    // A palette at random, but not the last one.
    q.GifColorEduBox.setItemIndex(q.Random(std::max(1, q.GifColorEduBox.count() - 1)));
    simplifySettings(q);
}

void LeaveEducational(Quillmark& q)
{
    q.TabTekst.setVisible(true);
    dockColumn(q, false);
    q.ColorBox.setChecked(false);
    q.StartBtn.setCaption(q.lang.interface(1));
    setFixedSizes(q);
    showCommands(q, true);
}

void FillEduPaletteList(Quillmark& q)
{
    q.GifColorEduBox.setItems(q.PaletteNames);
    q.GifColorEduBox.setItemIndex(0);
}

void EduBarChange(Quillmark& q, Control* sender)
{
    (void)sender;
    if (!q.EducationalLayout)
        return;
    q.WordAngleBar.setPosition(q.EduWordAngleBar.position());
    q.DensityBar.setPosition(q.EduDensitybar.position());
    q.SizeRangeBar.setPosition(q.EduSizeRangeBar.position());
    q.FontSizeBox.setItemIndex(q.EduFontSizeBar.position());
    q.AmountBar.setPosition(q.EduAmountBar.position());
}

void EduScrollBarChange(Quillmark& q, Control* sender)
{
    if (!q.ThumbScrollSync)
        return;
    if (sender == &q.EduShapeScrollBar)
        q.MultiMask.setScrollOffset(q.EduShapeScrollBar.position());
    else if (sender == &q.EduPictScrollbar)
        q.MultiPict.setScrollOffset(q.EduPictScrollbar.position());
}

void GIFPEduPalette(Quillmark& q, Control* sender)
{
    (void)sender;
    if (!q.EducationalLayout)
        return;
    q.PictureBox.setChecked(false);
    const std::uint32_t before = q.BackEduPanel.colour();
    q.GifColorBox.setItemIndex(q.GifColorEduBox.itemIndex());
    GIFPalette(q, &q.GifColorBox);
    q.BackEduPanel.setColour(q.BackPanel.colour());
    q.PaletteEduImg32.setImage(q.PaletteImg32.image());
    q.BackColorEduBar.setMax(q.BackColorBar.max());
    // The palette ends with white and black: a white background stays white,
    // any other becomes black.
    const int entry = before == kWhite ? q.BackColorEduBar.max() - 1 : q.BackColorEduBar.max();
    const int was = q.BackColorEduBar.position();
    q.BackColorEduBar.setPosition(entry);
    // Unmoved, the bar ran no handler; the background entry still follows the
    // new palette, whose length may differ from the last one's.
    if (q.BackColorEduBar.position() == was)
        BackColorEduBarChange(q, nullptr);
    RedrawTagloom(q, nullptr);
}

void BackColorEduBarChange(Quillmark& q, Control* sender)
{
    if (!q.EducationalLayout)
        return;
    q.PictureBox.setChecked(false);
    const int was = q.BackColorBar.position();
    q.BackColorBar.setPosition(q.BackColorEduBar.position());
    if (q.BackColorBar.position() == was)
        BackColorBarChange(q, nullptr); // the entry may name another colour of a new palette
    q.BackEduPanel.setColour(q.BackPanel.colour());
    if (sender == &q.BackColorEduBar)
        RedrawTagloom(q, nullptr);
}

void SetUseEduText(Quillmark& q, Control* sender)
{
    (void)sender;
    const bool own = q.CBUseEduText.checked();
    q.WordCutBar.setPosition(own ? 1 : 3);
    q.EduSizeRangeBar.setEnabled(!own);
}

} // namespace qm
