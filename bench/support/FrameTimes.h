#pragma once

// The time of every frame of a run, kept one by one so that a benchmark can report the worst frame and
// the 99th percentile instead of an average that hides them. Each frame may carry a label that says
// what happened in it (the snap of a shot, the drop of the bubbles that no longer hang).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class FrameTimes {
public:
    // Runs `frame` and keeps the seconds it took under `label`.
    template <class Frame>
    void Time(Frame&& frame, std::string label = {}) {
        const auto start = std::chrono::steady_clock::now();
        std::forward<Frame>(frame)();
        Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), std::move(label));
    }
    void Add(double seconds, std::string label = {}) {
        seconds_.push_back(seconds);
        labels_.push_back(std::move(label));
    }
    // Gives the label of the last frame kept (once what it did is known).
    void RelabelLast(std::string label) {
        if (!labels_.empty()) labels_.back() = std::move(label);
    }
    void Clear() {
        seconds_.clear();
        labels_.clear();
    }

    std::size_t count() const { return seconds_.size(); }
    double total() const {
        double sum = 0.0;
        for (double s : seconds_) sum += s;
        return sum;
    }
    // The heaviest frame: its place in the run and its label.
    std::size_t worstIndex() const {
        return static_cast<std::size_t>(std::max_element(seconds_.begin(), seconds_.end()) - seconds_.begin());
    }
    double worst() const { return seconds_.empty() ? 0.0 : seconds_[worstIndex()]; }
    const std::string& worstLabel() const {
        static const std::string none;
        return seconds_.empty() ? none : labels_[worstIndex()];
    }
    // The time that 99 % of the frames stay within (nearest rank).
    double Percentile(double share) const {
        if (seconds_.empty()) return 0.0;
        std::vector<double> sorted = seconds_;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }
    // The share of frames over `seconds`, in percent.
    double PercentOver(double seconds) const {
        if (seconds_.empty()) return 0.0;
        const auto over = std::count_if(seconds_.begin(), seconds_.end(), [seconds](double s) { return s > seconds; });
        return 100.0 * static_cast<double>(over) / static_cast<double>(seconds_.size());
    }
    // The heaviest frame of each label, in milliseconds, as "snap 1.92 ms, drop 1.20 ms".
    std::string WorstByLabel() const {
        std::vector<std::pair<std::string, double>> worst;
        for (std::size_t i = 0; i < seconds_.size(); ++i) {
            auto it = std::find_if(worst.begin(), worst.end(), [&](const auto& e) { return e.first == labels_[i]; });
            if (it == worst.end()) {
                worst.emplace_back(labels_[i], seconds_[i]);
            } else {
                it->second = std::max(it->second, seconds_[i]);
            }
        }
        std::string text;
        for (const auto& [label, seconds] : worst) {
            char figure[32];
            std::snprintf(figure, sizeof figure, " %.3f ms", seconds * 1e3);
            text += (text.empty() ? "" : ", ") + (label.empty() ? std::string("frame") : label) + figure;
        }
        return text;
    }

    // The worst frame and the 99th percentile as counters, in milliseconds, with the place of the worst
    // frame in the run.
    void Report(benchmark::State& state) const {
        state.counters["worst_ms"] = worst() * 1e3;
        state.counters["p99_ms"] = Percentile(0.99) * 1e3;
        state.counters["worst_at"] = static_cast<double>(worstIndex());
        state.counters["frames"] = static_cast<double>(count());
    }

private:
    std::vector<double> seconds_;
    std::vector<std::string> labels_;
};

}  // namespace bench
