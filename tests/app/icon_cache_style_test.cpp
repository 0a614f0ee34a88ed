// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/icon_cache_style.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The icons a file dialog asks for: its buttons, then the folders, files and places it lists.
constexpr QStyle::StandardPixmap kDialogIcons[] = {
    QStyle::SP_ArrowBack,
    QStyle::SP_ArrowForward,
    QStyle::SP_FileDialogToParent,
    QStyle::SP_FileDialogNewFolder,
    QStyle::SP_FileDialogListView,
    QStyle::SP_FileDialogDetailedView,
    QStyle::SP_DirIcon,
    QStyle::SP_FileIcon,
    QStyle::SP_DriveHDIcon,
    QStyle::SP_ComputerIcon,
    QStyle::SP_DirLinkIcon,
    QStyle::SP_FileLinkIcon,
};

// Compares the sizes and then the pixels, because icons made separately have different cache keys
// even when they look the same. Icons that offer no sizes count as equal.
bool SameIcon(const QIcon& a, const QIcon& b) {
    if (a.availableSizes() != b.availableSizes()) {
        return false;
    }
    for (const QSize size : a.availableSizes()) {
        if (a.pixmap(size).toImage() != b.pixmap(size).toImage()) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(IconCacheStyle, TheProgramsStyleGivesTheIconsOfItsOwnStyleMadeOnceARun) {
    auto* style = dynamic_cast<IconCacheStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    // The same base style without the cache, to compare the pictures with.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style->baseStyle()->name()));
    ASSERT_NE(plain, nullptr);
    for (const QStyle::StandardPixmap icon : kDialogIcons) {
        const QIcon first = style->standardIcon(icon);
        EXPECT_TRUE(SameIcon(first, plain->standardIcon(icon))) << icon;
        // Copies of one icon share its cache key, and an icon made anew gets another, so equal
        // keys show that the second request was answered from the cache.
        EXPECT_EQ(style->standardIcon(icon).cacheKey(), first.cacheKey()) << icon;
    }
}

TEST(IconCacheStyle, AnIconFollowsTheLayoutDirectionAndAnOptionIsPassedOn) {
    const QString name = static_cast<QProxyStyle*>(QApplication::style())->baseStyle()->name();
    // An instance of its own starts with nothing stored by the other tests.
    const IconCacheStyle style(name);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    ASSERT_NE(plain, nullptr);
    const QIcon leftToRight = style.standardIcon(QStyle::SP_ArrowBack);
    // The direction holds for the whole application, so it is set back below before anything else
    // is checked.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QIcon rightToLeft = style.standardIcon(QStyle::SP_ArrowBack);
    EXPECT_TRUE(SameIcon(rightToLeft, plain->standardIcon(QStyle::SP_ArrowBack)));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_NE(rightToLeft.cacheKey(), leftToRight.cacheKey());
    // Going right to left has not pushed out the icon kept for left to right.
    EXPECT_EQ(style.standardIcon(QStyle::SP_ArrowBack).cacheKey(), leftToRight.cacheKey());

    QStyleOption option;
    option.direction = Qt::RightToLeft;
    // The option's direction wins over the application's, and the differing key below shows that
    // the icon was not taken from the cache.
    const QIcon asked = style.standardIcon(QStyle::SP_ArrowBack, &option);
    EXPECT_TRUE(SameIcon(asked, rightToLeft));
    EXPECT_NE(asked.cacheKey(), rightToLeft.cacheKey());
}
