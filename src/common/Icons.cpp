// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Icons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace modCommon {
namespace {

// Every icon is laid out on a 16 x 16 grid where whole numbers are pixel edges at 16 px.
// Outlines are one unit wide and run along half units, so at 16, 32, 48 ... px they cover
// whole pixels exactly; fills of details use whole-unit rectangles for the same reason.
constexpr qreal kGrid = 16.0;

// A small palette shared by all icons.
constexpr QRgb kInk = 0xff2d3340;        // outlines
constexpr QRgb kInkSoft = 0xff8a8272;    // text lines on paper
constexpr QRgb kPaper = 0xfffff0a3;      // note sheets
constexpr QRgb kPaperShade = 0xffe8cd62; // folded corners, back sheets
constexpr QRgb kWhite = 0xfffcfcfd;      // documents, labels
constexpr QRgb kWhiteShade = 0xffd3d8df;
constexpr QRgb kMetal = 0xffcdd2d9;
constexpr QRgb kMetalDark = 0xff8c95a1;
constexpr QRgb kShadow = 0xff505968;
constexpr QRgb kAccent = 0xff2f7fd6;
constexpr QRgb kAccentDark = 0xff1f5ca8;
constexpr QRgb kAccentLight = 0xffa9cff5;
constexpr QRgb kPencil = 0xfff2b632;
constexpr QRgb kWood = 0xfff3dcb4;

// Drawing helpers in grid units; they know how to grey themselves out.
class Canvas {
public:
    Canvas(QPainter &painter, bool disabled, bool small) : p_(painter), disabled_(disabled), small_(small) {}

    // Below about 28 device pixels fine detail turns to mush, so some icons simplify.
    bool small() const { return small_; }

    QColor color(QRgb rgb) const
    {
        if (!disabled_)
            return QColor::fromRgba(rgb);
        // Opaque greys rather than transparency, so overlapping parts do not show through
        // each other; lifted towards the middle so the icon reads as inactive.
        const int g = 118 + qGray(rgb) * 120 / 255;
        return QColor(g, g, g, qAlpha(rgb));
    }

    // Fills the whole grid cells of r.
    void fill(const QRectF &r, QRgb c) { p_.fillRect(r, color(c)); }

    // Filled path with an outline; the path runs along outline centres (half units).
    void shape(const QPainterPath &path, QRgb fillColor, QRgb line = kInk)
    {
        p_.setPen(outlinePen(line));
        p_.setBrush(color(fillColor));
        p_.drawPath(path);
    }

    // Outlined box covering the grid cells of cells; the outline is its outermost ring.
    void box(const QRectF &cells, QRgb fillColor, qreal radius = 0.0)
    {
        QPainterPath path;
        const QRectF r = cells.adjusted(0.5, 0.5, -0.5, -0.5);
        // At the smallest sizes a rounded corner is a pale smudge; the box keeps square ones.
        if (radius > 0.0 && !small_)
            path.addRoundedRect(r, radius, radius);
        else
            path.addRect(r);
        shape(path, fillColor);
    }

    // A sheet of paper over the grid cells of cells, with the lower right corner folded up.
    void sheet(const QRectF &cells, qreal fold, QRgb paper, QRgb shade)
    {
        const QRectF r = cells.adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath body;
        body.moveTo(r.topLeft());
        body.lineTo(r.topRight());
        body.lineTo(r.right(), r.bottom() - fold);
        body.lineTo(r.right() - fold, r.bottom());
        body.lineTo(r.bottomLeft());
        body.closeSubpath();
        shape(body, paper);

        QPainterPath ear;
        ear.moveTo(r.right() - fold, r.bottom());
        ear.lineTo(r.right() - fold, r.bottom() - fold);
        ear.lineTo(r.right(), r.bottom() - fold);
        ear.closeSubpath();
        shape(ear, shade);
    }

    void stroke(const QPainterPath &path, QRgb c, qreal width)
    {
        QPen pen(color(c), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    }

    void fillPath(const QPainterPath &path, QRgb c) { p_.fillPath(path, color(c)); }

private:
    QPen outlinePen(QRgb c) const
    {
        QPen pen(color(c), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        // Square corners keep their mitre; the sharp ones of folded corners are bevelled instead of spiking out.
        pen.setMiterLimit(1.0);
        return pen;
    }

    QPainter &p_;
    bool disabled_;
    bool small_;
};

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

struct TextLine {
    qreal row;
    qreal length;
};

// One-unit high lines standing for text, all starting at column x.
void textLines(Canvas &c, qreal x, std::initializer_list<TextLine> lines, QRgb colour)
{
    for (const TextLine &line : lines)
        c.fill(QRectF(x, line.row, line.length, 1), colour);
}

void drawTool(Canvas &c)
{
    c.box({5, 1, 10, 10}, kAccentLight);
    c.sheet({1, 5, 10, 10}, 3, kPaper, kPaperShade);
    textLines(c, 3, {{8, 6}, {10, 6}, {12, 3}}, kInkSoft);
}

void drawNote(Canvas &c)
{
    c.sheet({2, 1, 12, 14}, 4, kPaper, kPaperShade);
    textLines(c, 4, {{4, 8}, {6, 8}, {8, 8}, {10, 5}}, kInkSoft);
}

void drawNew(Canvas &c)
{
    c.sheet({2, 1, 12, 14}, 4, kPaper, kPaperShade);
    c.fill({7, 4, 2, 8}, kAccent);
    c.fill({4, 7, 8, 2}, kAccent);
}

void drawExtras(Canvas &c)
{
    // A pop-up menu with its middle entry highlighted.
    c.box({1, 1, 14, 14}, kWhite, 1.0);
    c.fill({2, 6, 12, 4}, kAccent);
    const qreal rows[] = {3, 7, 11};
    for (qreal y : rows) {
        const bool lit = y == 7;
        c.fill({3, y, 2, 2}, lit ? kWhite : kAccent);
        c.fill({6, y, 7, 2}, lit ? kWhite : kMetalDark);
    }
}

void drawExit(Canvas &c)
{
    c.box({1, 1, 9, 14}, kShadow);
    // The door swung open towards the viewer.
    c.shape(polygon({{1.5, 1.5}, {6.5, 3.5}, {6.5, 14.5}, {1.5, 14.5}}), kMetal);
    c.fill({4, 8, 1, 2}, kInk);
    c.shape(polygon({{6.5, 6.5}, {10.5, 6.5}, {10.5, 3.5}, {15.0, 8.0}, {10.5, 12.5}, {10.5, 9.5}, {6.5, 9.5}}),
            kAccent);
}

void drawCustom(Canvas &c)
{
    const qreal knobs[] = {9, 3, 7};
    for (int i = 0; i < 3; ++i) {
        const qreal y = 1 + 5 * i;
        const qreal k = knobs[i];
        // The track is all outline at two units high; left of the knob it is lit.
        c.box({1, y + 1, 14, 2}, kMetalDark);
        c.fill({1, y + 1, k - 1, 2}, kAccent);
        c.box({k, y, 4, 4}, kWhite);
    }
}

void drawOpen(Canvas &c)
{
    // A grid unit clear of the right edge, where a dark theme's rim goes.
    c.shape(polygon({{1.5, 2.5}, {6.5, 2.5}, {8.5, 4.5}, {12.5, 4.5}, {12.5, 13.5}, {1.5, 13.5}}), kAccentDark);
    c.box({3, 5, 9, 8}, kPaper);
    c.shape(polygon({{3.5, 7.5}, {14.5, 7.5}, {12.5, 13.5}, {1.5, 13.5}}), kAccent);
}

void drawPrint(Canvas &c)
{
    c.box({4, 1, 8, 6}, kWhite);
    c.box({1, 5, 14, 7}, kMetal, 1.0);
    c.fill({11, 7, 2, 1}, kAccent);
    c.box({4, 9, 8, 6}, kWhite);
    textLines(c, 6, {{11, 4}, {13, 3}}, kInkSoft);
}

void floppy(Canvas &c)
{
    c.shape(polygon({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}), kAccent);
    c.box({4, 1, 8, 5}, kMetal);
    c.fill({8, 2, 2, 3}, kAccentDark);
    c.box({3, 8, 10, 7}, kWhite);
    textLines(c, 5, {{10, 6}, {12, 6}}, kMetalDark);
}

void drawSave(Canvas &c) { floppy(c); }

void drawSaveAs(Canvas &c)
{
    floppy(c);
    // A pencil lying from the lower middle up to the right edge.
    QTransform t;
    t.translate(6.0, 15.0);
    t.rotate(-45.0);
    const qreal h = 1.6;
    c.shape(t.map(polygon({{3.0, -h}, {7.8, -h}, {7.8, h}, {3.0, h}})), kPencil);
    c.shape(t.map(polygon({{7.8, -h}, {10.2, -h}, {10.2, h}, {7.8, h}})), kMetal);
    c.shape(t.map(polygon({{0.0, 0.0}, {3.0, -h}, {3.0, h}})), kWood);
    c.fillPath(t.map(polygon({{-0.3, 0.0}, {1.2, -0.8}, {1.2, 0.8}})), kInk);
}

void drawCut(Canvas &c)
{
    // Blades first, so the handles sit on top of their roots.
    if (c.small()) {
        // Outlined blades would be all outline at this size: they are drawn in the outline's ink.
        c.fillPath(polygon({{4.6, 9.6}, {11.2, 1.0}, {12.2, 1.8}, {6.6, 10.4}}), kInk);
        c.fillPath(polygon({{11.4, 9.6}, {4.8, 1.0}, {3.8, 1.8}, {9.4, 10.4}}), kInk);
    } else {
        c.shape(polygon({{4.0, 9.5}, {11.2, 0.8}, {12.2, 1.6}, {6.6, 10.2}}), kMetal);
        c.shape(polygon({{12.0, 9.5}, {4.8, 0.8}, {3.8, 1.6}, {9.4, 10.2}}), kMetal);
        c.fill({7.5, 5.5, 1, 1}, kInk);
    }
    for (qreal cx : {4.5, 11.5}) {
        QPainterPath ring;
        if (c.small()) {
            ring.addEllipse(QPointF(cx, 11.5), 2.2, 2.2);
            c.stroke(ring, kAccent, 1.6);
        } else {
            ring.addEllipse(QPointF(cx, 11.5), 3.0, 3.0);
            ring.addEllipse(QPointF(cx, 11.5), 1.3, 1.3);
            c.shape(ring, kAccent);
        }
    }
}

void drawCopy(Canvas &c)
{
    c.box({1, 1, 9, 11}, kWhite);
    textLines(c, 3, {{3, 5}, {5, 5}, {7, 5}, {9, 3}}, kInkSoft);
    c.sheet({6, 4, 9, 11}, 3, kWhite, kWhiteShade);
    textLines(c, 8, {{7, 5}, {9, 5}, {11, 3}}, kInkSoft);
}

void drawPaste(Canvas &c)
{
    c.box({2, 2, 12, 13}, kAccent, 1.0);
    c.box({4, 4, 8, 9}, kWhite);
    textLines(c, 6, {{7, 4}, {9, 4}}, kInkSoft);
    c.box({5, 1, 6, 4}, kMetal, 0.5);
}

void drawFont(Canvas &c)
{
    // Capital A: legs with a slope of one third, stroke about two units across.
    QPainterPath a = polygon({{0.5, 14}, {4.5, 2}, {6.1, 2}, {10.1, 14}, {8.0, 14}, {7.0, 11}, {3.6, 11}, {2.6, 14}});
    a.addPath(polygon({{4.27, 9}, {5.3, 5.9}, {6.33, 9}}));
    a.setFillRule(Qt::OddEvenFill);
    c.fillPath(a, kInk);

    // Small a beside it in the accent colour, on half units so its one-unit strokes stay sharp.
    QPainterPath letter;
    letter.moveTo(11.5, 8.5);
    letter.lineTo(13.5, 8.5);
    letter.quadTo(14.5, 8.5, 14.5, 9.5);
    letter.lineTo(14.5, 14.0);
    letter.moveTo(14.5, 10.5);
    letter.lineTo(12.5, 10.5);
    letter.quadTo(11.5, 10.5, 11.5, 11.5);
    letter.lineTo(11.5, 12.5);
    letter.quadTo(11.5, 13.5, 12.5, 13.5);
    letter.lineTo(14.5, 13.5);
    c.stroke(letter, kAccent, c.small() ? 1.0 : 1.5);
}

void draw(Icon id, QPainter &p, const QRectF &target, QIcon::Mode mode)
{
    const qreal side = std::min(target.width(), target.height());
    if (side <= 0)
        return;
    p.save();
    // Device pixels per grid unit, including any scaling already on the painter (high-DPI widgets).
    const qreal unit = side / kGrid * std::sqrt(std::abs(p.deviceTransform().determinant()));
    p.setRenderHint(QPainter::Antialiasing);
    // Centre the square, keeping its corner on a whole pixel so the grid stays aligned.
    const QPointF origin(std::round(target.x() + (target.width() - side) / 2),
                         std::round(target.y() + (target.height() - side) / 2));
    p.translate(origin);
    p.scale(side / kGrid, side / kGrid);

    Canvas c(p, mode == QIcon::Disabled, unit < 1.75);
    switch (id) {
    case Icon::Tool: drawTool(c); break;
    case Icon::New: drawNew(c); break;
    case Icon::Extras: drawExtras(c); break;
    case Icon::Exit: drawExit(c); break;
    case Icon::Custom: drawCustom(c); break;
    case Icon::Open: drawOpen(c); break;
    case Icon::Note: drawNote(c); break;
    case Icon::Print: drawPrint(c); break;
    case Icon::Save: drawSave(c); break;
    case Icon::SaveAs: drawSaveAs(c); break;
    case Icon::Cut: drawCut(c); break;
    case Icon::Copy: drawCopy(c); break;
    case Icon::Paste: drawPaste(c); break;
    case Icon::Font: drawFont(c); break;
    }
    p.restore();
}

// WCAG relative luminance and contrast ratio.
qreal zLuminance(const QColor &c)
{
    const auto linear = [](qreal v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

qreal zContrast(const QColor &a, const QColor &b)
{
    const qreal la = zLuminance(a);
    const qreal lb = zLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pictures stand on the window's colour. Their dark outlines read on a light one; on a dark
// one a rim of the palette's light text colour goes round each picture, and the outlines inside
// still part its pieces. Invalid where no rim is wanted.
QColor zRimColour()
{
    const QPalette palette = QGuiApplication::palette();
    const QColor back = palette.color(QPalette::Window);
    QColor rim = palette.color(QPalette::WindowText);
    if (zContrast(Qt::white, back) > zContrast(rim, back))
        rim = Qt::white;
    const bool lighter = zLuminance(rim) > zLuminance(back);
    return lighter && zContrast(rim, back) > zContrast(QColor::fromRgba(kInk), back) ? rim : QColor();
}

// The most of values within px of each place along rows (step 1) or columns (step = width).
std::vector<uchar> zWidest(const std::vector<uchar> &values, int w, int h, int px, bool alongRows)
{
    std::vector<uchar> out(values.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int at = alongRows ? x : y;
            const int last = (alongRows ? w : h) - 1;
            uchar most = 0;
            for (int k = std::max(0, at - px); k <= std::min(last, at + px); ++k)
                most = std::max(most, values[alongRows ? size_t(y) * w + k : size_t(k) * w + x]);
            out[size_t(y) * w + x] = most;
        }
    return out;
}

// Puts a rim px wide round what image shows, in colour, under the picture. It is solid up to px
// beyond any pixel the picture touches, so the picture's own soft edges lie on it, and soft
// beyond that as the picture's edge is.
void zAddRim(QImage &image, int px, const QColor &colour)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<uchar> solid(size_t(w) * size_t(h));
    std::vector<uchar> soft(solid.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = qAlpha(image.pixel(x, y));
            soft[size_t(y) * w + x] = uchar(a);
            solid[size_t(y) * w + x] = a >= 16 ? 255 : 0;
        }
    solid = zWidest(zWidest(solid, w, h, px, true), w, h, px, false);
    soft = zWidest(zWidest(soft, w, h, px + 1, true), w, h, px + 1, false);
    QImage rim(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QColor c = colour;
            c.setAlpha(std::max(solid[size_t(y) * w + x], soft[size_t(y) * w + x]));
            rim.setPixelColor(x, y, c);
        }
    QPainter p(&rim);
    p.drawImage(0, 0, image);
    p.end();
    image = std::move(rim);
}

class PaintedIconEngine final : public QIconEngine {
public:
    explicit PaintedIconEngine(Icon id) : id_(id) {}

    // Drawn as paths (an SVG file of the program icon keeps them); a rim needs the picture's pixels.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (!painter || rect.isEmpty())
            return;
        if (!zRimColour().isValid()) {
            draw(id_, *painter, QRectF(rect), mode);
            return;
        }
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap((QSizeF(rect.size()) * scale).toSize(), mode, state, scale));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is already in device pixels here; scale is only the ratio to tag the result with.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        if (size.isEmpty())
            return {};
        const QColor rim = zRimColour();
        const QString cacheKey = QStringLiteral("lumvik-icon-%1-%2x%3-%4-%5")
                                     .arg(int(id_))
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(int(mode == QIcon::Disabled))
                                     .arg(rim.isValid() ? rim.rgba() : 0u);
        QPixmap pm;
        if (!QPixmapCache::find(cacheKey, &pm)) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter p(&image);
                draw(id_, p, QRectF(QPointF(0, 0), QSizeF(size)), mode);
            }
            // One grid unit wide, as the outlines are.
            if (rim.isValid())
                zAddRim(image, std::max(1, int(std::lround(std::min(size.width(), size.height()) / kGrid))), rim);
            pm = QPixmap::fromImage(std::move(image));
            QPixmapCache::insert(cacheKey, pm);
        }
        pm.setDevicePixelRatio(scale > 0 ? scale : 1.0);
        return pm;
    }

    QIconEngine *clone() const override { return new PaintedIconEngine(id_); }

    QString key() const override { return QStringLiteral("LumvikPainted"); }

    // The sizes a window icon is sent to the X server in; every window keeps its own copy there,
    // so only those window managers show (128 and 256 px cost 330 KB a window). Any other size
    // paints just as well when asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    bool isNull() override { return false; }

private:
    Icon id_;
};

} // namespace

namespace {
constexpr int kIconCount = int(Icon::Font) + 1;

// One QIcon per picture for the whole program: every window and toolbar holds a shared copy
// instead of an engine of its own. Emptied with the application.
QIcon *cache()
{
    static QIcon *c = nullptr;
    if (!c) {
        c = new QIcon[kIconCount];
        qAddPostRoutine([] {
            delete[] c;
            c = nullptr;
        });
    }
    return c;
}
} // namespace

QIcon icon(Icon id)
{
    QIcon &shared = cache()[int(id)];
    if (shared.isNull())
        shared = QIcon(new PaintedIconEngine(id));
    return shared;
}

} // namespace modCommon
