// A property check for the fuzz targets: on failure, say which and what the target
// was doing, and stop, so that libFuzzer keeps the input as a crash file.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzcheck {
// What the target is working on, printed with a failed property.
inline std::string context;
} // namespace fuzzcheck

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: property failed: %s\n%s\n", __FILE__, __LINE__, #condition,                   \
                         fuzzcheck::context.c_str());                                                                  \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
