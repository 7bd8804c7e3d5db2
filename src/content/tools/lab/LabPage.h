#pragma once
// lab.html: one self-contained page (inline style and SVG, no script, nothing fetched) of a lab's results.
#include <string>

#include "content/tools/lab/LabResults.h"

namespace content {

std::string labPage(const LabResults& results);

}  // namespace content
