#pragma once

#include "dialogs/dialogkind.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace plunio {

// The network role the texts are chosen for.
enum class DialogRole { Single, Host, Client };

// The sound a dialog plays as it opens.
enum class DialogSound { None, Win, WrongCode };

// One piece of a shown text: a translation key (with "%1" replaced by `arg`) or, without a key,
// the literal text itself.
struct TextPiece {
    QString key;
    QString literal;
    QString arg;

    static TextPiece tr(const QString &key, const QString &arg = {}) { return {key, {}, arg}; }
    static TextPiece plain(const QString &text) { return {{}, text, {}}; }
    bool operator==(const TextPiece &other) const = default;
};
using DialogText = QList<TextPiece>;

// A picture of the style table: zr_style.images.<group>.<key>; no key means no picture.
struct PictureRef {
    QString group;
    QString key;

    // A picture of the dialogs' own group, and a hero's picture.
    static PictureRef popup(const char *key) { return {QStringLiteral("popups"), QString::fromLatin1(key)}; }
    static PictureRef character(const char *key) { return {QStringLiteral("characters"), QString::fromLatin1(key)}; }
    bool operator==(const PictureRef &other) const = default;
};

// What the dialogs' texts, pictures and buttons depend on besides their own arguments.
struct DialogSituation {
    DialogRole role = DialogRole::Single;
    // The client's own hero (the screen switcher's currentCharacter).
    QString ownHero = QStringLiteral("main");
    // The open level and the number of levels in the list.
    int levelIndex = 0;
    int levelCount = 0;
    // Categories of the open level and of the one after it (empty at the last level).
    QString category;
    QString nextCategory;
    // The package type; 8, 16 and 25 end a course.
    int packageType = 1;
    // A host supplies a next package to move on to (never in this edition).
    bool nextChapterOffered = false;
    // The open level is played together (co-operative).
    bool coop = false;

    // With no level list known there is no last level either.
    bool isLastLevel() const { return levelCount > 0 && levelIndex >= levelCount - 1; }
    bool endsCourse() const { return packageType == 8 || packageType == 16 || packageType == 25; }
};

// Everything a dialog shows, as keys; the dialog resolves them through its environment.
// Buttons by name: "close", "menu", "list", "next", "nextApp", "return" (win, draw and loss),
// "back" (failures), "edit" and "wait" (described error).
struct DialogLook {
    DialogText title;
    DialogText description;
    PictureRef picture;
    QStringList buttons;
    // Text of the Next Level button ("Next mode" after a category change).
    DialogText nextLevelText;
    // The next-mode row of the win dialog and its two lines.
    bool nextModeRow = false;
    DialogText nextModeLine1;
    DialogText nextModeLine2;
    // The description in the larger font (a two-player host's win dialog).
    bool largeDescription = false;
    DialogSound sound = DialogSound::None;

    bool operator==(const DialogLook &other) const = default;
};

} // namespace plunio
