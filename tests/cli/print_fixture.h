#pragma once

// What the print tests share: a picture in four coloured quarters, and the
// pages of a PDF rendered by poppler's pdftoppm and described by pdfinfo, so
// the sheets are judged by a reader that is not the program's own.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace qm::test {

class PrintFixture : public ::testing::Test {
protected:
    // The quarters: red top left, green bottom left, blue top right, yellow bottom right.
    static inline const QColor kTopLeft{255, 0, 0}, kBottomLeft{0, 160, 0}, kTopRight{0, 0, 255},
        kBottomRight{255, 220, 0};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QImage picture(1000, 500, QImage::Format_RGB32);
        QPainter p(&picture);
        p.fillRect(0, 0, 500, 250, kTopLeft);
        p.fillRect(0, 250, 500, 250, kBottomLeft);
        p.fillRect(500, 0, 500, 250, kTopRight);
        p.fillRect(500, 250, 500, 250, kBottomRight);
        p.end();
        ASSERT_TRUE(picture.save(path(QStringLiteral("quarters.png"))));
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // pdfinfo's lines for a PDF.
    static QString pdfInfo(const QString& pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {pdf});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The size of the first page in points, as pdfinfo gives it ("Page size: 842 x 595 pts (A4)").
    static QSizeF pageSizePoints(const QString& pdf)
    {
        static const QRegularExpression line(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
        const QRegularExpressionMatch m = line.match(pdfInfo(pdf));
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }

    // The pages of a PDF as pictures at `dpi` dots per inch, in page order.
    std::vector<QImage> pdfPages(const QString& pdf, int dpi) const
    {
        const QString prefix = path(QStringLiteral("page"));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, prefix});
        p.waitForFinished(120000);
        std::vector<QImage> pages;
        QStringList files = QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
        std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
            return a.section(u'-', -1).section(u'.', 0, 0).toInt() < b.section(u'-', -1).section(u'.', 0, 0).toInt();
        });
        for (const QString& f : files) {
            pages.push_back(QImage(dir.filePath(f)));
            QFile::remove(dir.filePath(f));
        }
        return pages;
    }

    // True when the pixel at a fraction of the page's width and height is
    // within a small distance of `colour`.
    static bool near(const QImage& page, double fx, double fy, const QColor& colour)
    {
        const QColor c =
            page.pixelColor(static_cast<int>(fx * (page.width() - 1)), static_cast<int>(fy * (page.height() - 1)));
        return std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
               std::abs(c.blue() - colour.blue()) < 40;
    }

    QTemporaryDir dir;
};

} // namespace qm::test
