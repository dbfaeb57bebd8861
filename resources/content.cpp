// The content library's one symbol: its resources register themselves when the library loads,
// and contentuse.cpp refers to this so that every user of the library keeps it loaded.
extern "C" void plunio_content_anchor() {}
