// The project file's keys checked against their meaning, key by key: a file
// written by hand is read, and files written by the program are read as text.
// A round trip alone would hide two keys swapped on both sides, and stored
// projects would then open with the wrong settings.

#include "core/project/project_file.h"
#include "support/quillmark_fixture.h"

#include <QFile>
#include <QRegularExpression>

#include <map>

namespace qm::test {
namespace {

// What each Var key stores, from the file format's table (not from the
// program's own key table). Kinds: a check box or radio button (1 or 0), a
// slider position, a list entry, a number field, an RGB colour, or the hue of
// an HSV box. Reserved keys (3, 32 to 39, 96, 99, 100) and Var93 (the
// colour-effect fill colour, no control) are handled apart.
enum class Kind { Check, Position, Entry, Number, Colour, Hue };

struct Key {
    int n;
    const char* control;
    Kind kind;
};

constexpr Key kKeys[] = {
    {1, "IncreaseAmount", Kind::Check},
    {2, "CustomBox", Kind::Check},
    {4, "FontSizeBox", Kind::Entry},
    {5, "CBRotate", Kind::Check},
    {6, "BackShape", Kind::Colour},
    {7, "FontsBox", Kind::Entry},
    {8, "MaskBox", Kind::Entry},
    {9, "SizeEngineBox", Kind::Entry},
    {10, "AmountBar", Kind::Position},
    {11, "GifColorBox", Kind::Entry},
    {12, "ColorBox", Kind::Check},
    {13, "CanvasSizeBar", Kind::Position},
    {14, "ColorDistanceBar", Kind::Position},
    {15, "ColorsBar", Kind::Position},
    {16, "RandomFontBox", Kind::Check},
    {17, "FontSizeBar", Kind::Position},
    {18, "DensityBar", Kind::Position},
    {19, "PenThickBar", Kind::Position},
    {20, "ProbabilityBar", Kind::Position},
    {21, "RandomBar", Kind::Position},
    {22, "WordCutBar", Kind::Position},
    {23, "ZoomBar", Kind::Position},
    {24, "HSVBox", Kind::Colour},
    {25, "SizeRangeBar", Kind::Position},
    {26, "SchemeBox", Kind::Check},
    {27, "SchemeHSVBox", Kind::Hue},
    {28, "ColorShiftBar", Kind::Position},
    {29, "ColorSchemeBox", Kind::Entry},
    {30, "RandomAngleBox", Kind::Check},
    {31, "WordAngleBar", Kind::Position},
    {40, "EduAmountBar", Kind::Position},
    {41, "EduFontSizeBar", Kind::Position},
    {42, "EduSizeRangeBar", Kind::Position},
    {43, "EduDensitybar", Kind::Position},
    {44, "EduWordAngleBar", Kind::Position},
    {45, "GifColorEduBox", Kind::Entry},
    {46, "BackColorEduBar", Kind::Position},
    {47, "RadioBtn1", Kind::Check},
    {48, "RadioBtn2", Kind::Check},
    {49, "RadioBtn3", Kind::Check},
    {50, "PictureBox", Kind::Check},
    {51, "RadioBlack", Kind::Check},
    {52, "RadioWhite", Kind::Check},
    {53, "ItalicBtn", Kind::Check},
    {54, "BoldBtn", Kind::Check},
    {55, "AliasBtn", Kind::Check},
    {56, "RBCirc", Kind::Check},
    {57, "RBWave", Kind::Check},
    {58, "RBPara", Kind::Check},
    {59, "RBCros", Kind::Check},
    {60, "BendBar1", Kind::Position},
    {61, "BendBar2", Kind::Position},
    {62, "BendBar3", Kind::Position},
    {63, "BendBox", Kind::Check},
    {64, "BackColorBar", Kind::Position},
    {65, "CBShuffle", Kind::Check},
    {66, "CBTest", Kind::Check},
    {67, "CB24", Kind::Check},
    {68, "CB25", Kind::Check},
    {69, "CB30", Kind::Check},
    {70, "CBLeadOut", Kind::Check},
    {71, "CBLeadIn", Kind::Check},
    {72, "InLen", Kind::Number},
    {73, "OutLen", Kind::Number},
    {74, "VidExplBar", Kind::Position},
    {75, "VideoTypeBox", Kind::Entry},
    {76, "VideoSizesBox", Kind::Entry},
    {77, "CodecBox", Kind::Entry},
    {78, "CBImplode", Kind::Check},
    {79, "CBSyncSize", Kind::Check},
    {80, "CBVidCol", Kind::Check},
    {81, "CBVidRot", Kind::Check},
    {82, "CBVidSize", Kind::Check},
    {83, "CycleEdit", Kind::Number},
    {84, "RotVarBar", Kind::Position},
    {85, "SizeVarBar", Kind::Position},
    {86, "RBPath1", Kind::Check},
    {87, "RBPath2", Kind::Check},
    {88, "RBPath3", Kind::Check},
    {89, "RBPath4", Kind::Check},
    {90, "CBColorFX", Kind::Check},
    {91, "CBLumOnly", Kind::Check},
    {92, "BaseColor", Kind::Colour},
    {94, "CBRandAngle", Kind::Check},
    {95, "CBRandColor", Kind::Check},
    {97, "QualityBox", Kind::Entry},
    {98, "OptimBox", Kind::Entry},
    {101, "CBEx1", Kind::Check},
    {102, "CBEx2", Kind::Check},
    {103, "CBEx3", Kind::Check},
    {104, "CBEx4", Kind::Check},
    {105, "CBAsMask", Kind::Check},
    {106, "CBBlackOutline", Kind::Check},
    {107, "GrayPointBar", Kind::Position},
};

// The radio groups among the keys: exactly one of each is checked.
const std::vector<std::vector<int>> kRadioGroups = {
    {47, 48, 49}, {51, 52}, {56, 57, 58, 59}, {67, 68, 69}, {86, 87, 88, 89}};

// A well-mixed number for key n in round r, from which each round's setting is
// taken: neighbouring keys and rounds get unrelated settings.
std::uint32_t mixed(int n, int round)
{
    // The final mixing step of MurmurHash3 over key and round.
    std::uint32_t h = static_cast<std::uint32_t>(n) << 8 | static_cast<std::uint32_t>(round);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// The colours of an HSV box set to hue h (a multiple of 60), saturation and
// value 99: one or two channels at 255, the others 0 (red in the low byte).
std::uint32_t pureColour(int hue)
{
    switch (hue) {
    case 0:
        return 0x0000FFu; // red
    case 60:
        return 0x00FFFFu; // yellow
    case 120:
        return 0x00FF00u; // green
    case 180:
        return 0xFFFF00u; // cyan
    case 240:
        return 0xFF0000u; // blue
    default:
        return 0xFF00FFu; // magenta (300)
    }
}

class ProjectKeysTest : public QuillmarkFixture {
protected:
    Control& control(const char* name)
    {
        Control* c = q().findControl(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }

    // The control's value as the file stores it, read through the control's own kind.
    int valueOf(const Key& k)
    {
        Control& c = control(k.control);
        switch (k.kind) {
        case Kind::Check:
            if (auto* radio = dynamic_cast<RadioButton*>(&c))
                return radio->checked() ? 1 : 0;
            if (auto* item = dynamic_cast<MenuItem*>(&c)) // "Override amount" is a menu item
                return item->checked() ? 1 : 0;
            return dynamic_cast<CheckBox&>(c).checked() ? 1 : 0;
        case Kind::Position:
            return dynamic_cast<Slider&>(c).position();
        case Kind::Entry:
            return dynamic_cast<ComboBox&>(c).itemIndex();
        case Kind::Number:
            return dynamic_cast<NumberField&>(c).value();
        case Kind::Colour:
            if (auto* hsv = dynamic_cast<HsvBox*>(&c)) {
                EXPECT_EQ(hsv->hue() % 60, 0) << "only pure hues are known here";
                EXPECT_EQ(hsv->saturation(), 99);
                EXPECT_EQ(hsv->value(), 99);
                return static_cast<int>(pureColour(hsv->hue()));
            }
            return static_cast<int>(dynamic_cast<ColourSwatch&>(c).colour());
        case Kind::Hue:
            return dynamic_cast<HsvBox&>(c).hue();
        }
        return 0;
    }

    void writeProjectFile(const QString& name, const QByteArray& text)
    {
        QFile f(q().folders.ProjectsFolder + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    // The Var keys of a written project, read as plain text.
    std::map<int, int> writtenValues(const QString& pathWithoutExtension)
    {
        QFile f(pathWithoutExtension + QStringLiteral(".mpr"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        std::map<int, int> values;
        const QRegularExpression line(QStringLiteral("^Var(\\d+)=(-?\\d+)\\r?$"));
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QRegularExpressionMatch m = line.match(QString::fromLatin1(raw));
            if (m.hasMatch())
                values[m.captured(1).toInt()] = m.captured(2).toInt();
        }
        return values;
    }
};

// Every key of a project written by hand reaches its control with its value.
TEST_F(ProjectKeysTest, AHandWrittenProjectSetsEachControlFromItsKey)
{
    q().UniqueWordCount = 250; // the amount's range follows the word list
    ASSERT_GT(q().FontsBox.count(), 3);
    ASSERT_GT(q().MaskCount, 2);
    ASSERT_GT(q().GifColorBox.count(), 2);
    // The educational palette list holds the palettes once the educational
    // layout has filled it; here it is given three entries.
    q().GifColorEduBox.setItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    // Values chosen inside each control's range, away from its design value
    // and, where the ranges allow, from one another.
    writeProjectFile(QStringLiteral("hand.mpr"), "[Project]\r\n"
                                                 "Var1=1\r\nVar2=0\r\nVar3=333\r\nVar4=20\r\nVar5=1\r\n"
                                                 "Var6=1193046\r\nVar7=3\r\nVar8=2\r\nVar9=7\r\nVar10=1234\r\n"
                                                 "Var11=2\r\nVar12=1\r\nVar13=6\r\nVar14=64\r\nVar15=7\r\n"
                                                 "Var16=0\r\nVar17=23\r\nVar18=77\r\nVar19=88\r\nVar20=35\r\n"
                                                 "Var21=17\r\nVar22=6\r\nVar23=150\r\nVar24=65280\r\nVar25=2\r\n"
                                                 "Var26=0\r\nVar27=200\r\nVar28=45\r\nVar29=4\r\nVar30=1\r\n"
                                                 "Var31=37\r\nVar32=3200\r\nVar39=3900\r\nVar40=120\r\n"
                                                 "Var41=21\r\nVar42=5\r\nVar43=33\r\nVar44=12\r\nVar45=1\r\n"
                                                 "Var46=9\r\nVar47=0\r\nVar48=0\r\nVar49=1\r\nVar50=0\r\n"
                                                 "Var51=0\r\nVar52=1\r\nVar53=1\r\nVar54=0\r\nVar55=0\r\n"
                                                 "Var56=0\r\nVar57=0\r\nVar58=0\r\nVar59=1\r\nVar60=222\r\n"
                                                 "Var61=-45\r\nVar62=150\r\nVar63=1\r\nVar64=5\r\nVar65=1\r\n"
                                                 "Var66=1\r\nVar67=0\r\nVar68=1\r\nVar69=0\r\nVar70=0\r\n"
                                                 "Var71=1\r\nVar72=3\r\nVar73=4\r\nVar74=21\r\nVar75=0\r\n"
                                                 "Var76=7\r\nVar77=0\r\nVar78=0\r\nVar79=0\r\nVar80=1\r\n"
                                                 "Var81=1\r\nVar82=0\r\nVar83=5\r\nVar84=55\r\nVar85=13\r\n"
                                                 "Var86=0\r\nVar87=0\r\nVar88=1\r\nVar89=0\r\nVar90=1\r\n"
                                                 "Var91=1\r\nVar92=33023\r\nVar93=8405024\r\nVar94=1\r\n"
                                                 "Var95=1\r\nVar96=9600\r\nVar97=3\r\nVar98=2\r\nVar99=9900\r\n"
                                                 "Var100=10000\r\nVar101=1\r\nVar102=0\r\nVar103=1\r\n"
                                                 "Var104=0\r\nVar105=1\r\nVar106=1\r\nVar107=99\r\n"
                                                 "Chars1=@#\r\nChars2=*_\r\nChars3=()\r\nChars4=:;\r\n");
    ReadProject(q(), QStringLiteral("hand.mpr"));

    const std::map<std::string, int> expected = {
        {"IncreaseAmount", 1},
        {"CustomBox", 0},
        {"FontSizeBox", 20},
        {"CBRotate", 1},
        {"BackShape", 0x123456},
        {"FontsBox", 3},
        {"MaskBox", 2},
        {"SizeEngineBox", 7},
        {"AmountBar", 1234},
        {"GifColorBox", 2},
        {"ColorBox", 1},
        {"CanvasSizeBar", 6},
        {"ColorDistanceBar", 64},
        {"ColorsBar", 7},
        {"RandomFontBox", 0},
        {"FontSizeBar", 23},
        {"DensityBar", 77},
        {"PenThickBar", 88},
        {"ProbabilityBar", 35},
        {"RandomBar", 17},
        {"WordCutBar", 6},
        {"ZoomBar", 150},
        {"HSVBox", 0x00FF00},
        {"SizeRangeBar", 2},
        {"SchemeBox", 0},
        {"SchemeHSVBox", 200},
        {"ColorShiftBar", 45},
        {"ColorSchemeBox", 4},
        {"RandomAngleBox", 1},
        {"WordAngleBar", 37},
        {"EduAmountBar", 120},
        {"EduFontSizeBar", 21},
        {"EduSizeRangeBar", 5},
        {"EduDensitybar", 33},
        {"EduWordAngleBar", 12},
        {"GifColorEduBox", 1},
        {"BackColorEduBar", 9},
        {"RadioBtn1", 0},
        {"RadioBtn2", 0},
        {"RadioBtn3", 1},
        {"PictureBox", 0},
        {"RadioBlack", 0},
        {"RadioWhite", 1},
        {"ItalicBtn", 1},
        {"BoldBtn", 0},
        {"AliasBtn", 0},
        {"RBCirc", 0},
        {"RBWave", 0},
        {"RBPara", 0},
        {"RBCros", 1},
        {"BendBar1", 222},
        {"BendBar2", -45},
        {"BendBar3", 150},
        {"BendBox", 1},
        {"BackColorBar", 5},
        {"CBShuffle", 1},
        {"CBTest", 1},
        {"CB24", 0},
        {"CB25", 1},
        {"CB30", 0},
        {"CBLeadOut", 0},
        {"CBLeadIn", 1},
        {"InLen", 3},
        {"OutLen", 4},
        {"VidExplBar", 21},
        {"VideoTypeBox", 0},
        {"VideoSizesBox", 7},
        {"CodecBox", 0},
        {"CBImplode", 0},
        {"CBSyncSize", 0},
        {"CBVidCol", 1},
        {"CBVidRot", 1},
        {"CBVidSize", 0},
        {"CycleEdit", 5},
        {"RotVarBar", 55},
        {"SizeVarBar", 13},
        {"RBPath1", 0},
        {"RBPath2", 0},
        {"RBPath3", 1},
        {"RBPath4", 0},
        {"CBColorFX", 1},
        {"CBLumOnly", 1},
        {"BaseColor", 0x0080FF},
        {"CBRandAngle", 1},
        {"CBRandColor", 1},
        {"QualityBox", 3},
        {"OptimBox", 2},
        {"CBEx1", 1},
        {"CBEx2", 0},
        {"CBEx3", 1},
        {"CBEx4", 0},
        {"CBAsMask", 1},
        {"CBBlackOutline", 1},
        {"GrayPointBar", 99},
    };
    ASSERT_EQ(expected.size(), std::size(kKeys));
    for (const Key& k : kKeys) {
        SCOPED_TRACE(testing::Message() << "Var" << k.n << " " << k.control);
        ASSERT_EQ(expected.count(k.control), 1u);
        EXPECT_EQ(valueOf(k), expected.at(k.control));
    }
    EXPECT_EQ(q().FxColour, 0x804020u) << "Var93";
    // The font size list's entry 20 is 112 points; quality entry 3 gives cells of 6 - 3 pixels.
    EXPECT_EQ(q().BaseFontSize, 112);
    EXPECT_EQ(q().CellSize, 3);
    EXPECT_EQ(q().VideoSizesBox.text(), QStringLiteral("384 x 288")) << "\"4:3\" entry 7: 272 + 7 x 16 wide";
    EXPECT_EQ(q().Except1.text(), QStringLiteral("@#"));
    EXPECT_EQ(q().Except4.text(), QStringLiteral(":;"));
    EXPECT_EQ(q().PuncEdit.text(), QStringLiteral("@#()")) << "groups 1 and 3 are checked";

    // Reserved keys are not applied but written back as they were read.
    QString error;
    ASSERT_TRUE(WriteProject(q(), path(QStringLiteral("again")), &error)) << error.toStdString();
    const std::map<int, int> again = writtenValues(path(QStringLiteral("again")));
    const std::map<int, int> reserved = {{3, 333},   {32, 3200}, {33, 0},     {39, 3900},
                                         {96, 9600}, {99, 9900}, {100, 10000}};
    for (const auto& [n, value] : reserved)
        EXPECT_EQ(again.count(n) ? again.at(n) : -1, value) << "Var" << n;
}

// Each control's state is written under its own key. In each of sixteen
// rounds every control gets a setting drawn from its key and the round, so
// that any two keys differ in some round: two keys swapped in the program's
// table show. The test checks that its rounds did tell every key apart.
TEST_F(ProjectKeysTest, WrittenProjectsStoreEachControlUnderItsKey)
{
    q().UniqueWordCount = 250;
    q().AmountBar.setMax(250);
    q().GifColorEduBox.setItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    std::map<int, std::vector<int>> seen; // key -> value in each round
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        for (const Key& k : kKeys) {
            Control& c = control(k.control);
            const std::uint32_t h = mixed(k.n, round);
            if (auto* box = dynamic_cast<CheckBox*>(&c)) {
                box->setChecked((h >> 20 & 1) != 0);
            } else if (auto* item = dynamic_cast<MenuItem*>(&c)) {
                item->setChecked((h >> 20 & 1) != 0);
            } else if (auto* slider = dynamic_cast<Slider*>(&c)) {
                slider->setPosition(slider->min() + static_cast<int>(h % (slider->max() - slider->min() + 1)));
            } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
                if (combo->count() > 0)
                    combo->setItemIndex(static_cast<int>(h % static_cast<std::uint32_t>(combo->count())));
            } else if (auto* number = dynamic_cast<NumberField*>(&c)) {
                number->setValue(number->min() + static_cast<int>(h % (number->max() - number->min() + 1)));
            } else if (auto* swatch = dynamic_cast<ColourSwatch*>(&c)) {
                swatch->setColour(h & 0xFFFFFFu);
            } else if (auto* hsv = dynamic_cast<HsvBox*>(&c)) {
                hsv->setHsv(k.kind == Kind::Hue ? static_cast<int>(h % 360) : 60 * static_cast<int>(h % 6), 99, 99);
            }
        }
        for (const std::vector<int>& group : kRadioGroups) {
            const int chosen = group[mixed(group.front(), round) % group.size()];
            for (const Key& k : kKeys)
                if (k.n == chosen)
                    dynamic_cast<RadioButton&>(control(k.control)).setChecked(true);
        }
        q().FxColour = mixed(93, round) & 0xFFFFFFu;

        // Whatever the handlers made of the settings, the file holds each
        // control's state under its key.
        std::map<int, int> expected;
        for (const Key& k : kKeys)
            expected[k.n] = valueOf(k);
        expected[93] = static_cast<int>(q().FxColour);
        QString error;
        const QString file = path(QStringLiteral("round%1").arg(round));
        ASSERT_TRUE(WriteProject(q(), file, &error)) << error.toStdString();
        const std::map<int, int> written = writtenValues(file);
        for (const auto& [n, value] : expected) {
            EXPECT_EQ(written.count(n) ? written.at(n) : -1, value) << "Var" << n;
            seen[n].push_back(value);
        }
    }
    std::map<std::vector<int>, int> keyOf;
    for (const auto& [n, values] : seen) {
        const auto [it, added] = keyOf.emplace(values, n);
        EXPECT_TRUE(added) << "Var" << n << " kept the values of Var" << it->second
                           << " in every round: " << testing::PrintToString(values);
    }
}

} // namespace
} // namespace qm::test
