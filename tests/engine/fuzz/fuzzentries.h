#pragma once

#include <cstddef>
#include <cstdint>

namespace plunio::fuzz {

// Loads the bytes as a program document; a document that loads must save, load again to the
// same document, and run a few ticks without crashing or hanging. Aborts on a broken promise.
int programDocument(const uint8_t *data, size_t size);

// First line a condition, second line a value text, further lines name=value globals
// (prefix "@" for a context entry); both languages must answer without crashing.
int condition(const uint8_t *data, size_t size);

} // namespace plunio::fuzz
