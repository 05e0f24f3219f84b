#include "ui/colour_steps.h"

#include <algorithm>
#include <cmath>

namespace selenar {

QColor LightColor(const QColor& colour, int steps, int target) {
  int rgb[3] = {colour.red(), colour.green(), colour.blue()};
  for (int step = 0; step < steps; ++step) {
    for (int& component : rgb) component = int(std::nearbyint((target + 3.0 * component) / 4.0));
  }
  return {rgb[0], rgb[1], rgb[2]};
}

QImage GradientStrip(const QColor& base) {
  constexpr int kWidth = 32, kHeight = 30;
  QImage strip(kWidth, kHeight, QImage::Format_RGB32);
  strip.fill(base);
  int rgb[3] = {base.red(), base.green(), base.blue()};
  for (int i = 1; i <= kHeight; ++i) {
    for (int& component : rgb) component = std::min(255, int(std::nearbyint(component + i / 8.0)));
    const QRgb row = qRgb(rgb[0], rgb[1], rgb[2]);
    for (int x = 0; x < kWidth; ++x) strip.setPixel(x, kHeight - i, row);
  }
  return strip;
}

}  // namespace selenar
