// Overwrite question and output-finished message.
#include "fileselect/output_prompts.h"

#include "base/cp866.h"
#include "ui/prompt.h"

// Shows a question or a message through ShowPrompt and reads one key; judging the overwrite answer
// is left to the caller.
void OutputOverwritePrompt(const std::string& fileName, Key& key) {
    ShowPrompt(0, "Файл "_cp + fileName + " уже есть."_cp);
    ShowPrompt(1, "Выводить в старый файл? (Y/N)"_cp);
    key = Device.GetKey();
}

void OutputDoneMessage() {
    ShowPrompt(0, "Вывод завершен"_cp);
    WaitForAnyKey();
}
