/*
 * Blends each RGB component a quarter of the way toward the target per step; 0 toward 255 gives
 * 64, then 112.
 */
#include "ui/colour_steps.h"

#include <cmath>

namespace selenar {

QColor Lightcolor(const QColor& colour, int steps, int target) {
  int rgb[3] = {colour.red(), colour.green(), colour.blue()};
  for (int step = 0; step < steps; ++step) {
    for (int& component : rgb) component = int(std::nearbyint((target + 3.0 * component) / 4.0));
  }
  return {rgb[0], rgb[1], rgb[2]};
}

}  // namespace selenar
