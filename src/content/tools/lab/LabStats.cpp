/*
 * Reduces a list of values to a mean and a 95% interval around it, with tQuantile975 supplying the
 * width for the sample's size.
 */
#include "content/tools/lab/LabStats.h"

#include <cmath>

namespace content {

double tQuantile975(int df) {
    // Exact to four decimals up to 30; beyond, the Cornish-Fisher expansion about z (error below 1e-5).
    static constexpr double kTable[] = {12.7062, 4.3027, 3.1824, 2.7764, 2.5706, 2.4469, 2.3646, 2.3060, 2.2622, 2.2281,
                                        2.2010,  2.1788, 2.1604, 2.1448, 2.1314, 2.1199, 2.1098, 2.1009, 2.0930, 2.0860,
                                        2.0796,  2.0739, 2.0687, 2.0639, 2.0595, 2.0555, 2.0518, 2.0484, 2.0452, 2.0423};
    if (df < 1) return 0;
    // The table starts at one degree of freedom, hence the shift by one.
    if (df <= 30) return kTable[df - 1];
    const double z = 1.959963984540054, z2 = z * z, v = df;
    const double g1 = (z2 + 1) * z / 4;
    const double g2 = ((5 * z2 + 16) * z2 + 3) * z / 96;
    const double g3 = (((3 * z2 + 19) * z2 + 17) * z2 - 15) * z / 384;
    const double g4 = ((((79 * z2 + 776) * z2 + 1482) * z2 - 1920) * z2 - 945) * z / 92160;
    return z + g1 / v + g2 / (v * v) + g3 / (v * v * v) + g4 / (v * v * v * v);
}

// An empty list gives all zeros with n = 0. For 1, 2 and 3 the mean is 2, the sd 1 and the half
// width 4.3027 / sqrt(3), about 2.484, so the bounds are about -0.484 and 4.484.
LabInterval meanInterval(const std::vector<double>& values) {
    LabInterval r;
    r.n = static_cast<int>(values.size());
    if (values.empty()) return r;
    double sum = 0;
    for (double v : values) sum += v;
    r.mean = sum / r.n;
    r.low = r.high = r.mean;
    // One value has no spread to estimate, and n - 1 would divide by zero.
    if (r.n < 2) return r;
    double squares = 0;
    for (double v : values) squares += (v - r.mean) * (v - r.mean);
    r.sd = std::sqrt(squares / (r.n - 1));
    const double half = tQuantile975(r.n - 1) * r.sd / std::sqrt(static_cast<double>(r.n));
    r.low = r.mean - half;
    r.high = r.mean + half;
    return r;
}

}  // namespace content
