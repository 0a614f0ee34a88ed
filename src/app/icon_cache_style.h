// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The application's style, drawing as it does, but keeping for the run the icons it makes
// from its own pictures. A file dialog asks for the same dozen (its buttons, folders and
// files) every time it is made, and each ask decodes every size of the icon's pictures again,
// which cost each Open and Save dialog far more than reading a large layout.
class IconCacheStyle : public QProxyStyle {
public:
    // Wraps a new instance of the style named, as the application would have made it.
    explicit IconCacheStyle(const QString& styleName);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<quint64, QIcon> icons_;
};
