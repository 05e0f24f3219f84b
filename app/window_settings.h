#pragma once

#include <optional>

#include "app/settings_store.h"
#include "ui/colour_scheme.h"

namespace selenar {

// Every main-section setting of the program, as read at start and written
// at exit. Values whose features are not built yet are carried through
// unchanged so that nothing stored is lost.
struct WindowSettings {
  std::optional<double> top;   // twips; absent: centred
  std::optional<double> left;  // twips; absent: centred
  bool zam = true;             // "Показывать заметки"
  bool ecliptic = true;        // "Показывать Луну на эклиптике"
  bool fromMoonrise = false;   // "Лунные сутки от восхода Луны"
  bool precise = false;        // "Точный расчёт"
  bool customColor = false;    // "Другая" instead of a scheme
  int colorValue = 0;          // the colour holder's colour, 0x00BBGGRR or a system code
  int color = 0;               // scheme 0..8; any other value checks no scheme
  int fontSize = 1;            // 0..4
  bool toTray = false;         // "Сворачиваться в значок"
  int category = 0;            // selected description package
};

// The button-face system colour, the colour holder's colour until a scheme sets one.
inline constexpr int kButtonFaceColour = kSystemButtonFace;

// Reads in the start-up order; anything absent or unreadable takes its default.
WindowSettings ReadWindowSettings(const SettingsStore& store);

// Writes in the exit order. The position only when the window is in its
// normal state; "Color" only while one of the nine schemes is checked.
void WriteWindowSettings(SettingsStore& store, const WindowSettings& settings,
                         bool windowInNormalState, bool trayIconShowing);

// Where the window opens, in twips: a stored value below 1 (or none) centres
// the window on that axis, and so does one that would put the window's edge
// past the screen (a screen that has since shrunk, or an edited store).
// Centring uses the available area (the screen less its panels) and never
// starts before it, so that a window larger than the screen keeps its title
// bar reachable.
struct ScreenSpan {
  double start = 0;
  double extent = 0;
};
double OpeningEdge(std::optional<double> stored, double screenExtent, double windowExtent,
                   ScreenSpan available);

}  // namespace selenar
