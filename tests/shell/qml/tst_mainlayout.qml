import QtQuick
import QtTest
import Plunio.Shell

TestCase {
    name: "MainLayout"
    MainLayout { id: layout }
    function test_tipsOnAtStart() { compare(layout.tooltipsAtLevelsEnabled, true) }
}
