// Names of the fields of AircraftParams: one table that lets the batch tool set inputs
// by name and the JSON writer list every field.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/aircraft_params.h"

enum class FieldType { Real, Int16, Sweep };

struct AircraftField {
    const char* name;   // the field's own name, e.g. "wingSpan"
    FieldType type;
    bool input;         // an input (entered or stored in the aircraft file)
    float AircraftParams::*real;        // Real
    int16_t AircraftParams::*integer;   // Int16
    float (AircraftParams::*sweep)[kSweepSlots];  // Sweep
    int16_t low, high;  // the values an integer input may take
};

// All fields, in record order.
extern const AircraftField kAircraftFields[];
extern const int kAircraftFieldCount;

// The field called `name`, or nullptr.
const AircraftField* FindAircraftField(std::string_view name);

// True when `value` is one of the defined values of the integer field.
bool IntegerValueDefined(const AircraftField& field, long value);

// True when `value` can be stored into the input field: a finite real within the
// float range, or one of the integer field's defined values.
bool InputValueValid(const AircraftField& field, double value);

// Sets an input field to `value`. Returns false (nothing changed) for a result field
// or a value that InputValueValid refuses.
bool SetAircraftInput(const AircraftField& field, double value);
