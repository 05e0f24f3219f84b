/*
 * Maps the main-section settings between the store and a WindowSettings value, and picks where the
 * window opens on each axis. Reading starts from a default-constructed WindowSettings, so each
 * missing key keeps its field's default. Writing leaves the position and scheme keys alone when
 * they should not change.
 */
#include "app/window_settings.h"

#include <algorithm>
#include <cmath>

namespace selenar {

WindowSettings ReadWindowSettings(const SettingsStore& store) {
  WindowSettings s;
  s.toTray = store.ReadBool("ToTray", s.toTray);
  // A position is absent unless stored; its default depends on the screen.
  if (const double top = store.ReadSingle("Top", NAN); !std::isnan(top)) s.top = top;
  if (const double left = store.ReadSingle("Left", NAN); !std::isnan(left)) s.left = left;
  s.zam = store.ReadBool("Zam", s.zam);
  s.ecliptic = store.ReadBool("Ecliptic", s.ecliptic);
  s.fromMoonrise = store.ReadBool("FromMoonrise", s.fromMoonrise);
  s.precise = store.ReadBool("Precise", s.precise);
  s.customColor = store.ReadBool("CustomColor", s.customColor);
  s.colorValue = store.ReadInt("ColorValue", kButtonFaceColour);
  s.color = store.ReadInt("Color", s.color);
  s.fontSize = store.ReadInt("FontSize", s.fontSize);
  // A size outside 0..4 falls back to 1, not to the stored value.
  if (s.fontSize < 0 || s.fontSize > 4) s.fontSize = 1;
  s.category = store.ReadInt("Category", s.category);
  return s;
}

void WriteWindowSettings(SettingsStore& store, const WindowSettings& s, bool windowInNormalState,
                         bool trayIconShowing) {
  // Skipping this keeps the position stored earlier, for example while the window is minimised or
  // maximised.
  if (windowInNormalState && s.top && s.left) {
    store.WriteSingle("Top", *s.top);
    store.WriteSingle("Left", *s.left);
  }
  store.WriteBool("InTray", trayIconShowing);
  store.WriteInt("Category", s.category);
  store.WriteBool("Zam", s.zam);
  // With a custom colour or an index outside the schemes, the old Color value stays in the store.
  if (!s.customColor && s.color >= 0 && s.color < int(kSchemes.size())) {
    store.WriteInt("Color", s.color);
  }
  store.WriteBool("CustomColor", s.customColor);
  store.WriteInt("ColorValue", s.colorValue);
  store.WriteInt("FontSize", s.fontSize);
  store.WriteBool("ToTray", s.toTray);
  store.WriteBool("Ecliptic", s.ecliptic);
  store.WriteBool("FromMoonrise", s.fromMoonrise);
  store.WriteBool("Precise", s.precise);
}

double OpeningEdge(std::optional<double> stored, double screenExtent, double windowExtent,
                   ScreenSpan available) {
  // Example: an available area starting at 0 with extent 1000 and a window of 1200 give max(0,
  // -100) = 0, so the window starts at the edge of the available area. A stored 50 with a window
  // of 300 on a screen of 1000 is kept, since 50 >= 1 and 350 <= 1000.
  const double centred = available.start + std::max(0.0, available.extent / 2 - windowExtent / 2);
  const bool onScreen = stored && *stored >= 1 && *stored + windowExtent <= screenExtent;
  return onScreen ? *stored : centred;
}

}  // namespace selenar
