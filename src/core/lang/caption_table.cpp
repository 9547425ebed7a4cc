#include "core/lang/caption_table.h"

namespace qm {

namespace {

// Slot n is interface n for n < 100, messages n - 99 for 100..129, temporary
// n - 129 for 130..159, educational n - 159 for 160..189 and interface n - 100
// for 200..349 (see LanguageTexts::slotOf).
constexpr CaptionPair kMainCaptions[] = {
    {"StartBtn", 1},         // "Start"
    {"Start1", 1},           // menu item "Start"
    {"SuperStartBtn", 1},    // "Start" of the supersize panel
    {"GroupBox4Folded", 16}, // "  Color variations "
    {"NoMaskLbl", 62},       // "No mask", the first entry of the mask list
    {"EduNoShapeBox", 170},  // educational 11: " No shape"
    {"CBUseEduText", 177},   // educational 18: " Use my own words for the tagloom"
    {"ShapeBtn", 53},        // topic button "Shape"
    {"PrefsBtn", 262},       // interface 162: menu item and data window "Preferences"
    {"SuperBtn", 345},       // interface 245: menu item and tool window "Supersize text files"
    // The educational column: "Save my shape" (educational 12) and the buttons of its three panels.
    {"EduSaveMaskBtn", 171},
    {"ShapeEduBtn", 53},
    {"ColorEduBtn", 55},
    {"TextEduBtn", 54},
    // The mask editor and the layered mask.
    {"CBPen", 30},          // "Draw"
    {"CBErase", 31},        // "Erase"
    {"ResetMaskBtn", 32},   // "Reset mask"
    {"Resetmask1", 32},     // menu item "Reset mask"
    {"OpenLayerMask", 33},  // menu item "Open Layered mask"
    {"CloseLayerMask", 34}, // menu item "Remove layered mask"
    // Filling the shape (Shape panel): interface 240, 243 and 244, each with a blank in front.
    {"CBFitShape", 340},   // " Fit to shape"
    {"CBWholeShape", 343}, // " Search the whole shape"
    {"CBShrinkFit", 344},  // " Shrink to fit"
};

constexpr HintPair kMainHints[] = {
    {"StartBtn", 1},         {"AmountBar", 2},       {"WordCutBar", 3},       {"RadioBtn1", 4},
    {"RadioBtn2", 5},        {"RadioBtn3", 6},       {"CustomBox", 7},        {"EditBox", 8},
    {"URLBox", 9},           {"MaskBox", 10},        {"CanvasSizeBar", 11},   {"FontSizeBar", 12},
    {"SizeRangeBar", 13},    {"DensityBar", 14},     {"SizeEngineBox", 15},   {"QualityBox", 16},
    {"OptimBox", 17},        {"WordAngleBar", 18},   {"ProbabilityBar", 19},  {"RandomAngleBox", 20},
    {"CBRotate", 21},        {"FontsBox", 22},       {"RandomFontBox", 23},   {"BoldBtn", 24},
    {"ItalicBtn", 25},       {"AliasBtn", 26},       {"ColorsBar", 27},       {"ColorDistanceBar", 28},
    {"RandomBar", 29},       {"GifColorBox", 30},    {"BackColorBar", 31},    {"CustomBar", 32},
    {"PictureBox", 33},      {"CBAsMask", 34},       {"BendBox", 35},         {"CBShuffle", 36},
    {"CBEducat", 37},        {"CBUpdate", 38},       {"ZoomBar", 39},         {"ResetMaskBtn", 40},
    {"PenThickBar", 41},     {"CBPen", 42},          {"CBErase", 43},         {"SuperStartBtn", 44},
    {"EduAmountBar", 2},     {"EduFontSizeBar", 12}, {"EduSizeRangeBar", 13}, {"EduDensitybar", 14},
    {"EduWordAngleBar", 18}, {"GifColorEduBox", 30}, {"BackColorEduBar", 31}, {"RBMask1", 45},
    {"RBMask2", 46},         {"MaskImgView", 47},
    // Filling the shape.
    {"CBFitShape", 190},     {"CBWholeShape", 191},  {"CBShrinkFit", 192},    {"MinSizeBar", 193},
};

} // namespace

std::span<const CaptionPair> MainCaptionTable()
{
    return kMainCaptions;
}

std::span<const HintPair> MainHintTable()
{
    return kMainHints;
}

} // namespace qm
