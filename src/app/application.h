// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QString>

// The program's application object. Every command, click, key and paint reaches the program
// through notify(), so that is where a failure that no command expected is caught: it is
// reported in a warning box, the event counts as not handled, and the program goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Within a catch block: what failed, in the words of a message.
QString CurrentFailure();
