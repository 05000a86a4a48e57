#include "app/sim/charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/files/png.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/render/picture.h"
#include "platform/render/picture_text.h"
#include "platform/util/format.h"

using namespace platform;

namespace app::sim {
namespace {

constexpr int kWidth = 900, kHeight = 540;
constexpr int kLeft = 72, kRight = 24, kTop = 56, kBottom = 76, kLabel = 13;
const Color kKindColors[] = {palette::Action, palette::Secondary, palette::Danger, palette::Gem};
// How a series is drawn: a line with a dot per day, or a line of dashes or dots.
enum class Stroke { Dotted, Dashed, Solid };

bool Gap(Stroke stroke, int i) {
  return (stroke == Stroke::Dashed && (i / 6) % 2) || (stroke == Stroke::Dotted && (i / 2) % 3);
}

// A step of 1, 2 or 5 times a power of ten that cuts `range` into at most `most` parts.
double LabelStep(double range, int most) {
  double step = 1;
  for (int i = 0; range / step > most; ++i) step *= i % 3 == 1 ? 2.5 : 2;
  return step;
}

std::string Dollars(double v) {
  char text[32];
  std::snprintf(text, sizeof text, v < 1 && v > 0 ? "$%.2f" : "$%g", v);
  return text;
}

// A chart of dollars over the run's days: axes, labels, a title, a legend and a caption.
class Plot {
 public:
  Plot(const Report& report, const std::string& title, double top)
      : report_(report), days_(report.settings.days), top_(top), picture_(kWidth, kHeight, title) {
    Fill(0, 0, kWidth - 1, kHeight - 1, palette::Card);
    PaintText(picture_, kLeft, 16, FontStyle::Bold, 18, title, palette::TextDark);
    Axes();
    Caption();
  }

  int X(double day) const {  // day 0 = the first
    return kLeft + (days_ > 1 ? int(std::lround(plotW() * day / (days_ - 1))) : plotW() / 2);
  }
  int Y(double dollars) const { return bottom() - int(std::lround(plotH() * dollars / top_)); }

  void Fill(int x0, int y0, int x1, int y1, Color c, float coverage = 1) {
    for (int y = std::max(y0, 0); y <= std::min(y1, kHeight - 1); ++y)
      for (int x = std::max(x0, 0); x <= std::min(x1, kWidth - 1); ++x)
        picture_.SetPixel(x, y, coverage >= 1 ? c : art::Blend(picture_.GetPixel(x, y), c, coverage));
  }
  void Text(int x, int y, const std::string& line, Color c = palette::TextDark) {
    PaintText(picture_, x, y, FontStyle::Normal, kLabel, line, c);
  }
  // A faint band between two series, one column at a time.
  void Band(const std::vector<double>& low, const std::vector<double>& high, Color c) {
    for (int x = X(0); x <= X(days_ - 1); ++x) {
      double day = days_ > 1 ? double(x - kLeft) * (days_ - 1) / plotW() : 0;
      Fill(x, Y(At(high, day)), x, Y(At(low, day)), c, 0.22f);
    }
  }
  // A series as a line; a solid one has a dot per day while the days are few.
  void Line(const std::vector<double>& values, Color c, Stroke stroke = Stroke::Solid) {
    for (int d = 0; d < days_; ++d) {
      const int x = X(d), y = Y(values[size_t(d)]);
      if (stroke == Stroke::Solid && days_ <= 31) Fill(x - 3, y - 3, x + 3, y + 3, c);
      if (d == 0) continue;
      const int px = X(d - 1), py = Y(values[size_t(d - 1)]);
      const int steps = std::max({std::abs(x - px), std::abs(y - py), 1});
      for (int i = 0; i <= steps; ++i) {
        if (Gap(stroke, i)) continue;
        const int lx = px + (x - px) * i / steps, ly = py + (y - py) * i / steps;
        Fill(lx - 1, ly - 1, lx + 1, ly + 1, c);
      }
    }
  }
  // A dollar line across the chart with its name.
  void Threshold(double dollars, const std::string& name, Color c) {
    const int y = Y(dollars);
    Fill(kLeft, y - 1, right(), y + 1, c);
    Text(kLeft + 6, y - kLabel - 6, name);
  }
  // The legend's next entry, right of the title: a line in its stroke (over a band's colour
  // when `band`) and its name.
  void Legend(const std::string& name, Color c, Stroke stroke = Stroke::Solid, bool band = false) {
    const int width = 28 + int(name.size()) * 7;
    legendX_ -= width;
    const int y = 38;
    if (band) Fill(legendX_, y, legendX_ + 14, y + 12, c, 0.22f);
    for (int x = legendX_; x <= legendX_ + 14; ++x)
      if (!Gap(stroke, x - legendX_)) Fill(x, y + 5, x, y + 7, c);
    Text(legendX_ + 18, y, name);
  }
  bool Save(const std::string& path) const {
    RgbImage image{kWidth, kHeight, {}};
    image.rgb.reserve(size_t(kWidth) * kHeight * 3);
    const auto& bytes = picture_.bytes();
    for (size_t i = 0; i < bytes.size(); i += 4)
      image.rgb.insert(image.rgb.end(), &bytes[i], &bytes[i + 3]);
    return Png::Save(image, path);
  }

 private:
  int right() const { return kWidth - kRight; }
  int bottom() const { return kHeight - kBottom; }
  int plotW() const { return right() - kLeft; }
  int plotH() const { return bottom() - kTop; }
  // A series read between its days.
  static double At(const std::vector<double>& v, double day) {
    const size_t low = std::min(size_t(day), v.size() - 1), high = std::min(low + 1, v.size() - 1);
    return v[low] + (v[high] - v[low]) * (day - double(low));
  }
  // A faint line and a label per dollar step, the axes, a tick per day and a number where they
  // fit.
  void Axes() {
    const double step = LabelStep(top_, 8);
    for (double dollar = step; dollar < top_; dollar += step) {
      Fill(kLeft, Y(dollar), right(), Y(dollar), palette::Track);
      Text(8, Y(dollar) - kLabel / 2 - 2, Dollars(dollar));
    }
    Text(8, Y(0) - kLabel / 2 - 2, "$0");
    Fill(kLeft - 2, kTop, kLeft, bottom(), palette::TextDark);
    Fill(kLeft, bottom(), right(), bottom() + 2, palette::TextDark);
    const int dayStep = int(LabelStep(days_, 15));
    for (int d = 0; d < days_; ++d) {
      if (days_ <= 60 || (d + 1) % dayStep == 0) Fill(X(d), bottom(), X(d) + 1, bottom() + 8, palette::TextDark);
      if (d == 0 || (d + 1) % dayStep == 0) Text(X(d) - 4, bottom() + 10, std::to_string(d + 1));
    }
    Text(right() - 30, bottom() + 24, "day");
  }
  void Caption() {
    const RunSettings& s = report_.settings;
    char text[256];
    std::snprintf(text, sizeof text,
                  "%d players, %d days, seed %llu; eCPM $%g interstitial, $%g rewarded, $%g "
                  "banner (refresh %g s)",
                  s.players, s.days, (unsigned long long)s.seed, s.prices.interstitial,
                  s.prices.rewarded, s.prices.banner, s.prices.bannerRefreshSeconds);
    Text(kLeft, kHeight - 24, text, palette::TextDarkMuted);
  }

  const Report& report_;
  int days_;
  double top_;
  Picture picture_;
  int legendX_ = kWidth - kRight;
};

// The largest value of any kind's series, and room above it.
double TopOf(const Report& report, double floor,
             const std::function<std::vector<double>(const KindFigures&)>& series) {
  double top = floor;
  for (const KindFigures& f : report.kinds)
    for (double v : series(f)) top = std::max(top, v * 1.1);
  return top > 0 ? top : 1;
}

std::vector<double> Percentile(const KindFigures& f, double Spread::*which) {
  std::vector<double> v;
  for (const Spread& s : f.balanceSpread) v.push_back(s.*which);
  return v;
}

// Per player of the kind, a per-day series summed to date.
std::vector<double> ToDate(const KindFigures& f, const std::vector<double>& perDay) {
  std::vector<double> v;
  double sum = 0;
  for (double x : perDay) v.push_back((sum += x) / std::max(f.players, 1));
  return v;
}

}  // namespace

bool SaveBalanceChart(const Report& report, const std::string& path) {
  const double top = TopOf(report, kWithdrawalThreshold * 1.2,
                           [](const KindFigures& f) { return Percentile(f, &Spread::p90); });
  Plot plot(report, "Money balance by day: median player, 10th to 90th percentile", top);
  plot.Threshold(kWithdrawalThreshold, Dollars(kWithdrawalThreshold) + " withdrawal", palette::Gold);
  for (size_t k = 0; k < report.kinds.size(); ++k) {
    const KindFigures& f = report.kinds[k];
    const Color c = kKindColors[k % std::size(kKindColors)];
    plot.Band(Percentile(f, &Spread::p10), Percentile(f, &Spread::p90), c);
  }
  for (size_t k = report.kinds.size(); k-- > 0;) {
    const KindFigures& f = report.kinds[k];
    const Color c = kKindColors[k % std::size(kKindColors)];
    plot.Line(Percentile(f, &Spread::p50), c);
    plot.Legend(f.kind.name, c, Stroke::Solid, true);
  }
  return plot.Save(path);
}

bool SaveMoneyChart(const Report& report, const std::string& path) {
  const double top = TopOf(report, 0.01, [](const KindFigures& f) {
    auto revenue = ToDate(f, f.revenue), accrued = ToDate(f, f.accrued);
    revenue.insert(revenue.end(), accrued.begin(), accrued.end());
    return revenue;
  });
  Plot plot(report, "Per player to date: ad revenue, money accrued, withdrawn", top);
  for (size_t k = 0; k < report.kinds.size(); ++k) {
    const KindFigures& f = report.kinds[k];
    const Color c = kKindColors[k % std::size(kKindColors)];
    plot.Line(ToDate(f, f.accrued), c, Stroke::Dashed);
    plot.Line(ToDate(f, f.withdrawn), c, Stroke::Dotted);
    plot.Line(ToDate(f, f.revenue), c);
  }
  plot.Legend("withdrawn", palette::TextDark, Stroke::Dotted);
  plot.Legend("accrued", palette::TextDark, Stroke::Dashed);
  plot.Legend("ad revenue", palette::TextDark);
  for (size_t k = report.kinds.size(); k-- > 0;)
    plot.Legend(report.kinds[k].kind.name, kKindColors[k % std::size(kKindColors)], Stroke::Solid, true);
  return plot.Save(path);
}

}  // namespace app::sim
