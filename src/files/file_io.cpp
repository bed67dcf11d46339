// File operations of the file and output menus with their one-line failure messages.
#include "files/file_io.h"

#include <algorithm>

#include "base/cp866.h"
#include "device/device_table.h"
#include "files/replace_file.h"
#include "fileselect/disk_names.h"
#include "ui/prompt.h"

void ShowIoError(const std::string& fileName, int error) {
    ShowPrompt(0, "Ошибка ввода-вывода: "_cp + fileName + ": " + FailureReason(error));
    WaitForAnyKey();
}

static bool IsControlCharacter(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool FileNameUsable(std::string& name) {
    const auto control = [](char c) { return IsControlCharacter(static_cast<unsigned char>(c)); };
    if (std::none_of(name.begin(), name.end(), control)) return true;
    std::erase_if(name, control);
    ShowPrompt(0, "Имя файла не должно содержать управляющих символов"_cp);
    WaitForAnyKey();
    return false;
}

bool FileExistsByName(const std::string& fileName) { return FileExists(DiskPath(fileName)); }

bool ReadNamedFile(const std::string& fileName, std::string& content) {
    int error = 0;
    if (ReadFileContents(DiskPath(fileName), content, error)) return true;
    ShowIoError(fileName, error);
    return false;
}

bool WriteNamedFile(const std::string& fileName, const std::string& content) {
    int error = 0;
    if (ReplaceFileContents(DiskPath(fileName), content, error)) return true;
    ShowIoError(fileName, error);
    return false;
}
