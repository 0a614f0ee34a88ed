#pragma once

#include "print/print_settings.h"
#include "view/view_context.h"

struct PrintContext : virtual ViewContext {
    PrintSettings print;
};
