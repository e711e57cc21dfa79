/*
 * Builds one SVG string from a simulation's summary: a histogram of reign lengths, then a panel of
 * daily means for each stat, stacked 280 units apart. A panel holds its position and value range,
 * and its X and Y turn a day and a value into drawing units. The frame's labels and the marks go
 * through that same mapping, so they stay in step. Svg settles a panel's range first, then draws
 * the frame, then the marks, since SVG paints later elements over earlier ones.
 */
#include "tools/lib/content/SimulationPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

constexpr double WIDTH = 900, PANEL_HEIGHT = 220, GAP = 40, LEFT = 70, RIGHT = 20, TOP = 50;
// Names and colours are indexed like Day::stats: people, gold, happiness. Reordering one of them
// alone would mislabel a curve.
constexpr const char* STAT_NAMES[3] = {"people", "gold", "happiness"};
constexpr const char* STAT_COLOURS[3] = {"#3d7f46", "#c9a227", "#b6403c"};

std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// An axis label: whole numbers as they are, others to one decimal.
std::string Label(double value) {
    char text[32];
    // A value within 0.05 of a whole number loses its decimal: 2.96 gives "3", while 2.5 stays
    // "2.5".
    std::snprintf(text, sizeof text, std::fabs(value - std::round(value)) < 0.05 ? "%.0f" : "%.1f", value);
    return text;
}

// Makes text fit for element content. Quotes pass through, so the result does not suit an
// attribute value. Working character by character keeps the & of an entity just written from being
// escaped again.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

// One panel's frame: its title, the value axis from `low` to `high` and the day axis.
struct Panel {
    double top;
    double low, high;
    int days;

    // A day sits in the middle of its slot, not on its edge. With 60 days a slot is 810 / 60 =
    // 13.5 wide, so day 1 is at 76.75 and day 60 at 873.25.
    double X(double day) const { return LEFT + (day - 0.5) / std::max(1, days) * (WIDTH - LEFT - RIGHT); }
    // SVG's y grows downwards, so the value is taken off the bottom edge: `high` lands on `top`,
    // `low` 220 below it. Equal bounds count as a span of 1 to avoid dividing by zero.
    double Y(double value) const {
        const double span = high > low ? high - low : 1;
        return top + PANEL_HEIGHT - (value - low) / span * PANEL_HEIGHT;
    }
    void Frame(std::ostream& out, const std::string& title) const {
        out << "<text x=\"" << LEFT << "\" y=\"" << Num(top - 10) << "\" class=\"title\">" << Escaped(title)
            << "</text>\n";
        out << "<rect x=\"" << LEFT << "\" y=\"" << Num(top) << "\" width=\"" << WIDTH - LEFT - RIGHT << "\" height=\""
            << PANEL_HEIGHT << "\" class=\"frame\"/>\n";
        for (double value : {low, (low + high) / 2, high})
            out << "<text x=\"" << LEFT - 6 << "\" y=\"" << Num(Y(value) + 4) << "\" class=\"axis\" "
                << "text-anchor=\"end\">" << Label(value) << "</text>\n";
        // For 60 days the labels are 1, 30 and 60. The max keeps the middle one from becoming day
        // 0 when there is a single day.
        for (int day : {1, std::max(1, days / 2), days})
            out << "<text x=\"" << Num(X(day)) << "\" y=\"" << Num(top + PANEL_HEIGHT + 14) << "\" class=\"axis\" "
                << "text-anchor=\"middle\">" << day << "</text>\n";
    }
};

}  // namespace

std::string SimulationPicture::Svg(const Simulation& simulation) {
    const Simulation::Summary& s = simulation.summary();
    const int days = std::max(1, simulation.options().days);
    const double height = TOP + 4 * (PANEL_HEIGHT + GAP + 20);
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << WIDTH << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << WIDTH << " " << height << "\" font-family=\"sans-serif\">\n"
        << "<style>.title{font-size:15px;font-weight:bold}.axis{font-size:11px;fill:#555}"
        << ".frame{fill:none;stroke:#999}</style>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    out << "<text x=\"" << LEFT << "\" y=\"24\" font-size=\"17\">" << simulation.reigns().size() << " reigns of up to "
        << days << " days, median " << Num(s.median) << " days</text>\n";

    // Reigns by the day they ended on (the last bar: still on the throne).
    int most = 1;
    // Starting from 1 keeps the value axis from shrinking to nothing when there are no reigns to
    // count.
    for (int count : s.lengths) most = std::max(most, count);
    Panel histogram{TOP + 20, 0, static_cast<double>(most), days};
    histogram.Frame(out, "Reigns by length in days (on day " + std::to_string(days) + ": still reigning)");
    const double barWidth = (WIDTH - LEFT - RIGHT) / days;
    for (int day = 1; day < static_cast<int>(s.lengths.size()); ++day) {
        const int count = s.lengths[static_cast<std::size_t>(day)];
        if (count == 0) continue;
        const double top = histogram.Y(count);
        // The bar is centred on its day and gives up one unit of width as a gap, but stays at
        // least 1 wide. With a peak of 10, a count of 5 has its top at 180 and a height of 110.
        out << "<rect x=\"" << Num(histogram.X(day) - barWidth / 2 + 0.5) << "\" y=\"" << Num(top) << "\" width=\""
            << Num(std::max(1.0, barWidth - 1)) << "\" height=\"" << Num(histogram.Y(0) - top)
            << "\" fill=\"#6b8fb4\"><title>day " << day << ": " << count << "</title></rect>\n";
    }

    for (std::size_t stat = 0; stat < 3; ++stat) {
        // The range starts at 0 to 1 and can only widen, so zero stays on the axis and the whole
        // band fits.
        double low = 0, high = 1;
        for (const Simulation::Day& day : s.days) {
            low = std::min(low, day.stats[stat].mean - day.stats[stat].deviation);
            high = std::max(high, day.stats[stat].mean + day.stats[stat].deviation);
        }
        Panel panel{TOP + 20 + (stat + 1) * (PANEL_HEIGHT + GAP + 20), low, high, days};
        panel.Frame(out, std::string("Mean ") + STAT_NAMES[stat] + " at each day's end, ± one standard deviation");
        if (s.days.empty()) continue;
        std::ostringstream band, line;
        for (std::size_t d = 0; d < s.days.size(); ++d)
            band << (d ? " " : "") << Num(panel.X(static_cast<double>(d + 1))) << ","
                 << Num(panel.Y(s.days[d].stats[stat].mean + s.days[d].stats[stat].deviation));
        // The lower edge runs back from the last day to the first, so the polygon's outline does
        // not cross itself.
        for (std::size_t d = s.days.size(); d-- > 0;)
            band << " " << Num(panel.X(static_cast<double>(d + 1))) << ","
                 << Num(panel.Y(s.days[d].stats[stat].mean - s.days[d].stats[stat].deviation));
        for (std::size_t d = 0; d < s.days.size(); ++d)
            line << (d ? " " : "") << Num(panel.X(static_cast<double>(d + 1))) << ","
                 << Num(panel.Y(s.days[d].stats[stat].mean));
        out << "<polygon points=\"" << band.str() << "\" fill=\"" << STAT_COLOURS[stat]
            << "\" fill-opacity=\"0.2\"/>\n";
        out << "<polyline points=\"" << line.str() << "\" fill=\"none\" stroke=\"" << STAT_COLOURS[stat]
            << "\" stroke-width=\"2\"/>\n";
        // When `low` is 0 the frame's bottom edge already marks zero.
        if (panel.low < 0 && panel.high > 0)
            out << "<line x1=\"" << LEFT << "\" x2=\"" << WIDTH - RIGHT << "\" y1=\"" << Num(panel.Y(0)) << "\" y2=\""
                << Num(panel.Y(0)) << "\" stroke=\"#999\" stroke-dasharray=\"4 3\"/>\n";
    }
    out << "</svg>\n";
    return out.str();
}
