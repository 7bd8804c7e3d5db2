/*
 * Escapes text for HTML in a single pass, so the references it writes are not escaped again, while
 * an ampersand already in the input is.
 */
#include "tools/HtmlText.h"

namespace content {

void appendHtml(std::string& out, std::string_view text) {
    for (const char c : text) switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
}

std::string html(std::string_view text) {
    std::string out;
    // Enough when nothing needs escaping; otherwise the string grows as it is filled.
    out.reserve(text.size());
    appendHtml(out, text);
    return out;
}

}  // namespace content
