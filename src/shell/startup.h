// Start-up and shutdown of the program: the subsystems brought up in their fixed order,
// the screen bound, the start-up screens shown, the aircraft procedures plugged into the
// viewer's hooks and the view fitted; and the reverse at the end.
#pragma once

// Title, version and year of the splash screen.
inline constexpr float ProgramVersion = 1.1f;
inline constexpr int ProgramYear = 2003;

// Start-up steps 2 to 17 (the platform backend is already open). Afterwards the main
// menu can run.
void StartProgram();

// Closes the graphics screen, frees the font tables and the display list's buffers and
// erases its paging file. Safe to call once after StartProgram.
void ShutdownProgram();
