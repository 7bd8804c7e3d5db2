#pragma once
// Means with 95% confidence intervals over players: Student's t-interval on per-player values, and the
// same on paired per-player differences.
#include <vector>

namespace content {

struct LabInterval {
    int n = 0;            // values it stands on
    double mean = 0;
    double low = 0;       // 95% bounds; equal to the mean below two values
    double high = 0;
    double sd = 0;        // sample standard deviation
};

/// The two-sided 97.5% quantile of Student's t with `df` degrees of freedom (df >= 1).
double tQuantile975(int df);

/// Mean and t-interval of the values.
LabInterval meanInterval(const std::vector<double>& values);

}  // namespace content
