// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/command_line.h"

namespace {

CommandLine invalid(std::string reason) {
    CommandLine line;
    line.mode = CommandLine::Invalid;
    line.error = std::move(reason);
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
           "       ferrovel --help | --version\n"
           "\n"
           "Plans model-railroad track layouts. With a layout file, opens it as File Open does.\n"
           "\n"
           "  --batch SCRIPT  run the actions of SCRIPT (- for standard input) in the main\n"
           "                  window on Qt's offscreen platform, then exit\n"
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
