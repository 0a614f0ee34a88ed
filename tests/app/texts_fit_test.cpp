// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "app/translations.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_import.h"
#include "check/qt/check_window.h"
#include "check/qt/profile_window.h"
#include "dialogs/about_box.h"
#include "dialogs/board_box.h"
#include "dialogs/calc_box.h"
#include "dialogs/catalogue_import_dialog.h"
#include "dialogs/export_box.h"
#include "dialogs/flex_box.h"
#include "dialogs/goto_box.h"
#include "dialogs/join_box.h"
#include "dialogs/library_chooser.h"
#include "dialogs/modify_box.h"
#include "dialogs/more_dlg.h"
#include "dialogs/rotate_box.h"
#include "dialogs/scale_dlg.h"
#include "dialogs/zrange_box.h"
#include "files/layout_commands.h"
#include "platform/command.h"
#include "print/qt/abort_dialog.h"
#include "view/qt/layout_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every text of the program about 40 % longer than its English source, so that the growth of
// the windows is seen before the real translations are written. Qt's own texts stay as they
// are: the real translations bring Qt's own for them. A shortcut after a tab and the values
// put in later (%1, %s) are kept as they are.
class LengtheningTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override {
        if (source == nullptr || *source == '\0' || isQtOwn(context)) {
            return {};
        }
        const QString text = QString::fromUtf8(source);
        const qsizetype tab = text.indexOf(u'\t');
        const QString shown = tab < 0 ? text : text.left(tab);
        const QString filler = QStringLiteral("ëàöéüèâô");
        QString longer = shown;
        for (qsizetype i = 0; i < (shown.size() * 2 + 4) / 5; ++i) {
            longer += filler[i % filler.size()];
        }
        return tab < 0 ? longer : longer + text.mid(tab);
    }

private:
    static bool isQtOwn(const char* context) {
        return context != nullptr && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z';
    }
};

// The width a text takes on a widget, mnemonics taken out.
int textWidth(const QWidget& widget, const QString& text) {
    return QFontMetrics(widget.font()).size(Qt::TextShowMnemonic, text).width();
}

// Collects every text of a window that is wider than the room its control gives it.
class CutTexts {
public:
    explicit CutTexts(std::string window) : window_(std::move(window)) {}

    void check(QWidget& top) {
        QList<QWidget*> widgets = top.findChildren<QWidget*>();
        widgets.prepend(&top);
        for (QWidget* widget : widgets) {
            if (!widget->isVisible()) {
                continue;
            }
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                checkLabel(*label);
            } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
                checkIndicated(*box, QStyle::SE_CheckBoxContents);
            } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
                checkIndicated(*radio, QStyle::SE_RadioButtonContents);
            } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                checkButton(*button);
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                checkGroup(*group);
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                checkCombo(*combo);
            } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
                checkList(*list);
            } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
                checkTree(*tree);
            }
        }
    }

    // The menus of the menu bar, and the menus they open.
    void checkMenus(QMainWindow& window) {
        QList<QMenu*> menus;
        for (QAction* top : window.menuBar()->actions()) {
            if (top->menu() != nullptr) {
                menus << top->menu();
            }
        }
        while (!menus.isEmpty()) {
            QMenu* menu = menus.takeFirst();
            for (QAction* item : menu->actions()) {
                if (item->menu() != nullptr) {
                    menus << item->menu();
                }
            }
            checkMenu(*menu, *window.screen());
        }
    }

    // A menu is as wide as its widest item, which the screen must hold.
    void checkMenu(const QMenu& menu, const QScreen& screen) {
        const int width = menu.sizeHint().width();
        if (width > screen.availableGeometry().width()) {
            cut("menu", menu.title().isEmpty() ? menu.objectName() : menu.title(), width,
                screen.availableGeometry().width());
        }
    }

    // The menu bar holds every title in one row at the window's first width, none put away.
    void checkMenuBar(QMainWindow& window) {
        const QMenuBar* bar = window.menuBar();
        const QList<QAction*> titles = bar->actions();
        const QRect first = bar->actionGeometry(titles.first());
        const QRect last = bar->actionGeometry(titles.last());
        if (last.top() != first.top() || last.right() >= bar->width()) {
            cut("menu bar", titles.last()->text(), last.right() + 1, bar->width());
        }
    }

    const std::vector<std::string>& found() const { return found_; }

private:
    void cut(const char* control, const QString& text, int needs, int has) {
        std::ostringstream line;
        line << window_ << ": " << control << " \"" << text.toStdString() << "\" needs " << needs
             << " px, has " << has;
        found_.push_back(line.str());
    }

    void checkLabel(const QLabel& label) {
        if (label.text().isEmpty() || Qt::mightBeRichText(label.text())) {
            return;
        }
        const int room = label.contentsRect().width() - 2 * label.margin();
        // A label that wraps needs room for its longest word only.
        const QStringList parts =
            label.wordWrap() ? label.text().split(QRegularExpression(QStringLiteral("\\s+")))
                             : label.text().split(u'\n');
        for (const QString& part : parts) {
            if (textWidth(label, part) > room) {
                cut("label", label.text(), textWidth(label, part), room);
            }
        }
    }

    // A check box or radio button: the text beside the indicator.
    void checkIndicated(QAbstractButton& button, QStyle::SubElement contents) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const int room = button.style()->subElementRect(contents, &option, &button).width();
        if (textWidth(button, button.text()) > room) {
            cut(qobject_cast<QCheckBox*>(&button) ? "check box" : "radio button", button.text(),
                textWidth(button, button.text()), room);
        }
    }

    void checkButton(const QPushButton& button) {
        if (button.text().isEmpty()) {
            return;
        }
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        if (button.isDefault() || button.autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        int room = button.style()
                       ->subElementRect(QStyle::SE_PushButtonContents, &option, &button)
                       .width() -
                   button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
        if (!button.icon().isNull()) {
            room -= button.iconSize().width() + 4;
        }
        if (textWidth(button, button.text()) > room) {
            cut("button", button.text(), textWidth(button, button.text()), room);
        }
    }

    void checkGroup(const QGroupBox& group) {
        if (group.title().isEmpty()) {
            return;
        }
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        option.textAlignment = group.alignment();
        const QRect title = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, &group);
        if (title.right() > group.rect().right() || title.left() < 0) {
            cut("group box", group.title(), title.width(), group.width());
        }
    }

    // Each item may be the one chosen, so each must fit the closed box.
    void checkCombo(const QComboBox& combo) {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        const int room =
            combo.style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
                .width();
        for (int i = 0; i < combo.count(); ++i) {
            const QString text = combo.itemText(i);
            const int needs = textWidth(combo, text) +
                              (combo.itemIcon(i).isNull() ? 0 : combo.iconSize().width() + 4);
            if (needs > room) {
                cut("combo box item", text, needs, room);
            }
        }
    }

    void checkList(const QListWidget& list) {
        for (int i = 0; i < list.count(); ++i) {
            const QListWidgetItem* item = list.item(i);
            const int room = list.visualItemRect(item).width();
            const int needs = list.sizeHintForIndex(list.model()->index(i, 0)).width();
            if (needs > room) {
                cut("list item", item->text(), needs, room);
            }
        }
    }

    // The column titles; the rows of our trees hold the names of libraries and catalogue pieces,
    // which a column may shorten.
    void checkTree(const QTreeWidget& tree) {
        const QHeaderView* header = tree.header();
        if (!header->isHidden()) {
            for (int column = 0; column < tree.columnCount(); ++column) {
                if (header->isSectionHidden(column)) {
                    continue;
                }
                const int needs = header->sectionSizeHint(column);
                if (needs > header->sectionSize(column)) {
                    cut("column title", tree.headerItem()->text(column), needs,
                        header->sectionSize(column));
                }
            }
        }
    }

    std::string window_;
    std::vector<std::string> found_;
};

// One of the program's dialogs and windows: how it is opened, shown, over a main window.
// A window that its command runs modally is looked at while it runs, and opens nothing more.
struct Opened {
    std::unique_ptr<QWidget> owned;
    QWidget* shown = nullptr;
};
struct WindowCase {
    const char* name;
    QSize english; // as laid out in English on the offscreen screen
    std::function<Opened(MainWindow&)> open;
};

template <typename Dialog> WindowCase templateDialog(const char* name, QSize english) {
    return {name, english, [](MainWindow& window) {
                auto dialog = std::make_unique<Dialog>(window.state(), &window);
                QWidget* shown = dialog.get();
                return Opened{std::move(dialog), shown};
            }};
}

// The export options as a poster shows them (with its sheet count) or a picture (with its
// resolution).
WindowCase exportBox(const char* name, QSize english, ExportFormat format, PosterPaper sheets) {
    return {name, english, [format, sheets](MainWindow& window) {
                ExportOptions start;
                start.format = format;
                start.sheets = sheets;
                auto dialog = std::make_unique<ExportBox>(
                    *window.state().platform, start, &window,
                    [](const ExportOptions&) { return std::string("6 sheets and an overview"); });
                QWidget* shown = dialog.get();
                return Opened{std::move(dialog), shown};
            }};
}

CatalogueImport kindsCatalogue() {
    std::ifstream file(FERROVEL_TEST_DATA "/catalogue/kinds.xtp", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return ConvertCatalogue(*ReadXtpCatalogue(bytes.str()).catalogue, BuiltinCatalogueScales());
}

// Every dialog and window of the program; a new one is added here.
const std::vector<WindowCase>& Windows() {
    static const std::vector<WindowCase> windows = {
        templateDialog<ModifyBox>("Modify", {360, 228}),
        templateDialog<RotateBox>("Move & Rotate", {283, 218}),
        templateDialog<ZRangeBox>("Z range", {446, 99}),
        templateDialog<FlexBox>("Flexible Length", {360, 152}),
        templateDialog<ScaleDlg>("Select scale", {274, 71}),
        templateDialog<CalcBox>("Calculator", {303, 71}),
        templateDialog<GotoBox>("Goto Node", {188, 90}),
        templateDialog<AboutBox>("About", {272, 119}),
        templateDialog<BoardBox>("Baseboard", {607, 533}),
        templateDialog<JoinBox>("Join", {426, 152}),
        templateDialog<MoreDlg>("Node coordinates", {566, 224}),
        {"Printing",
         {102, 81},
         [](MainWindow& window) {
             auto dialog =
                 std::make_unique<AbortDialog>(window.state(), window.state().print, &window);
             dialog->setPageText(QStringLiteral("Page 1 of 6"));
             QWidget* shown = dialog.get();
             return Opened{std::move(dialog), shown};
         }},
        exportBox("Export poster", {438, 287}, ExportFormat::Pdf, PosterPaper::A4),
        exportBox("Export picture", {438, 269}, ExportFormat::Png, PosterPaper::None),
        {"Import Track",
         {760, 620},
         [](MainWindow& window) {
             auto dialog = std::make_unique<CatalogueImportDialog>(
                 kindsCatalogue(), FERROVEL_TEST_DATA "/catalogue/kinds.xtp", &window);
             QWidget* shown = dialog.get();
             return Opened{std::move(dialog), shown};
         }},
        {"Load Track",
         {929, 408},
         [](MainWindow& window) {
             // As on a layout without pieces, where another library may be loaded.
             window.state().libraryLock.TrackLibraryChangeable = true;
             window.dispatchCommand(Command::LoadTrack);
             return Opened{};
         }},
        {"Check Layout",
         {760, 340},
         [](MainWindow& window) {
             window.showCheck();
             return Opened{nullptr, window.checkWindow()};
         }},
        {"Profile",
         {560, 320},
         [](MainWindow& window) {
             window.showProfile(window.state().layout.CurNode);
             return Opened{nullptr, window.profileWindow()};
         }},
    };
    return windows;
}

void RemoveTranslators() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Each test leaves the application without translators for the next one. The main window
// finds the default library and frame in the current directory.
class TextsFit : public ::testing::Test {
protected:
    void SetUp() override {
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(FERROVEL_RESOURCES);
    }
    void TearDown() override {
        RemoveTranslators();
        std::filesystem::current_path(previousDirectory);
    }

    // Opens the main window at its first size with the station example, and every other
    // window over it, in the language installed, and hands each to look.
    using Look = std::function<void(const WindowCase&, QWidget& checked)>;
    static void openEach(MainWindow& main, const Look& look) {
        main.show();
        main.layoutChildren();
        EXPECT_TRUE(OpenLayoutFile(main.state(), FERROVEL_RESOURCES "/../examples/station.lot"));
        // The dialogs that show a node the user clicked show the current one.
        main.state().layout.NodeHit = main.state().layout.CurNode;
        for (const WindowCase& c : Windows()) {
            // A window that its command runs modally is looked at from inside, then cancelled.
            bool looked = false;
            QTimer inside;
            inside.setInterval(0);
            QObject::connect(&inside, &QTimer::timeout, [&] {
                auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (modal == nullptr) {
                    return;
                }
                inside.stop();
                looked = true;
                lookInside(c, *modal, look);
                modal->reject();
            });
            inside.start();
            Opened opened = c.open(main);
            inside.stop();
            if (looked) {
                continue;
            }
            if (opened.shown == nullptr) {
                ADD_FAILURE() << c.name << " did not open";
                continue;
            }
            opened.shown->show();
            QCoreApplication::processEvents();
            lookInside(c, *opened.shown, look);
            opened.shown->close();
        }
    }

    // Of a file dialog, only our part is looked at: the rest is Qt's own.
    static void lookInside(const WindowCase& c, QWidget& shown, const Look& look) {
        if (qobject_cast<QFileDialog*>(&shown) == nullptr) {
            look(c, shown);
        } else if (auto* chooser = shown.findChild<LibraryChooser*>()) {
            look(c, *chooser);
        } else {
            ADD_FAILURE() << c.name << " has no list of libraries";
        }
    }

    // Every text of every window that is cut off, in the language installed.
    static std::vector<std::string> cutTexts() {
        MainWindow main;
        std::vector<std::string> found;
        openEach(main, [&found](const WindowCase& c, QWidget& checked) {
            CutTexts texts(c.name);
            texts.check(checked);
            found.insert(found.end(), texts.found().begin(), texts.found().end());
        });
        CutTexts menus("Main window");
        menus.check(main);
        menus.checkMenus(main);
        menus.checkMenuBar(main);
        // The node popup, as a right click in the layout view opens it.
        auto* view = main.findChild<LayoutView*>();
        bool popped = false;
        view->setPopupRunner([&menus, &main, &popped](QMenu& popup, QPoint) {
            popped = true;
            menus.checkMenu(popup, *main.screen());
            return nullptr;
        });
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->viewport()->rect().center());
        EXPECT_TRUE(popped) << "the node popup did not open";
        found.insert(found.end(), menus.found().begin(), menus.found().end());
        return found;
    }

    static std::string lines(const std::vector<std::string>& found) {
        std::string text;
        for (const std::string& line : found) {
            text += line + "\n";
        }
        return text;
    }

private:
    std::filesystem::path previousDirectory;
};

// The sizes that every window takes in English, which room for longer texts must leave as they
// are.
TEST_F(TextsFit, EnglishSizesStayAsLaidOut) {
    MainWindow main;
    openEach(main, [](const WindowCase& c, QWidget& checked) {
        EXPECT_EQ(checked.window()->size(), c.english) << c.name;
    });
}

TEST_F(TextsFit, EveryTextFitsInEnglish) {
    const std::vector<std::string> found = cutTexts();
    EXPECT_TRUE(found.empty()) << lines(found);
}

TEST_F(TextsFit, EveryTextFitsWhenEveryTextIsLonger) {
    QCoreApplication::installTranslator(new LengtheningTranslator(QCoreApplication::instance()));
    const std::vector<std::string> found = cutTexts();
    EXPECT_TRUE(found.empty()) << lines(found);
}

TEST_F(TextsFit, EveryTextFitsInEachTranslation) {
    for (const char* language : {"de", "fr", "nl"}) {
        ASSERT_EQ(InstallTranslations({QString::fromLatin1(language)}).language,
                  QString::fromLatin1(language));
        const std::vector<std::string> found = cutTexts();
        EXPECT_TRUE(found.empty()) << language << ":\n" << lines(found);
        RemoveTranslators();
    }
}

} // namespace
