// A person's input on a panel goes through the models' setters and runs the
// program's handlers; model changes from anywhere show in the widgets.

#include "app/panels/panel_fixture.h"
#include "app/panels/widgets/colour_swatch_button.h"
#include "app/panels/widgets/folding_group.h"
#include "app/panels/widgets/hsv_picker.h"
#include "app/panels/widgets/image_label.h"
#include "core/lang/language_file.h"
#include "core/project/project_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

namespace qm::test {
namespace {

TEST_F(PanelFixture, ChoosingAMaskShowsItsThumbnailAndHidesNoMask)
{
    QWidget* panel = showPanel(ToolPanel::Shape);
    auto* masks = widget<QComboBox>(panel, QStringLiteral("MaskBox"));
    auto* none = widget<QLabel>(panel, QStringLiteral("NoMaskLbl"));
    auto* thumb = widget<ImageLabel>(panel, QStringLiteral("MaskImg32"));
    ASSERT_TRUE(masks && none && thumb);
    // Index 0 stands for no mask, so choosing index 1 below needs two entries or more.
    ASSERT_GE(masks->count(), 2) << "the library lists no mask";
    EXPECT_FALSE(none->isHidden());

    // setCurrentIndex emits currentIndexChanged but not activated, which Qt keeps for a person's
    // choice. The test emits activated itself to stand for the pick in the list.
    masks->setCurrentIndex(1);
    emit masks->activated(1);

    EXPECT_EQ(q().MaskBox.itemIndex(), 1);
    EXPECT_TRUE(none->isHidden());
    // Stops here on a null pixmap: its width and height are 0, so the two size checks below would
    // pass with no picture shown.
    ASSERT_FALSE(thumb->pixmap().isNull());
    // The thumbnail fits its room with the mask's proportions.
    EXPECT_LE(thumb->pixmap().width(), thumb->width());
    EXPECT_LE(thumb->pixmap().height(), thumb->height());
}

TEST_F(PanelFixture, MovingASliderSetsItsModelAndTheHandlerRewritesTheLabel)
{
    QWidget* page = showTextPage();
    auto* amount = widget<QSlider>(page, QStringLiteral("AmountBar"));
    auto* label = widget<QLabel>(page, QStringLiteral("AmountLbl"));
    ASSERT_TRUE(amount && label);

    // setValue emits valueChanged like a drag of the handle. Model and label are checked straight
    // after it, with no event processing between, so the handler has to run inside this call.
    amount->setValue(37);

    EXPECT_EQ(q().AmountBar.position(), 37);
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("37"))) << label->text().toStdString();
}

TEST_F(PanelFixture, ClicksOnCheckBoxesRadioButtonsAndButtonsReachTheModels)
{
    q().StartupFinished = true; // the font handlers wait for the end of start-up
    QWidget* panel = showPanel(ToolPanel::Extra);
    auto* bold = widget<QCheckBox>(panel, QStringLiteral("BoldBtn"));
    auto* sizes = widget<QComboBox>(panel, QStringLiteral("FontSizeBox"));
    auto* bigger = widget<QAbstractButton>(panel, QStringLiteral("IncBtn"));
    ASSERT_TRUE(bold && sizes && bigger);
    // Read from the model rather than written as a number, so the test holds for whichever size
    // start-up selects, as long as a next entry follows it.
    const int entry = q().FontSizeBox.itemIndex();

    bold->click();
    bigger->click(); // SetFontSize steps the size list one entry up

    EXPECT_TRUE(q().BoldBtn.checked());
    EXPECT_EQ(q().FontSizeBox.itemIndex(), entry + 1);
    // The handler, not a person, moved the size list, so the combo box has to follow a change made
    // in its model.
    EXPECT_EQ(sizes->currentIndex(), entry + 1);
}

TEST_F(PanelFixture, RadioGroupsFollowTheModelNotQt)
{
    QWidget* panel = showPanel(ToolPanel::Video);
    auto* linear = widget<QRadioButton>(panel, QStringLiteral("RBPath1"));
    auto* spiral = widget<QRadioButton>(panel, QStringLiteral("RBPath2"));
    ASSERT_TRUE(linear && spiral);

    // Two things follow from one click: the model of the clicked button becomes checked, and the
    // widget of the other button shows unchecked.
    spiral->click();
    EXPECT_TRUE(q().RBPath2.checked());
    EXPECT_FALSE(linear->isChecked());
    spiral->click(); // a click on the checked button keeps it checked
    EXPECT_TRUE(spiral->isChecked());
}

TEST_F(PanelFixture, ASwatchAsksTheHostForItsColourAndKeepsItOnCancel)
{
    QWidget* panel = showPanel(ToolPanel::Colours);
    auto* swatch = widget<ColourSwatchButton>(panel, QStringLiteral("BaseColor"));
    ASSERT_TRUE(swatch);
    // One answer is queued for each click: green for the first, and nullopt, a cancelled dialog,
    // for the second. Pure green fills only the middle byte, so 0x00FF00 means the same colour
    // whether red or blue comes first, and it can be compared with QColor(0, 255, 0) below.
    host.colourAnswers.push_back(0x00FF00u);
    host.colourAnswers.push_back(std::nullopt);

    swatch->click();
    EXPECT_EQ(q().BaseColor.colour(), 0x00FF00u);
    swatch->click();
    EXPECT_EQ(q().BaseColor.colour(), 0x00FF00u);
    // Renders the swatch to an image and samples its centre, away from any border, so the check
    // covers what is painted and not only the model's value.
    const QImage face = swatch->grab().toImage();
    EXPECT_EQ(face.pixelColor(face.width() / 2, face.height() / 2), QColor(0, 255, 0));
}

TEST_F(PanelFixture, PickingAHueRunsTheVariationHandler)
{
    QWidget* panel = showPanel(ToolPanel::Colours);
    auto* picker = widget<HsvPicker>(panel, QStringLiteral("HSVBox"));
    ASSERT_TRUE(picker);
    const QImage before = q().PaletteImg.image();
    const QRect strip = picker->hueRect();

    // The hue grows along the width of the strip, so its middle is about half of 360, which is
    // 180. The tolerance of 3 below takes up the rounding to whole pixels.
    clickAt(picker, QPoint(strip.left() + strip.width() / 2, strip.center().y()));

    EXPECT_NEAR(q().HSVBox.hue(), 180, 3);
    EXPECT_NE(q().PaletteImg.image(), before) << "DefineColors did not paint the preview";
}

TEST_F(PanelFixture, TheVariationGroupRollsUpByItsTitleAndByItsModel)
{
    QWidget* panel = showPanel(ToolPanel::Colours);
    auto* group = widget<FoldingGroup>(panel, QStringLiteral("GroupBox4Folded"));
    ASSERT_TRUE(group);
    ASSERT_FALSE(group->body()->isHidden());

    // Checked means folded. The click goes from widget to model and hides the body;
    // setChecked(false) further down goes the other way and must unfold the group without a click.
    group->titleButton()->click();
    EXPECT_TRUE(q().GroupBox4Folded.checked());
    EXPECT_TRUE(group->body()->isHidden());

    q().GroupBox4Folded.setChecked(false);
    EXPECT_FALSE(group->body()->isHidden());
}

TEST_F(PanelFixture, AProjectLoadShowsInTheWidgets)
{
    QWidget* panel = showPanel(ToolPanel::Video);
    q().CBVidCol.setChecked(true);
    q().RBPath3.setChecked(true);
    q().RotVarBar.setPosition(40);
    const QString name = QStringLiteral("PanelLoad");
    // The two calls take the name in different forms: WriteProject gets the full path without a
    // suffix, ReadProject the bare file name with .mpr.
    ASSERT_TRUE(WriteProject(q(), q().folders.ProjectsFolder + u'/' + name));
    // Moves each value away from what was saved, for example the slider from 40 to 9. Without this
    // the checks at the end would pass even if ReadProject restored nothing.
    q().CBVidCol.setChecked(false);
    q().RBPath1.setChecked(true);
    q().RotVarBar.setPosition(9);

    ReadProject(q(), name + QStringLiteral(".mpr"));

    EXPECT_TRUE(widget<QCheckBox>(panel, QStringLiteral("CBVidCol"))->isChecked());
    EXPECT_TRUE(widget<QRadioButton>(panel, QStringLiteral("RBPath3"))->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(panel, QStringLiteral("RBPath1"))->isChecked());
    EXPECT_EQ(widget<QSlider>(panel, QStringLiteral("RotVarBar"))->value(), 40);
}

TEST_F(PanelFixture, ALanguageChangeChangesTheCaptions)
{
    QWidget* extra = showPanel(ToolPanel::Extra);
    auto* bold = widget<QCheckBox>(extra, QStringLiteral("BoldBtn"));
    auto* method = widget<QComboBox>(extra, QStringLiteral("SizeEngineBox"));
    ASSERT_TRUE(bold && method);
    // The group titles are gathered in the order findChildren gives, before and after the change.
    // The lists are compared whole, so one translated title is enough to make them differ.
    QStringList groupTitles;
    for (auto* g : extra->findChildren<QGroupBox*>())
        groupTitles.append(g->title());
    const QString englishMethod = method->itemText(0);

    // The name has to be set before the call, since ReadLanguageFile is given only the program
    // state and takes the language from there.
    q().LanguageName = QStringLiteral("Deutsch");
    ReadLanguageFile(q());

    // The comparison is exact: the space after the word belongs to the expected caption.
    EXPECT_EQ(bold->text(), QStringLiteral("Fett "));
    EXPECT_NE(method->itemText(0), englishMethod);
    QStringList germanTitles;
    for (auto* g : extra->findChildren<QGroupBox*>())
        germanTitles.append(g->title());
    EXPECT_NE(germanTitles, groupTitles) << "the panel's own captions kept their language";
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

TEST_F(PanelFixture, TheSupersizePanelRunsAFileAndShowsItsLog)
{
    QWidget* panel = showPanel(ToolPanel::Supersize);
    auto* open = widget<QPushButton>(panel, QStringLiteral("OpenSuperBtn"));
    auto* start = widget<QPushButton>(panel, QStringLiteral("SuperStartBtn"));
    auto* name = widget<QLineEdit>(panel, QStringLiteral("SuperEdit"));
    auto* log = widget<QListWidget>(panel, QStringLiteral("SuperListBox"));
    ASSERT_TRUE(open && start && name && log);
    // The text mixes three spellings of one word by case, a word with an apostrophe and CRLF line
    // ends. The test looks at the log and at the result file's existence, not at the counts inside
    // it.
    const QString file = writeFile(QStringLiteral("book.txt"), "The the THE cat\r\ndon't stop\r\n");
    // Queued before the click, because the open button asks the host for a file while the click is
    // being handled.
    host.fileAnswers.push_back(FileChoice{file});

    open->click();
    EXPECT_EQ(name->text(), QStringLiteral("book.txt"));
    // Fatal, because item(0) is null on an empty list and the next line dereferences it.
    ASSERT_EQ(log->count(), 1);
    EXPECT_TRUE(log->item(0)->text().endsWith(QStringLiteral("Supersize file opened")));

    start->click();
    // Opening left one line in the log, so more than 3 means that the run itself added at least
    // three. The checks follow the click directly, so the run has to be over when click returns.
    ASSERT_GT(log->count(), 3);
    EXPECT_TRUE(log->item(log->count() - 1)->text().endsWith(QStringLiteral("Done")));
    EXPECT_EQ(start->text(), widgetCaption(q().SuperStartBtn.caption())) << "the button is back from Stop";
    // The result lands beside the input under a derived name: book.txt gives book_Freq.txt.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("book_Freq.txt"))));
}

} // namespace
} // namespace qm::test
