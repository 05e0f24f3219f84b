#pragma once

#include "engine/lunar_phases.h"
#include "engine/serial_date.h"

namespace selenar {

// The phase series gives dynamical time; less delta T it gives Universal
// Time, within seconds of the true instants.
double PrecisePhaseJulianDay(int lunation, int phase);

// The lunation whose precise new moon is at or before t plus half a second.
Lunation PreciseLunationOf(SerialDate universal);

// Neighbouring precise phases; "next" is the first one more than half a
// second after the moment, "previous" the last one at or before it.
SerialDate PrecisePreviousNewMoon(SerialDate universal);
SerialDate PreciseNextNewMoon(SerialDate universal);
SerialDate PrecisePreviousFullMoon(SerialDate universal);
SerialDate PreciseNextFullMoon(SerialDate universal);

// Days since the precise new moon that starts the lunation of t.
double PreciseMoonAge(SerialDate universal);

// As PhaseOfDate, from the precise instants.
DatePhase PrecisePhaseOfDate(SerialDate universal);

}  // namespace selenar
