#include "app/print_commands.h"

#include "app/main_window.h"
#include "print/print_scale.h"

void SelectPrintScaleCommand(MainWindow& window, const CommandEvent& event) {
    SelectPrintScale(window.state(), static_cast<uint16_t>(event.id));
}
