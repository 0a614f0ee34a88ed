// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/command_line.h"

namespace {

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
    for (size_t i = 2; i < args.size(); i += 2) {
        if (args[i] != "-o" && args[i] != "--only") {
            return invalid("unknown option " + args[i]);
        }
        if (i + 1 == args.size()) {
            return invalid(args[i] +
                           (args[i] == "-o" ? " needs a library file" : " needs a pattern"));
        }
        (args[i] == "-o" ? line.output : line.only.emplace()) = args[i + 1];
    }
    if (line.output.empty()) {
        return invalid("--import needs -o LIBRARY.trk");
    }
    return line;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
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
    size_t i = 0;
    if (i < args.size() && args[i] == "--batch") {
        if (++i == args.size()) {
            return invalid("--batch needs a script, or - for standard input");
        }
        line.mode = CommandLine::Batch;
        line.script = args[i++];
    }
    if (i < args.size()) {
        const std::string& word = args[i++];
        if (word.size() > 1 && word[0] == '-') {
            return invalid("unknown option " + word);
        }
        line.layout = word;
    }
    if (i < args.size()) {
        return invalid("only one layout can be opened");
    }
    return line;
}

std::string UsageText() {
    return "Usage: ferrovel [LAYOUT.lot]\n"
           "       ferrovel --batch SCRIPT [LAYOUT.lot]\n"
           "       ferrovel --import CATALOGUE.xtp -o LIBRARY.trk [--only REGEX]\n"
           "       ferrovel --help | --version\n"
           "\n"
           "Plans model-railroad track layouts. With a layout file, opens it as File Open does.\n"
           "\n"
           "  --batch SCRIPT  run the actions of SCRIPT (- for standard input) in the main\n"
           "                  window on Qt's offscreen platform, then exit\n"
           "  --import CATALOGUE.xtp -o LIBRARY.trk\n"
           "                  convert the track pieces of a parameter file into a track\n"
           "                  library, without a display, and print what was left out\n"
           "  --only REGEX    with --import: only the pieces whose group heading, description\n"
           "                  and part number, joined by tabs, hold a match of REGEX\n"
           "  --help          show this text\n"
           "  --version       show the program's version\n";
}

std::string VersionText() {
    return "Ferrovel version 960427\n"
           "Licence GPL-3.0-or-later: GNU GPL version 3 or later "
           "<https://www.gnu.org/licenses/gpl-3.0.html>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
