// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the game's pictures: the 64 letter tiles at 48 px and at 96 px, and the window icon.
//
//   QT_QPA_PLATFORM=offscreen render_assets <assets folder>
//
// Every picture is vector-drawn at its own size from the same layout, so a 96 px tile is sharp
// and not a blown-up 48 px one. Nothing depends on the clock or on the screen, so two runs write
// byte-identical files.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The whole layout is in tile units: one tile is 48 units wide, whatever its size in pixels.
constexpr double kUnits = 48;
constexpr double kCornerRadius = 6;
constexpr double kEdgeWidth = 1;  // the dark edge that keeps neighbouring tiles apart
constexpr double kRimWidth = 2;   // the bevel between the edge and the flat face
// The letter sits on a cap band from y 12 to 35, half the tile, centred.
constexpr double kCapHeight = 23;
constexpr double kBaseline = 35;
// Screen tests read a tile's color from an 8-unit square at each corner, 4 to 12 units in from
// the tile's edges; the letter and its shadow never reach into these squares.
constexpr double kSampleFrom = 4;
constexpr double kSampleTo = 12;
// The drop shadow that lifts the letter off the face. It ends just above the lower sample
// squares, so the full cap band can be used even by Ж and Ш.
constexpr double kShadowDrop = 0.9;
// A letter that would touch a sample square is first narrowed, then made smaller; only Щ, wide
// and with a tail below the line right at its corner, needs it.
constexpr double kMinCondense = 0.78;
// The glyphs are taken at this size and scaled to the cap band; an upright stem of Liberation
// Sans Bold is this part of the size.
constexpr int kFontPixels = 100;
constexpr double kStemPerPixel = 0.144;

struct Colors {
  QColor edge;
  QColor rimTop;
  QColor rimBottom;
  QColor faceTop;
  QColor faceBottom;
  QColor letterShade;  // the shadow under the letter
};

// Red means the letter is in its place. Both are kept strongly saturated and far apart in hue so
// that no player and no screen test can mix them up; the blue is deeper than the board's
// highlight background (48, 140, 198) so a blue tile stands out from it.
const Colors kRed{QColor(104, 8, 14),  QColor(246, 120, 116), QColor(148, 14, 20),
                  QColor(222, 38, 42), QColor(200, 24, 30),   QColor(96, 0, 6)};
const Colors kBlue{QColor(10, 28, 78),  QColor(112, 160, 236), QColor(16, 42, 116),
                   QColor(38, 92, 194), QColor(24, 68, 166),   QColor(6, 20, 66)};

[[noreturn]] void Fail(const QString& why) {
  std::fprintf(stderr, "render_assets: %s\n", qPrintable(why));
  std::exit(1);
}

// The tiles are always drawn in Liberation Sans Bold; if fontconfig cannot give us that face,
// the render stops, because a substitute face would quietly change every picture.
QFont LetterFont() {
  const QString family = QStringLiteral("Liberation Sans");
  if (!QFontDatabase::families().contains(family)) {
    Fail(QStringLiteral("the font family \"%1\" is not installed (fonts-liberation)").arg(family));
  }
  QFont font(family);
  font.setWeight(QFont::Bold);
  font.setPixelSize(kFontPixels);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
  const QFontInfo info(font);
  if (info.family() != family || !info.bold()) {
    Fail(QStringLiteral("asked for %1 Bold, got %2 %3")
             .arg(family, info.family(), info.styleName()));
  }
  return font;
}

QPainterPath GlyphPath(const QFont& font, QChar letter) {
  QPainterPath path;
  path.addText(0, 0, font, QString(letter));
  return path;
}

// How a tile is built up from its edge, in tile units. The icon thickens these so that no part
// of its small tiles is thinner than a pixel.
struct Shape {
  double edge = kEdgeWidth;
  double rim = kRimWidth;
  double radius = kCornerRadius;
  double drop = kShadowDrop;
};

// Where the capitals stand, in tile units.
struct Band {
  double cap = kCapHeight;
  double baseline = kBaseline;
};

// Everything a board letter paints: the glyph and its shadow.
QPainterPath Footprint(const QPainterPath& glyph) {
  return glyph.united(glyph.translated(0, kShadowDrop));
}

std::array<QRectF, 4> SampleSquares() {
  const double side = kSampleTo - kSampleFrom;
  const double far = kUnits - kSampleTo;
  return {QRectF(kSampleFrom, kSampleFrom, side, side), QRectF(far, kSampleFrom, side, side),
          QRectF(kSampleFrom, far, side, side), QRectF(far, far, side, side)};
}

bool TouchesSamples(const QPainterPath& footprint) {
  // Ink that only meets a square's border paints nothing inside it, so the cap band may start
  // right on the upper squares' lower edge.
  constexpr double kTouch = 1e-3;
  for (const QRectF& square : SampleSquares()) {
    if (footprint.intersects(square.adjusted(kTouch, kTouch, -kTouch, -kTouch))) {
      return true;
    }
  }
  return false;
}

// How far the glyph's weight sits right of the middle of its ink, in glyph units: Г and Ь lean
// left, Ч and Я right. Measured from the glyph's coverage drawn at the font size.
double WeightLean(const QPainterPath& glyph) {
  const QRect box = glyph.boundingRect().toAlignedRect();
  QImage coverage(box.size(), QImage::Format_Alpha8);
  coverage.fill(0);
  {
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-box.topLeft());
    painter.fillPath(glyph, Qt::black);
  }
  double sum = 0;
  double moment = 0;
  for (int y = 0; y < coverage.height(); ++y) {
    const uchar* row = coverage.constScanLine(y);
    for (int x = 0; x < coverage.width(); ++x) {
      sum += row[x];
      moment += row[x] * (x + 0.5);
    }
  }
  return box.left() + moment / sum - glyph.boundingRect().center().x();
}

// The glyph in tile units, with its capitals on the band and centred across the tile between
// the middle of its ink and its centre of weight: the ink alone leaves Г looking pushed left,
// the weight alone pushes it too far right.
QPainterPath PlaceGlyph(const QPainterPath& glyph, double lean, const Band& band, double glyphCap,
                        double condense, double shrink) {
  constexpr double kOpticalPull = 0.4;
  const double capScale = band.cap / glyphCap;
  const double across = capScale * condense * shrink;
  QTransform toSize;
  toSize.scale(across, capScale * shrink);
  QPainterPath sized = toSize.map(glyph);
  if (condense < 1) {
    // Narrowing thins the upright stems only; widening every stem by what it lost keeps a
    // narrowed Щ as heavy as the Ш beside it on the board.
    const double lost = kStemPerPixel * kFontPixels * capScale * shrink * (1 - condense);
    sized = sized.united(sized.translated(lost, 0));
  }
  const double middle = sized.boundingRect().center().x() + kOpticalPull * lean * across;
  // A smaller letter stays centred on the same band rather than sitting on the line.
  const double baseline = band.baseline - band.cap * (1 - shrink) / 2;
  return sized.translated(kUnits / 2 - middle, baseline);
}

// The height of the capitals in glyph units, taken from Н, which has no overshoot.
double GlyphCap(const QFont& font) {
  return -GlyphPath(font, QChar(0x41D)).boundingRect().top();
}

// A board letter in tile units: as large as the band allows, but never over a sample square.
QPainterPath FitLetter(const QFont& font, QChar letter) {
  const QPainterPath glyph = GlyphPath(font, letter);
  const double glyphCap = GlyphCap(font);
  const double lean = WeightLean(glyph);
  double condense = 1;
  double shrink = 1;
  QPainterPath path;
  auto place = [&] { path = PlaceGlyph(glyph, lean, Band{}, glyphCap, condense, shrink); };
  auto clear = [&] { return !TouchesSamples(Footprint(path)); };
  place();
  while (!clear() && condense > kMinCondense) {
    condense -= 0.01;
    place();
  }
  while (!clear()) {
    shrink -= 0.01;
    if (shrink < 0.5) {
      Fail(QStringLiteral("the letter %1 does not fit on a tile").arg(letter));
    }
    place();
  }
  return path;
}

QPainterPath RoundedSquare(double inset, double radius) {
  radius = std::max(0.0, radius);
  QPainterPath path;
  path.addRoundedRect(QRectF(inset, inset, kUnits - 2 * inset, kUnits - 2 * inset), radius, radius);
  return path;
}

QLinearGradient Vertical(double from, double to, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(0, from, 0, to);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  return gradient;
}

// One tile in tile units: a dark edge, a bevelled rim lit from above, a flat face with a gentle
// gradient, and the letter in white with a drop shadow under it.
void PaintTile(QPainter& painter, const Colors& colors, const Shape& shape,
               const QPainterPath* letter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colors.edge);
  painter.drawPath(RoundedSquare(0, shape.radius));

  const double rimInset = shape.edge;
  if (shape.rim > 0) {
    painter.setBrush(Vertical(rimInset, kUnits - rimInset, colors.rimTop, colors.rimBottom));
    painter.drawPath(RoundedSquare(rimInset, shape.radius - rimInset));
  }

  const double faceInset = shape.edge + shape.rim;
  painter.setBrush(Vertical(faceInset, kUnits - faceInset, colors.faceTop, colors.faceBottom));
  painter.drawPath(RoundedSquare(faceInset, shape.radius - faceInset));

  if (letter == nullptr) {
    return;
  }
  QColor shadow = colors.letterShade;
  shadow.setAlpha(190);
  painter.setBrush(shadow);
  painter.drawPath(letter->translated(0, shape.drop));

  const QRectF ink = letter->boundingRect();
  painter.setBrush(Vertical(ink.top(), ink.bottom(), QColor(255, 255, 255), QColor(234, 236, 242)));
  painter.drawPath(*letter);
}

// The places along a line through the letter where its ink begins or ends.
std::vector<double> Crossings(const QPainterPath& letter, QPointF from, QPointF step, int count) {
  std::vector<double> found;
  bool inside = letter.contains(from);
  for (int i = 1; i <= count; ++i) {
    const QPointF at = from + step * i;
    if (letter.contains(at) != inside) {
      inside = !inside;
      found.push_back(step.x() != 0 ? at.x() : at.y());
    }
  }
  return found;
}

// Moves each crossing to the nearest pixel boundary, keeping every stroke and every gap at
// least a pixel wide, and returns the piecewise linear map that carries the rest along.
std::function<double(double)> SnapMap(const std::vector<double>& edges, double pixel) {
  std::vector<double> targets;
  for (double edge : edges) {
    double target = std::round(edge / pixel) * pixel;
    if (!targets.empty()) {
      target = std::max(target, targets.back() + pixel);
    }
    targets.push_back(target);
  }
  return [edges, targets](double v) {
    if (edges.empty()) {
      return v;
    }
    if (v <= edges.front()) {
      return v + targets.front() - edges.front();
    }
    for (std::size_t i = 1; i < edges.size(); ++i) {
      if (v <= edges[i]) {
        const double t = (v - edges[i - 1]) / (edges[i] - edges[i - 1]);
        return targets[i - 1] + t * (targets[i] - targets[i - 1]);
      }
    }
    return v + targets.back() - edges.back();
  };
}

// At icon sizes an unhinted letter smears its bars over two pixel rows. This lines up the bars
// and stems met by one line down and one line across the letter with the pixel grid, which is
// all Б needs to come out crisp.
QPainterPath GridFit(QPainterPath letter, double pixel) {
  const QRectF ink = letter.boundingRect();
  constexpr int kSteps = 4000;
  const QPointF down(ink.center().x(), ink.top() - pixel);
  const QPointF across(ink.left() - pixel, ink.top() + ink.height() * 0.72);
  const auto fitY = SnapMap(
      Crossings(letter, down, QPointF(0, (ink.height() + 2 * pixel) / kSteps), kSteps), pixel);
  const auto fitX = SnapMap(
      Crossings(letter, across, QPointF((ink.width() + 2 * pixel) / kSteps, 0), kSteps), pixel);
  for (int i = 0; i < letter.elementCount(); ++i) {
    const QPainterPath::Element element = letter.elementAt(i);
    letter.setElementPositionAt(i, fitX(element.x), fitY(element.y));
  }
  return letter;
}

QImage NewCanvas(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Save(const QImage& canvas, const QString& path) {
  // A fresh image carries no text chunks, so the PNG holds pixels only.
  const QImage image = canvas.convertToFormat(QImage::Format_ARGB32);
  if (!image.save(path, "PNG")) {
    Fail(QStringLiteral("cannot write %1").arg(path));
  }
}

QImage RenderTile(int pixels, const Colors& colors, const QPainterPath& letter) {
  QImage image = NewCanvas(pixels);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(pixels / kUnits, pixels / kUnits);
  PaintTile(painter, colors, Shape{}, &letter);
  return image;
}

// The icon is a red tile with Б lying over a blue tile, both as on the board. The tiles are
// three quarters of the icon and set on whole pixels, with edges and bevels no thinner than a
// pixel, so the icon stays crisp and readable down to 16 px.
QImage RenderIcon(int pixels, const QFont& font) {
  const int tile = static_cast<int>(std::lround(pixels * 0.75));
  const int offset = pixels - tile;
  const double pixel = kUnits / tile;  // one pixel in tile units

  Shape shape;
  shape.edge = std::max(kEdgeWidth, pixel);
  // Below 16 px a tile has no room for a bevel next to its letter; the dark edge alone still
  // marks it as a tile.
  shape.rim = tile < 16 ? 0 : std::max(kRimWidth, pixel);
  shape.radius = std::max(kCornerRadius, 2 * pixel);
  shape.drop = std::max(kShadowDrop, pixel / 2);

  // With no sample squares to keep clear, the letter can be larger than on the board.
  const int cap = static_cast<int>(std::lround(tile * 0.56));
  const int top = (tile - cap) / 2;
  const QPainterPath glyph = GlyphPath(font, QChar(0x411));
  const QPainterPath placed = PlaceGlyph(
      glyph, WeightLean(glyph), Band{cap * pixel, (top + cap) * pixel}, GlyphCap(font), 1, 1);
  const QPainterPath letter = tile <= 48 ? GridFit(placed, pixel) : placed;

  QImage image = NewCanvas(pixels);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.save();
  painter.translate(offset, 0);
  painter.scale(1 / pixel, 1 / pixel);
  PaintTile(painter, kBlue, shape, nullptr);
  painter.restore();
  painter.translate(0, offset);
  painter.scale(1 / pixel, 1 / pixel);
  PaintTile(painter, kRed, shape, &letter);
  return image;
}

void MakeFolder(const QString& path) {
  if (!QDir().mkpath(path)) {
    Fail(QStringLiteral("cannot create %1").arg(path));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_assets <assets folder>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  const QFont font = LetterFont();
  MakeFolder(root + QStringLiteral("/tiles"));
  MakeFolder(root + QStringLiteral("/icon"));

  for (int k = 1; k <= 32; ++k) {
    const QChar capital(0x410 + k - 1);
    const QPainterPath letter = FitLetter(font, capital);
    const QString number = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    for (const auto& [name, colors] : {std::pair{"red", &kRed}, std::pair{"blue", &kBlue}}) {
      const QString stem = root + QStringLiteral("/tiles/%1-%2").arg(QLatin1String(name), number);
      Save(RenderTile(48, *colors, letter), stem + QStringLiteral(".png"));
      Save(RenderTile(96, *colors, letter), stem + QStringLiteral("@2x.png"));
    }
  }
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    Save(RenderIcon(size, font), root + QStringLiteral("/icon/zelvo-%1.png").arg(size));
  }
  return 0;
}
