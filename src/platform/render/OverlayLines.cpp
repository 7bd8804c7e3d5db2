/*
 * Hands out line buffers by count rather than by vector size, so strings past the count wait for
 * reuse.
 */
#include "platform/render/OverlayLines.h"

#include <cstdarg>
#include <cstdio>

namespace pl {

std::string& OverlayLines::next() {
    if (count_ == lines_.size()) lines_.emplace_back();
    std::string& line = lines_[count_++];
    line.clear();
    return line;
}

void OverlayLines::add(const char* format, ...) {
    std::string& line = next();
    va_list args, again;
    va_start(args, format);
    // The measuring vsnprintf uses up args, so the second pass that writes the text needs its own
    // copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length > 0) {
        line.resize(static_cast<size_t>(length));
        // The terminator lands on the string's own one.
        std::vsnprintf(line.data(), line.size() + 1, format, again);
    }
    va_end(again);
}

}  // namespace pl
