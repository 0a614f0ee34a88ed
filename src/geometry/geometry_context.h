// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/model_context.h"

// Placement works in the world alone: each view projects what it draws through a transform of
// its own.
struct GeometryContext : ModelContext {};
