#pragma once
// Outcome of a presentation call that can fail (opening the window, writing a screenshot).
#include <string>

namespace pl {

struct RenderResult {
    bool ok = true;
    std::string message;  ///< one printable line when !ok
    explicit operator bool() const { return ok; }
    static RenderResult failure(std::string text) { return {false, std::move(text)}; }
};

}  // namespace pl
