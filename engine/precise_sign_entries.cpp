#include "engine/precise_sign_entries.h"

#include <algorithm>

#include "engine/precise_moon.h"

namespace selenar {

namespace {

// The Moon moves at most about 15 degrees a day, so a sign (30 degrees) is
// never crossed twice within six hours.
constexpr double kScanStep = 0.25;
constexpr double kTenthOfSecond = 0.1 / 86400.0;

}  // namespace

std::vector<SignEntry> PreciseSignEntriesBetween(SerialDate from, SerialDate to) {
  std::vector<SignEntry> entries;
  double before = from.Instant();
  const double end = to.Instant();
  int sign = PreciseMoonSign(SerialDate::FromInstant(before));
  while (before < end) {
    double after = std::min(before + kScanStep, end);
    const int next = PreciseMoonSign(SerialDate::FromInstant(after));
    if (next != sign) {
      double low = before;
      while (after - low > kTenthOfSecond) {
        const double middle = (low + after) / 2;
        if (PreciseMoonSign(SerialDate::FromInstant(middle)) == sign) {
          low = middle;
        } else {
          after = middle;
        }
      }
      if (after < end) entries.push_back({SerialDate::FromInstant(after), next});
      sign = next;
    }
    before = after;
  }
  return entries;
}

}  // namespace selenar
