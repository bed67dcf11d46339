// What every headless fixture shares.
#include "support/headless_fixture.h"

#include <string>

#include "device/device_table.h"
#include "platform/platform.h"
#include "ui/ui_toolkit.h"

void QueueKeys(std::string_view script) {
    std::string error;
    ASSERT_TRUE(platform::QueueKeyScript(script, error)) << error;
}

void ShutDownHeadless() {
    platform::SetScriptEndHandler(nullptr);
    platform::ClearKeyScript();
    BindNullDevice();
    platform::Shutdown();
    ShutdownUiToolkit();
}
