#pragma once
// Every text of the desktop's front end that a player sees or hears, in the
// game's own Japanese: the window's title and captions, the names and
// descriptions that screen readers read, the error box's text and the answer
// to --help, each inside tr(), where the player's translation replaces it
// (shell/start/translations.h). The playfield's description is the game's
// own text (game/playfield_text.cpp).

#include "shell/window/play_key_list.h"

#include <QCoreApplication>
#include <QString>

class Words {
    Q_DECLARE_TR_FUNCTIONS(Words)

  public:
    // The window's title, which also captions the panel and names the window
    // to screen readers and the game to the sound system.
    static QString title();
    // The panel's labels and buttons.
    static QString timeOfDay();
    static QString elapsed();
    static QString reset();
    static QString resetNote();
    static QString mouseKeys();
    // The label beside the disk-count box.
    static QString diskCount();
    static QString delay();
    static QString solve();
    static QString quit();
    // Every caption above, one after the other, for the fonts to draw.
    static QString captions();

    // What screen readers read of the window beside the captions: the
    // playfield's name, the window's description with its keys, and each
    // control's description and the names of the spinners' halves.
    static QString playfield();
    // The disk-count box and its spinner, which the label beside them names
    // on the screen.
    static QString diskCountName();
    static QString windowDescription();
    // What F1 shows: the window's list of its keys, then those it leaves
    // out; and the caption of its box.
    static QString spokenKeys();
    static QString keyListTitle();
    // What F3 says: the time of day and the time since the last reset, as
    // the clocks show them.
    static QString clocksSaid(const QString& timeOfDay, const QString& elapsed);
    static QString timeOfDayDescription();
    static QString elapsedDescription();
    static QString resetDescription();
    static QString diskCountDescription();
    static QString diskSpinDescription();
    static QString moreDisks();
    static QString fewerDisks();
    static QString delayDescription();
    static QString delaySpinDescription();
    static QString longerDelay();
    static QString shorterDelay();
    static QString solveDescription();
    static QString quitDescription();

    // What a playing key does, as the window's description and --help say it.
    static QString keyDoes(const PlayKey& key);

    // The error box's text for a rejected text of an edit box.
    static QString notAnInteger(const QString& rejected);

    // What a touch on the playfield does, as --help says it.
    static QString touchRule();

    // The answer to --help, with the playing keys and the touch.
    static QString usage();

    // What is wrong with a refused command line.
    enum class Refused {
        unknownOption,
        // An option of Qt's at the end, without its value.
        valueMissing,
        // A value given, with "=", to an option that takes none.
        valueGiven,
        // An argument that is no option: the game takes none.
        argument,
    };
    // The one line that refuses a command line, naming the argument as typed
    // and pointing to --help.
    static QString refused(Refused why, const QString& argument);
};
