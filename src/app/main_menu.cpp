// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_menu.h"

namespace {

// Lists the command ids of each drop-down menu in the order shown. The main window looks up an
// action for each id except 0, so an id added here needs a command table row with a text or a key.
constexpr int kFile[] = {2013, 3021, 4110, 3026, 2020, 0, 2010,
                         4140, 2009, 2011, 4120, 4121, 0, 3015};
constexpr int kEdit[] = {4001, 4002, 0, 2008, 0,    3012, 3013, 3022, 3014, 0,
                         2040, 2041, 0, 2012, 3025, 3017, 2060, 0,    3010, 4204};
constexpr int kLayer[] = {2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007};
constexpr int kDisplay[] = {2027, 2028, 2029, 2030, 2031, 2032, 2033, 2034, 0, 3018, 3016, 3020,
                            3027, 3028, 3033, 2042, 4201, 0,    2050, 2045, 0, 2039, 3032, 4202};
// Scales from the largest to the smallest, whatever their ids.
constexpr int kScale[] = {2021, 2023, 2025, 2022, 2024, 2026, 2047, 0, 2063, 0, 2061, 2062};
constexpr int kPrint[] = {3023, 4103, 0, 2014, 2016, 2018, 2015, 2017, 2019};
constexpr int kHelp[] = {4101, 4102, 0, 2036, 2037, 2038, 2035, 0, 3009};

// kFileMenu, kEditMenu and kDisplayMenu are indexes into this array, so a reordering must change
// them too.
constexpr MenuLayout kMenus[] = {
    {"&File", kFile},   {"&Edit", kEdit},   {"&Layer", kLayer}, {"&Display", kDisplay},
    {"&Scale", kScale}, {"&Print", kPrint}, {"&Help", kHelp},
};

} // namespace

std::span<const MenuLayout> FerrovelMenu() {
    return kMenus;
}
