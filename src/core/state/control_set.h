/*
 * Holds the state of the main window as members that exist with or without a window. Each control
 * is created with its name and the ControlRegistry it belongs to, and starts from the values
 * written here; start-up then reads the settings file and the default project over them and runs
 * the change handlers. Program code uses the members directly, as the status clock does with
 * DatePanel and the update timer with CBUpdate. Declaration order matters, since some members are
 * handed earlier ones.
 */
#pragma once

// Every control of the main window that carries state, under its design name,
// with its design values. Grouped by the page or panel that shows it. A face
// (the window, the command line, a test) reaches them by member or by name
// through findControl(). Handlers are attached by bindHandlers() (handlers.cpp).

#include "core/state/controls.h"
#include "core/state/thumbnail_list.h"

namespace qm {

// The built-in list of base font sizes, in points.
QStringList fontSizeItems();

// The ControlRegistry base is built before the members, so a control's initializer can already
// hand it over as *this. Members are then built from top to bottom, which is why a RadioGroup
// stands above its buttons: moved below them, it would be used before it exists. The string in an
// initializer repeats the member name and has to stay equal to it, or lookup by name and access by
// member part ways.
struct Controls : ControlRegistry {
    // --- Start, menus and status bar --------------------------------------------------
    Button StartBtn{*this, "StartBtn", QStringLiteral("Start")};
    MenuItem Start1{*this, "Start1", QStringLiteral("Start")};
    MenuItem SaveData{*this, "SaveData", QStringLiteral("Save raw data")};
    MenuItem LoadProject1{*this, "LoadProject1", QStringLiteral("Load project")};
    MenuItem SaveProject1{*this, "SaveProject1", QStringLiteral("Save project")};
    MenuItem IncreaseAmount{*this, "IncreaseAmount", QStringLiteral("Override amount")};
    MenuItem Savepicture1{*this, "Savepicture1", QStringLiteral("Save picture")};
    MenuItem Savemask1{*this, "Savemask1", QStringLiteral("Save mask")};
    MenuItem Saveasmetafile1{*this, "Saveasmetafile1", QStringLiteral("Save as windows metafile")};
    MenuItem SaveasPDF1{*this, "SaveasPDF1", QStringLiteral("Save as Acrobat file")};
    MenuItem SaveasSVG1{*this, "SaveasSVG1", QStringLiteral("Save as SVG")};
    // Commands of the window's menus and topic column, so the language file can caption them.
    MenuItem NewTextFile{*this, "NewTextFile", QStringLiteral("New text file")};
    MenuItem EditTextFile1{*this, "EditTextFile1", QStringLiteral("Edit text file")};
    MenuItem URL1{*this, "URL1", QStringLiteral("URL...")};
    MenuItem Newexclusionlist1{*this, "Newexclusionlist1", QStringLiteral("New exclusion list")};
    MenuItem Discardexclusionlist1{*this, "Discardexclusionlist1", QStringLiteral("Discard exclusion list")};
    MenuItem Openpicture1{*this, "Openpicture1", QStringLiteral("Open picture")};
    MenuItem Loadmask1{*this, "Loadmask1", QStringLiteral("Load mask")};
    MenuItem Savevideo1{*this, "Savevideo1", QStringLiteral("Save video")};
    MenuItem Printpicture1{*this, "Printpicture1", QStringLiteral("Print picture")};
    MenuItem Exit1{*this, "Exit1", QStringLiteral("Exit")};
    MenuItem SuperBtn{*this, "SuperBtn", QStringLiteral("Supersize text files")};
    MenuItem PrefsBtn{*this, "PrefsBtn", QStringLiteral("Preferences")};
    MenuItem Skin1{*this, "Skin1", QStringLiteral("Skin")};
    // bindShellHandlers gives this item its click handler, which passes the item to ShowWebUpdate
    // as sender; the check started by UpdateTimerTick passes null instead.
    MenuItem Webupdate1{*this, "Webupdate1", QStringLiteral("Web update")};
    MenuItem Openmaskfolder1{*this, "Openmaskfolder1", QStringLiteral("Open mask folder")};
    MenuItem Opensavefolder1{*this, "Opensavefolder1", QStringLiteral("Open save folder")};
    MenuItem Opentextfolder1{*this, "Opentextfolder1", QStringLiteral("Open text folder")};
    MenuItem Openpicturefolder1{*this, "Openpicturefolder1", QStringLiteral("Open picture folder")};
    MenuItem Openprojectfolder1{*this, "Openprojectfolder1", QStringLiteral("Open project folder")};
    MenuItem Help1{*this, "Help1", QStringLiteral("Help")};
    MenuItem Contactus1{*this, "Contactus1", QStringLiteral("Contact us")};
    MenuItem Aboutus1{*this, "Aboutus1", QStringLiteral("About us")};
    Button ShapeBtn{*this, "ShapeBtn", QStringLiteral("Shape")};
    Button ColorBtn{*this, "ColorBtn", QStringLiteral("Colours")};
    Button PictureBtn{*this, "PictureBtn", QStringLiteral("Picture")};
    Button VideoBtn{*this, "VideoBtn", QStringLiteral("Video")};
    Button ExtraBtn{*this, "ExtraBtn", QStringLiteral("Extra")};
    Button BendBtn{*this, "BendBtn", QStringLiteral("Curves")};
    // Start-up writes " Ready" here before it prepares the fonts. During a job ShowDate replaces
    // the text with the time left, such as " 01:30", once the gauge is above 0.
    Label StatusPanel{*this, "StatusPanel"};
    Label DataPanel{*this, "DataPanel"};
    Label TypePanel{*this, "TypePanel"};
    Label ExclPanel{*this, "ExclPanel", QStringLiteral("No exclusions")};
    Label TextFilePanel{*this, "TextFilePanel"};
    Label projectPanel{*this, "projectPanel"};
    // This panel and DatePanel are rewritten by each ShowDate call, so a text put here from
    // elsewhere lasts only until the next tick.
    Label RAMPanel{*this, "RAMPanel"};
    Label DatePanel{*this, "DatePanel"};
    Label WindowCaption{*this, "WindowCaption", QStringLiteral("Quillmark")};
    ComboBox CBMetric{*this, "CBMetric", {QStringLiteral("Metric"), QStringLiteral("ANSI")}, 0};

    // --- Text page: word lists and analysis -------------------------------------------
    Slider AmountBar{*this, "AmountBar", 1, 250, 50};
    Label AmountLbl{*this, "AmountLbl", QStringLiteral("Amount: 50")};
    CheckBox CustomBox{*this, "CustomBox", QStringLiteral(" Use custom")};
    EditField WordEdit{*this, "WordEdit", QStringLiteral("Custom word")};
    CheckBox EditBox{*this, "EditBox", QStringLiteral(" Use edited values")};
    CheckBox CBInvertChars{*this, "CBInvertChars", QStringLiteral(" Invert words")};
    // The three numbers are the lowest position, the highest and the start: 1 to 10, starting at
    // 3. The caption of WordCutLbl repeats the 3 as fixed text, so the two have to be changed
    // together.
    Slider WordCutBar{*this, "WordCutBar", 1, 10, 3};
    Label WordCutLbl{*this, "WordCutLbl", QStringLiteral("Min word length: 3")};
    // The group ties its buttons into one choice. In each group of this struct exactly one button
    // is created with true, here RadioBtn2, so a choice exists before any settings are read.
    RadioGroup CaseModeGroup;
    RadioButton RadioBtn1{*this, "RadioBtn1", QStringLiteral(" All capitals"), CaseModeGroup};
    RadioButton RadioBtn2{*this, "RadioBtn2", QStringLiteral(" No change"), CaseModeGroup, true};
    RadioButton RadioBtn3{*this, "RadioBtn3", QStringLiteral(" All Lowercase"), CaseModeGroup};
    CheckBox CBEx1{*this, "CBEx1", QString()};
    CheckBox CBEx2{*this, "CBEx2", QString()};
    CheckBox CBEx3{*this, "CBEx3", QString()};
    CheckBox CBEx4{*this, "CBEx4", QString()};
    EditField Except1{*this, "Except1", QStringLiteral("@ # $ % & ! ?")};
    EditField Except2{*this, "Except2", QStringLiteral("* _ - + = ^ < >")};
    // The doubled backslash is C++ escaping: the field holds a single one, between the | and the
    // /.
    EditField Except3{*this, "Except3", QStringLiteral("( ) { [ } ] | \\ /")};
    EditField Except4{*this, "Except4", QStringLiteral(": ; \" , . '")};
    // Starts empty, and unlike Except1 to Except4 it has no CBEx box with the same number.
    EditField Except5{*this, "Except5"};
    EditField PuncEdit{*this, "PuncEdit"};
    ListBox UsedChars{*this, "UsedChars"};
    Button EachBtn{*this, "EachBtn", QStringLiteral("Analyse each character")};
    Button TransferBtn{*this, "TransferBtn", QStringLiteral(">>")};
    CheckBox URLBox{*this, "URLBox", QStringLiteral("URL")};
    EditField URL{*this, "URL", QStringLiteral("http://www.example.com/")};
    Grid StringGrid{*this, "StringGrid", 5, 2};
    Grid FreqGrid{*this, "FreqGrid", 4, 2};
    Label Label5{*this, "Label5", QStringLiteral("Unique words: 0")};
    Label Label3{*this, "Label3", QStringLiteral("Lines: 0")};
    EditField BendText{*this, "BendText", QStringLiteral("My text to curve")};

    // --- Supersize texts ----------------------------------------------------------------
    ListBox SuperListBox{*this, "SuperListBox"};
    Slider ProgGauge{*this, "ProgGauge", 0, 100, 0};
    EditField SuperEdit{*this, "SuperEdit", QStringLiteral("<file name>")};
    Button SuperStartBtn{*this, "SuperStartBtn", QStringLiteral("Start")};
    Button OpenSuperBtn{*this, "OpenSuperBtn", QStringLiteral("Open supersize file")};
    CheckBox OpenFreqFile{*this, "OpenFreqFile", QStringLiteral(" Open frequency file")};

    // --- Shape: canvas, sizes, mask -------------------------------------------------
    ComboBox MaskBox{*this, "MaskBox"};
    // This preview (228 by 161) and the editor's MaskImgView (725 by 513) both have a ratio of
    // about 1.41 to 1, so one mask fits either without visible distortion. A new size for one of
    // them should keep that ratio.
    ImageView MaskImg32{*this, "MaskImg32", 228, 161};
    Label NoMaskLbl{*this, "NoMaskLbl", QStringLiteral("No mask")};
    Slider CanvasSizeBar{*this, "CanvasSizeBar", 1, 8, 1};
    Label CanvasSizeLbl{*this, "CanvasSizeLbl", QStringLiteral("Canvas size: A5")};
    Label SizeLbl{*this, "SizeLbl", QStringLiteral("Output size: 21 x 29 cm (A4)")};
    // Positions are tenths of the factor in the caption: 10 is 1.0x, so the range from 5 to 60
    // means 0.5x to 6.0x.
    Slider FontSizeBar{*this, "FontSizeBar", 5, 60, 10};
    Label FontSizeLbl{*this, "FontSizeLbl", QStringLiteral("Font size: 1.0x")};
    // The start, 3, is the middle of five steps and is captioned with a word instead of a number,
    // so code that updates the caption needs a text for each step.
    Slider SizeRangeBar{*this, "SizeRangeBar", 1, 5, 3};
    Label SizeRangeLbl{*this, "SizeRangeLbl", QStringLiteral("Size range: normal")};
    Slider DensityBar{*this, "DensityBar", 10, 100, 50};
    Label DensityLbl{*this, "DensityLbl", QStringLiteral("Density: 50%")};
    // The start is an index counted from 0, not a size: 12 is index 0, 32 is index 10 and 56 is
    // index 14. Changing the list in fontSizeItems therefore moves the starting size.
    ComboBox FontSizeBox{*this, "FontSizeBox", fontSizeItems(), 14};
    // Four curves by rank, the same four by frequency, then random. Index 5 is "Steep freq.";
    // adding 4 to a rank index gives the same curve by frequency (1, "Steep rank", becomes 5),
    // which holds only while this order stays.
    ComboBox SizeEngineBox{*this,
                           "SizeEngineBox",
                           {QStringLiteral("Steepest rank"), QStringLiteral("Steep rank"),
                            QStringLiteral("Curved rank"), QStringLiteral("Straight rank"),
                            QStringLiteral("Steepest freq."), QStringLiteral("Steep freq."),
                            QStringLiteral("Curved freq."), QStringLiteral("Straight freq."),
                            QStringLiteral("At random")},
                           5};
    // The start, index 4, is "Best". Entry 0, "Automatic", is not a step of quality, so the order
    // from fast to slow begins at index 1.
    ComboBox QualityBox{*this,
                        "QualityBox",
                        {QStringLiteral("Automatic"), QStringLiteral("Good enough (fast)"), QStringLiteral("Good"),
                         QStringLiteral("Better"), QStringLiteral("Best"), QStringLiteral("Excellent (slow)")},
                        4};
    ComboBox OptimBox{*this,
                      "OptimBox",
                      {QStringLiteral("None"), QStringLiteral("Word area only"), QStringLiteral("Force 100%")},
                      1};
    CheckBox CBRotate{*this, "CBRotate", QStringLiteral(" Rotate paper")};
    CheckBox RandomAngleBox{*this, "RandomAngleBox", QStringLiteral(" Random angle")};
    Slider WordAngleBar{*this, "WordAngleBar", 0, 90, 0};
    Label WordAngleLbl{*this, "WordAngleLbl", QStringLiteral("Word angle: 0")};
    // Worded as a negative: by its caption, a tick turns the random orientation off, so the sense
    // is the reverse of what the name suggests.
    CheckBox CBRandAngle{*this, "CBRandAngle", QStringLiteral(" Don't randomize word orientation")};
    Slider ProbabilityBar{*this, "ProbabilityBar", 0, 100, 50};
    Label ProbabilityLbl{*this, "ProbabilityLbl", QStringLiteral("Ratio H/V: 50%")};
    CheckBox CBAnimate{*this, "CBAnimate", QStringLiteral(" Animate")};
    // Filling the shape: off in the design, so that projects without them draw as before.
    CheckBox CBFitShape{*this, "CBFitShape", QStringLiteral(" Fit to shape")};
    CheckBox CBWholeShape{*this, "CBWholeShape", QStringLiteral(" Search the whole shape")};
    CheckBox CBShrinkFit{*this, "CBShrinkFit", QStringLiteral(" Shrink to fit")};
    Slider MinSizeBar{*this, "MinSizeBar", 4, 24, 7}; // points
    Label MinSizeLbl{*this, "MinSizeLbl", QStringLiteral("Smallest size: 7 pt")};

    // --- Mask editor --------------------------------------------------------------------
    ImageView MaskImgView{*this, "MaskImgView", 725, 513};
    RadioGroup PenModeGroup;
    // CBPen and CBErase are radio buttons, although the CB prefix mostly stands on check boxes
    // here. Their group is separate from MaskBandGroup, so either pen mode combines with either
    // mask: four combinations in all.
    RadioButton CBPen{*this, "CBPen", QStringLiteral("Draw"), PenModeGroup, true};
    RadioButton CBErase{*this, "CBErase", QStringLiteral("Erase"), PenModeGroup};
    RadioGroup MaskBandGroup;
    RadioButton RBMask1{*this, "RBMask1", QStringLiteral("Mask 1"), MaskBandGroup, true};
    RadioButton RBMask2{*this, "RBMask2", QStringLiteral("Mask 2"), MaskBandGroup};
    Slider PenThickBar{*this, "PenThickBar", 10, 100, 50};
    Label PenThickLbl{*this, "PenThickLbl", QStringLiteral("Pen thickness: 50")};
    // This button and the menu item Resetmask1 share a caption but are separate controls; a click
    // handler attached to one does not serve the other.
    Button ResetMaskBtn{*this, "ResetMaskBtn", QStringLiteral("Reset mask")};
    // The menu commands of the mask editor and of the layered mask.
    MenuItem Resetmask1{*this, "Resetmask1", QStringLiteral("Reset mask")};
    MenuItem OpenLayerMask{*this, "OpenLayerMask", QStringLiteral("Open Layered mask")};
    MenuItem CloseLayerMask{*this, "CloseLayerMask", QStringLiteral("Remove layered mask")};

    // --- Picture and picture-as-mask ----------------------------------------------------
    CheckBox PictureBox{*this, "PictureBox", QStringLiteral(" Use colors from picture")};
    RadioGroup PictureModeGroup;
    RadioButton RadioBlack{*this, "RadioBlack", QStringLiteral(" Black"), PictureModeGroup, true};
    RadioButton RadioWhite{*this, "RadioWhite", QStringLiteral(" White"), PictureModeGroup};
    CheckBox CBAsMask{*this, "CBAsMask", QStringLiteral(" As mask")};
    CheckBox CBBlackOutline{*this, "CBBlackOutline", QStringLiteral(" Black outline")};
    Slider GrayPointBar{*this, "GrayPointBar", 50, 200, 160};
    ImageView PictureImg{*this, "PictureImg"};
    CheckBox CBDual{*this, "CBDual", QStringLiteral(" Apply multiple sources")};

    // --- Fonts ----------------------------------------------------------------------------
    ComboBox FontsBox{*this, "FontsBox"};
    // The font lists have no design entries, and a start with StartParts::fonts off skips the font
    // scan, so code that uses FontsBox or its neighbours has to cope with empty lists.
    ComboBox FontsSelBox{*this, "FontsSelBox"};
    ListBox SelFontsList{*this, "SelFontsList"};
    ListBox SelIndexList{*this, "SelIndexList"};
    CheckBox RandomFontBox{*this, "RandomFontBox", QStringLiteral(" Random font")};
    CheckBox BoldBtn{*this, "BoldBtn", QStringLiteral(" Bold")};
    CheckBox ItalicBtn{*this, "ItalicBtn", QStringLiteral(" Italic")};
    // The last argument is the ticked state, so antialiasing starts on; check boxes that leave the
    // argument out start off.
    CheckBox AliasBtn{*this, "AliasBtn", QStringLiteral(" Antialiased"), true};
    // IncBtn and DecBtn have the same caption, so only the name tells them apart; code that picked
    // a button by its caption would confuse them.
    Button IncBtn{*this, "IncBtn", QStringLiteral("A")};
    Button DecBtn{*this, "DecBtn", QStringLiteral("A")};
    Button AddFontBtn{*this, "AddFontBtn", QStringLiteral("Add")};
    Button DelFontBtn{*this, "DelFontBtn", QStringLiteral("Delete")};
    Button AddAllFontsBtn{*this, "AddAllFontsBtn", QStringLiteral("Add all")};
    Button DelAllFontsBtn{*this, "DelAllFontsBtn", QStringLiteral("Delete all")};
    Button FontBtn{*this, "FontBtn", QStringLiteral("Print font examples")};

    // --- Colour variations ------------------------------------------------------------------
    HsvBox HSVBox{*this, "HSVBox", 35, 80, 80};
    Slider ColorsBar{*this, "ColorsBar", 1, 10, 3};
    // ColorsLbl, ColorDistanceLbl and RandomLbl get no caption here, so their texts have to come
    // from code that knows the slider positions.
    Label ColorsLbl{*this, "ColorsLbl"};
    Slider ColorDistanceBar{*this, "ColorDistanceBar", 0, 100, 10};
    Label ColorDistanceLbl{*this, "ColorDistanceLbl"};
    Slider RandomBar{*this, "RandomBar", 0, 40, 4};
    Label RandomLbl{*this, "RandomLbl"};
    CheckBox CBNoCols{*this, "CBNoCols", QStringLiteral(" No colours")};
    // Another negative: ticked means the palette colours are not randomized, so code that asks
    // whether to randomize has to invert checked().
    CheckBox CBRandColor{*this, "CBRandColor", QStringLiteral(" Don't randomize 'Palette' colors")};
    // This box and SchemeBox are independent check boxes, not buttons of a RadioGroup, so nothing
    // in their declaration keeps both from being ticked at once; where only one may count, a
    // handler has to see to it.
    CheckBox ColorBox{*this, "ColorBox", QStringLiteral(" Use this color variation")};
    ColourSwatch BackShape{*this, "BackShape", 0xFFFFFFu};
    ColourSwatch BackPanel{*this, "BackPanel", 0x000000u};
    ColourSwatch Panel12{*this, "Panel12", 0xFFFFFFu};
    ImageView PaletteImg{*this, "PaletteImg", 113, 22};
    // Created 0 pixels wide and 18 high, so it has no area until a width is set, and drawing code
    // has to allow for an empty image.
    ImageView EditImg{*this, "EditImg", 0, 18};
    Label EditLbl{*this, "EditLbl"};
    CheckBox GroupBox4Folded{*this, "GroupBox4Folded", QStringLiteral("  Color variations ")};
    CheckBox GroupBox7Folded{*this, "GroupBox7Folded", QStringLiteral("  Color schemes ")};

    // --- Colour schemes ------------------------------------------------------------------
    HsvBox SchemeHSVBox{*this, "SchemeHSVBox", 80, 99, 99};
    CheckBox SchemeBox{*this, "SchemeBox", QStringLiteral(" Use this color scheme")};
    ComboBox ColorSchemeBox{*this,
                            "ColorSchemeBox",
                            {QStringLiteral("One color"), QStringLiteral("Compelementary"), QStringLiteral("Triad"),
                             QStringLiteral("Tetrad"), QStringLiteral("Analogic"),
                             QStringLiteral("Accented analogic")},
                            2};
    // The position is the angle shown in the caption: 30 is captioned 30°, and the slider covers
    // 20 to 90.
    Slider ColorShiftBar{*this, "ColorShiftBar", 20, 90, 30};
    Label ColorShiftLbl{*this, "ColorShiftLbl", QStringLiteral("30°")};
    ImageView SchemeImg32{*this, "SchemeImg32", 149, 30};
    ColourSwatch SchemePanel{*this, "SchemePanel", 0xFFFFFFu};

    // --- Palettes and personal colours ------------------------------------------------------
    ComboBox GifColorBox{*this, "GifColorBox", {}, -1, QStringLiteral("acorns")};
    // Has the same range as BackColorEduBar, 0 to 16, so a position can be copied between the two
    // layouts unchanged.
    Slider BackColorBar{*this, "BackColorBar", 0, 16, 0};
    ImageView PaletteImg32{*this, "PaletteImg32", 224, 21};
    // The range excludes 0, so a number of colours taken from this slider can be divided by.
    // Label14 repeats the start, 2, as fixed text.
    Slider CustomBar{*this, "CustomBar", 1, 8, 2};
    Label Label14{*this, "Label14", QStringLiteral("Number of colors: 2")};
    ImageView CustomImg24{*this, "CustomImg24", 231, 21};
    // Not to be confused with CustomBox, which belongs to the custom word on the text page. Both
    // are check boxes, so using the wrong one still compiles.
    CheckBox CustomBox2{*this, "CustomBox2", QString()};
    Button CustomSaveBtn{*this, "CustomSaveBtn", QStringLiteral("Save")};

    // --- Colour effect ---------------------------------------------------------------------
    CheckBox CBColorFX{*this, "CBColorFX", QStringLiteral(" Use color effect")};
    CheckBox CBLumOnly{*this, "CBLumOnly", QStringLiteral(" Luminance only")};
    ColourSwatch BaseColor{*this, "BaseColor", 0x0000FFu};
    ImageView FillColor{*this, "FillColor", 171, 21};
    ColourSwatch Panel11{*this, "Panel11", 0xFFFFFFu};
    Label ColorFXLbl{*this, "ColorFXLbl", QStringLiteral("Click on the colorpatches to set the colors")};

    // --- Character bending -------------------------------------------------------------------
    CheckBox BendBox{*this, "BendBox", QStringLiteral(" Activate character bending")};
    RadioGroup BendTypeGroup;
    RadioButton RBCirc{*this, "RBCirc", QStringLiteral(" Circular"), BendTypeGroup, true};
    RadioButton RBWave{*this, "RBWave", QStringLiteral(" Wave"), BendTypeGroup};
    RadioButton RBPara{*this, "RBPara", QStringLiteral(" Parabolic"), BendTypeGroup};
    RadioButton RBCros{*this, "RBCros", QStringLiteral(" Crossword"), BendTypeGroup};
    Slider BendBar1{*this, "BendBar1", 30, 300, 110};
    Slider BendBar2{*this, "BendBar2", -180, 180, -180};
    Slider BendBar3{*this, "BendBar3", 50, 200, 100};
    Label BendLbl1{*this, "BendLbl1", QStringLiteral("Curvature: 50")};
    Label BendLbl2{*this, "BendLbl2", QStringLiteral("Angle: 45")};
    Label BendLbl3{*this, "BendLbl3", QStringLiteral("Kerning: 100")};
    ImageView Viewer32{*this, "Viewer32", 259, 223};

    // --- Video --------------------------------------------------------------------------------
    CheckBox CBShuffle{*this, "CBShuffle", QStringLiteral(" Activate Video")};
    RadioGroup FrameRateGroup;
    // The three rates are radio buttons as well, despite the CB prefix; 24 is the choice until
    // settings or a project change it.
    RadioButton CB24{*this, "CB24", QStringLiteral("24"), FrameRateGroup, true};
    RadioButton CB25{*this, "CB25", QStringLiteral("25"), FrameRateGroup};
    RadioButton CB30{*this, "CB30", QStringLiteral("30"), FrameRateGroup};
    // Start-up runs VidBarChange after the settings and the default project have been read, so
    // that the video captions follow a position that came from there and not just the 5 written
    // here.
    Slider VidBar{*this, "VidBar", 3, 60, 5};
    Label VidBarLbl{*this, "VidBarLbl", QStringLiteral("Length: 5")};
    Slider VidExplBar{*this, "VidExplBar", 5, 29, 14};
    Label VidExplLbl{*this, "VidExplLbl", QStringLiteral("Explosion: 10")};
    CheckBox CBLeadIn{*this, "CBLeadIn", QStringLiteral(" Lead in"), true};
    CheckBox CBLeadOut{*this, "CBLeadOut", QStringLiteral(" Lead out"), true};
    NumberField InLen{*this, "InLen", 0, 5, 0};
    NumberField OutLen{*this, "OutLen", 0, 5, 0};
    // Index 1 is 16:9. The first three entries are ratios and the last, HD, is not, so code cannot
    // split every entry at a colon.
    ComboBox VideoTypeBox{*this,
                          "VideoTypeBox",
                          {QStringLiteral("4:3"), QStringLiteral("16:9"), QStringLiteral("16:10"), QStringLiteral("HD")},
                          1};
    ComboBox VideoSizesBox{*this, "VideoSizesBox"};
    // The one built-in entry keeps index 0 valid even when StartParts leaves out the codec list
    // and FillCodecList does not run during start-up.
    ComboBox CodecBox{*this, "CodecBox", {QStringLiteral("Uncompressed")}, 0};
    CheckBox CBTest{*this, "CBTest", QStringLiteral(" Test mode")};
    CheckBox CBVidRot{*this, "CBVidRot", QStringLiteral(" Rotation")};
    Slider RotVarBar{*this, "RotVarBar", 3, 72, 9};
    CheckBox CBVidSize{*this, "CBVidSize", QStringLiteral(" Size")};
    Slider SizeVarBar{*this, "SizeVarBar", 0, 30, 2};
    // The range is 1 to 6, starting at 2; 0 is excluded here, unlike in InLen and OutLen, where 0
    // is both the lowest value and the start.
    NumberField CycleEdit{*this, "CycleEdit", 1, 6, 2};
    CheckBox CBVidCol{*this, "CBVidCol", QStringLiteral(" Color")};
    CheckBox CBSyncSize{*this, "CBSyncSize", QStringLiteral(" Synchronize"), true};
    CheckBox CBImplode{*this, "CBImplode", QStringLiteral(" Implode"), true};
    RadioGroup VideoPathGroup;
    RadioButton RBPath1{*this, "RBPath1", QStringLiteral(" Linear"), VideoPathGroup, true};
    RadioButton RBPath2{*this, "RBPath2", QStringLiteral(" Spiral"), VideoPathGroup};
    RadioButton RBPath3{*this, "RBPath3", QStringLiteral(" Wave"), VideoPathGroup};
    RadioButton RBPath4{*this, "RBPath4", QStringLiteral(" Curve"), VideoPathGroup};
    Slider VideoBar{*this, "VideoBar", 0, 100, 0};
    Label Label2{*this, "Label2", QStringLiteral("Time:")};

    // --- Viewer -------------------------------------------------------------------------------
    ImageView Viewer{*this, "Viewer"};
    // Position 20 is captioned 100%, so the position is not the percentage itself and must not be
    // used as one without conversion.
    Slider ZoomBar{*this, "ZoomBar", 5, 200, 20};
    Label ZoomLbl{*this, "ZoomLbl", QStringLiteral("100%")};
    Button RedrawBtn{*this, "RedrawBtn", QStringLiteral("Redraw")};
    Button EditBtn{*this, "EditBtn", QStringLiteral("Edit")};
    ColourSwatch EditPanel{*this, "EditPanel", 0xFF00000Fu}; // holds EditLbl and the colour strip EditImg
    ColourSwatch FactBox{*this, "FactBox", 0xE1FFFFu};       // the word inspection box, shown while Alt is held
    Label FactLbl{*this, "FactLbl", QStringLiteral("6 pt: <no word>")};

    // --- Preferences --------------------------------------------------------------------------
    CheckBox CBSysfonts{*this, "CBSysfonts", QStringLiteral(" Load system fonts")};
    CheckBox CBConfirmUndo{*this, "CBConfirmUndo", QStringLiteral(" Ask for undo confirmation")};
    // UpdateTimerTick reads this box just once, at least 4 seconds after start-up ended. Changing
    // it later in the run does not bring that check back, as the timer is off by then.
    CheckBox CBUpdate{*this, "CBUpdate", QStringLiteral(" Check for update at start"), true};
    CheckBox CBEducat{*this, "CBEducat", QStringLiteral(" Educational")};

    // --- Educational layout -------------------------------------------------------------------
    Slider EduAmountBar{*this, "EduAmountBar", 25, 250, 80};
    // Allows 8 to 34 where FontSizeBar allows 5 to 60, so a position such as 50 from the main
    // layout has no equal here and a copy has to be limited to the narrower range. The same goes
    // for EduAmountBar, which begins at 25 and not at 1.
    Slider EduFontSizeBar{*this, "EduFontSizeBar", 8, 34, 15};
    Slider EduSizeRangeBar{*this, "EduSizeRangeBar", 1, 5, 4};
    // Same range as DensityBar, but starting at 55 instead of 50. The small b in "bar" is part of
    // the name, in the member and the string alike.
    Slider EduDensitybar{*this, "EduDensitybar", 10, 100, 55};
    Slider EduWordAngleBar{*this, "EduWordAngleBar", 0, 90, 0};
    ComboBox GifColorEduBox{*this, "GifColorEduBox"};
    Slider BackColorEduBar{*this, "BackColorEduBar", 0, 16, 0};
    ColourSwatch BackEduPanel{*this, "BackEduPanel", 0x000000u};
    Grid EduStringGrid{*this, "EduStringGrid", 3, 51};
    CheckBox CBUseEduText{*this, "CBUseEduText", QStringLiteral(" Use my own words for the tagloom")};
    // Ticked means that no shape is used, so the box has to be read as a negative.
    CheckBox EduNoShapeBox{*this, "EduNoShapeBox", QStringLiteral(" No shape")};
    // The educational column: thumbnails of the mask library and of the pictures,
    // with their scroll bars (positions in pixels of scroll offset), and its buttons.
    ThumbnailList MultiMask{*this, "MultiMask", QSize(112, 80)};
    // As positions are pixels of scroll offset, the 0 to 100 given here is just a starting range;
    // thumbnails that need more than 100 pixels of scrolling need a larger maximum.
    Slider EduShapeScrollBar{*this, "EduShapeScrollBar", 0, 100, 0};
    ThumbnailList MultiPict{*this, "MultiPict", QSize(70, 70)};
    Slider EduPictScrollbar{*this, "EduPictScrollbar", 0, 100, 0};
    Button EduSaveMaskBtn{*this, "EduSaveMaskBtn", QStringLiteral("Save my shape")};
    // ShapeEduBtn and ColorEduBtn repeat the captions of ShapeBtn and ColorBtn under names of
    // their own, so a caption changed there has to be changed here too.
    Button ShapeEduBtn{*this, "ShapeEduBtn", QStringLiteral("Shape")};
    Button ColorEduBtn{*this, "ColorEduBtn", QStringLiteral("Colours")};
    Button TextEduBtn{*this, "TextEduBtn", QStringLiteral("Text")};
    ImageView PaletteEduImg32{*this, "PaletteEduImg32", 229, 22};
    // What the layout switch shows and hides; the window follows these models.
    // EduTab changes at every switch (EducationalLayout says which layout is on).
    Label EduTab{*this, "EduTab"};
    // TabTekst and TabVideo are labels without a text: what counts is whether they are shown,
    // which the window applies to the page.
    Label TabTekst{*this, "TabTekst"};   // the "Text" page
    Label TabVideo{*this, "TabVideo"};   // the "Video player" page
    MenuItem N1{*this, "N1", QString()}; // the separator above the exclusion commands
    // Stands here and not beside Newexclusionlist1 because the layout switch shows and hides it,
    // like the separator N1.
    MenuItem Openexclusionlist1{*this, "Openexclusionlist1", QStringLiteral("Open exclusion list")};
};

} // namespace qm
