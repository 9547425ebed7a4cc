// The print options dialog: made hidden with the main window, opened by
// "Print picture" and Ctrl+P, its preview on the paper outline, and printing
// through a printer whose dialog the test answers (into a PDF read back with
// poppler's pdfinfo).

#include "app_fixture.h"

#include "app/print/page_outline.h"
#include "app/print/print_options_dialog.h"
#include "app/viewer/viewer_page.h"
#include "app/viewer/viewer_widget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace qm::test {
namespace {

class PrintOptionsTest : public AppFixture {
protected:
    PrintOptionsDialog* open(const QImage& picture)
    {
        MainWindow& w = window();
        w.show();
        settle();
        q().Viewer.setImage(picture);
        w.menuBar()->findChild<QAction*>(QStringLiteral("Printpicture1"))->trigger();
        settle();
        return w.printOptions();
    }
    template <class W> static W* part(PrintOptionsDialog* d, const char* name)
    {
        return d->findChild<W*>(QString::fromLatin1(name));
    }
    static QImage picture(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(QColor(200, 30, 30));
        return image;
    }
};

TEST_F(PrintOptionsTest, MadeHiddenAndOpenedByPrintPictureAndCtrlP)
{
    MainWindow& w = window();
    w.show();
    settle();
    ASSERT_NE(w.printOptions(), nullptr);
    EXPECT_FALSE(w.printOptions()->isVisible());
    EXPECT_EQ(w.printOptions()->windowTitle(), q().lang.printer(9));
    q().Viewer.setImage(picture(1000, 500));
    // Ctrl+P where a user presses it: on the viewer, which has the focus.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QWidget* viewer = w.viewerPage()->viewer();
    viewer->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), viewer);
    QTest::keyClick(viewer, Qt::Key_P, Qt::ControlModifier);
    settle();
    PrintOptionsDialog* d = w.printOptions();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal()) << "it does not block the main window";
    EXPECT_TRUE(part<QPushButton>(d, "OKBtn")->isEnabled());
    EXPECT_EQ(part<QRadioButton>(d, "Orient1")->text(), q().lang.printer(7));
    EXPECT_EQ(part<QRadioButton>(d, "Orient1")->toolTip(), q().lang.hint(173));
    EXPECT_EQ(part<QPushButton>(d, "CancelBtn")->toolTip(), q().lang.hint(180));
    part<QPushButton>(d, "CancelBtn")->click();
    EXPECT_FALSE(d->isVisible());
}

TEST_F(PrintOptionsTest, WithoutAPictureThereIsNothingToPrint)
{
    PrintOptionsDialog* d = open(QImage());
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(part<QPushButton>(d, "OKBtn")->isEnabled());
}

TEST_F(PrintOptionsTest, ThePreviewFollowsTheChoices)
{
    PrintOptionsDialog* d = open(picture(1000, 500));
    PageOutline* outline = d->outline();
    // Landscape: the sheet 260 x 184 at (12, 50); the picture as wide as the sheet.
    EXPECT_EQ(outline->previewArea(), QRect(12, 50, 260, 184));
    EXPECT_EQ(outline->pictureRect(), QRect(12, 50, 260, 130));
    part<QCheckBox>(d, "CenterBox")->setChecked(true);
    // 184 / 0.26 = 707.7 picture pixels of paper; (707.7 - 500) / 2 = 104 of them above.
    EXPECT_EQ(outline->pictureRect(), QRect(12, 77, 260, 130));
    part<QCheckBox>(d, "CenterBox")->setChecked(false);

    // Portrait: the sheet 184 pixels wide.
    part<QRadioButton>(d, "Orient2")->setChecked(true);
    EXPECT_EQ(outline->previewArea(), QRect(50, 12, 184, 260));
    EXPECT_EQ(outline->pictureRect(), QRect(50, 12, 184, 92));

    // The scale works only without page fill.
    QSlider* scale = part<QSlider>(d, "ScaleBar");
    EXPECT_FALSE(scale->isEnabled());
    part<QCheckBox>(d, "FillBox")->setChecked(false);
    EXPECT_TRUE(scale->isEnabled());
    scale->setValue(50);
    EXPECT_EQ(part<QLabel>(d, "Label3")->text(), QStringLiteral("50%"));
    EXPECT_EQ(d->options().scale, 0.5);
    // Half as wide, moved by a quarter of the full size: 46 of 184.
    EXPECT_EQ(outline->pictureRect(), QRect(96, 35, 92, 46));
    part<QCheckBox>(d, "FillBox")->setChecked(true);
    EXPECT_EQ(scale->value(), 100);
    EXPECT_EQ(d->options().scale, 1.0);

    // Three by three sheets: two marks on every side where they meet.
    part<QRadioButton>(d, "Orient1")->setChecked(true);
    part<QSpinBox>(d, "DivsUD")->setValue(3);
    EXPECT_EQ(part<QLabel>(d, "Label5")->text(), QStringLiteral("9"));
    const std::vector<QLine> marks = outline->sheetMarks();
    EXPECT_EQ(marks.size(), 8u);
    // Landscape, a = 1: y = round(190 / 3) + 42 = 105, x = round(262 / 3) + 5 = 92.
    EXPECT_NE(std::find(marks.begin(), marks.end(), QLine(0, 105, 4, 105)), marks.end());
    EXPECT_NE(std::find(marks.begin(), marks.end(), QLine(92, 37, 92, 42)), marks.end());
    EXPECT_NE(std::find(marks.begin(), marks.end(), QLine(92, 274 - 37, 92, 274 - 42)), marks.end());

    // Opened again: one sheet and the full scale.
    d->printPicture();
    EXPECT_EQ(part<QSpinBox>(d, "DivsUD")->value(), 1);
    EXPECT_EQ(part<QLabel>(d, "Label5")->text(), QStringLiteral("1"));
    EXPECT_TRUE(outline->sheetMarks().empty());
}

TEST_F(PrintOptionsTest, OkPrintsThroughTheChosenPrinter)
{
    PrintOptionsDialog* d = open(picture(1000, 500));
    part<QSpinBox>(d, "DivsUD")->setValue(2);
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    QPageLayout::Orientation asked = QPageLayout::Portrait;
    QString title;
    d->askPrinter = [&](QPrinter& printer) {
        asked = printer.pageLayout().orientation();
        title = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    part<QPushButton>(d, "OKBtn")->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(asked, QPageLayout::Landscape);
    EXPECT_EQ(title, QStringLiteral("Quillmark Print"));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("Pages:           4"))) << out.toStdString();
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(PrintOptionsTest, CancelInThePrintDialogPrintsNothing)
{
    PrintOptionsDialog* d = open(picture(400, 300));
    int asked = 0;
    d->askPrinter = [&asked](QPrinter&) {
        ++asked;
        return false;
    };
    part<QPushButton>(d, "OKBtn")->click();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(host.messages.isEmpty());
}

} // namespace
} // namespace qm::test
