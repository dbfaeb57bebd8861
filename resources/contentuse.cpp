// Linked into every user of the content library. No code calls into that library, so without
// this reference the linker (which drops shared libraries nothing refers to) would leave it out
// and the game would start without its pictures, levels and texts.
extern "C" void plunio_content_anchor();

namespace {
[[gnu::used]] void (*const contentAnchor)() = &plunio_content_anchor;
}
