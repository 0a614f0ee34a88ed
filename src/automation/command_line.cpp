// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/command_line.h"

#include "export/model_export.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// Turns the program's arguments into a CommandLine and supplies the help and version texts.
// ParseCommandLine() goes by the first word: --import, --export and --check have parsers of their
// own, --help and --version stand alone, and anything else is the window or batch form. Parsing
// stops at the first error, where invalid() builds a fresh CommandLine with just the mode and the
// message, so no half-read options reach the caller. Only the words are judged here; no file is
// opened.
constexpr double kMaxExportScale = 1000.0;
// The most findings of a kind that a check lists; it keeps as many on each of its threads.
constexpr double kMostFindings = 100000.0;

CommandLine invalid(std::string reason) {
    CommandLine line;
    line.mode = CommandLine::Invalid;
    line.error = std::move(reason);
    return line;
}

CommandLine importLine(const std::vector<std::string>& args) {
    CommandLine line;
    line.mode = CommandLine::Import;
    if (args.size() < 2) {
        return invalid("--import needs a catalogue");
    }
    line.catalogue = args[1];
    // Options come in pairs with their values, so i always stands on an option name. A repeated
    // option replaces the earlier value.
    for (size_t i = 2; i < args.size(); i += 2) {
        if (args[i] != "-o" && args[i] != "--only") {
            return invalid("unknown option " + args[i]);
        }
        // The option is the last word, so there is no value to read: with --import A.xtp -o there
        // are three words, i is 2 and i + 1 equals the size.
        if (i + 1 == args.size()) {
            return invalid(args[i] +
                           (args[i] == "-o" ? " needs a library file" : " needs a pattern"));
        }
        (args[i] == "-o" ? line.output : line.only.emplace()) = args[i + 1];
    }
    // Refuses an empty name after -o as well as a missing -o.
    if (line.output.empty()) {
        return invalid("--import needs -o LIBRARY.trk");
    }
    return line;
}

// The whole text has to be used up: 12x stops at the x and is refused, as are an empty text, a
// leading space or plus sign, and a number too large for an int. A minus sign is accepted, so the
// callers check the range themselves.
bool wholeNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [at, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && at == end;
}

// "1:N" with N from 1 to 1000, or "fit".
bool readScale(const std::string& text, double& scale) {
    if (text == "fit") {
        // Zero stands for fit. No 1:N can give it, since N is at least 1, and parseExport() tests
        // for it after reading the options.
        scale = 0.0;
        return true;
    }
    // The size test refuses a bare "1:" with no number after it.
    if (text.rfind("1:", 0) != 0 || text.size() == 2) {
        return false;
    }
    const std::string factor = text.substr(2);
    char* end = nullptr;
    scale = std::strtod(factor.c_str(), &end);
    // strtod alone would also take 1e2, 0x10, a sign or leading spaces, so the last test allows
    // digits and points only. 1:87.1 gives 87.1, while 1:1e2 is refused although strtod reads it
    // as 100. A second point, as in 1:8.7.1, stops strtod early and fails the test of end.
    return *end == '\0' && std::isfinite(scale) && scale >= 1.0 && scale <= kMaxExportScale &&
           factor.find_first_not_of("0123456789.") == std::string::npos;
}

bool readLayers(const std::string& text, std::array<bool, kLayerCount>& layers) {
    // The list replaces the default of all layers, so the array is cleared before any number is
    // read.
    layers.fill(false);
    size_t at = 0;
    // The bound includes the size itself so that an empty last item is still seen. For 1,3 the
    // items start at 0 and 2, and at then becomes 4, which ends the loop. For 1, with its trailing
    // comma, at becomes 2, the size; the item there is empty and the list is refused. An empty
    // text is refused in the same way.
    while (at <= text.size()) {
        const size_t comma = std::min(text.find(',', at), text.size());
        int layer = 0;
        if (!wholeNumber(text.substr(at, comma - at), layer) || layer < 1 || layer > kLayerCount) {
            return false;
        }
        // Layers are numbered from 1 for the user and from 0 in the array. Naming a layer twice
        // changes nothing.
        layers[static_cast<size_t>(layer - 1)] = true;
        at = comma + 1;
    }
    return true;
}

CommandLine parseExport(const std::vector<std::string>& args) {
    if (args.size() < 3) {
        return invalid("--export needs the file to write and a layout");
    }
    CommandLine line;
    line.mode = CommandLine::Export;
    line.output = args[1];
    // The layout is the last word, whatever options stand between it and the output file.
    line.layout = args.back();
    const std::optional<ExportFormat> format = FormatOfPath(line.output);
    if (!format) {
        return invalid("cannot export to " + line.output +
                       ": the name must end in .pdf, .svg, .png, .csv, .glb or .stl");
    }
    // Catches a command that ends in an option because the layout was left out. A single - passes
    // as a name.
    if (line.layout.size() > 1 && line.layout[0] == '-') {
        return invalid("--export needs a layout after its options, not " + line.layout);
    }
    ExportOptions& options = line.exportOptions;
    options.format = *format;
    options.layers.fill(true);
    // One flag for each entry of names below, in the same order; given[3], read after the loop, is
    // --dpi, so reordering names would break that test.
    bool given[5] = {};
    bool labelsGiven = false;
    // Stops before the last word, which is the layout.
    for (size_t i = 2; i + 1 < args.size(); i += 2) {
        const std::string& option = args[i];
        // The one option that takes no value; the next word is the next option.
        if (option == "--labels") {
            if (labelsGiven) {
                return invalid(option + " is given twice");
            }
            if (*format == ExportFormat::Csv) {
                return invalid(option + " does not apply to the parts list " + line.output);
            }
            labelsGiven = true;
            options.labels = true;
            // Together with the loop's step of 2 this moves on by a single word: from i at 2 to 1
            // and then to 3.
            i -= 1;
            continue;
        }
        const std::string names[] = {"--scale", "--sheets", "--layers", "--dpi", "--style"};
        const auto which = std::find(std::begin(names), std::end(names), option);
        if (which == std::end(names)) {
            return invalid("unknown export option " + option);
        }
        // The word after the option would be the layout itself. In --export a.pdf --dpi x.lot
        // there are four words and i is 2, so i + 2 reaches the size and the option has no value.
        if (i + 2 >= args.size()) {
            return invalid(option + " needs a value before the layout");
        }
        const std::string& value = args[i + 1];
        bool& seen = given[which - std::begin(names)];
        if (seen) {
            return invalid(option + " is given twice");
        }
        seen = true;
        // A parts list has nothing to draw, so no option applies to it. The test comes before the
        // value is read, so the message is about the option and not about a bad value.
        if (*format == ExportFormat::Csv) {
            return invalid(option + " does not apply to the parts list " + line.output);
        }
        if (IsModelFormat(*format) && option != "--layers") {
            return invalid(option + " does not apply to the 3D model " + line.output);
        }
        // The value is parsed only when the option matches, since && stops at the first false; the
        // tests of --layers and --dpi rely on the same. The limits in these messages are written
        // out by hand and have to follow the constants when those change.
        if (option == "--scale" && !readScale(value, options.scale)) {
            return invalid("--scale takes 1:N with N from 1 to 1000, or fit, not " + value);
        }
        if (option == "--sheets") {
            if (value != "A4" && value != "A3") {
                return invalid("--sheets takes A4 or A3, not " + value);
            }
            options.sheets = value == "A4" ? PosterPaper::A4 : PosterPaper::A3;
        }
        if (option == "--layers" && !readLayers(value, options.layers)) {
            return invalid("--layers takes layer numbers from 1 to 8 such as 1,2, not " + value);
        }
        if (option == "--dpi" && (!wholeNumber(value, options.dpi) || options.dpi < kMinExportDpi ||
                                  options.dpi > kMaxExportDpi)) {
            return invalid("--dpi takes a whole number from 10 to 2400, not " + value);
        }
        if (option == "--style") {
            if (value != "rails" && value != "line") {
                return invalid("--style takes rails or line, not " + value);
            }
            options.rails = value == "rails";
        }
    }
    // Rules that join two options or an option and the format wait until the loop is over, because
    // the options may come in any order.
    if (options.sheets != PosterPaper::None && *format != ExportFormat::Pdf) {
        return invalid("--sheets makes a poster PDF, but " + line.output + " is no .pdf file");
    }
    // Asks whether --dpi was given rather than looking at options.dpi, which holds a value either
    // way.
    if (given[3] && *format != ExportFormat::Png) {
        return invalid("--dpi is for PNG files, but " + line.output + " is none");
    }
    if (options.scale == 0.0 &&
        (*format != ExportFormat::Pdf || options.sheets != PosterPaper::None)) {
        return invalid("--scale fit is for one-page PDF files only");
    }
    return line;
}

// A plain decimal number, as a user types it: no sign, no exponent, nothing after it.
bool readAmount(const std::string& text, double& value) {
    // An empty text needs its own test, because strtod would return 0 for it with end on the final
    // null character. As no minus sign gets through, the result is never negative, and callers may
    // check the upper limit alone. A number too long for a double becomes infinite and is refused
    // below.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

CommandLine parseCheck(const std::vector<std::string>& args) {
    // Unlike --export, the layout comes right after --check and the options follow it.
    if (args.size() < 2 || (args[1].size() > 1 && args[1][0] == '-')) {
        return invalid("--check needs a layout");
    }
    CommandLine line;
    line.mode = CommandLine::Check;
    line.layout = args[1];
    const std::string options[] = {"--max-grade",    "--clearance", "--max-findings",
                                   "--board-margin", "--tolerance", "--tolerance-angle"};
    // Takes its size from options, so an option added to that table gets its own flag.
    bool given[std::size(options)] = {};
    for (size_t i = 2; i < args.size(); i += 2) {
        const std::string& option = args[i];
        const auto known = std::find(std::begin(options), std::end(options), option);
        if (known == std::end(options)) {
            return invalid("unknown check option " + option);
        }
        // The loop steps over pairs, so an option in the last place has no value after it.
        if (i + 1 == args.size()) {
            return invalid(option + " needs a value");
        }
        bool& seen = given[known - std::begin(options)];
        if (seen) {
            return invalid(option + " is given twice");
        }
        seen = true;
        const std::string& value = args[i + 1];
        double amount = 0.0;
        if (option == "--max-grade") {
            // Zero is refused here, while the other limits accept it.
            if (!readAmount(value, amount) || amount <= 0.0 || amount > 100.0) {
                return invalid("--max-grade takes a percentage above 0 up to 100, not " + value);
            }
            line.checkLimits.maxGrade = amount;
        } else if (option == "--max-findings") {
            // Read as a decimal and compared with its floor: 2.5 is refused because its floor is
            // 2, and 10.0 is accepted as 10. The upper limit is tested before the cast to size_t,
            // so the cast always fits.
            if (!readAmount(value, amount) || amount != std::floor(amount) ||
                amount > kMostFindings) {
                return invalid("--max-findings takes a whole number from 0 to " +
                               std::to_string(static_cast<int>(kMostFindings)) + ", not " + value);
            }
            line.checkLimits.maxFindings = static_cast<size_t>(amount);
        } else if (option == "--tolerance") {
            if (!readAmount(value, amount) || amount < 0.0 || amount > kMostToleranceDistance) {
                return invalid("--tolerance takes a distance in mm from 0 to 5, not " + value);
            }
            line.checkLimits.tolerance.distance = amount;
        } else if (option == "--tolerance-angle") {
            if (!readAmount(value, amount) || amount < 0.0 || amount > kMostToleranceAngle) {
                return invalid("--tolerance-angle takes degrees from 0 to 5, not " + value);
            }
            line.checkLimits.tolerance.angle = amount;
        } else if (option == "--board-margin") {
            if (!readAmount(value, amount) || amount > 10000.0) {
                return invalid("--board-margin takes a distance in mm from 0 to 10000, not " +
                               value);
            }
            line.boardMargin = amount;
        } else {
            // This branch is --clearance, the one name left, as unknown names were refused above.
            // A new option in the table needs a branch of its own before this one, or its value
            // would be stored as the clearance.
            if (!readAmount(value, amount) || amount > 10000.0) {
                return invalid("--clearance takes a height in mm from 0 to 10000, not " + value);
            }
            line.checkLimits.clearance = amount;
        }
    }
    return line;
}

// A language as locales name it: de, or a country's form such as fr_CA.
bool languageCode(const std::string& code) {
    // Compares with the ASCII letters directly, so the result does not depend on the locale as
    // std::islower would.
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    // The number of characters before the underscore, or the whole length without one. For fr_CA
    // it is 2, and the size of 5 equals 2 + 3, so CA is checked for capitals. For fr_ the size is
    // 3 and the code is refused.
    const size_t letters = std::min(code.find('_'), code.size());
    if (letters < 2 || letters > 3 || !std::all_of(code.begin(), code.begin() + letters, lower)) {
        return false;
    }
    return letters == code.size() || (code.size() == letters + 3 &&
                                      std::all_of(code.begin() + letters + 1, code.end(), upper));
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    // These two count only as the first word and must stand alone.
    if (!args.empty() && (args[0] == "--help" || args[0] == "--version")) {
        if (args.size() > 1) {
            return invalid(args[0] + " takes nothing more");
        }
        line.mode = args[0] == "--help" ? CommandLine::Help : CommandLine::Version;
        return line;
    }
    if (!args.empty() && args[0] == "--import") {
        return importLine(args);
    }
    if (!args.empty() && args[0] == "--export") {
        return parseExport(args);
    }
    if (!args.empty() && args[0] == "--check") {
        return parseCheck(args);
    }
    size_t i = 0;
    bool languageGiven = false;
    // --lang comes before the layout, before or after --batch SCRIPT.
    const auto readLanguage = [&]() -> std::optional<CommandLine> {
        // An empty result means there is nothing to refuse, whether --lang was read or was not
        // there; a CommandLine inside it is the error to return. When --lang is read, i moves past
        // it and its code, so the caller goes on at the next word.
        if (i == args.size() || args[i] != "--lang") {
            return std::nullopt;
        }
        if (languageGiven) {
            return invalid("--lang is given twice");
        }
        if (++i == args.size()) {
            return invalid("--lang needs a language code");
        }
        if (!languageCode(args[i])) {
            return invalid("--lang takes a language code such as de or fr_CA, not " + args[i]);
        }
        languageGiven = true;
        line.language = args[i++];
        return std::nullopt;
    };
    if (std::optional<CommandLine> refused = readLanguage()) {
        return *refused;
    }
    if (i < args.size() && args[i] == "--batch") {
        if (++i == args.size()) {
            return invalid("--batch needs a script, or - for standard input");
        }
        line.mode = CommandLine::Batch;
        line.script = args[i++];
        // The second place where --lang may stand. languageGiven survives from the first call, so
        // --lang de --batch S --lang fr is refused as given twice.
        if (std::optional<CommandLine> refused = readLanguage()) {
            return *refused;
        }
    }
    if (i < args.size()) {
        const std::string& word = args[i++];
        // A single - is taken as a layout name, not as an option.
        if (word.size() > 1 && word[0] == '-') {
            return invalid("unknown option " + word);
        }
        line.layout = word;
    }
    // Also reached when an option follows the layout: in a.lot --batch S the first word is taken
    // as the layout and two words are left over.
    if (i < args.size()) {
        return invalid("only one layout can be opened");
    }
    return line;
}

// The defaults named in this text, such as 1:10 or 150, are typed in and not taken from the option
// structures, so a changed default has to be changed here too.
std::string UsageText() {
    return "Usage: ferrovel [--lang CODE] [LAYOUT.lot]\n"
           "       ferrovel --batch SCRIPT [--lang CODE] [LAYOUT.lot]\n"
           "       ferrovel --export OUT.pdf|OUT.svg|OUT.png|OUT.csv|OUT.glb|OUT.stl\n"
           "                [--scale 1:N] [--sheets A4|A3] [--layers 1,2,...] [--dpi N]\n"
           "                [--style rails|line] [--labels] LAYOUT.lot\n"
           "       ferrovel --import CATALOGUE.xtp -o LIBRARY.trk [--only REGEX]\n"
           "       ferrovel --check LAYOUT.lot [--max-grade PERCENT] [--clearance MM]\n"
           "                [--max-findings N] [--board-margin MM]\n"
           "                [--tolerance MM] [--tolerance-angle DEGREES]\n"
           "       ferrovel --help | --version\n"
           "\n"
           "Plans model-railroad track layouts. With a layout file, opens it as File Open does.\n"
           "\n"
           "  --batch SCRIPT  run the actions of SCRIPT (- for standard input) in the main\n"
           "                  window on Qt's offscreen platform, then exit\n"
           "  --lang CODE     speak the language CODE (de, fr, nl, en) in this run, whatever\n"
           "                  the system's or the one chosen in the Language menu\n"
           "  --export OUT    write the plan of LAYOUT.lot as a PDF, SVG or PNG picture, its\n"
           "                  parts list as CSV, or the layout in 3D as a glTF model (.glb)\n"
           "                  or an STL file, without a window, then exit\n"
           "    --scale 1:N   the plan's scale, 1:10 unless given; fit: one A4 page (PDF)\n"
           "    --sheets A4|A3  a poster PDF on sheets of that paper to glue together\n"
           "    --layers 1,2  the layers to draw, all unless given\n"
           "    --dpi N       the resolution of a PNG picture, 150 unless given\n"
           "    --style rails|line  rails: both rails and the sleepers; line, unless\n"
           "                  given: the centre line\n"
           "    --labels      each piece's name beside it\n"
           "  --import CATALOGUE.xtp -o LIBRARY.trk\n"
           "                  convert the track pieces of a parameter file into a track\n"
           "                  library, without a display, and print what was left out\n"
           "  --only REGEX    with --import: only the pieces whose group heading, description\n"
           "                  and part number, joined by tabs, hold a match of REGEX\n"
           "  --check LAYOUT.lot\n"
           "                  list the stretches that are too steep, the crossings without\n"
           "                  clearance, the gaps between open ends and the pieces off the\n"
           "                  board; exit status 0 when nothing is listed, 1 when something\n"
           "                  is, 2 on an error\n"
           "    --max-grade PERCENT  the steepest grade allowed, 3 unless given\n"
           "    --clearance MM  the height a crossing needs, 4 times the gauge unless given\n"
           "    --max-findings N  list the worst N of each kind, 1000 unless given\n"
           "    --board-margin MM  list the pieces that pass closer than this to the board's\n"
           "                  edge or a room wall, 0 (only those off the board) unless given\n"
           "    --tolerance MM  an open end this near a node it faces joins it, 1 unless given\n"
           "    --tolerance-angle DEGREES  and this near its heading, 0.5 unless given\n"
           "  --help          show this text\n"
           "  --version       show the program's version\n";
}

// Ends with a newline of its own, as UsageText() does.
std::string VersionText() {
    return "Ferrovel version 960427\n"
           "Licence GPL-3.0-or-later: GNU GPL version 3 or later "
           "<https://www.gnu.org/licenses/gpl-3.0.html>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
