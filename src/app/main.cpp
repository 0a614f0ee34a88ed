// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "app/layout_warm_up.h"
#include "app/main_window.h"
#include "app/translations.h"
#include "automation/catalogue_command.h"
#include "automation/check_command.h"
#include "automation/command_line.h"
#include "automation/qt/headless_export.h"
#include "automation/qt/script_runner.h"
#include "files/layout_commands.h"
#include "platform/file_search.h"
#include "platform/qt/out_of_memory.h"
#include "platform/temporary_files.h"

#include <QApplication>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

constexpr int kLayoutNotOpened = 3;

// The first tiling reads the default library and frame, which a layout named on the command
// line must come after. The track menu's first paint measures the library's widest piece, so
// the view gets its width before the layout is placed in it.
bool openLayout(MainWindow& window, const std::string& path) {
    // Not before: the first paint starts Qt's own threads, and a thread of ours any earlier
    // would make the whole of Qt's start-up pay for locking.
    LayoutWarmUp warmUp(path);
    QApplication::processEvents();
    window.layoutChildren();
    // Made absolute as bytes: a name that is not UTF-8 would not survive a trip through Qt.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const uint32_t placements = window.state().layout.placements;
    const std::string file = error ? path : absolute.lexically_normal().string();
    const bool opened = OpenLayoutFile(window.state(), file, FolderOf(file), &warmUp.storage());
    window.layoutChildrenAfter(placements);
    return opened;
}

// The offscreen platform notes each window feature it lacks; a script's error stream is for
// what the program says.
QtMessageHandler qtMessages = nullptr;

void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    if (qtMessages != nullptr) {
        qtMessages(type, context, text);
    } else {
        std::cerr << qFormatLogMessage(type, context, text).toStdString() << '\n';
    }
}

// Every line is checked before anything runs, the layout is opened under the script's answers
// to boxes, then the lines run. A script written for a layout is not played without it.
int runScript(MainWindow& window, const std::string& path, const std::string& layout) {
    ScriptRunner runner(window, std::cout, std::cerr);
    std::ifstream file;
    if (path != "-") {
        // A device or a pipe is read as a script, within the script's limits.
        std::error_code ignored;
        if (std::filesystem::is_directory(path, ignored)) {
            std::cerr << "script: cannot read " << path << ": a folder\n";
            return 2;
        }
        file.open(path);
        if (!file) {
            std::cerr << "script: cannot read " << path << '\n';
            return 2;
        }
    }
    if (!runner.load(path == "-" ? std::cin : file, path == "-" ? "standard input" : path)) {
        return 2;
    }
    if (!layout.empty() && !openLayout(window, layout)) {
        return kLayoutNotOpened;
    }
    return runner.run();
}

// An export's error stream is for the messages about its files alone.
void dropQtNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        dropPlatformNotices(type, context, text);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // A run ended by the session or by Ctrl+C leaves none of its temporary files behind; the
    // recovery copy, which is no temporary file, stays to recover the work from.
    RemoveTemporaryFilesOnSignals();
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.mode) {
    case CommandLine::Help:
        std::cout << UsageText();
        return 0;
    case CommandLine::Version:
        std::cout << VersionText();
        return 0;
    case CommandLine::Import:
        return RunCatalogueImport(line.catalogue, line.output, line.only, std::cout, std::cerr);
    case CommandLine::Check:
        return RunHeadlessCheck(line, std::cout, std::cerr);
    case CommandLine::Invalid:
        std::cerr << "ferrovel: " << line.error << '\n' << UsageText();
        return 2;
    case CommandLine::Batch:
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qtMessages = qInstallMessageHandler(dropPlatformNotices);
        break;
    case CommandLine::Export: {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qtMessages = qInstallMessageHandler(dropQtNotices);
        QGuiApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        try {
            return RunHeadlessExport(line, std::cerr);
        } catch (...) {
            std::cerr << "ferrovel: cannot carry out the export: " << CurrentFailure().toStdString()
                      << '\n';
            return 1;
        }
    }
    case CommandLine::Gui:
        break;
    }
    Application app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("ferrovel"));
    InstallOutOfMemoryHandler();
    const bool batch = line.mode == CommandLine::Batch;
    // The window's texts are translated as it is made, so the language is settled before.
    QString language = QString::fromStdString(line.language);
    if (language.isEmpty()) {
        UserSettings remembered;
        remembered.open(UserSettings::userFile(batch));
        language = remembered.language();
    }
    InstallTranslations(WantedLanguages(language));
    MainWindow window;
    window.settings().open(UserSettings::userFile(batch));
    window.state().join = window.settings().joinSettings();
    // A script sees the same window every time, whatever the last session left, and never
    // touches the recovery copies of the user's work.
    if (batch) {
        window.showMaximized();
        return runScript(window, line.script, line.layout);
    }
    window.recovery().setFolder(RecoveryCopy::userFolder());
    window.showRemembered();
    if (!line.layout.empty()) {
        openLayout(window, line.layout);
    }
    QMetaObject::invokeMethod(&window, &MainWindow::offerRecovery, Qt::QueuedConnection);
    return app.exec();
}
