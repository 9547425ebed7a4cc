/*
 * Checks that a project survives being written and read back, and that damaged project files still
 * leave the program's state within its limits. The tests put files into the fixture's projects
 * folder and load them with ReadProject, which takes a bare file name, while WriteProject takes a
 * path without the extension. The helpers reach controls by key number or through allControls and
 * tell their kinds apart by dynamic_cast. Expected results come from a snapshot taken beforehand,
 * from the controls' own limits or from fixed values.
 */
#include "core/colour/word_colour.h"
#include "core/project/project_file.h"
#include "core/shell/startup.h"
#include "platform/ini_file.h"
#include "support/quillmark_fixture.h"

#include <QFile>

namespace qm::test {
namespace {

class ProjectFileTest : public QuillmarkFixture {};

// Sets every control of the project table to a value other than its design
// value, so a round trip that forgets one shows.
void setEverythingAway(Quillmark& q)
{
    for (int n = 1; n <= 107; ++n) {
        Control* c = q.findControl(ProjectControlName(n));
        // A key number need not belong to a control; findControl then gives null and the number is
        // skipped.
        if (!c)
            continue;
        // A slider or number field goes to its maximum, or to its minimum if it already stands
        // there, so it moves whenever its range holds more than one value. A control that matches
        // none of these casts keeps its value.
        if (auto* box = dynamic_cast<CheckBox*>(c))
            box->setChecked(!box->checked());
        else if (auto* item = dynamic_cast<MenuItem*>(c))
            item->setChecked(!item->checked());
        else if (auto* slider = dynamic_cast<Slider*>(c))
            slider->setPosition(slider->position() == slider->max() ? slider->min() : slider->max());
        else if (auto* number = dynamic_cast<NumberField*>(c))
            number->setValue(number->value() == number->max() ? number->min() : number->max());
        else if (auto* swatch = dynamic_cast<ColourSwatch*>(c))
            swatch->setColour(0x123456u);
    }
    // One button of each radio group is picked after the loop, so the toggling above cannot change
    // the choice.
    q.RadioBtn3.setChecked(true);
    q.RadioWhite.setChecked(true);
    q.RBPara.setChecked(true);
    q.CB30.setChecked(true);
    q.RBPath4.setChecked(true);
    // This colour has no control, so the loop cannot reach it; snapshot adds it by hand for the
    // same reason.
    q.FxColour = 0x0080FFu;
}

QMap<QString, QString> snapshot(Quillmark& q)
{
    QMap<QString, QString> values;
    for (int n = 1; n <= 107; ++n)
        if (Control* c = q.findControl(ProjectControlName(n)))
            values[c->name()] = c->valueText();
    // The base colour is kept as a colour; the box derives its components from
    // it, so compare the colour.
    values["HSVBox"] = QString::number(HsvToRgb(q.HSVBox.hue(), q.HSVBox.saturation(), q.HSVBox.value()));
    values["FxColour"] = QString::number(q.FxColour);
    return values;
}

TEST_F(ProjectFileTest, WrittenAndReadBackRestoresEveryControlOfTheTable)
{
    setEverythingAway(q());
    // The amount slider's range follows the word list; give it room.
    q().UniqueWordCount = 250;
    // The maximum is raised first, so that 123 lies inside the range when the position is set.
    q().AmountBar.setMax(250);
    q().AmountBar.setPosition(123);
    // The group texts are not among the numbered keys, so snapshot does not hold them and this one
    // is compared separately after reading.
    q().Except2.setText("* _");
    const QMap<QString, QString> before = snapshot(q());
    QString error;
    ASSERT_TRUE(WriteProject(q(), q().folders.ProjectsFolder + "/roundtrip", &error)) << error.toStdString();

    // Back to the design values, then read.
    Quillmark fresh(host);
    QString startError;
    // A second, newly started instance can get the changed values only from the file. Its word
    // count and slider maximum are set before reading, so that the stored 123 fits.
    ASSERT_TRUE(StartCore(fresh, &startError)) << startError.toStdString();
    fresh.UniqueWordCount = 250;
    fresh.AmountBar.setMax(250);
    ReadProject(fresh, "roundtrip.mpr");
    const QMap<QString, QString> after = snapshot(fresh);
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    EXPECT_EQ(fresh.Except2.text(), "* _");
    EXPECT_EQ(fresh.projectPanel.text(), "roundtrip");
}

TEST_F(ProjectFileTest, MissingKeysReadAsZeroAndSlidersClamp)
{
    // A project whose only key is the minimum word length.
    QFile f(q().folders.ProjectsFolder + "/only22.mpr");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Project]\r\nVar22=5\r\n");
    f.close();
    ReadProject(q(), "only22.mpr");
    EXPECT_EQ(q().WordCutBar.position(), 5);
    EXPECT_EQ(q().DensityBar.position(), q().DensityBar.min());
    // The absent key reads as 0, which lies below this slider's minimum, so it ends at 1.
    EXPECT_EQ(q().CanvasSizeBar.position(), 1);
    EXPECT_EQ(q().Except1.text(), "@#$%&!?") << "a missing group text gives the group's default";
    EXPECT_EQ(q().Except4.text(), ":;\",.'");
}

// Every slider, number field and list of the state stands within its range.
void expectEverythingInRange(Quillmark& q)
{
    for (Control* c : q.allControls()) {
        SCOPED_TRACE(c->name().toStdString());
        if (auto* slider = dynamic_cast<Slider*>(c)) {
            EXPECT_GE(slider->position(), slider->min());
            // A slider whose maximum has dropped below its minimum may stand at the minimum: with
            // limits 1 and 0 the bound is 1.
            EXPECT_LE(slider->position(), std::max(slider->min(), slider->max()));
        } else if (auto* number = dynamic_cast<NumberField*>(c)) {
            EXPECT_GE(number->value(), number->min());
            EXPECT_LE(number->value(), number->max());
        } else if (auto* combo = dynamic_cast<ComboBox*>(c)) {
            EXPECT_GE(combo->itemIndex(), -1);
            // An empty list has a bound of 1, so index 0 passes there as well as -1, which means
            // no selection.
            EXPECT_LT(combo->itemIndex(), std::max(combo->count(), 1));
        }
    }
    // These two are plain fields that follow from list entries, so the loop over the controls does
    // not cover them.
    EXPECT_GE(q.CellSize, 1);
    EXPECT_GT(q.BaseFontSize, 0);
}

// Damaged and hostile files: a file without a project section is refused with
// a message and changes nothing; whatever else a file holds, every control
// ends within its range.
TEST_F(ProjectFileTest, FilesThatAreNoProjectsLeaveEverythingInRange)
{
    QByteArray garbage;
    // The factor is odd, so the 4096 bytes run through all 256 byte values sixteen times, line
    // ends, brackets and NUL included, and are the same on each run.
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 7919 + 13) % 256));
    // Either leaves open whether the file is refused; the range checks and the checks of the
    // chosen outcome still apply.
    enum Kind { NoProject, Project, Either };
    const struct {
        const char* name;
        QByteArray content;
        Kind kind;
    } kCases[] = {
        {"empty", QByteArray(), NoProject},
        {"binary garbage", garbage, NoProject},
        {"garbage inside the section", "[Project]\r\n" + garbage + "\r\nVar13=4\r\n", Project},
        {"NUL bytes", QByteArray("[Project]\0\r\nVar17=\0\0 99\r\nVar10\0=3\r\n", 36), Either},
        {"UTF-16 byte-order mark with an odd tail", QByteArray("\xff\xfe[\0P\0]\0\x00\xd8=", 14), Either},
        {"keys without values", "[Project]\r\nVar10=\r\nVar74=\r\n=5\r\nVar\r\n[Fonts]\r\nAmount=\r\n", Project},
        {"numbers beyond int", "[Project]\r\nVar10=99999999999999999999\r\nVar84=-2147483649\r\nVar83=0x10\r\n",
         Project},
        {"a font amount of two thousand million", "[Project]\r\n[Fonts]\r\nAmount=2147483647\r\nFont 1=Arial\r\n",
         Project},
        {"fonts without a project", "[Fonts]\r\nAmount=3\r\nFont 1=Arial\r\n", NoProject},
        {"section twice", "[Project]\r\nVar74=29\r\n[Project]\r\nVar74=5\r\n[project]\r\nVar74=6\r\n", Project},
    };
    const QString file = q().folders.ProjectsFolder + "/odd.mpr";
    // The program is not reset between cases, so each file is read on top of what the one before
    // it left.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        // Refusal is recognised by a message, so those of the previous case must go first.
        host.messages.clear();
        q().projectPanel.setText(QStringLiteral("before"));
        ReadProject(q(), "odd.mpr");
        expectEverythingInRange(q());
        EXPECT_FALSE(q().RedrawBusy);
        const bool refused = !host.messages.empty();
        if (c.kind != Either) {
            EXPECT_EQ(refused, c.kind == NoProject);
        }
        if (refused) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].kind, MessageKind::Warning);
            EXPECT_EQ(host.messages[0].text, q().lang.problems(3).arg(file));
            EXPECT_EQ(q().projectPanel.text(), "before") << "nothing was applied";
        } else {
            EXPECT_EQ(q().projectPanel.text(), "odd");
        }
        // One case claims 2147483647 fonts but names one, so adding an entry per claimed font
        // would break this bound.
        EXPECT_LE(q().SelFontsList.count(), 10) << "only the fonts the file names";
    }
    // This relies on the repeated section being the last case: 29 comes from its first section, 5
    // and 6 from the later ones.
    EXPECT_EQ(q().VidExplBar.position(), 29) << "of a section given twice, the first counts";
}

TEST_F(ProjectFileTest, ALongFontSectionAppendsItsFontsThenDropsTheFirstEntry)
{
    // Entries 1 and 2 are used below, so the list needs at least three.
    ASSERT_GE(q().FontsSelBox.count(), 3);
    const QString known[] = {q().FontsSelBox.item(1), q().FontsSelBox.item(2), QStringLiteral("No such font")};
    q().SelFontsList.setItems({QStringLiteral("Before")});
    q().SelIndexList.setItems({QStringLiteral("0")});
    QStringList names{QStringLiteral("Before")};
    QStringList indexes{QStringLiteral("0")};
    QByteArray file = "[Project]\r\n[Fonts]\r\nAmount=3000\r\n"; // a project needs its own section
    for (int k = 1; k <= 3000; ++k) {
        // Font 1 takes entry 2 of the list, font 2 the unknown name and font 3 entry 1, then the
        // cycle repeats.
        const QString& name = known[k % 3];
        // The number is padded to two places, giving "Font 1" but "Font10", as the keys are spelt
        // in the file.
        file += QStringLiteral("Font%1=%2\r\n").arg(k, 2).arg(name).toUtf8();
        // Every entry of the font list with that name is appended.
        for (int i = 0; i < q().FontsSelBox.count(); ++i)
            if (q().FontsSelBox.item(i) == name) {
                // Name and list index are added together to keep both lists parallel; the unknown
                // font matches nothing and adds to neither.
                names.append(name);
                indexes.append(QString::number(i));
            }
    }
    // Reading drops the entry that stood first, here "Before" with its index "0", only after
    // appending.
    names.removeFirst();
    indexes.removeFirst();
    QFile f(q().folders.ProjectsFolder + "/fonts.mpr");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    ReadProject(q(), "fonts.mpr");
    EXPECT_EQ(q().SelFontsList.items(), names);
    EXPECT_EQ(q().SelIndexList.items(), indexes);
}

TEST_F(ProjectFileTest, HostileValuesEndInRange)
{
    QFile f(q().folders.ProjectsFolder + "/hostile.mpr");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Project]\r\nVar10=-99999\r\nVar18=2147483647\r\nVar9=77\r\nVar4=-3\r\nVar97=9\r\nVar13=x\r\n"
            "Var13=8\r\nVar72=900\r\n[Fonts]\r\nAmount=1000000\r\nFont 1=Nope\r\n");
    // This line of ten mebibytes stands under the fonts section, so it is there for its length,
    // not as a project value.
    f.write("Var1=" + QByteArray(10 * 1024 * 1024, '7') + "\r\n");
    f.close();
    ReadProject(q(), "hostile.mpr");
    for (Control* c : q().allControls()) {
        if (auto* slider = dynamic_cast<Slider*>(c)) {
            EXPECT_GE(slider->position(), slider->min()) << c->name().toStdString();
            EXPECT_LE(slider->position(), std::max(slider->min(), slider->max())) << c->name().toStdString();
        }
        if (auto* combo = dynamic_cast<ComboBox*>(c)) {
            EXPECT_LT(combo->itemIndex(), std::max(combo->count(), 1)) << c->name().toStdString();
        }
    }
    // The stored 900 is cut to the field's maximum, as 77 is cut to the last entry, 8, on the next
    // line.
    EXPECT_EQ(q().InLen.value(), 5);
    EXPECT_EQ(q().SizeEngineBox.itemIndex(), 8);
    EXPECT_EQ(q().FontSizeBox.itemIndex(), 0);
    // The stored -3 ends at entry 0 of the size list, and the base size follows that entry.
    EXPECT_EQ(q().BaseFontSize, 12);
    EXPECT_EQ(q().CanvasSizeBar.position(), 1) << "the first of duplicate keys wins, and it is not a number";
}

} // namespace
} // namespace qm::test
