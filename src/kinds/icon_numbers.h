// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// v rounded to the nearest integer, halves away from zero, held to the icons' range.
int NearestInt(double v);

// The angle in whole degrees, rounded as NearestInt.
int DegreesOf(double radians);
