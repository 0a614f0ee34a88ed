// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <string>
#include <vector>

struct AppState;

// A copy of the layout with unsaved changes, written every two minutes into a folder of the
// program's own (never over the user's file) so that a crash or a kill loses little work. Each
// running program has its own copy, named after its process; a copy whose process is gone was
// left by a run that did not end normally.
class RecoveryCopy : public QObject {
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 2 * 60 * 1000;

    RecoveryCopy(AppState& state, QObject* parent = nullptr);
    ~RecoveryCopy() override;

    // The per-user folder, in the XDG state folder.
    static QString userFolder();

    // Starts keeping copies in that folder; an empty name keeps none.
    void setFolder(const QString& folder);
    const QString& folder() const { return folder_; }
    QString path() const;

    // Writes the copy when the layout has unsaved changes; true when one was written. The first
    // copy of a run that cannot be written says so.
    bool writeNow();
    // The work is saved or given up: the copy goes.
    void remove();

    struct Left {
        QString path;
        // The layout file the work belonged to; empty for an untitled layout.
        std::string layoutFile;
        QDateTime written;
    };
    // The copies of runs that are no longer running, oldest first.
    std::vector<Left> leftBehind() const;
    static void discard(const Left& copy);

private:
    QString pathFor(qint64 pid, const QString& suffix) const;
    bool write();

    AppState& state_;
    QString folder_;
    QTimer timer_;
    bool warned_ = false;
};
