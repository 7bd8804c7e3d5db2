#pragma once
// Text placed in an HTML page: the services log carries outside text, so every piece is escaped.
#include <string>
#include <string_view>

namespace content {

/// Appends `text` with & < > " ' as character references, safe in element content and quoted attributes.
void appendHtml(std::string& out, std::string_view text);

/// The same as a new string.
std::string html(std::string_view text);

}  // namespace content
