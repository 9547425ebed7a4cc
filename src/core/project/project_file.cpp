/*
 * Saves the picture's settings to an INI file with the extension .mpr and applies such a file to
 * the controls again. One table ties Var numbers to control names: storedValue reads a control
 * into ProjectValues for writing, and applyValue sends a read value back to the control of the
 * same number. ReadProject lets LoadProjectFile accept an existing file before ApplyProject
 * changes a setting. ApplyProject then works in a fixed order, because slider limits, colours and
 * the cell size depend on values that must already be in place.
 */
#include "core/project/project_file.h"

#include "core/colour/colour_effect.h"
#include "core/colour/colour_scheme.h"
#include "core/colour/colour_variation.h"
#include "core/colour/hsv_from_rgb.h"
#include "core/colour/palettes.h"
#include "core/colour/word_colour.h"
#include "core/mask/mask_library.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/word_analysis.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QFileInfo>

namespace qm {

namespace {

const QString kProject = QStringLiteral("Project");
const QString kFonts = QStringLiteral("Fonts");

// The control stored under each Var key, in key order; nullptr marks reserved
// entries and Var93 (the colour-effect fill colour, kept in state).
constexpr const char* kVarControls[108] = {
    nullptr,            // 0 unused
    "IncreaseAmount",   // 1
    "CustomBox",        // 2
    nullptr,            // 3 reserved
    "FontSizeBox",      // 4
    "CBRotate",         // 5
    "BackShape",        // 6
    "FontsBox",         // 7
    "MaskBox",          // 8
    "SizeEngineBox",    // 9
    "AmountBar",        // 10
    "GifColorBox",      // 11
    "ColorBox",         // 12
    "CanvasSizeBar",    // 13
    "ColorDistanceBar", // 14
    "ColorsBar",        // 15
    "RandomFontBox",    // 16
    "FontSizeBar",      // 17
    "DensityBar",       // 18
    "PenThickBar",      // 19
    "ProbabilityBar",   // 20
    "RandomBar",        // 21
    "WordCutBar",       // 22
    "ZoomBar",          // 23
    "HSVBox",           // 24
    "SizeRangeBar",     // 25
    "SchemeBox",        // 26
    "SchemeHSVBox",     // 27 (hue only)
    "ColorShiftBar",    // 28
    "ColorSchemeBox",   // 29
    "RandomAngleBox",   // 30
    "WordAngleBar",     // 31
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, // 32-39 reserved
    "EduAmountBar",     // 40
    "EduFontSizeBar",   // 41
    "EduSizeRangeBar",  // 42
    "EduDensitybar",    // 43
    "EduWordAngleBar",  // 44
    "GifColorEduBox",   // 45
    "BackColorEduBar",  // 46
    "RadioBtn1",        // 47
    "RadioBtn2",        // 48
    "RadioBtn3",        // 49
    "PictureBox",       // 50
    "RadioBlack",       // 51
    "RadioWhite",       // 52
    "ItalicBtn",        // 53
    "BoldBtn",          // 54
    "AliasBtn",         // 55
    "RBCirc",           // 56
    "RBWave",           // 57
    "RBPara",           // 58
    "RBCros",           // 59
    "BendBar1",         // 60
    "BendBar2",         // 61
    "BendBar3",         // 62
    "BendBox",          // 63
    "BackColorBar",     // 64
    "CBShuffle",        // 65
    "CBTest",           // 66
    "CB24",             // 67
    "CB25",             // 68
    "CB30",             // 69
    "CBLeadOut",        // 70
    "CBLeadIn",         // 71
    "InLen",            // 72
    "OutLen",           // 73
    "VidExplBar",       // 74
    "VideoTypeBox",     // 75
    "VideoSizesBox",    // 76
    "CodecBox",         // 77
    "CBImplode",        // 78
    "CBSyncSize",       // 79
    "CBVidCol",         // 80
    "CBVidRot",         // 81
    "CBVidSize",        // 82
    "CycleEdit",        // 83
    "RotVarBar",        // 84
    "SizeVarBar",       // 85
    "RBPath1",          // 86
    "RBPath2",          // 87
    "RBPath3",          // 88
    "RBPath4",          // 89
    "CBColorFX",        // 90
    "CBLumOnly",        // 91
    "BaseColor",        // 92
    nullptr,            // 93 the effect colour (state)
    "CBRandAngle",      // 94
    "CBRandColor",      // 95
    nullptr,            // 96 reserved
    "QualityBox",       // 97
    "OptimBox",         // 98
    nullptr, nullptr,   // 99, 100 reserved
    "CBEx1",            // 101
    "CBEx2",            // 102
    "CBEx3",            // 103
    "CBEx4",            // 104
    "CBAsMask",         // 105
    "CBBlackOutline",   // 106
    "GrayPointBar",     // 107
};

// The numbers here have no control, yet they still travel through the file. ApplyProject reads
// them into ProjectValues and WriteProject leaves those slots alone, so a loaded value is written
// back unchanged. Var93 is not among them although its table entry is nullptr too.
constexpr bool isReserved(int n)
{
    return n == 3 || (n >= 32 && n <= 39) || n == 96 || n == 99 || n == 100;
}

QString varKey(int n)
{
    // The number is not padded, so 7 gives "Var7"; the font keys differ in this.
    return QStringLiteral("Var%1").arg(n);
}

// The groups' default texts when a project has none: the characters without blanks.
const QString kCharDefaults[4] = {QStringLiteral("@#$%&!?"), QStringLiteral("*_-+=^<>"),
                                  QStringLiteral("(){[}]|\\/"), QStringLiteral(":;\",.'")};

// The control's run-time type decides what is stored: 0 or 1 for the checkable ones, otherwise a
// position, index, number or colour. A name that finds no control, or a control of another type,
// gives 0.
int storedValue(const Quillmark& q, int n)
{
    // This test must come before the table lookup: the entry for 93 is nullptr, so the next test
    // would return the old project value instead of the present colour.
    if (n == 93)
        return static_cast<int>(q.FxColour & 0xFFFFFFu);
    const char* name = kVarControls[n];
    if (!name)
        return q.ProjectValues[static_cast<size_t>(n)];
    const Control* c = q.findControl(QLatin1String(name));
    if (auto* box = dynamic_cast<const CheckBox*>(c))
        return box->checked() ? 1 : 0;
    if (auto* radio = dynamic_cast<const RadioButton*>(c))
        return radio->checked() ? 1 : 0;
    if (auto* item = dynamic_cast<const MenuItem*>(c))
        return item->checked() ? 1 : 0;
    if (auto* slider = dynamic_cast<const Slider*>(c))
        return slider->position();
    if (auto* combo = dynamic_cast<const ComboBox*>(c))
        return combo->itemIndex();
    if (auto* number = dynamic_cast<const NumberField*>(c))
        return number->value();
    // The colour is resolved first, so the file holds a plain colour and not a reference to a
    // system one.
    if (auto* swatch = dynamic_cast<const ColourSwatch*>(c))
        return static_cast<int>(ResolveSystemColour(swatch->colour()));
    // Var27 keeps the hue alone; any other HSV control is packed into a single RGB number, which
    // applyValue unpacks.
    if (auto* hsv = dynamic_cast<const HsvBox*>(c))
        return n == 27 ? hsv->hue() : static_cast<int>(HsvToRgb(hsv->hue(), hsv->saturation(), hsv->value()));
    return 0;
}

// Only a value whose lowest byte is 1 counts as checked.
bool flag(int value)
{
    // For example 1 and 257 (0x101) count as checked, while 0, 2, 256 and -1 do not.
    return (value & 0xFF) == 1;
}

// A list takes only an entry it has: the font list keeps its entry when the
// stored one is beyond its end, the mask list takes at most its editor entry,
// and any other list the nearest entry it has.
void applyListEntry(Quillmark& q, int n, ComboBox& combo, int v)
{
    // Without this return the clamp below would get an upper bound of -1 under a lower bound of 0,
    // which std::clamp does not allow.
    if (combo.count() == 0)
        return;
    if (n == 7) {
        if (v >= 0 && v < combo.count())
            combo.setItemIndex(v);
        return;
    }
    // With a MaskCount of 12 a stored 40 becomes 12; the clamp below then deals with negative
    // values and with a list shorter than that.
    if (n == 8)
        v = std::min(v, q.MaskCount);
    combo.setItemIndex(std::clamp(v, 0, combo.count() - 1));
}

// The counterpart of storedValue: a control type added to one needs a branch in the other. When no
// control is found, c is null, every cast fails and nothing changes.
void applyValue(Quillmark& q, int n, int v)
{
    if (n == 93) {
        q.FxColour = static_cast<std::uint32_t>(v) & 0xFFFFFFu;
        return;
    }
    const char* name = kVarControls[n];
    Control* c = name ? q.findControl(QLatin1String(name)) : nullptr;
    if (auto* box = dynamic_cast<CheckBox*>(c))
        box->setChecked(flag(v));
    else if (auto* radio = dynamic_cast<RadioButton*>(c))
        radio->setChecked(flag(v));
    else if (auto* item = dynamic_cast<MenuItem*>(c))
        item->setChecked(flag(v));
    else if (auto* slider = dynamic_cast<Slider*>(c))
        slider->setPosition(v);
    else if (auto* number = dynamic_cast<NumberField*>(c))
        number->setValue(v);
    else if (auto* swatch = dynamic_cast<ColourSwatch*>(c))
        swatch->setColour(static_cast<std::uint32_t>(v) & 0xFFFFFFu);
    else if (auto* hsv = dynamic_cast<HsvBox*>(c)) {
        // The remainder of a negative number is negative in C++, hence the added 360: -30 becomes
        // 330, and 725 becomes 5. Saturation and value stay as the control has them, since Var27
        // does not store them.
        if (n == 27) {
            hsv->setHsv(((v % 360) + 360) % 360, hsv->saturation(), hsv->value());
        } else {
            const Hsv h = HsvFromRgb(static_cast<std::uint32_t>(v));
            hsv->setHsv(h.hue, h.saturation, h.value);
        }
    } else if (auto* combo = dynamic_cast<ComboBox*>(c)) {
        applyListEntry(q, n, *combo, v);
    }
}

// Takes g from 0 to 3 without checking it, while the file's keys count from 1. The pointer leads
// into q itself, so setting text through it changes the picture's own field.
EditField* charGroup(Quillmark& q, int g)
{
    EditField* groups[4] = {&q.Except1, &q.Except2, &q.Except3, &q.Except4};
    return groups[g];
}

} // namespace

QString ProjectControlName(int n)
{
    // The range is tested before the table is indexed, so any number may be passed in.
    if (n < 1 || n > 107 || !kVarControls[n])
        return {};
    return QLatin1String(kVarControls[n]);
}

bool WriteProject(Quillmark& q, const QString& pathWithoutExtension, QString* error)
{
    const QString path = pathWithoutExtension + QStringLiteral(".mpr");
    IniFile file;
    file.load(path); // other keys of an existing file stay
    // Brings ProjectValues up to date with the controls before the second loop writes it out.
    // Skipped slots keep what the last project put there.
    for (int n = 1; n <= 107; ++n)
        if (!isReserved(n))
            q.ProjectValues[static_cast<size_t>(n)] = storedValue(q, n);
    for (int g = 0; g < 4; ++g)
        file.writeString(kProject, QStringLiteral("Chars%1").arg(g + 1), charGroup(q, g)->text());
    const int amount = q.SelFontsList.count();
    file.writeInteger(kFonts, QStringLiteral("Amount"), amount);
    // A single font is written as an amount only, and ApplyProject likewise looks at the names
    // only above 1. The key number is padded to two places with a space, "Font 1" but "Font10",
    // and the reader must build it the same way.
    if (amount > 1)
        for (int k = 1; k <= amount; ++k)
            file.writeString(kFonts, QStringLiteral("Font%1").arg(k, 2), q.SelFontsList.items()[k - 1]);
    for (int n = 1; n <= 107; ++n)
        file.writeInteger(kProject, varKey(n), q.ProjectValues[static_cast<size_t>(n)]);
    file.writeString(kProject, QStringLiteral("Font"), q.FontsBox.text());
    return file.save(path, error);
}

void ApplyProject(Quillmark& q, const IniFile& file)
{
    // Stays set until the controls and the values derived from them are complete. A return added
    // before the end of the function would have to clear it.
    q.RedrawBusy = true;
    for (int n = 1; n <= 107; ++n)
        q.ProjectValues[static_cast<size_t>(n)] = file.readInteger(kProject, varKey(n), 0);
    auto value = [&q](int n) { return q.ProjectValues[static_cast<size_t>(n)]; };

    q.IncreaseAmount.setChecked(flag(value(1)));
    // The limit has to be right before the loop below sets Var10, or the slider would clamp the
    // stored amount to the old range. With 80 different words the maximum is 80, or 8000 when Var1
    // is checked.
    q.AmountBar.setMax(q.IncreaseAmount.checked() ? 100 * q.UniqueWordCount : q.UniqueWordCount);

    // Var4 and Var64 are held back and set by hand further down; Var101 to Var107 follow in a loop
    // of their own.
    for (int n = 2; n <= 98; ++n)
        if (!isReserved(n) && n != 4 && n != 64)
            applyValue(q, n, value(n));

    // Selected fonts: appended to the list as it stands, then its first entry dropped.
    // A file names at most as many fonts as its font section has keys; a larger
    // amount (a damaged or hostile file) would only repeat the default name,
    // up to two thousand million times.
    const int amount = std::min(file.readInteger(kFonts, QStringLiteral("Amount"), 1),
                                static_cast<int>(file.keys(kFonts).size()));
    // WriteProject's section for three fonts has four keys, as Amount is one itself, so the limit
    // above does not shorten such a list. At 1 or less the present selection stays.
    if (amount > 1) {
        for (int k = 1; k <= amount; ++k) {
            const QString name =
                file.readString(kFonts, QStringLiteral("Font%1").arg(k, 2), QStringLiteral("Arial"));
            // A name that the box does not offer is passed over. SelIndexList takes the box
            // position as text, in step with the name in SelFontsList.
            for (int i = 0; i < q.FontsSelBox.count(); ++i)
                if (q.FontsSelBox.item(i) == name) {
                    q.SelFontsList.append(name);
                    q.SelIndexList.append(QString::number(i));
                }
        }
        // With A in the list and B and C appended, B and C remain. Both lists lose the same
        // position, so names and indexes still match.
        q.SelFontsList.removeAt(0);
        q.SelIndexList.removeAt(0);
    }

    for (int g = 0; g < 4; ++g)
        charGroup(q, g)->setText(file.readString(kProject, QStringLiteral("Chars%1").arg(g + 1), kCharDefaults[g]));
    for (int n = 101; n <= 107; ++n)
        applyValue(q, n, value(n));

    // The flags are numbers kept beside the buttons and are taken from them once the loops have
    // set their state.
    q.BoldFlag = q.BoldBtn.checked() ? 1 : 0;
    q.ItalicFlag = q.ItalicBtn.checked() ? 1 : 0;

    // From here on the work builds on the settings applied above, so it cannot move ahead of the
    // loops.
    SizeShapeChange(q, &q.MaskBox);
    DefineColors(q);
    // The scheme handler does nothing while RedrawBusy is set: build it directly.
    BuildScheme(q);
    DrawColorPatches(q);
    GIFPalette(q, nullptr);
    SetFXColors(q, &q.FillColor);
    // Var64 goes in only now, after the colour steps.
    q.BackColorBar.setPosition(value(64));

    q.PuncEdit.setText(CollectSpecialCharacters(q));

    q.FontSizeBox.setItemIndex(std::clamp(value(4), 0, q.FontSizeBox.count() - 1));
    // Text that is no number gives 0, which the next line turns into a cell size of 1.
    q.BaseFontSize = q.FontSizeBox.text().toInt();
    // A size of 48 gives 2, while 20 gives 0 and is raised to 1, since the cell size serves as a
    // divisor when words are mapped to grid cells.
    q.CellSize = std::max(1, q.BaseFontSize / 24);
    // Any quality entry but the first overrides the size derived from the font: entry 1 gives 5,
    // entry 4 gives 2.
    if (q.QualityBox.itemIndex() > 0)
        q.CellSize = 6 - q.QualityBox.itemIndex();
    q.RedrawBusy = false;
}

QString DefaultProjectFileName(const QString& projectsFolder)
{
    const QString exact = QLatin1String(kDefaultProjectName) + QStringLiteral(".mpr");
    if (QFileInfo::exists(projectsFolder + u'/' + exact))
        return exact;
    // The list is sorted by name, so among several spellings the first in that order wins. The
    // name is returned as the disk has it.
    for (const QString& name : QDir(projectsFolder).entryList(QDir::Files, QDir::Name))
        if (name.compare(exact, Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

ProjectFileProblem LoadProjectFile(const QString& path, IniFile& file, QString* reason)
{
    if (!file.load(path, reason))
        return ProjectFileProblem::Unreadable;
    // Reading without an error is not enough, because ApplyProject would take every missing Var as
    // 0.
    if (file.hasSection(kProject))
        return ProjectFileProblem::None;
    if (reason)
        *reason = QFileInfo(path).size() == 0
                      ? QStringLiteral("\"%1\" is not a Quillmark project: the file is empty").arg(path)
                      : QStringLiteral("\"%1\" is not a Quillmark project: it has no [Project] section").arg(path);
    // Empties the caller's object, so that nothing of the refused file can be applied by mistake.
    file = IniFile();
    return ProjectFileProblem::NotAProject;
}

void ReportRefusedProject(Quillmark& q, const QString& path, ProjectFileProblem problem, const QString& reason)
{
    const QString text = problem == ProjectFileProblem::NotAProject ? q.lang.problems(3).arg(path) : reason;
    MessageDlg(q, text, MessageKind::Warning, MessageButtons::Ok);
}

void ReadProject(Quillmark& q, const QString& fileName)
{
    IniFile file;
    // A project chosen elsewhere is read from the projects folder under the
    // same name; a missing file reads as all defaults.
    const QString path = q.folders.ProjectsFolder + u'/' + QFileInfo(fileName).fileName();
    // A missing file skips the check and goes on with the empty IniFile, which yields the
    // defaults. A file that exists but is refused ends here with the settings and the panel's name
    // untouched.
    if (QFileInfo::exists(path)) {
        QString reason;
        const ProjectFileProblem problem = LoadProjectFile(path, file, &reason);
        if (problem != ProjectFileProblem::None) {
            ReportRefusedProject(q, path, problem, reason);
            return;
        }
    }
    ApplyProject(q, file);
    // Only the last extension is dropped: "a.b.mpr" shows as "a.b".
    const QString baseName = QFileInfo(fileName).completeBaseName();
    q.projectPanel.setText(baseName);
}

} // namespace qm
