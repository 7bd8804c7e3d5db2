#pragma once
// The scenario report's style sheet, inlined in the page.

namespace content {

extern const char* const kReportStyle;

}  // namespace content
