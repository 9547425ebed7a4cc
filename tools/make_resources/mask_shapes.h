#pragma once

#include <QPainterPath>
#include <QString>

#include <vector>

// The shapes of the masks that come with the program, drawn on the mask frame
// (725 × 513 pixels, origin top left): the path's area is where the words go.
struct MaskShape {
    QString name; // file name without "m_" and ".jpg"
    QPainterPath path;
};

std::vector<MaskShape> maskShapes();
