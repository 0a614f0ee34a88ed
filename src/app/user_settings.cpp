// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/user_settings.h"

#include "model/flex_piece.h"
#include "platform/qt/file_names.h"
#include "units/numbers.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Keeps the user's settings in a map in memory, values_, and mirrors them to an INI file once
// open() has been given a file name. The typed getters and setters go through value() and
// setValue(): a read comes from the map, a write goes to the map and then straight to the file.
// The recent files differ, as their list is fetched from the file again before each use. Without a
// file the same calls work on the map alone, and open() discards whatever they stored there.
const QString kRecentKey = QStringLiteral("recent/files");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximizedKey = QStringLiteral("window/maximized");
const QString kLanguageKey = QStringLiteral("ui/language");

// QSettings takes the slash as the end of a group name, so the folder of a dialog titled Open is
// kept as Open under [folders] in the INI file.
QString folderKey(const QString& dialog) {
    return QStringLiteral("folders/") + dialog;
}

} // namespace

UserSettings::UserSettings() = default;

// Defined here rather than in the header, because the header only declares QSettings and
// unique_ptr needs the whole class to delete it.
UserSettings::~UserSettings() = default;

QString UserSettings::userFile(bool batch) {
    // A variable that is set but empty counts the same as one that is not set.
    if (batch && qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        return {};
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // An empty location must not be joined to the rest, or the name would become
    // /ferrovel/ferrovel.conf at the root of the file system.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/ferrovel/ferrovel.conf");
}

void UserSettings::open(const QString& file) {
    // Both the old store and the map go first, so that a second open() never mixes the values of
    // two files.
    store_.reset();
    values_.clear();
    if (file.isEmpty()) {
        return;
    }
    store_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
    for (const QString& key : store_->allKeys()) {
        values_.insert(key, store_->value(key));
    }
}

QVariant UserSettings::value(const QString& key) const {
    return values_.value(key);
}

void UserSettings::setValue(const QString& key, const QVariant& value) {
    values_.insert(key, value);
    // The sync() puts the change on disk at once, where the readRecent() of another running copy
    // can find it.
    if (store_) {
        store_->setValue(key, value);
        store_->sync();
    }
}

RecentFiles UserSettings::readRecent() {
    if (store_) {
        // Here sync() also picks up what other processes wrote. Without it, adding a path would
        // write back the list as this run last knew it and lose theirs.
        store_->sync();
        values_.insert(kRecentKey, store_->value(kRecentKey));
    }
    std::vector<std::string> paths;
    for (const QString& path : value(kRecentKey).toStringList()) {
        paths.push_back(PathFromQt(path));
    }
    return RecentFiles(paths);
}

void UserSettings::writeRecent(const RecentFiles& recent) {
    QStringList paths;
    for (const std::string& path : recent.paths()) {
        paths << PathToQt(path);
    }
    setValue(kRecentKey, paths);
}

std::vector<std::string> UserSettings::recentFiles() {
    return readRecent().paths();
}

void UserSettings::addRecentFile(const std::string& path) {
    RecentFiles recent = readRecent();
    recent.add(path);
    writeRecent(recent);
}

void UserSettings::removeRecentFile(const std::string& path) {
    RecentFiles recent = readRecent();
    recent.remove(path);
    writeRecent(recent);
}

QString UserSettings::folder(const QString& dialog) const {
    return value(folderKey(dialog)).toString();
}

void UserSettings::setFolder(const QString& dialog, const QString& folder) {
    setValue(folderKey(dialog), folder);
}

std::string UserSettings::newLayoutFrame() const {
    return PathFromQt(value(QStringLiteral("board/newLayoutFrame")).toString());
}

void UserSettings::setNewLayoutFrame(const std::string& path) {
    setValue(QStringLiteral("board/newLayoutFrame"), PathToQt(path));
}

JoinSettings UserSettings::joinSettings() const {
    JoinSettings join;
    // A value that the dialog could not have given keeps the default.
    auto read = [this](const char* key, double low, double high, double& into) {
        bool ok = false;
        const double v = value(QString::fromLatin1(key)).toDouble(&ok);
        // A missing key or text that is no number leaves ok false, and a NaN fails both
        // comparisons, so in each case the default stays.
        if (ok && v >= low && v <= high) {
            into = v;
        }
    };
    read("join/minRadius", 0.0, kCoordinateLimit, join.minRadius);
    // Zero is kept as it is, while a radius above zero but below the smallest flex radius becomes
    // zero and is not raised to that smallest radius.
    if (join.minRadius != 0.0 && join.minRadius < kSmallestFlexRadius) {
        join.minRadius = 0.0;
    }
    read("join/tolerance", 0.0, kMostToleranceDistance, join.tolerance.distance);
    read("join/toleranceAngle", 0.0, kMostToleranceAngle, join.tolerance.angle);
    join.easements = value(QStringLiteral("join/easements")).toBool();
    return join;
}

void UserSettings::setJoinSettings(const JoinSettings& join) {
    setValue(QStringLiteral("join/minRadius"), join.minRadius);
    setValue(QStringLiteral("join/easements"), join.easements);
    setValue(QStringLiteral("join/tolerance"), join.tolerance.distance);
    setValue(QStringLiteral("join/toleranceAngle"), join.tolerance.angle);
}

QString UserSettings::language() const {
    return value(kLanguageKey).toString();
}

void UserSettings::setLanguage(const QString& code) {
    setValue(kLanguageKey, code);
}

QByteArray UserSettings::windowGeometry() const {
    return value(kGeometryKey).toByteArray();
}

bool UserSettings::windowMaximized() const {
    return value(kMaximizedKey).toBool();
}

void UserSettings::setWindow(const QByteArray& geometry, bool maximized) {
    setValue(kGeometryKey, geometry);
    setValue(kMaximizedKey, maximized);
}
