// Start-up and shutdown of the program: the subsystems brought up in their fixed order,
// the screen bound, the start-up screens shown, the aircraft procedures plugged into the
// viewer's hooks and the view fitted; and at the end the steps that undo what start-up
// opened or allocated. The program's stage says how far it has come.
#pragma once

// Title, version and year of the splash screen.
inline constexpr float ProgramVersion = 1.1f;
inline constexpr int ProgramYear = 2003;

// Start-up steps 2 to 8: the subsystems in their order (mouse, screen-device keys, UI
// toolkit, viewer hooks, display list, engine model), the aircraft at its defaults and
// calculated once, all with the do-nothing device still bound. Test and benchmark
// set-ups use it too, so they start exactly as the program does.
void InitSubsystems();

enum class StartupStage {
    Down,      // not started, or shut down
    Starting,  // start-up is under way: the shutdown steps are due from here on
    Running,   // start-up is over, the main menu runs
};
extern StartupStage ProgramStage;

// Start-up steps 2 to 17 (the platform backend is already open). Afterwards the main
// menu can run.
void StartProgram();

// Closes the graphics screen, frees the font tables and the display list's buffers and
// erases its paging file. Does nothing when the program is down, so every way out of
// the program may call it.
void ShutdownProgram();
