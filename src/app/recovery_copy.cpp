// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/recovery_copy.h"

#include "app/app_state.h"
#include "files/atomic_file.h"
#include "files/layout_file.h"
#include "model/nodes.h"
#include "platform/input_file.h"
#include "platform/qt/file_names.h"
#include "platform/reports.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <utility>

namespace {

// Keeps a copy of unsaved work on disk and finds the copies earlier runs left. A copy is a pair of
// files that share a process number: the layout itself and the name of the file it came from. The
// timer calls writeNow, which writes the pair only while the layout is modified. No copy is
// written until setFolder is given a folder. Afterwards leftBehind lists pairs whose process is
// gone, and discard deletes one.
const QString kPrefix = QStringLiteral("recovery-");
const QString kLayoutSuffix = QStringLiteral(".lot");
const QString kNameSuffix = QStringLiteral(".name");

bool processRunning(qint64 pid) {
    // Signal 0 sends nothing and only tests whether the process exists; EPERM means it does but
    // belongs to another user. The test for pid > 0 comes first because kill takes 0 and negative
    // numbers as process groups.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The file's own numbers are the traversal order, but the layout on screen keeps the numbers
// the user sees until the user saves.
std::string layoutText(AppState& state) {
    std::vector<std::pair<TrackNode*, int32_t>> numbers;
    // Gathered before WriteLayout renumbers the nodes. NextNodeNumber is saved and put back as
    // well, so that the next new node gets the number it would have had without the copy.
    WalkLayout(state.layout,
               [&numbers](TrackNode* node) { numbers.emplace_back(node, node->number); });
    const int32_t next = state.layout.NextNodeNumber;
    std::string text;
    WriteLayout(state, text);
    for (const auto& [node, number] : numbers) {
        node->number = number;
    }
    state.layout.NextNodeNumber = next;
    return text;
}

} // namespace

RecoveryCopy::RecoveryCopy(AppState& state, QObject* parent) : QObject(parent), state_(state) {
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &RecoveryCopy::writeNow);
}

RecoveryCopy::~RecoveryCopy() = default;

QString RecoveryCopy::userFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty()) {
        base = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return base + QStringLiteral("/ferrovel");
}

void RecoveryCopy::setFolder(const QString& folder) {
    folder_ = folder;
    if (folder_.isEmpty()) {
        timer_.stop();
    } else {
        // Starting a running timer begins its interval again, so the first copy comes a full
        // interval after the folder is set.
        timer_.start();
    }
}

QString RecoveryCopy::pathFor(qint64 pid, const QString& suffix) const {
    // Process 1234 gives recovery-1234.lot and recovery-1234.name in the folder.
    return folder_ + QLatin1Char('/') + kPrefix + QString::number(pid) + suffix;
}

QString RecoveryCopy::path() const {
    return folder_.isEmpty() ? QString()
                             : pathFor(QCoreApplication::applicationPid(), kLayoutSuffix);
}

bool RecoveryCopy::writeNow() {
    // False here means there was nothing to do, not a failure; a copy already on disk is left
    // alone.
    if (folder_.isEmpty() || !state_.layout.Modified) {
        return false;
    }
    if (write()) {
        return true;
    }
    // Once a run: the user can do nothing about it but save, and every two minutes would nag.
    if (!warned_) {
        warned_ = true;
        ReportError(*state_.platform,
                    "Cannot write a recovery copy in %s\nYour unsaved work is not protected by "
                    "recovery copies: save it to keep it.",
                    PathFromQt(folder_).c_str());
    }
    return false;
}

bool RecoveryCopy::write() {
    // The copies hold the user's work: nobody else may read them.
    if (!QDir().mkpath(folder_)) {
        return false;
    }
    // Repeated at each write, because mkpath leaves the permissions of an existing folder as they
    // are.
    QFile::setPermissions(folder_,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const qint64 pid = QCoreApplication::applicationPid();
    // The name goes first: leftBehind searches for the .lot file, so by the time a first copy can
    // be found its name is already there. An untitled layout writes an empty name.
    if (WriteFileAtomically(PathFromQt(pathFor(pid, kNameSuffix)), state_.LayoutFileName) !=
        WriteResult::Written) {
        return false;
    }
    return WriteFileAtomically(PathFromQt(pathFor(pid, kLayoutSuffix)), layoutText(state_)) ==
           WriteResult::Written;
}

void RecoveryCopy::remove() {
    if (folder_.isEmpty()) {
        return;
    }
    const qint64 pid = QCoreApplication::applicationPid();
    // Only this process's pair is deleted; copies of other runs stay.
    QFile::remove(pathFor(pid, kLayoutSuffix));
    QFile::remove(pathFor(pid, kNameSuffix));
}

std::vector<RecoveryCopy::Left> RecoveryCopy::leftBehind() const {
    std::vector<Left> copies;
    if (folder_.isEmpty()) {
        return copies;
    }
    const QDir folder(folder_);
    const QStringList names =
        folder.entryList({kPrefix + QLatin1Char('*') + kLayoutSuffix}, QDir::Files);
    for (const QString& name : names) {
        bool number = false;
        // Cuts out the process number: recovery-1234.lot has 17 characters, less 9 for the prefix
        // and 4 for the suffix, which leaves the 4 of "1234".
        const qint64 pid =
            name.mid(kPrefix.size(), name.size() - kPrefix.size() - kLayoutSuffix.size())
                .toLongLong(&number);
        // Skips files whose middle part is no number, and the copies of programs still running,
        // this one included.
        if (!number || processRunning(pid)) {
            continue;
        }
        Left copy;
        copy.path = folder.filePath(name);
        copy.written = QFileInfo(copy.path).lastModified();
        // The name of the file the copy was made from: one path, never more than a few KB.
        copy.layoutFile = ReadInputFile(PathFromQt(pathFor(pid, kNameSuffix)), 64 << 10).text;
        copies.push_back(copy);
    }
    std::sort(copies.begin(), copies.end(),
              [](const Left& a, const Left& b) { return a.written < b.written; });
    return copies;
}

void RecoveryCopy::discard(const Left& copy) {
    QFile::remove(copy.path);
    QString name = copy.path;
    // recovery-1234.lot loses ".lot" and gains ".name", so both files of the pair go.
    name.chop(kLayoutSuffix.size());
    QFile::remove(name + kNameSuffix);
}
