#pragma once
// A desktop theme's colours for the length of a test, as the platform theme sets the
// application's palette, and how far text stands out from what lies under it.

#include <QApplication>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace theme {

class Palette {
 public:
  Palette(QColor window, QColor windowText, QColor base, QColor text)
      : saved_(QApplication::palette()) {
    QPalette p = saved_;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, windowText);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, windowText);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, base);
    p.setColor(QPalette::Text, text);
    QApplication::setPalette(p);
  }
  Palette(const Palette&) = delete;
  Palette& operator=(const Palette&) = delete;
  ~Palette() { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

// Adwaita-dark's panel, list and text colours.
inline constexpr QColor kDarkPanel(53, 53, 53);
inline constexpr QColor kDarkList(45, 45, 45);
inline constexpr QColor kLightText(238, 238, 236);

struct Dark : Palette {
  Dark() : Palette(kDarkPanel, kLightText, kDarkList, kLightText) {}
};

// Contrast as the web's accessibility guidelines reckon it, from 1 (none) to 21; text
// below 3 is hard to make out.
inline double Contrast(QColor a, QColor b) {
  auto luminance = [](QColor c) {
    auto channel = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
           0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of the box shows: what the text in it stands on.
inline QColor Ground(const QImage& shot, const QRect& box) {
  QHash<QRgb, int> counts;
  const QRect inside = box.intersected(shot.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[shot.pixel(x, y)];
  QRgb commonest = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) most = it.value(), commonest = it.key();
  return QColor::fromRgb(commonest);
}

// The contrast of the clearest pixel in the box (the core of the letters) to the colour
// the text stands on.
inline double TextContrast(const QImage& shot, const QRect& box) {
  const QColor under = Ground(shot, box);
  double best = 1;
  const QRect inside = box.intersected(shot.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      best = std::max(best, Contrast(shot.pixelColor(x, y), under));
  return best;
}

}  // namespace theme
