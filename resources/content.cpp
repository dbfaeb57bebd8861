// Anchor of the content library; its resources are linked in by Qt's resource object libraries.
namespace plunio { void contentAnchor() {} }
