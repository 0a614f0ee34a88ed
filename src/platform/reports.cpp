// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/reports.h"

#include "platform/platform_context.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Formats printf-style text and passes it on to a message box, standard error or a status pane.
// Each variadic function wraps its arguments in a va_list for vformat, which measures the text
// first and then writes it into a buffer of that size.
std::string vformat(const char* format, va_list args) {
    va_list copy;
    // The measuring pass uses up the list it is given, so it gets a copy and args stays whole for
    // the second pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative length reports a formatting error, which gives empty text here.
    if (length <= 0) {
        return {};
    }
    // One more than the length, for the terminating null that vsnprintf writes.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

} // namespace

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return text;
}

void ReportError(Platform& platform, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    platform.showWarning(text);
}

void FatalError(Platform& platform, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    platform.showFatal(text);
    std::fflush(stderr);
    std::_Exit(1638);
}

bool DebugOutputEnabled() {
    // The environment is read once, on the first call; later changes to it have no effect.
    static const bool enabled = std::getenv("FERROVEL_DEBUG") != nullptr;
    return enabled;
}

void DebugPrintf(const char* format, ...) {
    if (!DebugOutputEnabled()) {
        return;
    }
    va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    // The text goes in as an argument, not as the format, so percent signs in it are printed as
    // they stand.
    std::fprintf(stderr, "Ferrovel: %s", text.c_str());
}

void SetStatusText(PlatformContext& state, const std::string& text) {
    state.statusText = text;
    state.platform->setStatusPart(0, text);
}

// Leaves statusText alone even for part 0, so a text shown this way does not replace the
// remembered one.
void SetStatusPart(PlatformContext& state, int part, const std::string& text) {
    state.platform->setStatusPart(part, text);
}
