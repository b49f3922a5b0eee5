// Prometheus's text exposition format: the few rules of it this server
// needs (HELP and TYPE lines, escaped label values, numbers, histograms),
// kept in one place.
#pragma once
#include <string>
#include <vector>

struct PromLabel {
    const char* Name;
    std::string Value;
};

// A family's header: "# HELP name text" and "# TYPE name kind".
void PromFamily(std::string& Out, const char* Name, const char* Kind, const char* Help);
// One sample: name{labels} value.
void PromSample(std::string& Out, const char* Name, const std::vector<PromLabel>& Labels,
                double Value);

// A histogram's cumulative buckets, upper bounds ascending and ended by a
// negative sentinel; Counts[i] the observations that fell in bucket i
// (the last one, past every bound, is +Inf's alone).
struct PromHistogram {
    const double* Bounds;
    std::vector<long long> Counts;
    double Sum = 0;
    long long Count = 0;
    explicit PromHistogram(const double* B);
    void Observe(double Value);
};
void PromHistogramSamples(std::string& Out, const char* Name, const std::vector<PromLabel>& Labels,
                          const PromHistogram& H);
