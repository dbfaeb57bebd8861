/*
 * Hands each libFuzzer input unchanged to the program document check.
 */
#include "fuzzentries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return plunio::fuzz::programDocument(data, size);
}
