// Writing the exit outputs and ending the process through the shutdown steps.
#include "shell/program_exit.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "base/cp866.h"
#include "files/aircraft_json.h"
#include "files/file_menu.h"
#include "platform/platform.h"
#include "shell/startup.h"

ExitRecord ProgramExit{};

namespace {

std::string JsonString(const std::string& cp866) {
    std::string out = "\"";
    for (char c : Cp866ToUtf8(cp866)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

bool WriteScreen(std::string& error) {
    if (ProgramExit.screenshotPath.empty()) return true;
    if (!platform::WriteScreenshot(ProgramExit.screenshotPath, error)) return false;
    if (ProgramExit.announceScreenshot)
        std::cout << "ladomira: the screen is in " << ProgramExit.screenshotPath << "\n";
    return true;
}

bool WriteDump(std::string& error) {
    if (ProgramExit.dumpPath.empty()) return true;
    return WriteWholeFile(ProgramExit.dumpPath, AircraftDumpJson(), error);
}

}  // namespace

std::string AircraftDumpJson() {
    std::string json = AircraftJson(-1);
    const size_t close = json.rfind('}');
    if (close == std::string::npos) return json;
    const std::string member = ",\n  \"currentFileName\": " + JsonString(CurrentFileName) + "\n";
    size_t end = close;
    while (end > 0 && (json[end - 1] == '\n' || json[end - 1] == ' ')) --end;
    return json.substr(0, end) + member + json.substr(close);
}

bool WriteWholeFile(const std::string& path, const std::string& text, std::string& error) {
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void FinishProgram() {
    std::string screenError, dumpError;
    const bool screenWritten = WriteScreen(screenError);
    const bool dumpWritten = WriteDump(dumpError);
    if (ProgramExit.started) ShutdownProgram();
    ProgramExit.started = false;
    platform::Shutdown();
    if (!screenWritten) std::cerr << "ladomira: screenshot not written: " << screenError << "\n";
    if (!dumpWritten) std::cerr << "ladomira: dump not written: " << dumpError << "\n";
    std::fflush(stdout);
    std::exit(screenWritten && dumpWritten ? 0 : 1);
}

void EndOfScriptHandler() {
    if (ProgramExit.mainMenuReached) FinishProgram();
}
