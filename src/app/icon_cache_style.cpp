// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/icon_cache_style.h"

#include <QGuiApplication>
#include <QStyleFactory>

IconCacheStyle::IconCacheStyle(const QString& styleName)
    : QProxyStyle(QStyleFactory::create(styleName)) {}

QIcon IconCacheStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                   const QWidget* widget) const {
    // With an option the icon may follow it; without one it follows only the direction of
    // the application's layout, which is part of the key.
    if (option != nullptr) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    const quint64 key = (quint64(QGuiApplication::layoutDirection()) << 32) | quint32(standardIcon);
    const auto found = icons_.constFind(key);
    if (found != icons_.constEnd()) {
        return *found;
    }
    const QIcon icon = QProxyStyle::standardIcon(standardIcon, nullptr, widget);
    icons_.insert(key, icon);
    return icon;
}
