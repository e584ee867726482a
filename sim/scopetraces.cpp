// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scopetraces.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace sim {

namespace {

// A postsynaptic potential: a smooth rise from the onset to its peak and a
// slower decay back to rest, the shape of a gamma function t^k e^(-kt).
double postsynaptic(double x, double onset, double peakX, double amplitudeRows, double k)
{
    if (x <= onset)
        return 0.0;
    const double t = (x - onset) / (peakX - onset);
    return amplitudeRows * std::pow(t * std::exp(1.0 - t), k);
}

// Monotone cubic interpolation through control points (Fritsch and Carlson):
// smooth, and never overshooting a peak or a trough given as a point.
class MonotoneCurve {
public:
    struct Knot {
        double x, row;
    };
    explicit MonotoneCurve(std::vector<Knot> knots)
        : m_knots(std::move(knots))
    {
        const std::size_t n = m_knots.size();
        std::vector<double> secant(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i)
            secant[i] = (m_knots[i + 1].row - m_knots[i].row) / (m_knots[i + 1].x - m_knots[i].x);
        m_slope.assign(n, 0.0);
        for (std::size_t i = 1; i + 1 < n; ++i)
            if (secant[i - 1] * secant[i] > 0)
                m_slope[i] = 3 * (secant[i - 1] + secant[i])
                    / ((2 * secant[i] + secant[i - 1]) / secant[i - 1]
                        + (secant[i] + 2 * secant[i - 1]) / secant[i]);
    }

    double operator()(double x) const
    {
        if (x <= m_knots.front().x)
            return m_knots.front().row;
        if (x >= m_knots.back().x)
            return m_knots.back().row;
        std::size_t i = 0;
        while (x > m_knots[i + 1].x)
            ++i;
        const double h = m_knots[i + 1].x - m_knots[i].x;
        const double t = (x - m_knots[i].x) / h;
        const double t2 = t * t;
        const double t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * m_knots[i].row + (t3 - 2 * t2 + t) * h * m_slope[i]
            + (-2 * t3 + 3 * t2) * m_knots[i + 1].row + (t3 - t2) * h * m_slope[i + 1];
    }

private:
    std::vector<Knot> m_knots;
    std::vector<double> m_slope;
};

// Recorded at the cell body, above threshold: the EPSP's fast rise, its slow
// climb to threshold, the spike, the undershoot and a late, faint overshoot
// of rest as the potassium current dies away.
const MonotoneCurve &somaActionPotential()
{
    static const MonotoneCurve curve({
        {20, 112},
        {82, 112},
        {83, 100},
        {84, 90},
        {87, 84.5},
        {91, 80.5},
        {97, kThresholdRow},
        {100, 66},
        {102.5, 40},
        {105, 14},
        {107, 7},
        {109, 16},
        {111.5, 50},
        {114, 95},
        {117, 118},
        {121, 118},
        {125, 116.4},
        {130, 114.2},
        {137, 112},
        {141, 112},
        {142, 111},
        {149, 111},
        {150, 112},
        {239, 112},
    });
    return curve;
}

// Recorded on the axon: the spike alone, arriving from the cell body.
const MonotoneCurve &axonActionPotential()
{
    static const MonotoneCurve curve({
        {20, 112},
        {84, 112},
        {92, 110.5},
        {98, 106.5},
        {100.5, 92},
        {102.5, 50},
        {105, 7},
        {107.5, 22},
        {110.5, 72},
        {113, 106},
        {116, 118},
        {120, 117},
        {126, 114.5},
        {136, 112},
        {239, 112},
    });
    return curve;
}

} // namespace

double rowMillivolts(double row)
{
    // The graticule's lines and the resting row, top to bottom.
    std::vector<std::pair<double, double>> marks;
    for (const GraticuleLine &line : kGraticule)
        marks.emplace_back(line.row, line.millivolts);
    marks.emplace_back(kRestingRow, kRestingMillivolts);
    std::sort(marks.begin(), marks.end());
    std::size_t i = 0;
    while (i + 2 < marks.size() && row > marks[i + 1].first)
        ++i;
    const auto [row0, mv0] = marks[i];
    const auto [row1, mv1] = marks[i + 1];
    return mv0 + (row - row0) * (mv1 - mv0) / (row1 - row0);
}

TraceLandmarks traceLandmarks(ScopePicture picture)
{
    if (picture == ScopePicture::Oscivide)
        return {};
    auto millivolts = [](double row) { return int(std::lround(rowMillivolts(row))); };
    long top = kRestingRow, bottom = kRestingRow;
    for (int x = kTraceFirstX; x < kScopeWidth; ++x) {
        const long row = std::lround(traceRow(picture, x));
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    }
    TraceLandmarks marks{millivolts(kRestingRow), millivolts(double(top)), millivolts(double(bottom)), 0};
    if (picture == ScopePicture::Osci3)
        marks.threshold = millivolts(kThresholdRow);
    return marks;
}

double traceRow(ScopePicture picture, double x)
{
    switch (picture) {
    case ScopePicture::Oscivide: return -1;
    case ScopePicture::Osci0: return kRestingRow;
    case ScopePicture::Osci_1: return kRestingRow + postsynaptic(x, 82, 104, 3.3, 6.0);
    case ScopePicture::Osci_2: return kRestingRow + postsynaptic(x, 82, 102, 4.45, 1.6);
    case ScopePicture::Osci_3: return kRestingRow + postsynaptic(x, 82, 100, 7.2, 1.6);
    case ScopePicture::Osci1: return kRestingRow - postsynaptic(x, 82, 100, 15.0, 1.7);
    case ScopePicture::Osci2: return kRestingRow - postsynaptic(x, 82, 104, 30.0, 2.3);
    case ScopePicture::Osci3: return somaActionPotential()(x);
    case ScopePicture::OsciPA: return axonActionPotential()(x);
    }
    return -1;
}

} // namespace sim
