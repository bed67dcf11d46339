// The advance-ratio interpolation of the current pitch, inline because the thrust
// balance calls it in every pass of its bisection.
#pragma once

#include "model/geometry.h"
#include "model/propeller.h"

// True when curAdvance does not decrease from row to row (the usual case), which lets
// the row search stop at the first interval found from the top.
extern bool CurrentAdvanceAscending;

// Records whether curAdvance ascends; SetPropellerPitch calls it after every change.
void NoteCurrentAdvanceOrder();

// Upper row of the advance interval used for `advance`: the last interval that holds
// it, the last two rows beyond the end.
inline int AdvanceRow(const PropellerCharacteristic& p, double advance) {
    const int last = p.rowCount;
    if (advance > p.curAdvance[last]) return last - 1;
    if (CurrentAdvanceAscending) {
        // Ascending rows: the last interval holding the value is the highest row at or
        // below it.
        for (int m = last - 1; m >= 1; --m)
            if (p.curAdvance[m] <= advance) return m;
        return 1;
    }
    int k = 1;
    for (int m = 1; m <= last - 1; ++m)
        if (p.curAdvance[m] <= advance && advance <= p.curAdvance[m + 1]) k = m;
    return k;
}

inline AdvanceValues InterpolateCurrentAdvance(double overlap, double advance) {
    const PropellerCharacteristic& p = PropellerTable;
    overlap = HeldAsSingle(overlap);
    advance = HeldAsSingle(advance);
    int k = AdvanceRow(p, advance);
    double t = HeldAsSingle((advance - p.curAdvance[k]) /
                            (double(p.curAdvance[k + 1]) - p.curAdvance[k]));
    double u = HeldAsSingle(1.0 - t);
    double power = HeldAsSingle((p.curPower[k] * u + p.curPower[k + 1] * t) * overlap);
    double efficiency = HeldAsSingle(p.curEfficiency[k] * u + p.curEfficiency[k + 1] * t);
    if (efficiency < 0) efficiency = 0;
    if (power < 0) power = 0;
    return {power, efficiency};
}
