#pragma once

// Small level files for the checker's tests, written from a character map and a program text
// so that each test shows the board and the solution it is about.
//
// Map: '.' nothing, '_' floor, 'S' Plunio's start, '1' the second hero's start, 'E' the finish,
// 'c' a coin, '?' a coin or nothing (decided at Play), '#' a pile of one to four coins (decided
// at Play), 'p' a pick, 'R' a rock, '~' water.
//
// Program: statements separated by ';' or by a block's braces:
//   right 3 | up a | wait 2 | collect | use PICK RIGHT | hero b1 | call F | var a = a + 1
//   repeat 4 { ... } | while END != FIELD_CURRENT { ... } | if PLANT == FIELD_CURRENT { ... } else { ... }
//   function F { ... } (at the top: a function other statements call)
//   on RUN_main { ... } (at the top: one program each; without any, the whole text is one)

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace plunio::levels::fixtures {

// The program record ("validCode") of a program text.
QJsonObject programOf(const QString &text);

struct Fixture
{
    QStringList rows;
    QString solution;
    // The palette: the block names of LevelFeatures ("repeat", "while", "if", "collect", ...);
    // every move block is always offered.
    QStringList palette;
    int clock = 0;
    QString start;
};

// The level file's record.
QJsonObject levelOf(const Fixture &fixture);

} // namespace plunio::levels::fixtures
