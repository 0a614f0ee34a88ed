// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

struct PlatformContext;
class Platform;

#define FERROVEL_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

// printf-style formatting into a string of any length: no report is ever cut short.
std::string FormatText(const char* format, ...) FERROVEL_PRINTF(1, 2);

// Warning box owned by the main window; the operation stops and the program goes on.
void ReportError(Platform& platform, const char* format, ...) FERROVEL_PRINTF(2, 3);

// Stop box for broken internal invariants, then the program ends with status 1638.
[[noreturn]] void FatalError(Platform& platform, const char* format, ...) FERROVEL_PRINTF(2, 3);

// Debug lines go to standard error with the "Ferrovel: " prefix, only when the environment
// variable FERROVEL_DEBUG is set.
void DebugPrintf(const char* format, ...) FERROVEL_PRINTF(1, 2);
bool DebugOutputEnabled();

// The message pane text is remembered so that menu and toolbar help can give it back.
void SetStatusText(PlatformContext& state, const std::string& text);
void SetStatusPart(PlatformContext& state, int part, const std::string& text);
