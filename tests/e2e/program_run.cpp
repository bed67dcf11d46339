// Starting ladomira as a child process for the key-script scenarios.
#include "program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#ifndef LADOMIRA_EXE
#error "LADOMIRA_EXE must name the program under test"
#endif

namespace {

// Starts from a copy of the caller's environment and applies the changes in order. The '=' stays
// in the compared prefix, so "DISPLAY=" does not also match a longer name such as "DISPLAY_X=1".
// Each change must contain '=': without one the prefix would be empty and match every entry.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    for (const std::string& change : extra) {
        const std::string name = change.substr(0, change.find('=') + 1);
        std::erase_if(environment, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
        // "NAME=" is no longer than its own prefix, so it only removes. "NAME=value" is longer and
        // goes in after the old entry is gone.
        if (change.size() > name.size()) environment.push_back(change);
    }
    return environment;
}

// The pointers borrow from texts, which must outlive them unchanged; execve needs the closing
// null.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the forked child and ends in execve or _exit. _exit skips the exit handlers and stdio
// buffers copied from the test process. 126 means the setup failed, 127 that the program could not
// be started.
[[noreturn]] void StartChild(const std::filesystem::path& directory, std::vector<std::string> argv,
                             std::vector<std::string> environment) {
    const std::string outPath = (directory / ".stdout").string();
    const std::string errPath = (directory / ".stderr").string();
    if (chdir(directory.c_str()) != 0) _exit(126);
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int in = open("/dev/null", O_RDONLY);
    if (out < 0 || err < 0 || in < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> args = Pointers(argv), env = Pointers(environment);
    execve(args[0], args.data(), env.data());
    _exit(127);
}

}  // namespace

// Output goes to files, not pipes, so waiting before reading cannot block on a full pipe.
ProgramRun RunLadomira(const std::vector<std::string>& arguments,
                       const std::filesystem::path& directory,
                       const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> argv{LADOMIRA_EXE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = ChildEnvironment(extraEnvironment);
    ProgramRun run;
    pid_t child = fork();
    if (child == 0) StartChild(directory, argv, environment);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return run;
    // A child killed by a signal keeps exitCode at -1, but its output is still collected.
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = ReadWholeFile(directory / ".stdout");
    run.err = ReadWholeFile(directory / ".stderr");
    return run;
}

// The relative dump.json lands in the directory because the child changes into it first.
ProgramRun RunKeys(const std::string& keys, const std::filesystem::path& directory,
                   std::vector<std::string> extraArguments) {
    std::vector<std::string> arguments{"--headless", "--keys", keys, "--dump", "dump.json"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    return RunLadomira(arguments, directory);
}

double JsonNumber(const std::string& json, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    size_t at = json.find(key);
    if (at == std::string::npos) return std::nan("");
    const char* start = json.c_str() + at + key.size();
    char* end = nullptr;
    double value = std::strtod(start, &end);
    // strtod consumes nothing from null, so end stays at start and the result is NaN.
    return end == start ? std::nan("") : value;
}

std::string JsonText(const std::string& json, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    size_t at = json.find(key);
    if (at == std::string::npos) return "";
    at = json.find('"', at + key.size());
    std::string text;
    for (size_t i = at + 1; at != std::string::npos && i < json.size() && json[i] != '"'; ++i) {
        // Stepping over the backslash adds the escaped character as it is, so \" does not end the
        // text.
        if (json[i] == '\\' && i + 1 < json.size()) ++i;
        text += json[i];
    }
    return text;
}
