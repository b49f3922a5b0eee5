/*
 * Builds Prometheus text exposition lines by appending to a caller's string. PromFamily writes a
 * family's HELP and TYPE header, PromSample writes one sample, and PromHistogramSamples turns a
 * PromHistogram into cumulative bucket, sum and count lines. Every sample goes through Line and
 * Number, so escaping and number format are the same everywhere.
 */
#include "promtext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Label values escape backslash, double quote and line feed; HELP text
// backslash and line feed.
std::string Escaped(const std::string& Text, bool Quote) {
    std::string Out;
    for (char c : Text) {
        if (c == '\\') Out += "\\\\";
        else if (c == '\n') Out += "\\n";
        else if (c == '"' && Quote) Out += "\\\"";
        else Out += c;
    }
    return Out;
}

// Whole values below 1e15 print with no decimals, so 3.0 becomes "3". Other values try 15
// significant digits and use 17 only when strtod does not give back the same double; 0.1 stays
// "0.1".
std::string Number(double v) {
    if (std::isinf(v)) return v > 0 ? "+Inf" : "-Inf";
    if (std::isnan(v)) return "NaN";
    char Buffer[40];
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(Buffer, sizeof Buffer, "%.0f", v);
    else if (std::snprintf(Buffer, sizeof Buffer, "%.15g", v) > 0 && std::strtod(Buffer, nullptr) != v)
        std::snprintf(Buffer, sizeof Buffer, "%.17g", v);
    return Buffer;
}

// Labels keep the caller's order, and the histogram's "le" label always comes last.
void Line(std::string& Out, const std::string& Name, const std::vector<PromLabel>& Labels,
          const std::string& Value) {
    Out += Name;
    if (!Labels.empty()) {
        Out += '{';
        for (size_t i = 0; i < Labels.size(); i++) {
            if (i > 0) Out += ',';
            Out += Labels[i].Name;
            Out += "=\"" + Escaped(Labels[i].Value, true) + '"';
        }
        Out += '}';
    }
    Out += ' ' + Value + '\n';
}

}  // namespace

void PromFamily(std::string& Out, const char* Name, const char* Kind, const char* Help) {
    Out += std::string("# HELP ") + Name + ' ' + Escaped(Help, false) + '\n';
    Out += std::string("# TYPE ") + Name + ' ' + Kind + '\n';
}

void PromSample(std::string& Out, const char* Name, const std::vector<PromLabel>& Labels,
                double Value) {
    Line(Out, Name, Labels, Number(Value));
}

// Counts the bounds up to the first negative value and keeps one more slot for the +Inf bucket.
// Bounds is held as a pointer, so the array must outlive the histogram.
PromHistogram::PromHistogram(const double* B) : Bounds(B) {
    size_t n = 0;
    while (B[n] >= 0) n++;
    Counts.assign(n + 1, 0);
}

// A value equal to a bound counts in that bound's bucket. With bounds {0.1, 1, -1}, 0.5 lands in
// Counts[1] and 5 in Counts[2], the +Inf bucket.
void PromHistogram::Observe(double Value) {
    size_t i = 0;
    while (Bounds[i] >= 0 && Value > Bounds[i]) i++;
    Counts[i]++;
    Sum += Value;
    Count++;
}

void PromHistogramSamples(std::string& Out, const char* Name, const std::vector<PromLabel>& Labels,
                          const PromHistogram& H) {
    std::string Base = Name;
    long long Cumulative = 0;
    // Bucket counts are stored per bucket and summed here, so each "le" line counts every
    // observation at or below its bound.
    for (size_t i = 0; i < H.Counts.size(); i++) {
        Cumulative += H.Counts[i];
        std::vector<PromLabel> l = Labels;
        l.push_back({"le", H.Bounds[i] >= 0 ? Number(H.Bounds[i]) : "+Inf"});
        Line(Out, Base + "_bucket", l, Number(static_cast<double>(Cumulative)));
    }
    Line(Out, Base + "_sum", Labels, Number(H.Sum));
    Line(Out, Base + "_count", Labels, Number(static_cast<double>(H.Count)));
}
