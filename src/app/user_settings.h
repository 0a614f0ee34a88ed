// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/recent_files.h"
#include "geometry/join.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

class QSettings;

// What the program remembers for the user between runs: the window's place, the folder each
// file dialog was last left in, the layout files used lately, the board that new layouts
// start on and the language. Without a file it remembers
// them for this run only. The display switches are not among them: every run starts from the
// same switches.
class UserSettings {
public:
    UserSettings();
    ~UserSettings();
    UserSettings(const UserSettings&) = delete;
    UserSettings& operator=(const UserSettings&) = delete;

    // The per-user file, in the XDG config folder. A batch run uses one only where
    // XDG_CONFIG_HOME names the folder, so that a script never changes the user's own
    // settings; empty then.
    static QString userFile(bool batch);

    // Reads what the file holds and writes every later change to it; an empty name keeps
    // everything in memory.
    void open(const QString& file);

    std::vector<std::string> recentFiles();
    void addRecentFile(const std::string& path);
    void removeRecentFile(const std::string& path);

    // Keyed by the dialog's title; empty when that dialog was never used.
    QString folder(const QString& dialog) const;
    void setFolder(const QString& dialog, const QString& folder);

    // The frame file that File New loads; empty while new layouts keep the frame shown.
    std::string newLayoutFrame() const;
    void setNewLayoutFrame(const std::string& path);

    // How Join bends and the tolerance of a closing; the defaults for values out of range.
    JoinSettings joinSettings() const;
    void setJoinSettings(const JoinSettings& join);

    // The language code chosen in the Language menu; empty: the system's.
    QString language() const;
    void setLanguage(const QString& code);

    QByteArray windowGeometry() const;
    bool windowMaximized() const;
    void setWindow(const QByteArray& geometry, bool maximized);

private:
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    // Another run may have changed the list meanwhile.
    RecentFiles readRecent();
    void writeRecent(const RecentFiles& recent);

    std::unique_ptr<QSettings> store_;
    QMap<QString, QVariant> values_;
};
