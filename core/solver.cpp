#include "core/solver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "core/numberrules.h"

namespace core {
namespace {

constexpr int kPointsPerDecade = 4; // the grid on which the result's course is bracketed
constexpr int kMaxGridPoints = 161; // 40 decades
constexpr double kDecadesAround = 6;

// Which side of the target a shown value lies on; a gap has none.
enum class Side { Gap, Below, On, Above };

class Search {
public:
    Search(const FormDescription& form, const Fields& fields, const Module1& reg, const SolveRequest& request)
        : form_(form), fields_(fields), reg_(reg), request_(request)
    {
        const std::vector<int> results = resultFields(form);
        resultIndex_ = std::size_t(std::ranges::find(results, request.result) - results.begin());
    }

    // The trial of the text that the display rule writes for x; each text computed once.
    const Trial& at(double x) { return at(displayNumber(x)); }
    const Trial& at(const std::string& text)
    {
        auto found = trials_.find(text);
        if (found == trials_.end()) {
            ++calculations_;
            found = trials_.emplace(text, trial(form_, fields_, reg_, request_.input, request_.result, text)).first;
        }
        return found->second;
    }

    Side side(const Trial& t) const
    {
        if (!t.shown) return Side::Gap;
        if (*t.shown == request_.target) return Side::On;
        return *t.shown < request_.target ? Side::Below : Side::Above;
    }
    Side side(double x) { return side(at(x)); }

    // From x0 (on the side `from`) towards x1 (not on it): the last input still on that
    // side and the first beyond it, as neighbouring texts. Geometric bisection: the
    // range spans decades.
    std::pair<double, double> edge(double x0, double x1, Side from)
    {
        for (int i = 0; i < 200; ++i) {
            const double mid = std::sqrt(x0) * std::sqrt(x1);
            const std::string text = displayNumber(mid);
            if (text == at(x0).input || text == at(x1).input) break;
            const double value = at(text).inputValue;
            if (side(value) == from)
                x0 = value;
            else
                x1 = value;
        }
        return {at(x0).inputValue, at(x1).inputValue};
    }

    // The shortest text between two inputs that both show the target: what the user
    // would type, with no more digits than the window needs.
    Trial shortestBetween(double left, double right)
    {
        const double middle = std::sqrt(left) * std::sqrt(right);
        for (int digits = 1; digits <= 15; ++digits) {
            char buffer[40];
            const auto end =
                std::to_chars(buffer, buffer + sizeof buffer, middle, std::chars_format::scientific, digits - 1);
            double candidate = middle;
            std::from_chars(buffer, end.ptr, candidate);
            if (candidate >= left && candidate <= right && side(candidate) == Side::On) return at(candidate);
        }
        return at(left);
    }

    // The solution in the run of inputs that show the target, reached between `outside`
    // (off the target or the range's end) and `inside` on both ends.
    Solution exactAround(const double* before, double first, double last, const double* after)
    {
        const double left = before ? edge(first, *before, Side::On).first : first;
        const double right = after ? edge(last, *after, Side::On).first : last;
        return {Solution::Kind::Exact, {shortestBetween(std::min(left, right), std::max(left, right))}};
    }

    // Between two inputs on opposite sides of the target: the exact run if the window
    // reaches it, else the two inputs whose results step over it by one of the field's
    // steps. A bigger leap is no step of the decimals but a pole or a jump of the
    // formula (the coil's near l = D / 150), and no solution.
    std::optional<Solution> across(double x0, double x1)
    {
        const Side from = side(x0);
        const auto [last, first] = edge(x0, x1, from);
        if (side(first) == Side::On) return exactAround(&last, first, first, &x1);
        const Trial &below = at(last), &above = at(first);
        if (!below.shown || !above.shown || !oneStep(below, above)) {
            leapt_ = true;
            return std::nullopt;
        }
        return Solution{Solution::Kind::Neighbours, {below, above}};
    }

    // Whether two shown values are neighbouring steps of the field's decimals: they
    // differ by one unit of the last decimal either shows.
    bool oneStep(const Trial& a, const Trial& b) const
    {
        const std::string& textA = a.results[resultIndex_].text;
        const std::string& textB = b.results[resultIndex_].text;
        const int decimals = std::max(decimalsOf(textA), decimalsOf(textB));
        if (decimals < 0) return false;
        const double unit = std::pow(10.0, -decimals);
        return std::fabs(*a.shown - *b.shown) <= unit * (1 + 1e-9);
    }

    // The decimals a text shows, or -1 for the exponent form, which no step writes.
    static int decimalsOf(const std::string& text)
    {
        if (text.find_first_of("Ee") != std::string::npos) return -1;
        const std::size_t point = text.find('.');
        return point == std::string::npos ? 0 : int(text.size() - point - 1);
    }

    bool leapt() const { return leapt_; }

    int calculations() const { return calculations_; }

private:
    const FormDescription& form_;
    const Fields& fields_;
    const Module1& reg_;
    const SolveRequest& request_;
    std::map<std::string, Trial> trials_;
    std::size_t resultIndex_ = 0;
    int calculations_ = 0;
    bool leapt_ = false;
};

std::vector<double> grid(double from, double to)
{
    const double decades = std::log10(to / from);
    const int count = std::clamp(static_cast<int>(std::ceil(decades * kPointsPerDecade)) + 1, 2, kMaxGridPoints);
    std::vector<double> points(static_cast<std::size_t>(count));
    const double logFrom = std::log(from), logTo = std::log(to);
    for (int i = 0; i < count; ++i)
        points[std::size_t(i)] = std::exp(std::lerp(logFrom, logTo, double(i) / (count - 1)));
    points.front() = from;
    points.back() = to;
    return points;
}

std::string whyNot(const std::vector<std::optional<double>>& shown, double target)
{
    double low = INFINITY, high = -INFINITY;
    for (const std::optional<double>& value : shown) {
        if (!value) continue;
        low = std::min(low, *value);
        high = std::max(high, *value);
    }
    if (low > high) return "Im ganzen Bereich rechnet das Fenster nicht: ein Wert fehlt oder ist nicht größer als 0.";
    if (target < 0 && low >= 0) return "Dieses Ergebnis wird nie negativ.";
    if (target > 0 && high <= 0) return "Dieses Ergebnis wird nie positiv.";
    return "Im gesuchten Bereich zeigt das Fenster hier nur" + displayNumber(low) + " bis" + displayNumber(high) +
           "; das Ziel liegt außerhalb.";
}

} // namespace

Trial trial(const FormDescription& form, const Fields& fields, const Module1& reg, int input, int result,
            const std::string& inputText)
{
    SweepTable table = sweep(form, fields, reg, input, {inputText});
    Trial t;
    t.input = inputText;
    if (table.rows.empty()) return t;
    SweepRow& row = table.rows.front();
    t.inputValue = row.inputValue;
    t.results = std::move(row.results);
    const auto at = std::ranges::find(table.resultFields, result);
    if (at != table.resultFields.end()) t.shown = t.results[std::size_t(at - table.resultFields.begin())].value;
    return t;
}

std::pair<double, double> defaultSolveRange(const FormDescription& form, const Fields& fields, const Module1& reg,
                                            int input)
{
    const std::optional<double> now = operatingPoint(form, fields, reg, input).input;
    const double centre = now && *now > 0 ? *now : 1.0;
    const double factor = std::pow(10.0, kDecadesAround);
    double from = centre / factor, to = centre * factor;
    if (!std::isfinite(to)) to = std::numeric_limits<double>::max();
    if (!(from > 0)) from = std::numeric_limits<double>::denorm_min();
    return {from, to};
}

double offTargetPercent(double shown, double target)
{
    if (target == 0) return shown;
    return (shown - target) / std::fabs(target) * 100;
}

SolveAnswer solve(const FormDescription& form, const Fields& fields, const Module1& reg, const SolveRequest& request)
{
    SolveAnswer answer;
    double from = std::min(request.from, request.to), to = std::max(request.from, request.to);
    if (!(from > 0) || !std::isfinite(to) || !std::isfinite(request.target)) {
        answer.reason = "Der Suchbereich muss aus Zahlen größer als 0 bestehen.";
        return answer;
    }
    Search search(form, fields, reg, request);
    const std::vector<double> points = grid(from, to);
    std::vector<double> xs;
    std::vector<Side> sides;
    std::vector<std::optional<double>> shown;
    for (double x : points) {
        const Trial& t = search.at(x);
        shown.push_back(t.shown);
        if (!t.shown) continue;
        // The grid's own texts: a point the display rule writes like its neighbour is the same point.
        if (!xs.empty() && t.inputValue == xs.back()) continue;
        xs.push_back(t.inputValue);
        sides.push_back(search.side(t));
    }

    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (sides[i] == Side::On) {
            std::size_t j = i;
            while (j + 1 < xs.size() && sides[j + 1] == Side::On)
                ++j;
            const double* before = i > 0 ? &xs[i - 1] : nullptr;
            const double* after = j + 1 < xs.size() ? &xs[j + 1] : nullptr;
            answer.solutions.push_back(search.exactAround(before, xs[i], xs[j], after));
            i = j;
        } else if (i + 1 < xs.size() && sides[i + 1] != Side::On && sides[i + 1] != sides[i]) {
            if (std::optional<Solution> solution = search.across(xs[i], xs[i + 1]))
                answer.solutions.push_back(std::move(*solution));
        }
    }
    answer.calculations = search.calculations();
    if (!answer.solutions.empty()) return answer;
    answer.reason = search.leapt() ? "Das Ergebnis springt hier über das Ziel hinweg, ohne es je zu zeigen."
                                   : whyNot(shown, request.target);
    return answer;
}

} // namespace core
