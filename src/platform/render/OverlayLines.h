#pragma once
// The text of a developer-overlay page, rewritten each frame the page is open. Lines keep their storage
// between frames, so a page whose lines have once reached their longest allocates nothing more.
#include <cstddef>
#include <string>
#include <vector>

namespace pl {

class OverlayLines {
public:
    /// Starts the frame's text; the lines keep their storage.
    void clear() { count_ = 0; }
    /// The next line, empty, on the storage it had.
    std::string& next();
    /// The next line, formatted as printf does.
    void add(const char* format, ...) __attribute__((format(printf, 2, 3)));

    size_t size() const { return count_; }
    const std::string& operator[](size_t i) const { return lines_[i]; }
    std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
    std::vector<std::string>::const_iterator end() const { return lines_.begin() + static_cast<ptrdiff_t>(count_); }

private:
    std::vector<std::string> lines_;
    size_t count_ = 0;
};

}  // namespace pl
