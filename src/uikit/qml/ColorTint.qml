import QtQuick

// Draws a picture's shape in one colour (icons that change colour on hover). The shader is
// compiled at build time, so no shader compiler or effects library is loaded for it.
ShaderEffect {
    // The picture to tint; usually an Image kept invisible.
    required property Item source
    property color color: "white"
    fragmentShader: Qt.resolvedUrl("shaders/tint.frag.qsb")
}
