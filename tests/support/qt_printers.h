#pragma once

// How test failures print Qt values: as text, not as the raw bytes of a
// container. GoogleTest finds these by argument-dependent lookup, so they live
// in Qt's namespace.

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

#include <iosfwd>

QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* os);
void PrintTo(QStringView text, std::ostream* os);
void PrintTo(const QChar& c, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
void PrintTo(const QPoint& p, std::ostream* os);
void PrintTo(const QPointF& p, std::ostream* os);
void PrintTo(const QSize& s, std::ostream* os);
void PrintTo(const QRect& r, std::ostream* os);
void PrintTo(const QColor& c, std::ostream* os);
void PrintTo(const QImage& image, std::ostream* os);

QT_END_NAMESPACE
