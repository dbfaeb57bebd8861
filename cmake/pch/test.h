// Precompiled for the tests that need no scene: the core set and the files tests make. Qt Test's
// own headers stay out: they look at the test's build folder, which each test names its own.
#pragma once
#include "core.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
