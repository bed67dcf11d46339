// The five performance graphs of the aircraft screen, one procedure per display-list
// batch: an axes batch (colour 15) followed by its curve batches. Each starts with
// ClearList and ends with FinishList; the caller sets the colour and outputs the batch.
// A graph whose data range cannot be mapped shows its frame and axes but no curves.
#pragma once

// Lift curve and drag polar for one flap setting; angle of attack below the x axis,
// drag coefficient above it (the drag polar draws 50 Cx on the angle scale).
void DrawPolarAxes();
void DrawLiftCurve();
void DrawDragPolar();

// Engine power at full and cruise throttle and the propeller's absorbed power at four
// flight speeds, against shaft speed (rev/min, metric horsepower).
void DrawPowerAxes();
void DrawEnginePowerCurves();
void DrawPropellerPowerCurves();

// Drag and available thrust (full and cruise throttle) against flight speed.
void DrawThrustAxes();
void DrawDragCurve();
void DrawThrustCurves();

// Propeller speed in per cent of nominal, propeller efficiency and the 100 % line.
void DrawEfficiencyAxes();
void DrawEfficiencyCurves();

// Rate of climb against flight speed above the clean minimum speed.
void DrawClimbAxes();
void DrawClimbCurve();
