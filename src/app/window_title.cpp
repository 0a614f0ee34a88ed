#include "app/window_title.h"

QString WindowTitle(std::string_view fileName) {
    if (fileName.empty()) {
        return QStringLiteral("Ferrovel - (untitled)");
    }
    const size_t slash = fileName.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    return QStringLiteral("Ferrovel - %1").arg(QString::fromUtf8(name.data(), name.size()));
}
