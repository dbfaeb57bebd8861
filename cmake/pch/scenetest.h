// Precompiled for the tests that draw: the QML set and the application's window types (Qt Test's
// own headers stay out, as for the other tests).
#pragma once
#include "qml.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlComponent>
