/*
 * Checks that connectOnce delivers a single emission, with or without the signal's argument, and
 * that one connection firing leaves another between the same two objects in place.
 */
#include "engine/connectonce.h"

#include <QtTest/QTest>

using namespace plunio;
using namespace Qt::StringLiterals;

class TestConnectOnce : public QObject
{
    Q_OBJECT
private slots:
    void firstEmissionOnly()
    {
        QObject sender;
        QStringList names;
        int bare = 0;
        connectOnce(&sender, &QObject::objectNameChanged, this, [&](const QString &n) { names << n; });
        connectOnce(&sender, &QObject::objectNameChanged, this, [&] { ++bare; });
        sender.setObjectName(u"first"_s);
        sender.setObjectName(u"second"_s);
        QCOMPARE(names, QStringList{u"first"_s});
        QCOMPARE(bare, 1);
    }
    void siblingWaitsForItsOwnSignal()
    {
        // Declared outside the inner scope because the last entry is written while sender is being
        // destroyed.
        QStringList calls;
        {
            QObject sender;
            connectOnce(&sender, &QObject::objectNameChanged, this, [&] { calls << u"name"_s; });
            connectOnce(&sender, &QObject::destroyed, this, [&] { calls << u"gone"_s; });
            sender.setObjectName(u"x"_s);
            sender.setObjectName(u"y"_s);
            // The second rename adds nothing, and the destroyed handler has not been used up by
            // the name change.
            QCOMPARE(calls, QStringList{u"name"_s});
        }
        QCOMPARE(calls, (QStringList{u"name"_s, u"gone"_s}));
    }
};

QTEST_GUILESS_MAIN(TestConnectOnce)
#include "test_connectonce.moc"
