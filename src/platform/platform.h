// The platform stand-in: what the PC gave the original program (screen, keyboard
// buffer, mouse, clock), behind one small interface with two backends:
//   * headless: a framebuffer only; keys come from a key script, the clock is virtual
//     so waits cost nothing, screenshots are PNG files;
//   * window: an SDL2 window showing the framebuffer scaled crisply, real keys and mouse.
// The raster primitives that draw into the framebuffer are in platform/raster.h.
//
// Index
//   backends        OpenHeadless, OpenWindow, WindowAvailable, Shutdown
//   key scripts     QueueKeyScript, SetScriptEndHandler
//   framebuffer     PixelAt, Width, Height, WriteScreenshot
//   keys            KeyWaiting, WaitForInput, TakeKey, PushKey
//   mouse           MouseButtons, ReadMouse, SetMousePosition, PressMouseButtons
//   clock           NowMs, Sleep
//   window          SetWindowTitle, SetCloseHandler
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// ---- backends ----

// Opens the headless backend: a framebuffer of width x height, keys from the script
// queue, a virtual clock starting at 0. Closes whatever was open before.
bool OpenHeadless(int width, int height);
// Opens an SDL2 window showing a width x height framebuffer at an integer scale.
// On failure (no display, for instance) nothing stays open and error says why.
bool OpenWindow(int width, int height, int scale, std::string& error);
// True when a window could be opened here (a display is reachable).
bool WindowAvailable();
// The desktop's area that windows may take (without panels and docks), in pixels; false
// when no display tells.
bool UsableDesktopSize(int& width, int& height);
// Closes the backend; the framebuffer and the key state are dropped.
void Shutdown();
bool IsOpen();
bool IsHeadless();

// ---- key scripts ----

// Parses a key script (see the key-script parser for the tokens) and appends its actions
// to the queue. On a parse error nothing is appended and error reads
// "line L, column C: ...".
bool QueueKeyScript(std::string_view script, std::string& error);
// Called when the program reads a key and the script is used up. With no handler
// (or when it returns) the headless read gets Esc (27) every time; a window replaying
// a script goes on with the user's keys.
void SetScriptEndHandler(void (*handler)());
// Actions of the script not yet played.
bool ScriptPending();
// True when a "shot" of the script could not write its picture (the run then fails).
bool ScriptShotFailed();
// Drops the actions not yet played.
void ClearKeyScript();

// ---- framebuffer ----

// Palette index 0..15 of a screen pixel; 0 outside the screen.
uint8_t PixelAt(int x, int y);
int Width();
int Height();
// The screen through the current palette, as 0xRRGGBB.
uint32_t ScreenRgbAt(int x, int y);
// Writes the screen as a PNG file (16-colour palette).
bool WriteScreenshot(const std::string& path, std::string& error);
// Writes what the window shows, read back from it and sampled at the centre of every
// framebuffer pixel, as a PNG file (window backend only).
bool WriteWindowCapture(const std::string& path, std::string& error);

// ---- keys: a BIOS-like queue of (character, scan code) pairs ----
// An extended key is character 0 with its scan code; a grey key of an enhanced
// keyboard may come as character E0h with its scan code. Typed characters carry scan 0.

// True when a key is waiting. Cheap: pumps window events at most every few ms.
bool KeyWaiting();
// Blocks until a key is waiting or a mouse button is down (never busy-waits). The
// headless backend plays the script up to its next key or click for this.
void WaitForInput();
// Takes the oldest key; false when none is waiting.
bool TakeKey(uint8_t& character, uint8_t& scan);
// The oldest key without taking it; false when none is waiting.
bool PeekKey(uint8_t& character, uint8_t& scan);
// Appends a key to the queue (window events, script keys, tests).
void PushKey(uint8_t character, uint8_t scan);
// Empties the key queue and releases the mouse buttons.
void ClearInput();

// ---- mouse, in framebuffer pixels ----

// Buttons down now or clicked since the last ReadMouse (bit 0 left, 1 right, 2 middle).
int MouseButtons();
// Position and buttons; a click that was already released counts once and is then
// forgotten, so one quick click gives one key.
void ReadMouse(int& x, int& y, int& buttons);
// Moves the pointer (clamped to the screen).
void SetMousePosition(int x, int y);
void ShowMouseCursor(bool visible);
// Pixels the mouse was dragged with the middle button since the last call (the drag's
// key, 0 and scan::MiddleDrag, announces them); false when it did not move.
bool TakeDragMotion(int& dx, int& dy);
// Holds (or with 0 releases) buttons without a real mouse: scripts and tests.
void PressMouseButtons(int buttons);
// One click at (x, y): the buttons count as pressed until the next ReadMouse.
void ClickMouse(int x, int y, int buttons);

// ---- clock ----

// Milliseconds since the backend was opened (virtual in headless).
uint64_t NowMs();
// Waits ms milliseconds: sleeps in the window (showing the screen first), advances the
// virtual clock in headless.
void Sleep(int ms);

// ---- window size ----

// True when the window has been resized and no longer fits the screen: width x height
// is then the screen that fills it at the window's scale. Never in headless.
bool TakeScreenResize(int& width, int& height);
// Gives the screen the new size: a cleared framebuffer in the library's defaults, shown
// from now on; false (nothing changed) for a size out of range.
bool ResizeScreen(int width, int height);

// ---- window title ----

// The window's title, UTF-8 (kept in headless too, where nothing shows it).
void SetWindowTitle(const std::string& title);
std::string WindowTitle();

// ---- window close ----

// The first close request of the window types Ctrl-Z, so a menu leads to the question
// whether the aircraft is to be saved; a second one (before any other key is read)
// calls this handler, which ends the program through its normal shutdown steps.
// Without a handler the second close also types Ctrl-Z. When worthAsking is given and
// says no (nothing would be lost), the first close calls the handler at once.
void SetCloseHandler(void (*handler)(), bool (*worthAsking)() = nullptr);

}  // namespace platform
