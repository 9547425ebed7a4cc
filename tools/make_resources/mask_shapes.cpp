/*
 * Builds the outlines of the mask pictures as painter paths. Each shape is sketched in coordinates
 * of its own, from basic outlines that are united or subtracted, and its last step passes it
 * through centred(), which alone decides its final place and size. Numbers within one shape
 * therefore matter only relative to each other. The functions share no state, and maskShapes()
 * computes every path afresh on each call.
 */
#include "mask_shapes.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace {

// Must equal the picture size in main.cpp, which fills the paths without scaling them.
constexpr double kWidth = 725;
constexpr double kHeight = 513;
constexpr double kPi = std::numbers::pi;

// Scales and moves a path so that its bounding box is centred in the frame and
// fills `fill` of it (in the direction that limits it first).
QPainterPath centred(const QPainterPath& path, double fill = 0.88)
{
    // The tight box of the curve itself, so Bézier control points outside the outline do not
    // shrink the shape.
    const QRectF box = path.boundingRect();
    // The smaller ratio keeps both directions inside the frame. The arrow, 640 by 420 with fill
    // 0.9, gets min(1.020, 1.099) = 1.020 and is limited by the width. The path needs some extent,
    // as an empty box would divide by zero.
    const double scale = std::min(kWidth * fill / box.width(), kHeight * fill / box.height());
    QTransform t;
    // QTransform applies the last call to the points first: the box centre moves to the origin,
    // then the scaling happens, then the move to the frame's centre. In another order the scaling
    // would shift the shape.
    t.translate(kWidth / 2, kHeight / 2);
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

QPainterPath circle(double cx, double cy, double r)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry, double degrees = 0)
{
    // Rotated about its own centre while still at the origin, then moved. Since y points down,
    // positive degrees turn clockwise on the screen.
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(cx, cy);
    t.rotate(degrees);
    return t.map(p);
}

// A thick line along `line`, with round ends.
QPainterPath stroke(const QPainterPath& line, double width)
{
    // Turns the line into an area, because filling an open curve would fill the space between it
    // and its chord. The width is in the shape's own units and is scaled later by centred().
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

QPainterPath heart()
{
    QPainterPath p;
    // Step 720 comes back to the start and closes the outline without closeSubpath().
    for (int i = 0; i <= 720; ++i) {
        const double t = i * 2 * kPi / 720;
        const double x = 16 * std::pow(std::sin(t), 3);
        // Negated because y points down: t = 0 gives the notch at (0, -5) and t = pi the lower tip
        // at (0, 17).
        const double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        if (i == 0)
            p.moveTo(x, y);
        else
            p.lineTo(x, y);
    }
    return centred(p, 0.9);
}

QPainterPath star()
{
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        // Even steps are the outer points, odd ones the inner corners, 36 degrees apart. The first
        // lies straight up, at (0, -1).
        const double r = i % 2 == 0 ? 1.0 : 0.48;
        const double a = -kPi / 2 + i * kPi / 5;
        const QPointF pt(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return centred(p, 0.92);
}

QPainterPath cloud()
{
    QPainterPath p;
    p.addRoundedRect(QRectF(120, 250, 480, 140), 70, 70);
    // United rather than added to one path, where the default odd-even fill would turn overlaps
    // into holes.
    p = p.united(circle(215, 265, 95)).united(circle(330, 195, 125)).united(circle(465, 215, 110));
    p = p.united(circle(560, 290, 85));
    return centred(p, 0.9);
}

QPainterPath speechBubble()
{
    QPainterPath body;
    body.addRoundedRect(QRectF(0, 0, 600, 340), 110, 110);
    QPainterPath tail;
    // The tail starts above the body's lower edge at y = 340, so the two overlap and merge without
    // a gap.
    tail.moveTo(140, 300);
    tail.cubicTo(150, 360, 120, 410, 70, 450);
    tail.cubicTo(170, 440, 250, 390, 290, 320);
    tail.closeSubpath();
    return centred(body.united(tail), 0.9);
}

QPainterPath house()
{
    QPainterPath roof;
    roof.moveTo(0, 220);
    roof.lineTo(260, 0);
    roof.lineTo(520, 220);
    roof.closeSubpath();
    QPainterPath body;
    body.addRect(QRectF(60, 200, 400, 260));
    QPainterPath chimney;
    chimney.addRect(QRectF(360, 30, 55, 140));
    QPainterPath door;
    // Reaches 20 below the body's edge at y = 460, so the rounded lower corners fall outside the
    // house and the doorway is open at the ground.
    door.addRoundedRect(QRectF(215, 340, 90, 140), 20, 20);
    QPainterPath window;
    window.addEllipse(QPointF(260, 135), 30, 30);
    return centred(roof.united(body).united(chimney).subtracted(door).subtracted(window), 0.9);
}

QPainterPath tree()
{
    QPainterPath crown = circle(360, 190, 150).united(circle(240, 250, 105)).united(circle(480, 250, 105));
    crown = crown.united(circle(280, 140, 100)).united(circle(440, 140, 100)).united(circle(360, 290, 100));
    QPainterPath trunk;
    // The trunk's top lies inside the crown, whose lowest circle reaches down to y = 390.
    trunk.moveTo(335, 300);
    trunk.cubicTo(340, 380, 330, 430, 290, 480);
    trunk.lineTo(430, 480);
    trunk.cubicTo(390, 430, 380, 380, 385, 300);
    trunk.closeSubpath();
    return centred(crown.united(trunk), 0.92);
}

QPainterPath apple()
{
    QPainterPath body;
    body.moveTo(300, 120);
    body.cubicTo(220, 60, 60, 90, 60, 270);
    body.cubicTo(60, 430, 190, 530, 300, 485);
    body.cubicTo(410, 530, 540, 430, 540, 270);
    body.cubicTo(540, 90, 380, 60, 300, 120);
    body.closeSubpath();
    QPainterPath stem;
    // Begins just inside the body, so that the stroked stem joins it.
    stem.moveTo(300, 125);
    stem.cubicTo(300, 80, 310, 50, 330, 20);
    QPainterPath leaf;
    leaf.moveTo(320, 75);
    leaf.cubicTo(360, 20, 430, 10, 470, 30);
    leaf.cubicTo(440, 80, 380, 100, 320, 75);
    leaf.closeSubpath();
    return centred(body.united(stroke(stem, 20)).united(leaf), 0.92);
}

QPainterPath butterfly()
{
    // Each wing's long axis points away from the body, so the four wings stay apart.
    QPainterPath wings = ellipse(240, 165, 150, 95, 30).united(ellipse(480, 165, 150, 95, -30));
    wings = wings.united(ellipse(280, 335, 100, 68, -40)).united(ellipse(440, 335, 100, 68, 40));
    const QPainterPath body = ellipse(360, 250, 24, 150);
    QPainterPath antennae;
    antennae.moveTo(352, 115);
    antennae.cubicTo(340, 70, 315, 45, 290, 30);
    // A second subpath; the stroker outlines each antenna separately, with no line between them.
    antennae.moveTo(368, 115);
    antennae.cubicTo(380, 70, 405, 45, 430, 30);
    const QPainterPath tips = circle(290, 30, 13).united(circle(430, 30, 13));
    return centred(wings.united(body).united(stroke(antennae, 10)).united(tips), 0.92);
}

QPainterPath leaf()
{
    QPainterPath p;
    p.moveTo(100, 420);
    p.cubicTo(120, 150, 380, 40, 650, 60);
    p.cubicTo(640, 330, 400, 470, 100, 420);
    p.closeSubpath();
    QPainterPath stem;
    stem.moveTo(130, 400);
    stem.cubicTo(90, 440, 70, 460, 40, 480);
    return centred(p.united(stroke(stem, 22)), 0.9);
}

QPainterPath fish()
{
    QPainterPath body;
    body.moveTo(80, 250);
    body.cubicTo(180, 80, 420, 80, 520, 250);
    body.cubicTo(420, 420, 180, 420, 80, 250);
    body.closeSubpath();
    QPainterPath tail;
    tail.moveTo(490, 250);
    tail.cubicTo(560, 180, 610, 130, 660, 110);
    tail.cubicTo(630, 200, 630, 300, 660, 390);
    tail.cubicTo(610, 370, 560, 320, 490, 250);
    tail.closeSubpath();
    QPainterPath fin;
    fin.moveTo(220, 150);
    fin.cubicTo(260, 80, 330, 50, 400, 55);
    fin.cubicTo(375, 90, 370, 120, 390, 160);
    fin.closeSubpath();
    const QPainterPath eye = circle(170, 225, 18);
    // The eye is cut last, so that no later union can fill it again.
    return centred(body.united(tail).united(fin).subtracted(eye), 0.92);
}

QPainterPath diamond()
{
    QPainterPath p;
    p.moveTo(170, 0);
    p.lineTo(430, 0);
    p.lineTo(600, 150);
    p.lineTo(300, 470);
    p.lineTo(0, 150);
    p.closeSubpath();
    return centred(p, 0.9);
}

QPainterPath moon()
{
    // The centres are about 122 apart, and 122 + 200 exceeds 230, so the cut breaks through the
    // rim and leaves a crescent instead of a ring. It is about 152 wide at its thickest.
    const QPainterPath crescent = circle(0, 0, 230).subtracted(circle(115, -40, 200));
    return centred(crescent, 0.92);
}

QPainterPath lightbulb()
{
    QPainterPath glass = circle(300, 200, 170);
    QPainterPath neck;
    // Both upper corners are about 164 from the glass's centre, just within its radius of 170, so
    // the neck joins without notches.
    neck.moveTo(170, 300);
    neck.cubicTo(215, 350, 225, 380, 225, 420);
    neck.lineTo(375, 420);
    neck.cubicTo(375, 380, 385, 350, 430, 300);
    neck.closeSubpath();
    QPainterPath base;
    base.addRoundedRect(QRectF(220, 410, 160, 85), 25, 25);
    QPainterPath tip;
    tip.addEllipse(QPointF(300, 495), 45, 25);
    return centred(glass.united(neck).united(base).united(tip), 0.92);
}

QPainterPath arrow()
{
    QPainterPath p;
    p.moveTo(0, 170);
    p.lineTo(380, 170);
    p.lineTo(380, 40);
    p.lineTo(640, 250);
    p.lineTo(380, 460);
    p.lineTo(380, 330);
    p.lineTo(0, 330);
    p.closeSubpath();
    return centred(p, 0.9);
}

QPainterPath paw()
{
    QPainterPath pad;
    pad.moveTo(300, 250);
    pad.cubicTo(400, 250, 470, 350, 460, 420);
    pad.cubicTo(450, 490, 370, 470, 300, 470);
    pad.cubicTo(230, 470, 150, 490, 140, 420);
    pad.cubicTo(130, 350, 200, 250, 300, 250);
    pad.closeSubpath();
    // Opposite angles make the toes lean outwards in mirrored pairs. They touch neither each other
    // nor the pad, and united() keeps them as separate areas.
    QPainterPath toes = ellipse(120, 230, 55, 75, -25).united(ellipse(230, 120, 60, 85, -8));
    toes = toes.united(ellipse(370, 120, 60, 85, 8)).united(ellipse(480, 230, 55, 75, 25));
    return centred(pad.united(toes), 0.9);
}

QPainterPath drop()
{
    QPainterPath p;
    p.moveTo(300, 0);
    // The control points beside the top meet at an angle and give a pointed tip; those at the
    // bottom lie on one horizontal line, which keeps it round.
    p.cubicTo(340, 120, 500, 250, 500, 360);
    p.cubicTo(500, 470, 410, 540, 300, 540);
    p.cubicTo(190, 540, 100, 470, 100, 360);
    p.cubicTo(100, 250, 260, 120, 300, 0);
    p.closeSubpath();
    return centred(p, 0.92);
}

QPainterPath ellipseShape()
{
    return centred(ellipse(0, 0, 330, 220), 0.92);
}

} // namespace

// The names become file names, such as m_Heart.jpg, so they must stay unique or one mask would
// overwrite another. Circle can start with radius 1, as centred() enlarges it to about 236 pixels,
// 0.92 of half the frame's height.
std::vector<MaskShape> maskShapes()
{
    return {
        {QStringLiteral("Heart"), heart()},
        {QStringLiteral("Circle"), centred(circle(0, 0, 1), 0.92)},
        {QStringLiteral("Star"), star()},
        {QStringLiteral("Cloud"), cloud()},
        {QStringLiteral("SpeechBubble"), speechBubble()},
        {QStringLiteral("House"), house()},
        {QStringLiteral("Tree"), tree()},
        {QStringLiteral("Apple"), apple()},
        {QStringLiteral("Butterfly"), butterfly()},
        {QStringLiteral("Leaf"), leaf()},
        {QStringLiteral("Fish"), fish()},
        {QStringLiteral("Diamond"), diamond()},
        {QStringLiteral("Moon"), moon()},
        {QStringLiteral("Lightbulb"), lightbulb()},
        {QStringLiteral("Arrow"), arrow()},
        {QStringLiteral("Paw"), paw()},
        {QStringLiteral("Drop"), drop()},
        {QStringLiteral("Ellipse"), ellipseShape()},
    };
}
