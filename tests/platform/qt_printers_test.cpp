// The test support prints Qt values as text in failure messages.

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(QtPrinters, ShowQtValuesAsText)
{
    using testing::PrintToString;
    EXPECT_EQ(PrintToString(QString("plain")), "\"plain\"");
    // Text with control or non-ASCII characters is shown twice, first as it is and then escaped in
    // parentheses; plain text appears once.
    EXPECT_EQ(PrintToString(QString("a\r\n")), "\"a\r\n\" (\"a\\r\\n\")");
    EXPECT_EQ(PrintToString(QString::fromUtf8("caf\xC3\xA9")), "\"caf\xC3\xA9\" (\"caf\\xe9\")");
    EXPECT_EQ(PrintToString(QStringList{"x", "y"}), "{ \"x\", \"y\" }");
    EXPECT_EQ(PrintToString(QByteArray("\x01z", 2)), "\"\\x01z\"");
    EXPECT_EQ(PrintToString(QPoint(3, -4)), "(3, -4)");
    EXPECT_EQ(PrintToString(QSize(5, 6)), "5 x 6");
    EXPECT_EQ(PrintToString(QColor(1, 2, 3)), "QColor(1, 2, 3, alpha 255)");
    EXPECT_EQ(PrintToString(QImage()), "QImage(null)");
    QImage image(2, 3, QImage::Format_ARGB32);
    image.fill(0xFF00FF00u);
    // `rfind` with position 0 can only match at the very start, so this checks the prefix and
    // leaves the pixel part open. Format 5 is the number of `Format_ARGB32`.
    EXPECT_EQ(PrintToString(image).rfind("QImage(2 x 3, format 5, pixels ", 0), 0u) << PrintToString(image);
}

} // namespace
